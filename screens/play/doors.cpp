// The door question's answers: open a trapped door (and take the trap), disarm its trap, or pick
// its lock; the trap's spell, cast at the player; and the doors near the player moved on.
#include "screens/play/doors.h"

#include <algorithm>

#include "data/map_objects/doors/map_object_door.h"
#include "data/maps/placed_object.h"
#include "data/rules/character_ids.h"
#include "data/spells/spell_table.h"
#include "engine/audio/sound_names.h"
#include "engine/audio/volume.h"
#include "game/game_data.h"
#include "game/world_tables.h"
#include "screens/play/combat.h"
#include "screens/play/embedded_dialogs.h"
#include "screens/play/grid_cell_rules.h"
#include "screens/play/grid_world.h"
#include "screens/play/play_rooms_screen.h"
#include "screens/play/player_place.h"
#include "screens/play/world_grid.h"
#include "ui/dialogs/dialog_message.h"

namespace {

// The placed object's state keeps its trap level in bits 10 to 13: 0xF << 10 is 0x3C00. The type's
// trap kind is read from bits 4 to 6 of its initial state.
constexpr int kTrapShift = 10;
constexpr int kTrapShift4 = 4;
constexpr uint16_t kTrapBits = 0xF << kTrapShift;

// The trap's level, 0 to 15, from the object's state word.
int trapLevel(const SPlacedObject& object) { return (object.state & kTrapBits) >> kTrapShift; }

// A trap's spell name and the number its strength is divided by before casting.
struct STrapSpell {
    const char* name;
    int divisor;
};
// By the trap kind, 1 to 7, of the type's trap bits.
constexpr STrapSpell kTrapSpells[8] = {
    {nullptr, 1},
    {"base_spellfireball", 1},
    {"base_spelllightningbolt", 2},
    {"base_spellharmundead", 1},
    {"base_spellplague", 1},
    {"base_spellwarrt", 1},
    {"base_spellpoisontouch", 1},
    {"base_spellcurse", 1},
};

}  // namespace

SDoors::SDoors(SPlayRoomsScreen& screen, const SPlayerPlace& place, SGridWorld& gridWorld, SEmbeddedDialogs& dialogs,
               SCombat& combat)
    : m_screen(screen), m_place(place), m_gridWorld(gridWorld), m_dialogs(dialogs), m_combat(combat) {}

// Takes three pictures from the "bres_doormain" object type; if that type is missing, every
// picture stays 0.
void SDoors::LoadPictures() {
    const SMapObjectType* door = m_screen.Game().Tables().mapObjectTypes.Find("bres_doormain");
    if (door == nullptr) return;
    for (int i = 0; i < 3; ++i) m_pictures[size_t(i)] = door->PictureId(i);
}

void SDoors::Forget() {
    m_doorChoice = {};
    m_lockTarget = nullptr;
}

void SDoors::AnswerDoorQuestion(uint32_t answer) {
    switch (answer) {
        case SDialogMessage::kOpen: openDoorFromChoice(); break;
        case SDialogMessage::kDisarm: DisarmTrap(); break;
        case SDialogMessage::kPick: openLockpick(); break;
        default: break;
    }
}

// The trap springs before the door opens. Only door and sliding-door kinds are opened, and only
// when the type really is an SMapObjectDoor.
void SDoors::openDoorFromChoice() {
    SPlacedObject* object = m_doorChoice.object;
    if (object == nullptr || m_doorChoice.objectType == nullptr) return;
    springTrap(*object, *m_doorChoice.objectType);
    if (m_doorChoice.kind == grid_rules::kDoorCode || m_doorChoice.kind == grid_rules::kSlidingDoorCode)
        if (auto* door = dynamic_cast<SMapObjectDoor*>(m_doorChoice.objectType))
            door->Open(*object, m_place.X(), m_place.Y());
}

