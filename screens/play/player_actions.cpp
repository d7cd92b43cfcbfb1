// The player's actions in free play: using what lies ahead, the spell book, the potions and the
// map.
#include "screens/play/player_actions.h"

#include "data/effects/effect_list.h"
#include "data/items/item.h"
#include "data/items/item_list.h"
#include "data/items/item_type.h"
#include "data/maps/creature.h"
#include "data/maps/map.h"
#include "data/maps/map_cell.h"
#include "data/monsters/monster.h"
#include "data/player/active_effect.h"
#include "engine/audio/sound_names.h"
#include "engine/audio/volume.h"
#include "engine/base/string.h"
#include "game/game_data.h"
#include "game/script/script_context.h"
#include "game/world_tables.h"
#include "screens/play/map_flags.h"
#include "screens/play/state_game.h"
#include "screens/play/view_and_panels.h"
#include "screens/play/world_grid.h"

namespace {

// What a drink can change that the player feels: a potion's result is told from the difference.
struct SDrinkFelt {
    // The fields hold hp and mana as they stand, active effects counted over all types, the
    // disease count and the sum of base attributes.
    int32_t hp = 0, mana = 0;
    size_t effects = 0;
    int diseases = 0;
    uint32_t attributes = 0;

    explicit SDrinkFelt(const SPlayer& player)
        : hp(player.Hp()), mana(player.Mana()), diseases(player.Diseases().Count()) {
        // Effects are summed across every type, so ending one effect while starting another leaves
        // this count unchanged.
        for (int type = 0; type < kPlayerEffectTypes; ++type) effects += player.Effects().List(uint32_t(type)).size();
        // The loop starts at 1, so attribute 0 never counts toward the sum.
        for (uint32_t attribute = 1; attribute < SPlayer::kAttributeCount; ++attribute)
            attributes += player.BaseAttribute(attribute);
    }
};

// The line told after "You drink the ...": what the potion did, or that it did nothing.
const char* drinkFeltWords(const SDrinkFelt& before, const SDrinkFelt& after) {
    // The order picks one line when several things changed: a cure first, then a lasting attribute
    // gain, then hp up or down, then mana, then new effects. A potion that heals 10 hp and adds an
    // effect reads "You feel better."
    if (after.diseases < before.diseases || after.effects < before.effects) return "You feel clean.";
    if (after.attributes > before.attributes) return "You feel stronger for good.";
    if (after.hp > before.hp) return "You feel better.";
    if (after.hp < before.hp) return "It burns your throat.";
    if (after.mana > before.mana) return "Your mind clears.";
    if (after.effects > before.effects) return "You feel its power in you.";
    return "Nothing happens.";
}

}  // namespace

SPlayerActions::SPlayerActions(SStateGame& screen, const SPlayerPlace& place, SGridWorld& gridWorld,
                               SClockWeather& clockWeather, SViewAndPanels& view, SEmbeddedDialogs& dialogs,
                               SCombat& combat, SWorldEventQueue& events)
    : m_screen(screen),
      m_place(place),
      m_gridWorld(gridWorld),
      m_clockWeather(clockWeather),
      m_view(view),
      m_dialogs(dialogs),
      m_combat(combat),
      m_events(events) {}

// The refusal is queued with buttons 0 and a null sound.
void SPlayerActions::refuse(const char* text) { m_screen.PlayEvents().QueueMessage(text, 0, nullptr); }

uint32_t SPlayerActions::Interact(int side, uint32_t hand) {
    // A person who stands in the player's own cell, in the half of it ahead, is the one used.
    if (SCreature* person = m_gridWorld.CreatureInSlot(m_place.X(), m_place.Y(), 0);
        person != nullptr && person->IsPerson()) {
        // Without a grid there is no sprite to place the person, so the use falls through to the
        // facing cell.
        const SItemPileRecord* sprite = m_gridWorld.Grid() != nullptr ? m_gridWorld.Grid()->CreatureSprite(*person)
                                                                      : nullptr;
        if (sprite != nullptr) {
            // The heading's quarter picks which half of the cell lies ahead. Heading 90 gives
            // quarter 1, where a sprite with x below the middle counts as ahead, and heading 370
            // wraps to quarter 0.
            const uint32_t quarter = (m_place.Heading() % 360) / 90;
            const bool ahead = quarter == 0   ? sprite->m_y < kCellMidPosition
                               : quarter == 1 ? sprite->m_x < kCellMidPosition
                               : quarter == 2 ? sprite->m_y > kCellMidPosition
                                              : sprite->m_x > kCellMidPosition;
            if (ahead)
                return m_screen.ObjectEvents().SendObjectEvent(kEventUse, SObjectEvents::kWhereFirstCreature,
                                                               m_place.X(), m_place.Y(), -1);
        }
    }
    SGridWorld::SFacingCell facing;
    if (m_gridWorld.GetFacingCell(side, facing) == nullptr) return 0;
    // The left hand (0) leaves out the second creature slot.
    const uint32_t where = hand != 0 ? SObjectEvents::kWhereAll
                                     : SObjectEvents::kWhereAll & ~SObjectEvents::kWhereSecondCreature;
    bool answers = false;
    // This first send passes &answers to learn whether anything in the facing cell answers a use.
    m_screen.ObjectEvents().SendObjectEvent(kEventUse, where, facing.x, facing.y, int(facing.oppositeSide), &answers);
    // Things are taken only from the cell the player stands in, as its pile is the one the pack
    // opens on: a use of things seen lying a step ahead says how to reach them.
    const SItemList* pile = m_gridWorld.PileAt(facing.x, facing.y);
    // Only when nothing answered and a pile lies there does the use become the step-ahead hint,
    // and it returns 0 so no screen switch follows.
    if (!answers && pile != nullptr && pile->Count() > 0) {
        m_view.ShowFightAside("That lies a step ahead: step onto it to pick it up.");
        return 0;
    }
    const uint32_t next =
        m_screen.ObjectEvents().SendObjectEvent(kEventUse, where, facing.x, facing.y, int(facing.oppositeSide));
    // When no screen switch is asked for, an open child is drawn again.
    if (next == 0 && m_screen.Child() != nullptr) m_screen.Child()->Draw();
    return next;
}

