/*
 * Draws a door and moves it open and shut. The placed object's flags hold whether it is opening,
 * closing or closed. The leaf's position is kept in the cell record's kind, with the facing beside
 * it, so Tick reads the position from the record and writes it back there on each call. Open and
 * Close set the moving flag and play a sound. Tick then steps the position until the leaf is fully
 * open or at 0, and only then changes kClosed. Scripts reach the door through ExecuteCommand, and
 * the player's use or spell reaches Use and CastAt through OnEvent. BuildCellRecord builds the
 * resting record, and BuildAnimatedCellRecord redraws only the flames.
 */
#include "data/map_objects/doors/map_object_door.h"

#include <algorithm>
#include <cstdlib>

#include "data/map_objects/draw_records.h"
#include "data/map_objects/linked_fire.h"
#include "data/map_objects/map_object_screen.h"
#include "data/map_objects/object_events.h"
#include "data/maps/map_cell.h"
#include "data/maps/placed_object.h"
#include "data/scripts/script_command_ids.h"
#include "engine/audio/sound_names.h"

namespace {

// Both moving flags. Open and Close clear them together before setting one, so a door is never
// marked as opening and closing at once.
constexpr uint8_t kMoving = SPlacedObject::kOpening | SPlacedObject::kClosing;
// The leaf's position sits in bits 10 to 15 of the record's kind, above the facing in bits 8 and 9
// and the primitive kind in the low byte.
constexpr int kPositionShift = 10;
constexpr uint16_t kLowByte = 0x00FF;
constexpr int kFacingShift = 8;
constexpr uint8_t kFacingMask = 0x03;
// The double door has three leaves and moves 3 per tick; a single door moves 5.
constexpr int kDoubleDoorCode = 22;
constexpr int kDoubleDoorStep = 3;
constexpr int kSingleDoorStep = 5;
// The handle of a door facing south turns to the west picture while the leaf is near shut.
constexpr int kTurningFacing = 2;
constexpr int kTurnedFacing = 3;
constexpr int kHandleSlot = 6;
// Positions below which a south-facing handle shows the turned picture: 20 while opening, 54 while
// closing.
constexpr int kOpeningHandleTurn = 20;
constexpr int kClosingHandleTurn = 54;
constexpr int kFlameSlot = 4;
constexpr uint32_t kFlameStep = 2;
// Added to both fire places when the player stands in the door's own cell.
constexpr int16_t kOwnCellFlameShift = 10;
constexpr uint16_t kLeafPlaces[] = {43, 55, 71};
constexpr int kFramePicture = 3;
// Levels a script sets are held to 0..110 for locks and 0..101 for traps.
constexpr int kHighestLock = 110;
constexpr int kHighestTrap = 101;
constexpr uint16_t kDrawCodeBetweenWalls = 16;
constexpr uint16_t kDrawCode = 15;

int facingOf(const SMapCell& cell) { return cell.centreExtra & kFacingMask; }

int positionOf(const SObjectTypeRecord& record) { return record.m_kind >> kPositionShift; }

void setPosition(SObjectTypeRecord& record, int position) {
    // Keeps the low 10 bits and puts the position above them: kind 0x0205 with position 3 becomes
    // 0x0E05.
    record.m_kind = uint16_t((record.m_kind & ((1 << kPositionShift) - 1)) | (position << kPositionShift));
}

// The leaf's second picture where it has two: the first is the leaf seen from the side.
uint16_t leafPicture(const SMapObjectType* leaf) {
    if (leaf == nullptr) return 0;
    return leaf->PictureNameCount() >= 2 ? leaf->PictureId(1) : leaf->PictureId(0);
}

}  // namespace

void SMapObjectDoor::Open(SPlacedObject& object, int x, int y) {
    object.flags = uint8_t((object.flags & ~kMoving) | SPlacedObject::kOpening);
    playAtDistance(m_param2, x, y);
}

void SMapObjectDoor::Close(SPlacedObject& object, int x, int y) {
    object.flags = uint8_t((object.flags & ~kMoving) | SPlacedObject::kClosing);
    playAtDistance(m_param3, x, y);
}