void SDoors::DisarmTrap() {
    SPlacedObject* object = m_doorChoice.object;
    if (object == nullptr || m_doorChoice.objectType == nullptr) return;
    SPlayer& player = m_screen.Game().Player();
    // Skill is floored at 0, so the roll's bound `value / 5` is never negative; without a random
    // service the roll is 0.
    const int32_t value = std::max(0, player.GetSkillValue(kSkillDisarm));
    const int level = trapLevel(*object);
    SRandom* random = m_screen.Game().Services().random.get();
    const int32_t roll = random != nullptr ? random->Next(value / 5) : 0;
    // Success needs 90% of the skill plus the roll to beat ten times the trap level. For example,
    // with skill 40 against level 4, 36 plus the roll must exceed 40, so the roll must be at least
    // 5.
    if (value * 9 / 10 + roll > level * 10) {
        const bool door = m_doorChoice.kind == grid_rules::kDoorCode ||
                          m_doorChoice.kind == grid_rules::kSlidingDoorCode;
        SString text;
        text.Format("You have disarmed the %s.", door ? "door" : "object");
        m_screen.AppendMessage(text.Text(), false);
        m_screen.Game().PlaySound(kDisarmedSound, kLoudestVolume);
        // Only the placed object's trap bits are cleared; afterwards trapLevel reads 0, so a later
        // springTrap casts at strength 0 and prints no springing line.
        object->state = uint16_t(object->state & ~kTrapBits);
    } else {
        // Said in words too: a trap whose spell the world lacks springs with nothing to see.
        m_screen.AppendMessage("You have failed to disarm the trap.", false);
        m_screen.Game().PlaySound(kDisarmTrySound, kLoudestVolume);
        springTrap(*object, *m_doorChoice.objectType);
    }
    // The skill use is counted whether the attempt succeeded or failed.
    player.CountSkillUse(kSkillDisarm);
}

void SDoors::openLockpick() {
    if (m_doorChoice.object == nullptr) return;
    // Remembers which object the lock pick works on, so that SpringDoorTrap can check it is still
    // the door the question asked about.
    m_lockTarget = m_doorChoice.object;
    m_dialogs.Lockpick().Open();
    m_dialogs.Lockpick().Reset();
    m_screen.OpenEmbedded(m_dialogs.Lockpick(), SPlaySubMode::kLockPicking);
}

void SDoors::SpringDoorTrap() {
    // Springs only when the lock target is still the current door choice; the target is cleared in
    // every case.
    if (m_lockTarget != nullptr && m_doorChoice.object == m_lockTarget && m_doorChoice.objectType != nullptr)
        springTrap(*m_lockTarget, *m_doorChoice.objectType);
    m_lockTarget = nullptr;
}

void SDoors::springTrap(SPlacedObject& object, const SMapObjectType& type) {
    // The type's trap kind, 0 to 7, selects the spell; kind 0 has no name, so nothing is cast.
    const STrapSpell& trap = kTrapSpells[(type.m_initialState >> kTrapShift4) & 7];
    if (trap.name == nullptr) return;
    const SSpellType* spell = m_screen.Game().Tables().spells.FindSpell(trap.name);
    if (spell == nullptr) return;
    // What the spell does may go unsaid (a fever already caught), so the trap itself is told.
    if (trapLevel(object) > 0 && !spell->m_displayName.IsEmpty()) {
        SString text;
        text.Format("The trap springs: %s!", spell->m_displayName.Text());
        m_screen.AppendMessage(text.Text(), false);
    }
    // Strength is the trap level times 10, divided by the spell's divisor: a level 5 lightning
    // bolt casts at 25 and a level 5 fireball at 50.
    m_combat.CastSpellOnPlayer(*spell, trapLevel(object) * 10 / trap.divisor);
}

void SDoors::TickDoors() {
    constexpr int kDoorReach = 6;
    SWorldGrid* grid = m_gridWorld.OwnGrid();
    if (grid == nullptr || m_gridWorld.CurrentMap() == nullptr) return;
    // The loops below include both edges of the square that SquareAround returns for a reach of 6
    // cells.
    const auto [left, top, right, bottom] = SGridWorld::SquareAround(m_place.X(), m_place.Y(), kDoorReach);
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            SMapCell& cell = grid->Cell(x, y);
            if (cell.centreType == nullptr) continue;
            const uint8_t code = cell.centreType->m_typeCode;
            if (code != grid_rules::kDoorCode && code != grid_rules::kSlidingDoorCode) continue;
            // The placed object may not be found; Tick is called with whatever FindObjectAt
            // returned, along with the cell's geometry record.
            SPlacedObject* door = m_gridWorld.FindObjectAt(x, y, cell.centreId);
            cell.centreType->Tick(door, x, y, cell, grid->Geometry(SWorldGrid::RecordNumber(x, y, false)));
        }
    }
}
