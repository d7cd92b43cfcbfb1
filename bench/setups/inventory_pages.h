#pragma once
// The inventory's pages at 800x600, shared by their benchmarks and the test that checks what a
// redraw draws: the items page with a pack of thirty pictured items in its 7 x 8 grid, and the
// journal's list pages, each with more rows than a page holds and a description (the Active
// effects sheet under the character header with nineteen kinds of effect and twenty skills
// fortified, the Quests page with thirty quests, the Spells page with twenty known spells). Each is opened over the
// play screen and then painted again whole, as after a page switch.
#include <memory>
#include <string>
#include <vector>

#include "bench/setups/large_screen.h"
#include "data/effects/effect_type.h"
#include "data/items/item_classes.h"
#include "data/player/active_effect.h"
#include "data/quests/quest_table.h"
#include "game/world_tables.h"
#include "screens/inventory/state_inventory.h"
#include "support/pictured_items.h"
#include "support/spell_records.h"

namespace inventory_pages {

constexpr int kPackItems = 30;

inline void FillPack(SGameData& game) {
    const uint8_t classes[] = {kItemWeapon, kItemLightArmour, kItemAccessory, kItemBook, kItemPotion, kItemMagic};
    for (int i = 0; i < kPackItems; ++i) {
        const std::string name = "ware" + std::to_string(i);
        SItemType& type = AddPicturedItemType(game, name, classes[i % 6], 1, uint32_t(10 + i), DiscItemPicture(i));
        game.Player().AddItems(type, 1);
    }
}

inline void FillJournal(SGameData& game) {
    SPlayer& player = game.Player();
    player.SetRace(3);
    // Twenty skills fortified, which the effects list shows as one row, and an effect of every other
    // kind the list has a row for, but the harmful ones: more rows than the list shows.
    for (uint8_t skill = 1; skill <= 20; ++skill)
        player.AddTimedEffect(kFromSpell, nullptr, skill, 30, kEffectFortifySkill, skill, nullptr);
    for (uint32_t kind = 0; kind < uint32_t(kEffectTypeCount); ++kind) {
        const SPlayerEffect type = PlayerEffectOfKind(kind);
        if (type == kNoPlayerEffect || type == kPlayerFortifySkill || type >= kPlayerParalysis) continue;
        player.AddTimedEffect(kFromSpell, nullptr, 5, 30, kind, 0, nullptr);
    }
    for (int i = 0; i < 30; ++i) {
        const std::string name = "base_quest" + std::to_string(i);
        auto quest = std::make_unique<SQuest>();
        quest->name.Set(name.c_str());
        quest->title.Assign(("Quest number " + std::to_string(i)).c_str());
        quest->text.Assign("A long way to go, with many turns, and a reward at its end for the one who walks it.");
        game.Tables().questTable.Add(std::move(quest));
        player.AddQuest(name.c_str());
    }
    for (int i = 0; i < 20; ++i) {
        const std::string name = "base_spell" + std::to_string(i);
        auto spell = MakeSpell(name.c_str(), kSchoolHeal, {{3, int16_t(10 + i)}});
        spell->m_displayName.Assign(("Mending " + std::to_string(i)).c_str());
        spell->m_description.Assign("Closes wounds.");
        game.Tables().spells.Add(std::move(spell));
        player.LearnSpell(name.c_str(), false);
    }
}

inline SJournalList* EffectsList(SStateInventory& inventory) { return &inventory.m_characterLists.m_effects; }
inline SJournalList* QuestsList(SStateInventory& inventory) { return &inventory.m_questsPage.m_list; }
inline SJournalList* SpellsList(SStateInventory& inventory) { return &inventory.m_spellsPage.m_list; }

struct InventoryPage {
    std::string name;
    void (*fill)(SGameData&);
    uint32_t tab = 0;                                   // 0 for the page the inventory opens on
    int sheet = -1;                                     // the character sheet shown, if any
    int pictured = 0;                                   // the items whose pictures the page shows
    SJournalList* (*list)(SStateInventory&) = nullptr;  // the journal's list the page shows, if any
};

inline std::vector<InventoryPage> InventoryPages() {
    return {
        {"ItemsPage", FillPack, 0, -1, kPackItems},
        {"EffectsSheet", FillJournal, SStateInventory::kCharacterTab, int(SCharacterLists::kEffects), 0, EffectsList},
        {"QuestsPage", FillJournal, SStateInventory::kQuestsTab, -1, 0, QuestsList},
        {"SpellsPage", FillJournal, SStateInventory::kSpellsTab, -1, 0, SpellsList},
    };
}

// The inventory opened over the play screen on the page, and a frame run.
inline SStateInventory& OpenPage(UiRig& rig, const InventoryPage& page) {
    SGameData& game = rig.Game();
    page.fill(game);
    game.CurrentScreen()->m_keep = 1;
    game.SwitchState(kInventoryScreen);
    auto& inventory = static_cast<SStateInventory&>(*game.CurrentScreen());
    if (page.tab != 0) inventory.OnCommand(page.tab);
    if (page.sheet >= 0) inventory.OnCommand(SCharacterHeader::kTabs[size_t(page.sheet)]);
    rig.Frame();
    return inventory;
}

}  // namespace inventory_pages