bool SMapObjectDoor::IsBlocking(const SPlacedObject* object) const {
    if (object == nullptr) return false;
    return (object->flags & (SPlacedObject::kClosed | SPlacedObject::kClosing)) != 0 &&
           (object->flags & SPlacedObject::kOpening) == 0;
}

void SMapObjectDoor::BuildCellRecord(SPlacedObject* object, SMapCell& cell, SObjectTypeRecord& record,
                                     uint16_t& light) {
    // A cell with no placed object is drawn as a shut door.
    const bool closed = object == nullptr || (object->flags & SPlacedObject::kClosed) != 0;
    if (seenFromItsCell(cell)) {
        record.m_kind = SObjectTypeRecord::kDoorway;
        SetPicture(record, 0, PictureId(2), cell.centrePalette);
    } else {
        // The leaves in the first three pictures, at their places in the frame, and the frame
        // around them in the fourth; a single door has one leaf.
        record.m_kind = SObjectTypeRecord::kFramedPicture;
        const int leaves = m_typeCode == kDoubleDoorCode ? 3 : 1;
        for (int k = 0; k < leaves; ++k) {
            SetPicture(record, k, leafPicture(cell.upperType), cell.upperPalette);
            record.m_x[k] = kLeafPlaces[k];
        }
        SetPicture(record, kFramePicture, PictureId(0), cell.centrePalette);
    }
    setFlames(cell, record, light);
    const int facing = facingOf(cell);
    // The record is drawn at rest. A rebuild while the door moves puts the leaf back where the
    // motion began, because kClosed changes only when the motion ends.
    const int position = closed ? 0 : kFullyOpen;
    setHandle(record, facing, position, kOpeningHandleTurn);
    // Keeps the primitive kind set above and packs the facing and the position over the rest.
    record.m_kind = uint16_t((record.m_kind & kLowByte) | (facing << kFacingShift) | (position << kPositionShift));
    const SMapObjectScreen* screen = Screen();
    record.m_drawCode = screen && screen->HasWallsEastAndWest() ? kDrawCodeBetweenWalls : kDrawCode;
}

void SMapObjectDoor::BuildAnimatedCellRecord(SPlacedObject*, SMapCell& cell, SObjectTypeRecord& record,
                                             uint16_t& light) {
    setFlames(cell, record, light);
}

const char* SMapObjectDoor::GetAmbientSound(const SPlacedObject*, const SMapCell&) const {
    return FireBurns(FindLinkedType(*this), Screen()) ? kFireSound : nullptr;
}

void SMapObjectDoor::Tick(SPlacedObject* object, int x, int y, SMapCell& cell, SObjectTypeRecord& record) {
    if (object == nullptr) return;
    SPlacedObject& o = *object;
    // The record carries the position from one tick to the next; BuildCellRecord is what sets it
    // first.
    const int position = positionOf(record);
    const int facing = facingOf(cell);
    if (o.flags & SPlacedObject::kOpening) {
        if (position >= kFullyOpen) {
            // Reaching fully open takes one more tick, and only then is kClosed cleared. An
            // opening door keeps kClosed until then, but IsBlocking already lets it through.
            o.flags &= uint8_t(~(SPlacedObject::kOpening | SPlacedObject::kClosed));
            return;
        }
        setHandle(record, facing, position, kOpeningHandleTurn);
        // Six bits hold no more than fully open, whatever the step.
        setPosition(record, std::min(kFullyOpen, position + step()));
    } else if (o.flags & SPlacedObject::kClosing) {
        // At 0 the closed sound plays and kClosed is set, so the door keeps blocking after
        // kClosing is gone.
        if (position <= 0) {
            playAtDistance(kDoorClosedSound, x, y);
            o.flags = uint8_t((o.flags | SPlacedObject::kClosed) & ~SPlacedObject::kClosing);
            return;
        }
        setHandle(record, facing, position, kClosingHandleTurn);
        setPosition(record, std::max(0, position - step()));
    } else if (o.flags & kSpellHighlight) {
        SMapObjectScreen* screen = Screen();
        if (screen && screen->DoorHighlight() > 0) {
            screen->SetDoorHighlight(screen->DoorHighlight() - 1);
            record.m_kind |= kHighlightBit;
        } else {
            o.flags &= uint8_t(~kSpellHighlight);
            record.m_kind &= uint16_t(~kHighlightBit);
        }
    }
}

