#pragma once
// SInterfaceResources: what the interface package gives the screen mode for the whole run: the
// layout record that places every dialog and control, the interface pictures by slot, the two
// interface sounds and the colours the panels' text is drawn in.
#include <array>
#include <cstdint>
#include <memory>

#include "engine/audio/sound_type.h"
#include "engine/base/read_error.h"
#include "engine/draw/screen_mode.h"
#include "engine/files/pdb.h"
#include "engine/packages/resource_cache.h"
#include "game/interface_roles.h"
#include "game/layout_record.h"

class SInterfaceResources {
public:
    static constexpr int kPictures = 480;

    // The pictures of the screen mode's slots and the two sounds. False, with the fault naming the
    // record, when one is missing or damaged.
    bool Load(SPdb& package, ScreenMode screenMode, SReadError& error);
    // Reads the layout record of that id; without it the layout is empty and the answer false,
    // with the fault naming the record.
    bool LoadLayout(SPdb& package, uint16_t recordId, SReadError& fault);

    // The index-th picture of a role; null past the role's pictures or for a slot without one.
    const SPictureEntry* Picture(SInterfaceRole role, int index) const;

    // The layout's bytes, which the layout record reads in place.
    std::unique_ptr<SPdbRecord> layoutBytes;
    SLayoutRecord layout;
    std::array<std::unique_ptr<SPictureEntry>, kPictures> pictures;
    SSoundType sound1;
    SSoundType sound2;
    // The interface's text colour and its shade.
    static constexpr uint32_t kDefaultTextColour = 0x94D6EF;
    static constexpr uint32_t kDefaultShadeColour = 0x4294C6;
    uint32_t textColour = kDefaultTextColour;
    uint32_t shadeColour = kDefaultShadeColour;
};
