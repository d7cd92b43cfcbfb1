// A newcomer bitten by the cellar's goblin finds a cure at the start's feet: the pile there holds a
// potion that takes away both the goblin's poison and its cellar rot, so the character need not
// reach the village near death to be cured at the inn.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/effects/effect_type.h"
#include "data/items/item.h"
#include "data/items/item_list.h"
#include "data/items/item_type.h"
#include "data/maps/map.h"
#include "data/player/active_effect.h"
#include "data/player/player.h"
#include "game/world_tables.h"
#include "screens/play/play_sub_mode.h"
#include "screens/play/sample_world_play.h"
#include "support/view_probe.h"
#include "tools/sampledata/sample_afflictions.h"

namespace sample_world_newcomer_test {

namespace {

class SampleWorldNewcomerTest : public SampleWorldPlayTest {};

TEST_F(SampleWorldNewcomerTest, thePotionAtTheStartsFeetCuresTheGoblinsPoisonAndRot) {
    StartSampleWorld();
    SPlayer& player = Game().Player();
    const SItemList* pile = nullptr;
    for (int i = 0; i < Play().GridWorld().CurrentMap()->Containers().Count(); ++i) {
        const SItemList* container = Play().GridWorld().CurrentMap()->Containers()[i];
        if (container->m_x == Play().Place().X() && container->m_y == Play().Place().Y()) pile = container;
    }
    ASSERT_NE(pile, nullptr) << "a pile at the start";
    const SItem* cure = nullptr;
    for (int i = 0; i < pile->Count(); ++i)
        if (std::string(pile->At(i)->m_type->m_name.Text()) == kPurityPotion) cure = pile->At(i);
    ASSERT_NE(cure, nullptr);

    player.InfectDisease(kCellarRot, false);
    player.AddTimedEffect(kFromUsedItem, cure->m_type, 5, 0, kEffectPoison, 0, nullptr);
    ASSERT_TRUE(player.HasDisease(kCellarRot));
    ASSERT_GT(player.PoisonTotal(), 0);
    player.ApplyItemEffects(*cure);
    EXPECT_FALSE(player.HasDisease(kCellarRot));
    EXPECT_EQ(player.PoisonTotal(), 0);
}

// The regression: a healing potion drunk in a fight showed nothing but the hp bar's change.
TEST_F(SampleWorldNewcomerTest, drinkingAPotionSaysSoInTheView) {
    PlayDriver& driver = StartSampleWorld();
    const SItemType* healing = Game().Tables().items.FindItemType("base_phealsmall");
    ASSERT_NE(healing, nullptr);
    Game().Player().AddOwnedItem(std::make_unique<SItem>(*healing));
    driver.RunUntilIdle(200);
    const ViewShot before = RedrawView(driver).Top(12);
    Play().Actions().OpenPotions();
    ASSERT_EQ(Play().SubMode(), SPlaySubMode::kPotions);
    Play().OnCommand(SStateGame::kDrink);
    driver.Frame();
    // The goblin's blow, when it answers at once, stands below the potion's words.
    const std::string& words = Play().View().FightNotice().Text();
    EXPECT_EQ(words.substr(0, words.find('\r')), "You drink the Healing potion.") << words;
    const ViewShot drunk = ShootView(driver).Top(12);
    drunk.Keep("potion_drunk");
    EXPECT_GT(Difference(before, drunk).count, 50) << "the words show at the top of the view";
}

}  // namespace

}  // namespace sample_world_newcomer_test
