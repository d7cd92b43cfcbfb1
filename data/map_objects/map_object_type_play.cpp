// What the classes share of play: the play screen, the object's state, travel.
#include "data/map_objects/draw_records.h"
#include "data/map_objects/map_object_screen.h"
#include "data/map_objects/map_object_type.h"
#include "data/map_objects/map_object_type_table.h"
#include "data/map_objects/split_picture_name.h"
#include "data/maps/map_cell.h"
#include "data/maps/placed_object.h"
#include "engine/base/string.h"

SMapObjectScreen* SMapObjectType::Screen() const { return m_table ? m_table->Screen() : nullptr; }

bool SMapObjectType::IsOff(const SPlacedObject* object) {
    // Off means the kClosed bit is set; a null object is never off.
    return object != nullptr && (object->flags & SPlacedObject::kClosed) != 0;
}

bool SMapObjectType::IsVisibleAndOn(const SPlacedObject* object) {
    return object != nullptr && (object->flags & SPlacedObject::kVisible) != 0 && !IsOff(object);
}

bool SMapObjectType::IsThere(const SPlacedObject* object) {
    // Unlike IsVisibleAndOn, a null object counts as present here. A cell that names the type
    // without an object still draws it and can block.
    return object == nullptr || (object->flags & SPlacedObject::kVisible) != 0;
}

bool SMapObjectType::BlocksWhenSolid(const SPlacedObject* object) const {
    return (m_flags & kSolid) != 0 && IsThere(object);
}

SSidePicture SMapObjectType::FacePicture(const SMapCellSide& cellSide, int side, int oblique) const {
    // The main picture is the wall type's first picture. The oblique picture is the wall type's
    // entry `oblique`, which is 0 when the side has no wall type or the index is outside its list.
    const uint16_t picture = FirstPicture(cellSide.wallType);
    return {PlaceOnWall(side, picture, m_placeA, m_place[3]), picture,
            cellSide.wallType ? cellSide.wallType->PictureId(oblique) : uint16_t(0), cellSide.wallPalette, 0};
}

void SMapObjectType::BuildFace(const SMapCellSide (&sides)[4], int side, int oblique, uint16_t drawCode,
                               SSideOverlayRecord& record) const {
    // Guards the index into `sides`, which has four entries.
    if (!IsSide(side)) return;
    SSidePicture face = FacePicture(sides[side], side, oblique);
    face.drawCode = drawCode;
    SetSidePicture(record, side, face);
}

const char* SMapObjectType::AmbientParam() const {
    return m_param2 != nullptr && m_param2[0] != '\0' ? m_param2 : nullptr;
}

void SMapObjectType::ShowObjectText(const SString& text) const {
    SMapObjectScreen* screen = Screen();
    if (screen == nullptr) return;
    // The copy keeps the caller's text unchanged by the marker substitution.
    SString shown(text);
    screen->SubstituteText(shown);
    screen->ShowMessage(shown.Text());
}

void SMapObjectType::TravelTo(const char* travelText, const STravelKinds& kinds) const {
    SMapObjectScreen* screen = Screen();
    SString before, after;
    // With "question#target", `before` holds the question and `after` the target. Without a '#',
    // `before` is the whole text, which is the target.
    SplitPictureName(travelText, before, after);
    // An empty text, or one that begins with '#', leaves `before` empty, so nothing happens.
    if (screen == nullptr || before.IsEmpty()) return;
    // Without a question the text is the target itself.
    if (!after.IsEmpty())
        screen->QueueQuestion(before.Text(), after.Text(), kinds.askedKind, kinds.askFlag);
    else if (kinds.queued)
        screen->QueueTravelByName(before.Text(), kinds.kind);
    else
        screen->TravelToPosition(before.Text(), kinds.kind);
}

SSidePicture SMapObjectType::MountedPicture(const SMapCellSide& cellSide, int side) const {
    const uint16_t picture = FirstPicture(cellSide.wallType);
    // Uses the unflagged placement with m_placeB as its second offset, and 0 in the second
    // picture's place.
    return {PlaceOnWallFlagged(side, picture, false, m_placeA, m_placeB), picture, 0, cellSide.wallPalette, 0};
}
