// The player's actions in free play: using what lies ahead, the spell book, the potions and the
// map.
#include "data/effects/effect_list.h"
#include "data/items/item.h"
#include "data/items/item_type.h"
#include "data/maps/creature.h"
#include "data/maps/map.h"
#include "data/monsters/monster.h"
#include "engine/audio/sound_names.h"
#include "engine/audio/volume.h"
#include "engine/base/string.h"
#include "game/game_data.h"
#include "game/script/script_context.h"
#include "game/world_tables.h"
#include "screens/play/map_flags.h"
#include "screens/play/state_game.h"
#include "screens/play/world_grid.h"

// A person in the player's own cell is used when its sprite lies ahead. For example, heading 450
// gives 90 after the modulo and quarter 1, so the person counts as ahead when its sprite's x is
// below kCellCentre. Otherwise the facing cell on the given side takes the use event.
uint32_t SStateGame::Interact(int side, uint32_t hand) {
    // A person who stands in the player's own cell, in the half of it ahead, is the one used.
    if (SCreature* person = m_gridWorld.CreatureInSlot(m_place.X(), m_place.Y(), 0);
        person != nullptr && person->IsPerson()) {
        // Without a grid there is no sprite, and the use goes to the facing cell.
        const SItemPileRecord* sprite = m_gridWorld.Grid() != nullptr ? m_gridWorld.Grid()->CreatureSprite(*person)
                                                                      : nullptr;
        if (sprite != nullptr) {
            const uint32_t quarter = (m_place.Heading() % 360) / 90;
            const bool ahead = quarter == 0   ? sprite->m_y < kCellCentre
                               : quarter == 1 ? sprite->m_x < kCellCentre
                               : quarter == 2 ? sprite->m_y > kCellCentre
                                              : sprite->m_x > kCellCentre;
            if (ahead)
                return m_objectEvents.SendObjectEvent(kEventUse, SObjectEvents::kWhereFirstCreature, m_place.X(),
                                                      m_place.Y(), -1);
        }
    }
    SGridWorld::SFacingCell facing;
    // No cell faces that side: nothing happens and 0 is returned.
    if (m_gridWorld.GetFacingCell(side, facing) == nullptr) return 0;
    // With hand 0 the second creature slot is left out of the use.
    const uint32_t where = hand != 0 ? SObjectEvents::kWhereAll
                                     : SObjectEvents::kWhereAll & ~SObjectEvents::kWhereSecondCreature;
    const uint32_t next =
        m_objectEvents.SendObjectEvent(kEventUse, where, facing.x, facing.y, int(facing.oppositeSide));
    // When the use leads to no next step and a dialog is open, the dialog is drawn again.
    if (next == 0 && m_child != nullptr) m_child->Draw();
    return next;
}

void SStateGame::OpenSpellBook() {
    // While busy or with no map, the book stays shut without a word; a no-magic map or magic
    // immunity refuses with a message.
    if (IsBusy() || m_gridWorld.CurrentMap() == nullptr) return;
    if ((m_gridWorld.CurrentMap()->Flags() & map_flags::kNoMagic) != 0)
        return refuse("Magic is forbidden on this map.");
    if (m_game->Player().IsMagicImmune()) return refuse("You have active magic immunity effect.");
    m_game->PlaySound(kBookOpenSound, kLoudestVolume);
    SDialogSpellbook& book = m_dialogs.Spellbook();
    book.TurnToKnownSchool();
    book.Open();
    openEmbedded(book, SPlaySubMode::kSpellBook);
}

void SStateGame::OpenPotions() {
    if (IsBusy()) return;
    SDialogPotion& potions = m_dialogs.Potions();
    potions.Open();
    // The row count is read after Open, so it is what the opened list holds; an empty list
    // refuses.
    if (potions.m_list.RowCount() == 0) return refuse("You don't have any potions.");
    m_game->PlaySound(kConfirmSound, kLoudestVolume);
    openEmbedded(potions, SPlaySubMode::kPotions);
}

void SStateGame::DrinkPotion() {
    SPlayer& player = m_game->Player();
    SItem* potion = m_dialogs.Potions().GetSelectedItem();
    if (potion == nullptr) return;
    const SEffectList* effects = potion->Effects();
    if (effects && effects->HasPermanentAttribute()) {
        // One potion with a permanent attribute is allowed while the count is zero; it is counted
        // here, and any further one is refused.
        if (player.PermanentPotions() > 0)
            return refuse("You cannot drink more potions with permanent effects until your level advances.");
        player.CountPermanentPotion();
    }
    m_game->PlaySound(kDrinkSound, kLoudestVolume);
    // Named before the potion is gone; a healing potion's only other sign is the hp bar.
    SString name;
    potion->m_type->GetDisplayName(potion, name, false, m_game->Tables().spells);
    SString words;
    words.Format("You drink the %s.", name.Text());
    m_view.ShowFightWords(words.Text(), false);
    // Effects apply before the item is removed, while the potion still exists.
    player.ApplyItemEffects(*potion);
    player.RemoveOwnedItem(potion);
    m_view.RefreshBars();
    // Drinking takes a turn: the monsters get their pass.
    m_monsters.RunPass();
}

void SStateGame::OpenMapDialog() {
    // Unlike the spell book and the potions, the map waits only for a turn, a step or fight
    // animations, not for everything else IsBusy checks.
    if (m_place.IsMoving() || m_place.IsTurning() || !m_combat.Queue().Empty()) return;
    m_dialogs.Map().Open();
    openEmbedded(m_dialogs.Map(), SPlaySubMode::kMap);
    m_game->PlaySound(kLetterSound, kLoudestVolume);
}
