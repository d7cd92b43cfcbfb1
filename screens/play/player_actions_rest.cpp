// Resting: what forbids it, and eight hours of sleep that heal and restore mana, by half when the
// rain fell on the sleeper.
#include <algorithm>

#include "data/maps/creature.h"
#include "data/maps/map.h"
#include "game/game_data.h"
#include "screens/play/map_flags.h"
#include "screens/play/player_actions.h"
#include "screens/play/state_game.h"

namespace {

constexpr uint32_t kRestHours = 8;

}  // namespace

void SPlayerActions::TryRest() {
    if (m_screen.IsBusy() || m_gridWorld.CurrentMap() == nullptr) return;
    const SPlayer& player = m_screen.Game().Player();
    if ((m_gridWorld.CurrentMap()->Flags() & map_flags::kNoRest) != 0) return refuse("You cannot rest here.");
    if (m_screen.MonsterTurns().AnyHostileNear()) return refuse("There are monsters around - you cannot rest here.");
    if (player.PoisonTotal() != 0) return refuse("You're poisoned - resting would be lethal.");
    if (!player.HasFoodAndWater())
        return refuse(player.IsUndead() ? "You need food and water to rest.\rAs an undead, you can eat rotten food and "
                                          "drink even contaminated water."
                                        : "You need food and water to rest.\rRotten food and contaminated water "
                                          "don't apply.");
    m_events.AskRest();
}

void SPlayerActions::StartRest() {
    SPlayer& player = m_screen.Game().Player();
    const bool rainedAtStart = m_screen.OnSurface() && m_clockWeather.RainIntensity() > 0;
    m_screen.PlayEvents().OpenRestDialog();
    m_screen.Time().PassHours(kRestHours);
    player.ConsumeFoodAndWater();
    m_screen.Time().UpdateSkyAndFog(false);
    const bool rained = m_screen.OnSurface() && (rainedAtStart || m_clockWeather.RainIntensity() > 0);
    if (rained) {
        // Half of what is missing; a current value above the maximum (a fortify that ran out) stays
        // within it rather than wrapping.
        const int32_t maxHp = player.GetMaxHp(), maxMana = player.GetMaxMana();
        player.SetHp(std::clamp(player.Hp() + std::max(0, (maxHp - player.Hp()) / 2), 0, std::max(maxHp, 0)), false);
        player.SetMana(std::clamp(player.Mana() + (maxMana - player.Mana()) / 2, 0, std::max(maxMana, 0)), false);
    } else {
        player.SetFullHp(false);
        player.RestoreFullMana(false);
    }
    // A night in the street ends the inn's bonus: it was for a while, not for good.
    player.HoldVitalsWithinMaxima();
    m_dialogs.Rest().SetRainFlag(rained ? 1 : 0);
    m_view.RefreshBars();
}