int SMapObjectDoor::ExecuteCommand(SMap* map, SPlacedObject* object, int x, int y, int command,
                                   const SScriptValue& arg1, const SScriptValue& arg2, const SScriptValue& arg3,
                                   std::optional<SScriptValue>& result, bool& changed) {
    if (object == nullptr)
        return SMapObjectType::ExecuteCommand(map, object, x, y, command, arg1, arg2, arg3, result, changed);
    SPlacedObject& o = *object;
    const bool closed = (o.flags & SPlacedObject::kClosed) != 0;
    switch (command) {
        // A door that is still opening keeps kClosed and reads 0; a door that is closing reads 1.
        case kIsOpened: result = SScriptValue(closed ? 0 : 1); return 0;
        case kOpen:
            // Also turns a closing door back.
            if (closed || (o.flags & SPlacedObject::kClosing)) Open(o, x, y);
            return 0;
        case kClose:
            // Also turns an opening door back.
            if (!closed || (o.flags & SPlacedObject::kOpening)) Close(o, x, y);
            return 0;
        case kSetLockedState: o.SetLockLevel(std::clamp(arg1.Number(), 0, kHighestLock)); return 0;
        case kSetTrappedState: o.SetTrapLevel(std::clamp(arg1.Number(), 0, kHighestTrap)); return 0;
        default: return SMapObjectType::ExecuteCommand(map, object, x, y, command, arg1, arg2, arg3, result, changed);
    }
}

int SMapObjectDoor::OnEvent(uint32_t event, SMap* map, SPlacedObject* object, SMapCell* cell, int x, int y, bool&) {
    if (object == nullptr) return 0;
    // Both events are tested, so each call handles each one that matches.
    if (event == kSpellCast) CastAt(*object);
    if (event == kUsed) Use(map, *object, cell, x, y);
    return 0;
}

void SMapObjectDoor::playAtDistance(const char* sound, int x, int y) const {
    SMapObjectScreen* screen = Screen();
    if (screen == nullptr || sound == nullptr || sound[0] == '\0') return;
    const int distance = std::abs(screen->PlayerColumn() - x) + std::abs(screen->PlayerRow() - y);
    // The volume drops by one for each column and each row between the door and the player. At 3
    // columns and 2 rows it is kLoudest minus 5, and it never falls below 1.
    screen->PlaySound(sound, std::max(1, std::min(SMapObjectScreen::kLoudest, SMapObjectScreen::kLoudest - distance)));
}

int SMapObjectDoor::step() const { return m_typeCode == kDoubleDoorCode ? kDoubleDoorStep : kSingleDoorStep; }

void SMapObjectDoor::setHandle(SObjectTypeRecord& record, int facing, int position, int switchPosition) const {
    const SMapObjectScreen* screen = Screen();
    // Both handle places must be non-zero for a handle to be drawn at all.
    if (screen == nullptr || m_placeA == 0 || m_placeB == 0) return;
    if (facing == kTurningFacing && position < switchPosition) facing = kTurnedFacing;
    record.m_pictures[kHandleSlot] = screen->HandlePicture(facing);
    record.m_x[kHandleSlot] = uint16_t(m_placeA);
    record.m_y[kHandleSlot] = uint16_t(m_placeB);
}

void SMapObjectDoor::setFlames(SMapCell& cell, SObjectTypeRecord& record, uint16_t& light) const {
    SMapObjectScreen* screen = Screen();
    const SMapObjectType* fire = FindLinkedType(*this);
    if (!FireBurns(fire, screen)) return;
    // Seen from inside, the flames use places 2 and 3 moved by 10; from outside they use places 0
    // and 1.
    const SFirePlaces places = seenFromItsCell(cell) ? SFirePlaces{int16_t(m_place[2] + kOwnCellFlameShift),
                                                                   int16_t(m_place[3] + kOwnCellFlameShift)}
                                                     : SFirePlaces{m_place[0], m_place[1]};
    SetFlames(record, kFlameSlot, *fire, *screen, kFlameStep, places, cell.centrePalette, light);
}

bool SMapObjectDoor::seenFromItsCell(const SMapCell& cell) const {
    const SMapObjectScreen* screen = Screen();
    return screen != nullptr && screen->PlayerCell() == &cell;
}
