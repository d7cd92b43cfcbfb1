/*
 * A city door draws each side face with its oblique picture (picture 1) and a draw code of 3 plus
 * the side, identically for real and shadow cells. On use it asks the screen to talk to the
 * object's NPC. Success plays the open sound and marks entry through a city door; failure plays
 * the closed sound.
 */
#include "data/map_objects/walls/map_object_city_door.h"

#include "data/map_objects/map_object_screen.h"
#include "data/map_objects/object_events.h"
#include "data/maps/map_cell.h"
#include "engine/audio/sound_names.h"

namespace {

constexpr uint16_t kCityDoorDrawCode = 3;  // + the side
constexpr int kCityDoorObliquePicture = 1;

}  // namespace

void SMapObjectCityDoor::BuildSideRecord(SPlacedObject*, SMapCell& cell, int side, SSideOverlayRecord& record,
                                         uint16_t&) {
    // The side is added to the base code, so side 1 draws with code 4.
    BuildFace(cell.sides, side, kCityDoorObliquePicture, uint16_t(kCityDoorDrawCode + side), record);
}

void SMapObjectCityDoor::BuildShadowSideRecord(SPlacedObject*, SMapCellShadow& cell, int side,
                                               SSideOverlayRecord& record, uint16_t&) {
    BuildFace(cell.sides, side, kCityDoorObliquePicture, uint16_t(kCityDoorDrawCode + side), record);
}

int SMapObjectCityDoor::OnEvent(uint32_t event, SMap* map, SPlacedObject* object, SMapCell*, int, int, bool&) {
    SMapObjectScreen* screen = Screen();
    if (event != kUsed || screen == nullptr) return 0;
    if (screen->TalkToObjectNpc(map, object, *this)) {
        screen->PlaySound(kCityDoorOpenSound, SMapObjectScreen::kLoudest);
        screen->MarkEnteredThroughCityDoor();
    } else {
        screen->PlaySound(kCityDoorClosedSound, SMapObjectScreen::kLoudest);
    }
    return 0;
}
