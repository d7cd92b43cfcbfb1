// A step under way, one movement tick at a time: the walk into the next cell (on the surface across
// the edge of the middle section, where the grid moves on by a section), the bump and its turn
// back, the hands' bob, and what the end of a step brings.
#include <algorithm>
#include <utility>
#include <vector>

#include "data/items/item.h"
#include "data/items/item_list.h"
#include "data/maps/map.h"
#include "data/maps/map_cell.h"
#include "data/package/module.h"
#include "data/player/item_phrase.h"
#include "game/game_data.h"
#include "game/script/script_context.h"
#include "screens/play/grid_cell_rules.h"
#include "screens/play/player_moves.h"
#include "screens/play/state_game.h"
#include "screens/play/travel.h"
#include "screens/play/view_and_panels.h"

using namespace grid_rules;

namespace {

// Below ground the second footstep of a cell follows the first after two movement ticks.
constexpr uint32_t kSecondFootstepTicks = 2;

// The cell a fraction that reached an edge of its cell has moved into: +1 or -1, 0 inside.
int32_t cellsCrossed(int32_t fraction, int32_t step) {
    if (step > 0 && fraction == kPositionsPerCell) return 1;
    if (step < 0 && fraction == 0) return -1;
    return 0;
}

}  // namespace

void SPlayerMoves::AdvanceWalk() {
    if (!m_place.IsMoving()) return;
    const SStepMotion::STick tick = m_place.Step().Tick();
    if (tick.moves) {
        m_place.ShiftFraction(m_place.Step().StepX(), m_place.Step().StepY());
    }
    const bool over = tick.moves && m_place.FractionX() == kCellMidPosition && m_place.FractionY() == kCellMidPosition;
    const bool walking = m_place.Step().IsWalking();
    if (over) {
        m_place.SetMoving(false);
        m_place.Step().Stop();
    } else {
        crossCell(cellsCrossed(m_place.FractionX(), m_place.Step().StepX()),
                  cellsCrossed(m_place.FractionY(), m_place.Step().StepY()));
    }
    // The hands' bob runs its whole course in a step, also when the step takes half the ticks.
    if (walking)
        for (int k = m_screen.FastSteps() ? 2 : 1; k > 0; --k) m_view.JoltHands();
    if (over && !tick.bumpTick) endStep();
}

void SPlayerMoves::TurnBumpAround() {
    if (m_place.IsMoving()) m_place.Step().TurnBumpAround();
}

void SPlayerMoves::crossCell(int32_t dx, int32_t dy) {
    if (dx == 0 && dy == 0) return;
    const bool surface = m_screen.OnSurface();
    if (surface) shiftSection(dx, dy);
    m_place.EnterNextCell(dx, dy, surface ? kFirstMiddleCell : 0);
    PlayStepSound(false);
    if (!surface) m_place.StartSecondFootstep(kSecondFootstepTicks);
}

// Leaving the middle section, the section beyond becomes the middle one: the grid is filled around
// it once and the player stands just outside it, about to step in. Without a section there the
// player walks on inside the grid.
void SPlayerMoves::shiftSection(int32_t dx, int32_t dy) {
    const bool leaves = (dx > 0 && m_place.X() == kLastMiddleCell) || (dx < 0 && m_place.X() == kFirstMiddleCell) ||
                        (dy > 0 && m_place.Y() == kLastMiddleCell) || (dy < 0 && m_place.Y() == kFirstMiddleCell);
    SMap* next = leaves && m_gridWorld.Package() != nullptr ? m_gridWorld.Package()->FindNeighbourMap(dx, dy) : nullptr;
    if (next == nullptr) return;
    m_persons.RemoveFromGrid(false);
    // The map's title names the place in a corner; a newcomer walked past the crossroads twice
    // without seeing it change. A new place is told as it is entered.
    const SMap* left = m_gridWorld.CurrentMap();
    if (!next->Title().IsEmpty() && (left == nullptr || !left->Title().Equals(next->Title().Text())))
        m_view.ShowFightAside(next->Title().Text());
    m_gridWorld.Package()->SetCurrentMap(next);
    // The player enters the new middle section on its near edge.
    m_place.SetCell(dx != 0 ? (dx > 0 ? kFirstMiddleCell : kLastMiddleCell) : m_place.X(),
                    dy != 0 ? (dy > 0 ? kFirstMiddleCell : kLastMiddleCell) : m_place.Y());
    m_travel.EnterMap();
    m_place.ShiftWithGrid(dx, dy, SMap::kSectionCells);
    m_persons.UpdateInView();
    if (m_screen.Game().Services().scriptContext)
        m_screen.Game().Services().scriptContext->QueueCellEvent(m_gridWorld.CurrentMap(), {m_place.X(), m_place.Y()});
}