void SPlayerActions::OpenSpellBook() {
    // A busy screen or a missing map keeps the book shut without a message.
    if (m_screen.IsBusy() || m_gridWorld.CurrentMap() == nullptr) return;
    if ((m_gridWorld.CurrentMap()->Flags() & map_flags::kNoMagic) != 0)
        return refuse("Magic is forbidden on this map.");
    if (m_screen.Game().Player().IsMagicImmune()) return refuse("You have active magic immunity effect.");
    // The sound plays only once every refusal has been passed.
    m_screen.Game().PlaySound(kBookOpenSound, kLoudestVolume);
    SDialogSpellbook& book = m_dialogs.Spellbook();
    // The book is turned and opened before OpenEmbedded, so the sub-mode switches to a book
    // already prepared.
    book.TurnToKnownSchool();
    book.Open();
    m_screen.OpenEmbedded(book, SPlaySubMode::kSpellBook);
}

void SPlayerActions::OpenPotions() {
    if (m_screen.IsBusy()) return;
    SDialogPotion& potions = m_dialogs.Potions();
    // The row count is read after Open. An empty list refuses without entering the potions
    // sub-mode or playing the sound.
    potions.Open();
    if (potions.m_list.RowCount() == 0) return refuse("You don't have any potions.");
    m_screen.Game().PlaySound(kConfirmSound, kLoudestVolume);
    m_screen.OpenEmbedded(potions, SPlaySubMode::kPotions);
}

void SPlayerActions::DrinkPotion() {
    // Nothing happens when no potion is selected.
    if (SItem* potion = m_dialogs.Potions().GetSelectedItem()) Drink(*potion);
}

bool SPlayerActions::Drink(SItem& potion) {
    SPlayer& player = m_screen.Game().Player();
    const SEffectList* effects = potion.Effects();
    // A permanent-attribute potion is refused while the count is above zero. Otherwise it is
    // counted before drinking, so the next such potion is refused.
    if (effects && effects->HasPermanentAttribute()) {
        if (player.PermanentPotions() > 0) {
            refuse("You cannot drink more potions with permanent effects until your level advances.");
            return false;
        }
        player.CountPermanentPotion();
    }
    m_screen.Game().PlaySound(kDrinkSound, kLoudestVolume);
    // Named before the potion is gone; a healing potion's only other sign is the hp bar.
    SString name;
    potion.m_type->GetDisplayName(&potion, name, false, m_screen.Game().Tables().spells);
    SString words;
    words.Format("You drink the %s.", name.Text());
    m_view.ShowFightWords(words.Text(), false);
    // The snapshot is taken just before the effects apply and compared just after, so only this
    // potion's changes choose the second line.
    const SDrinkFelt before(player);
    player.ApplyItemEffects(potion);
    m_view.ShowFightWords(drinkFeltWords(before, SDrinkFelt(player)), true);
    // The potion is removed only after its name and effects have been read from it.
    player.RemoveOwnedItem(&potion);
    m_view.RefreshBars();
    // Drinking costs a turn: the monsters run a pass after the bars are refreshed.
    m_screen.MonsterTurns().RunPass();
    return true;
}

void SPlayerActions::OpenMapDialog() {
    // The map stays shut while the player steps or turns, or while the fight's queue holds
    // anything.
    if (m_place.IsMoving() || m_place.IsTurning() || !m_combat.Queue().Empty()) return;
    m_dialogs.Map().Open();
    m_screen.OpenEmbedded(m_dialogs.Map(), SPlaySubMode::kMap);
    m_screen.Game().PlaySound(kLetterSound, kLoudestVolume);
}
