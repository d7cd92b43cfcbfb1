// What the player faces: the creature ahead in the first target panel and its companion in the
// same cell in the second, or the name of a character on the wall ahead; and the creatures a grid
// cell holds, as the view and the screen find them.
#include "data/map_objects/map_object_type.h"
#include "data/maps/creature.h"
#include "data/maps/map_cell.h"
#include "data/maps/map_grid.h"
#include "data/maps/placed_object.h"
#include "data/monsters/monster.h"
#include "engine/base/string.h"
#include "engine/draw/text.h"
#include "game/game_data.h"
#include "game/world_tables.h"
#include "render/view_descriptor.h"
#include "screens/play/clock_weather.h"
#include "screens/play/creature_info.h"
#include "screens/play/grid_world.h"
#include "screens/play/play_tables.h"
#include "screens/play/player_place.h"
#include "screens/play/view_and_panels.h"
#include "ui/dialog.h"

namespace {

constexpr uint8_t kWall = 5;
constexpr uint8_t kDoor = 20;
constexpr uint8_t kDoubleDoor = 22;
constexpr uint8_t kWallCharacter = 12;
constexpr int kMostLines = 2;
constexpr char kLineBreak = '\r';

// Absent objects hide nothing; present ones only while they are visible.
bool absentOrVisible(const SPlacedObject* object) {
    return object == nullptr || (object->flags & SPlacedObject::kVisible) != 0;
}

// Whether a person standing at (x, y) inside the player's cell stands in its half ahead; the
// heading's quarter counts 0 north, 1 west, 2 south, 3 east.
bool inHalfAhead(uint32_t quarter, uint16_t x, uint16_t y) {
    switch (quarter) {
        case 0: return y < kCellMidPosition;
        case 1: return x < kCellMidPosition;
        case 2: return y > kCellMidPosition;
        default: return x > kCellMidPosition;
    }
}

}  // namespace

SCreature* SViewWorld::CreatureInSlot(int x, int y, int slot) const {
    const SMapCell* cell = GetCell(x, y);
    return cell != nullptr ? FindCreatureAt(x, y, cell->creatures[slot]) : nullptr;
}

bool SViewWorld::CreatureShows(int x, int y, const SCreature& creature) const {
    return creature.ownerId == 0 || absentOrVisible(FindObjectAt(x, y, creature.ownerId));
}

void SViewAndPanels::SetLabelText(SLookTarget& label, const char* text) const {
    label.text.clear();
    label.lines = 0;
    if (text == nullptr || *text == 0) return;
    SString wrapped;
    if (SText* font = m_screen.m_text) {
        font->SelectFont(kPanelFont, m_screen.m_game->Interface().textColour, m_screen.m_game->Interface().shadeColour);
        font->WrapToString(text, m_targetPanels.left.textWidth, wrapped);
    } else {
        wrapped.Assign(text);
    }
    // Lines end at CR; whatever follows the second line is left out.
    const std::string all = wrapped.Text() ? wrapped.Text() : "";
    size_t start = 0;
    while (start < all.size() && label.lines < kMostLines) {
        size_t end = all.find(kLineBreak, start);
        if (end == std::string::npos) end = all.size();
        if (label.lines > 0) label.text += kLineBreak;
        label.text.append(all, start, end - start);
        ++label.lines;
        start = end + 1;
    }
}

void SViewAndPanels::showCreature(SLookTarget& label, const SCreature& creature) const {
    label.shown = true;
    label.creature = &creature;
    label.hostile = creature.IsHostile();
    label.foe = !creature.IsPerson();
    label.health = creature.GetHealthPercent();
    SetLabelText(label, creature.monster ? ShownMonsterName(*creature.monster) : "");
}

bool SViewAndPanels::lookStopsAt(int x, int y, uint32_t side) {
    const SMapCell& cell = *m_world.GetCell(x, y);
    const SMapObjectType* type = cell.centreType;
    if (type == nullptr || !absentOrVisible(m_world.FindObjectAt(x, y, cell.centreId))) return false;
    if (type->m_typeCode == kWall) {
        // A character on the wall's side that faces the player is named in the first panel.
        const SMapCellSide& facing = cell.sides[(side + 2) % 4];
        const SPlacedObject* character = m_world.FindObjectAt(x, y, facing.objectId);
        const bool characterShown = facing.wallType != nullptr && facing.wallType->m_typeCode == kWallCharacter &&
                                    character != nullptr && absentOrVisible(character);
        const SNpcType* person = characterShown ? m_screen.m_game->Tables().npcTypes.Find(character->useText.Text())
                                                : nullptr;
        if (person != nullptr && person->DisplayName() != nullptr && *person->DisplayName() != 0) {
            SLookTarget& label = m_lookTargets[0];
            label.shown = true;
            label.health = 100;
            SetLabelText(label, person->DisplayName());
        }
        return true;
    }
    if (type->m_typeCode != kDoor && type->m_typeCode != kDoubleDoor) return false;
    const SPlacedObject* door = m_world.FindObjectAt(x, y, cell.centreId);
    return door != nullptr && (door->flags & SPlacedObject::kClosed) != 0 &&
           (door->flags & SPlacedObject::kOpening) == 0;
}

void SViewAndPanels::UpdateLookTarget() {
    m_lookTargets = {};
    const uint32_t side = m_place.FacingSide();
    // A person who stands in the front half of the player's own cell is the one faced.
    SCreature* own = m_world.CreatureInSlot(m_place.X(), m_place.Y(), 0);
    if (own != nullptr && own->IsPerson() && m_gridWorld.Grid() != nullptr) {
        const SItemPileRecord* place = m_gridWorld.Grid()->CreatureSprite(*own);
        if (place != nullptr && inHalfAhead(m_place.Heading() / 90, place->m_x, place->m_y)) {
            showCreature(m_lookTargets[0], *own);
            return;
        }
    }
    int x = m_place.X(), y = m_place.Y();
    for (int step = 0; step < m_clockWeather.Fog().viewDistance; ++step) {
        x += play_tables::kSideDx[side];
        y += play_tables::kSideDy[side];
        if (m_world.GetCell(x, y) == nullptr || lookStopsAt(x, y, side)) return;
        SCreature* first = m_world.CreatureInSlot(x, y, 0);
        if (first == nullptr || !m_world.CreatureShows(x, y, *first)) continue;
        if (m_targetSlot == 1 && m_world.CreatureInSlot(x, y, 1) == nullptr) m_targetSlot = 0;
        SCreature* target = m_targetSlot == 1 ? m_world.CreatureInSlot(x, y, 1) : first;
        SCreature* other = m_targetSlot == 1 ? first : m_world.CreatureInSlot(x, y, 1);
        showCreature(m_lookTargets[0], *target);
        if (other != nullptr && m_world.CreatureShows(x, y, *other)) showCreature(m_lookTargets[1], *other);
        return;
    }
}

uint32_t SViewAndPanels::SettleTargetSlot(const SMapCell& cell) {
    if (m_targetSlot == 1 && cell.creatures[1] == 0) m_targetSlot = 0;
    return m_targetSlot;
}

void SViewAndPanels::ForgetTargets() {
    m_lookTargets = {};
    m_targetSlot = 0;
}