void SPlayerMoves::endStep() {
    m_gridWorld.MarkExplored();
    m_view.AutomapCtrl().SetDirty();
    m_objectEvents.SendStepOffEvent();
    const SMapCell* cell = m_gridWorld.GetCell(m_place.X(), m_place.Y());
    if (cell != nullptr && ShowsOtherwiseFromInside(cell->centreType))
        m_cellViews.BuildCellView(m_place.X(), m_place.Y());
    m_objectEvents.SendStepOnEvent();
    tellPileUnderfoot();
    tellMapLetters();
    if (m_screen.OnSurface())
        m_gridWorld.Package()->SetPosition(*m_gridWorld.CurrentMap(), m_place.X(), m_place.Y(),
                                           int32_t(m_place.Heading()));
    m_monsters.RunPass();
    m_persons.UpdateInView();
    m_sounds.RefreshArea();
}

// What lies where the player stands is below the view: a newcomer who walked onto the key a
// monster dropped saw it vanish and went on without it.
void SPlayerMoves::tellPileUnderfoot() {
    const SItemList* pile = m_gridWorld.PileAt(m_place.X(), m_place.Y());
    if (pile == nullptr || pile->Count() == 0) return;
    // A few kinds of things are named, so that a key among them is seen, each kind once with its
    // number ("2 Healing potions"); many are counted.
    constexpr int kNamedAtMost = 3;
    const int count = pile->Count();
    std::vector<std::pair<const SItemType*, uint32_t>> kinds;
    for (int i = 0; i < count && kinds.size() <= size_t(kNamedAtMost); ++i) {
        const SItemType* type = pile->At(i)->m_type;
        if (type == nullptr) continue;
        auto same = std::find_if(kinds.begin(), kinds.end(), [type](const auto& kind) { return kind.first == type; });
        if (same != kinds.end())
            ++same->second;
        else
            kinds.emplace_back(type, 1);
    }
    SString text(count == 1 ? "Here lies " : "Here lie ");
    if (kinds.size() <= size_t(kNamedAtMost)) {
        for (size_t i = 0; i < kinds.size(); ++i) {
            if (i > 0) text.Append(i + 1 == kinds.size() ? " and " : ", ");
            FormatItemPhrase(*kinds[i].first, kinds[i].second, text);
        }
    } else {
        text.AppendFormat("%d things", count);
    }
    text.Append(count == 1 ? ": press I or tap your portrait to take it."
                           : ": press I or tap your portrait to take them.");
    m_view.ShowFightAside(text.Text());
}

// A newcomer looking for the inn saw an "I" on the small map and never learned what it meant: the
// key to the letters is on the big map.
void SPlayerMoves::tellMapLetters() {
    if (m_toldMapLetters || !m_view.AutomapCtrl().ShowedMarker()) return;
    m_toldMapLetters = true;
    m_view.ShowFightAside("Letters on the small map mark places: press M for the map, then Right for its key.");
}

// A door or a web seen from its own cell is built as the player saw it from inside. The cell a
// step leaves is built again at once as seen from elsewhere, the player counted one cell west of
// it meanwhile.
void SPlayerMoves::RebuildLeftCellView() {
    if (!m_place.Step().IsWalking()) return;
    const SMapCell* cell = m_gridWorld.GetCell(m_place.X(), m_place.Y());
    if (cell == nullptr || !ShowsOtherwiseFromInside(cell->centreType)) return;
    const int x = m_place.X(), y = m_place.Y();
    m_place.SetCell(x - 1, y);
    m_cellViews.BuildCellView(x, y);
    m_place.SetCell(x, y);
}
