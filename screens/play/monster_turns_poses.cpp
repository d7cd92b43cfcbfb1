// The creatures' poses within 7 cells of the player: a pose runs out on the creature clock (a
// wound-up blow then strikes) and walking creatures show their next frame on the one-second clock.
#include <algorithm>

#include "data/maps/creature.h"
#include "data/maps/map_grid.h"
#include "data/monsters/creature_pose.h"
#include "data/monsters/monster.h"
#include "data/monsters/monster_context.h"
#include "game/game_data.h"
#include "game/world_tables.h"
#include "render/view_descriptor.h"
#include "screens/play/grid_world.h"
#include "screens/play/monster_turns.h"
#include "screens/play/play_rooms_screen.h"
#include "screens/play/player_place.h"

namespace {

// Number of creature-clock ticks the strike pose lasts after a wound-up blow lands.
constexpr uint8_t kStrikeTime = 5;
constexpr int kCreaturesFrameShift = 8;
// The walk frame sits in three bits of the sprite flags, bits 8 to 10.
constexpr uint16_t kCreaturesFrameBits = 7 << kCreaturesFrameShift;
// Only four of the eight possible frame values are used: the walk cycles 0, 1, 2, 3, 0.
constexpr int kWalkCycleFrames = 4;

}  // namespace

void SMonsterTurns::AnimateCreatures(bool countDown, bool advance) {
    if (m_gridWorld.Grid() == nullptr) return;
    const auto [left, top, right, bottom] = SGridWorld::SquareAround(m_place.X(), m_place.Y(), SGridWorld::kLiveReach);
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            for (int slot = 0; slot < 2; ++slot) {
                SCreature* creature = m_gridWorld.CreatureInSlot(x, y, slot);
                SItemPileRecord* sprite = creature ? m_gridWorld.Grid()->CreatureSprite(*creature) : nullptr;
                if (sprite != nullptr)
                    animateCreature(*m_gridWorld.GetZoneMap(x, y), *creature, *sprite, countDown, advance);
            }
        }
    }
}

void SMonsterTurns::animateCreature(SMap& map, SCreature& creature, SItemPileRecord& sprite, bool countDown,
                                    bool advance) {
    bool posing = false, strikes = false;
    // While its pose timer runs, a creature counts as posing, and its walk frame does not advance
    // on this call.
    if (countDown && creature.displayTimer > 0) {
        posing = true;
        if (--creature.displayTimer == 0) {
            // A wound-up blow lands: the creature shows its strike for a while, then stands again.
            strikes = (creature.state & SCreature::kMotion) == kWindingUp;
            // Keeps only the bits in kStanding, which clears the finished pose.
            creature.state &= SCreature::kStanding;
            if (strikes) {
                creature.state |= kStriking;
                creature.displayTimer = kStrikeTime;
            }
            sprite.m_markerPercent = 0;
        }
    }
    if (advance && !posing && !creature.IsPerson()) {
        // Example: stored frame 3 becomes 4, and 4 % 4 stores 0. All other flag bits are kept.
        const int frame = ((sprite.m_flags & kCreaturesFrameBits) >> kCreaturesFrameShift) + 1;
        sprite.m_flags =
            uint16_t((sprite.m_flags & ~kCreaturesFrameBits) | ((frame % kWalkCycleFrames) << kCreaturesFrameShift));
    }
    SMonsterScreen* screen = m_screen.MonsterScreen();
    // With no monster, monster screen or random source, nothing attacks and no sprite is chosen.
    // The timer and frame changes above still stand.
    if (creature.monster == nullptr || screen == nullptr || !m_screen.Game().Services().random) return;
    SMonsterContext context{map,
                            *m_gridWorld.Grid(),
                            *screen,
                            m_screen.Game().Player(),
                            *m_screen.Game().Services().random,
                            m_screen.Game().Tables().spells,
                            m_screen.Game().Tables().items,
                            m_screen.Game().Tables().diseases};
    // The attack runs before the sprite is chosen, so the sprite reflects the state after the
    // blow.
    if (strikes) creature.monster->Attack(context, creature);
    creature.monster->SelectSprite(context, creature, sprite);
}
