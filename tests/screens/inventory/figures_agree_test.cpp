// The figures a new character of the sample world reads: the weapon's and the armour's cards tell
// the blow and the armour class the character page tells, by the same rules the fight uses, beside
// the item's own figures; and a piece not worn tells what wearing it would make of the armour.
#include <gtest/gtest.h>

#include <string>

#include "data/items/item.h"
#include "data/items/item_classes.h"
#include "data/player/equipment_slot.h"
#include "engine/draw/digit_glyphs.h"
#include "screens/inventory/state_inventory.h"
#include "screens/play/sample_world_play.h"

namespace figures_agree_test {

namespace {

class FiguresAgreeTest : public SampleWorldPlayTest {
protected:
    // As the creation screen starts a character: Light Weapon, Light Armor and Block among the
    // major skills give a short sword, a jerkin and a round shield, with the boots everyone gets.
    void startNewCharacter() {
        SCharacterChoice choice = ayla();
        choice.race = 2;
        choice.gender = 1;
        choice.majorSkills = {2, 5, 1, 8, 15, 14};
        StartSampleWorld(ScreenMode::k480x640, choice);
    }
    std::string card(const SItem& item) {
        SString out;
        item.m_type->GetDescription(&item, Game().EffectLookups(), Game().Player(), Game().ScreenMode(), false, out);
        return out.Text();
    }
    // The character page's value as the page shows it, in its digit glyphs: the bag opened from
    // the play screen, on its character tab.
    std::string pageValue(int value) {
        auto& inventory = static_cast<SStateInventory&>(*Game().Screen(kInventoryScreen));
        if (Game().CurrentScreen() != &inventory) {
            SState& play = *CurrentState(Game());
            play.KeepOnStack(true);
            play.HandOn({SContainerEntry::kBagView, 0, 0, 0});
            Game().SwitchState(kInventoryScreen);
            m_driver->Frame();
            inventory.OnCommand(SStateInventory::kCharacterTab);
            m_driver->Frame();
        }
        return inventory.m_characterPage.m_values[value].m_words.Text();
    }
    static std::string glyphs(const std::string& text) {
        SString shown(text.c_str());
        ToDigitGlyphs(shown);
        return shown.Text();
    }
};

TEST_F(FiguresAgreeTest, theCardsTellTheBlowAndTheArmourClassTheCharacterPageTells) {
    startNewCharacter();
    SPlayer& player = Game().Player();
    const SItem* sword = player.EquippedItem(kSlotMainHand);
    ASSERT_NE(sword, nullptr);
    int32_t least = 0, most = 0;
    player.GetDamageRange(least, most, false);
    const std::string blow = std::to_string(least) + "-" + std::to_string(most);
    const std::string own = std::to_string(sword->m_type->GetMinDamage(sword)) + "-" +
                            std::to_string(sword->m_type->GetMaxDamage(sword));
    EXPECT_NE(card(*sword).find("Damage: " + own + "\rYour blow: " + blow + "\r"), std::string::npos) << card(*sword);
    EXPECT_EQ(pageValue(SCharacterPage::kDamage), glyphs(blow));

    const std::string armour = std::to_string(player.GetArmorClass());
    EXPECT_EQ(pageValue(SCharacterPage::kArmourClass), glyphs(armour));
    int pieces = 0;
    for (uint32_t slot : {kSlotArmour, kSlotSecondHand, kSlotBoots}) {
        const SItem* piece = player.EquippedItem(slot);
        if (piece == nullptr || piece->m_type->m_class != kItemLightArmour) continue;
        ++pieces;
        const std::string own = std::to_string(piece->m_type->GetArmorClass(piece));
        EXPECT_NE(card(*piece).find("AC: " + own + "\rYour AC with it: " + armour + "\r"), std::string::npos)
            << card(*piece);
    }
    EXPECT_EQ(pieces, 3) << "the jerkin, the shield and the boots";
}

// A piece in the pack takes the place of what is worn in its slot; the weapon in the pack the main
// hand's. Taken off, the armour class falls back by what the piece gave.
TEST_F(FiguresAgreeTest, aPieceNotWornTellsWhatWearingItWouldMake) {
    startNewCharacter();
    SPlayer& player = Game().Player();
    SItem* shield = player.EquippedItem(kSlotSecondHand);
    ASSERT_NE(shield, nullptr);
    const_cast<SItemType*>(shield->m_type)->m_armorClass = 30;  // the sample shield turns nothing
    const int32_t worn = player.GetArmorClass();
    int32_t with = 0;
    ASSERT_TRUE(player.ArmorClassWith(*shield, with));
    EXPECT_EQ(with, worn);
    SItem spare(*shield->m_type);
    spare.m_amount = shield->m_amount;
    ASSERT_TRUE(player.ArmorClassWith(spare, with));
    EXPECT_EQ(with, worn) << "the same kind of shield in the same condition";
    spare.m_amount = 0;
    ASSERT_TRUE(player.ArmorClassWith(spare, with));
    EXPECT_LT(with, worn) << "a broken one turns nothing";

    SItem* sword = player.EquippedItem(kSlotMainHand);
    SItem blunt(*sword->m_type);
    blunt.m_amount = 0;
    int32_t least = 0, most = 0, wornLeast = 0, wornMost = 0;
    player.GetDamageRange(wornLeast, wornMost, false);
    ASSERT_TRUE(player.BlowRangeWith(blunt, least, most));
    EXPECT_LT(most, wornMost);
    EXPECT_FALSE(player.BlowRangeWith(*shield, least, most)) << "a shield is no weapon";
    EXPECT_FALSE(player.ArmorClassWith(*sword, with)) << "a sword is no armour";
}

}  // namespace

}  // namespace figures_agree_test
