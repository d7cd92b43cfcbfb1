// Footsteps: the player's by the ground underfoot (bare feet by the parity of the cell), and the
// ground's own sound where a creature walks, quieter the further off it is.
#include <algorithm>
#include <cstdlib>

#include "data/player/equipment_slot.h"
#include "engine/audio/sound_names.h"
#include "game/game_data.h"
#include "screens/play/grid_cell_rules.h"
#include "screens/play/player_moves.h"
#include "screens/play/state_game.h"

using namespace grid_rules;

namespace {

constexpr int kFirstFootstepVolume = 10;
constexpr int kSecondFootstepVolume = 6;

// A ground type's texts name its sounds: the first and second footstep, then its own sound.
const char* soundText(const char* text) { return text != nullptr && text[0] != '\0' ? text : nullptr; }
const char* firstStepSound(const SMapObjectType& type) { return soundText(type.m_param1); }
const char* secondStepSound(const SMapObjectType& type) { return soundText(type.m_param3); }
const char* ownSound(const SMapObjectType& type) { return soundText(type.m_param4); }

}  // namespace

void SPlayerMoves::PlayStepSound(bool second) {
    const SMapCell* cell = m_gridWorld.GetCell(m_place.X(), m_place.Y());
    if (cell == nullptr) return;
    // A rug or a bridge laid over the floor is walked on instead, while it shows.
    const SMapObjectType* source = m_gridWorld.GroundTypeAt(m_place.X(), m_place.Y());
    if (HasCode(cell->centreType, kTextureDecorCode) && firstStepSound(*cell->centreType) != nullptr &&
        IsShown(m_gridWorld.FindObjectAt(m_place.X(), m_place.Y(), cell->centreId)))
        source = cell->centreType;
    const bool even = (m_place.X() + m_place.Y()) % 2 == 0;
    const bool barefoot = m_screen.Game().Player().EquippedItem(kSlotBoots) == nullptr;
    const char* sound = nullptr;
    if (!HasCode(source, kAnimatedGroundCode) && barefoot)
        sound = even ? kBareStepRightSound : kBareStepLeftSound;
    else if (source != nullptr)
        sound = even ? secondStepSound(*source) : firstStepSound(*source);
    if (sound != nullptr) m_screen.Game().PlaySound(sound, second ? kSecondFootstepVolume : kFirstFootstepVolume);
}

void SPlayerMoves::PlaySecondFootstep() { PlayStepSound(true); }

void SPlayerMoves::PlayFloorSoundFrom(int x, int y) {
    const SMapObjectType* ground = m_gridWorld.GroundTypeAt(m_place.X(), m_place.Y());
    const char* sound = ground != nullptr ? ownSound(*ground) : nullptr;
    if (sound == nullptr) return;
    const int distance = std::abs(x - m_place.X()) + std::abs(y - m_place.Y());
    m_screen.Game().PlaySound(sound, std::clamp(kFirstFootstepVolume - distance, 1, kFirstFootstepVolume));
}
