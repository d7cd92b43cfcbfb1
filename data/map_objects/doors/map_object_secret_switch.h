#pragma once
// SMapObjectSecretSwitch: a hidden switch on a wall side (type code 28).
#include "data/map_objects/doors/map_object_wall_switch.h"
#include "engine/audio/sound_names.h"

class SMapObjectSecretSwitch : public SMapObjectWallSwitch {
public:
    SMapObjectSecretSwitch() : SMapObjectWallSwitch(kSecretSwitchOnSound, kSecretSwitchOffSound) {}

    // Picture 2 on and 1 off, flat on the wall, with picture 3 seen at an angle.
    void BuildSideRecord(SPlacedObject* object, SMapCell& cell, int side, SSideOverlayRecord& record,
                         uint16_t& light) override;
};
