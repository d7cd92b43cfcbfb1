// The ways a newcomer is told, walked as told: Tobin's ring lies where his quest's journal entry
// says, in sight of a player walking the road; the dungeon's way to Ilse's locket and back is one a
// player can walk once its doors stand open; and the map shows no floor behind a closed door.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/items/item.h"
#include "data/items/item_list.h"
#include "data/items/item_type.h"
#include "data/maps/creature.h"
#include "data/maps/map.h"
#include "data/maps/map_cell.h"
#include "data/maps/placed_object.h"
#include "data/quests/quest.h"
#include "render/view_descriptor.h"
#include "screens/play/sample_world_play.h"
#include "support/view_probe.h"

namespace newcomer_ways_test {

namespace {

constexpr uint32_t kEast = 270, kSouth = 180, kWest = 90;

class NewcomerWaysTest : public SampleWorldPlayTest {
protected:
    std::string journalText(const char* quest) {
        const SQuest* entry = Game().Tables().questTable.Find(quest);
        return entry != nullptr ? entry->text.Text() : "";
    }
    const SItemList* pileAt(int x, int y) {
        const SMapCell* cell = Play().GridWorld().GetCell(x, y);
        return cell != nullptr && cell->containerId != 0
                   ? Play().GridWorld().FindItemListAt(x, y, uint8_t(cell->containerId))
                   : nullptr;
    }
};

bool Holds(const SItemList* pile, const std::string& type) {
    for (int i = 0; pile != nullptr && i < pile->Count(); ++i)
        if (type == pile->At(i)->m_type->m_name.Text()) return true;
    return false;
}

// The regression: the journal said "below the crossroads" and the ring lay in the grass beside the
// road, a dozen steps on in the next section, unseen by both newcomers who looked for it.
TEST_F(NewcomerWaysTest, tobinsRingLiesOnTheRoadWhereTheJournalSays) {
    StartSampleWorld();
    const std::string told = journalText("base_lostring");
    EXPECT_NE(told.find("The south road"), std::string::npos) << told;
    EXPECT_NE(told.find("two steps past the end of the crossroads"), std::string::npos) << told;
    EXPECT_NE(told.find("on the sand of the road"), std::string::npos) << told;

    // Out of the cellar by the plate, and south along the road as the words say.
    Play().Travel().TravelToPosition("base_surface", 0);
    m_driver->RunUntilIdle(200);
    ASSERT_EQ(Walker().WalkTo("base_s0203", 10, 0), "");
    Play().Place().SetHeading(kSouth);
    m_driver->Frame();
    const int aheadX = Play().Place().X(), aheadY = Play().Place().Y() + 1;
    EXPECT_TRUE(Holds(pileAt(aheadX, aheadY), "base_quest_silverring")) << "the ring lies one step on";
    const SCellViewRecord* ahead = Play().GridWorld().GetRenderCell(aheadX, aheadY);
    ASSERT_NE(ahead, nullptr);
    EXPECT_NE(ahead->m_floorItemStack, 0) << "and is drawn on the road ahead";
    RedrawView(*m_driver).Keep("ring_on_the_road");
}

// What lies underfoot is below the view: a newcomer walked onto the key a monster dropped, saw it
// vanish and went on without it. The step that ends on a thing names it and how to take it; and
// the road's new section is named as the player enters it (newcomers walked past the crossroads).
TEST_F(NewcomerWaysTest, aStepOntoAThingNamesItAndHowToTakeIt) {
    StartSampleWorld();
    Play().Travel().TravelToPosition("base_surface", 0);
    m_driver->RunUntilIdle(200);
    ASSERT_EQ(Walker().WalkTo("base_s0203", 10, 0), "");
    EXPECT_NE(Play().View().FightNotice().Text().find("The south road"), std::string::npos)
        << "the place entered is named: " << Play().View().FightNotice().Text();
    Play().Place().SetHeading(kSouth);
    m_driver->Frame();
    m_driver->Press(kActionForward);
    ASSERT_EQ(Settle(), "");
    const std::string told = Play().View().FightNotice().Text();
    EXPECT_NE(told.find("Here lies Tobin's silver ring: press I or tap your portrait to take it."), std::string::npos)
        << told;
    RedrawView(*m_driver).Keep("ring_underfoot");

    // The pile two steps west of the start holds many things, counted.
    StartSampleWorld();
    Play().Place().SetHeading(kWest);
    for (int step = 0; step < 2; ++step) {
        m_driver->Press(kActionForward);
        ASSERT_EQ(Settle(), "");
    }
    const std::string pile = Play().View().FightNotice().Text();
    EXPECT_NE(pile.find("Here lie "), std::string::npos) << pile;
    EXPECT_NE(pile.find(" things: press I or tap your portrait to take them."), std::string::npos) << pile;

    // Things of one kind are named once, with their number.
    StartSampleWorld();
    const SItemType* potion = Game().Tables().items.FindItemType("base_phealsmall");
    ASSERT_NE(potion, nullptr);
    Play().Place().SetHeading(kWest);
    SItemList* two = Play().GridWorld().NewItemPileAt(Play().Place().X() - 1, Play().Place().Y());
    ASSERT_NE(two, nullptr);
    for (int i = 0; i < 2; ++i) two->Add(std::make_unique<SItem>(*potion));
    m_driver->Press(kActionForward);
    ASSERT_EQ(Settle(), "");
    const std::string kind = Play().View().FightNotice().Text();
    EXPECT_NE(kind.find("Here lie 2 Healing potions: press I"), std::string::npos) << kind;
}

// A newcomer looking for the inn saw letters on the small map and never learned what they meant.
// The first step with a letter in the small map says where the key to them is, once.
TEST_F(NewcomerWaysTest, theFirstLetterOnTheSmallMapSaysWhereItsKeyIs) {
    const std::string hint = "Letters on the small map mark places: press M for the map, then Right for its key.";
    StartSampleWorld();
    ASSERT_TRUE(Play().View().AutomapCtrl().ShowedMarker()) << "the cellar's sign shows on the small map";
    m_driver->Press(kActionForward);
    ASSERT_EQ(Settle(), "");
    EXPECT_NE(Play().View().FightNotice().Text().find(hint), std::string::npos) << Play().View().FightNotice().Text();
    for (int i = 0; i < 2000 && Play().View().FightNotice().Shown(); ++i) m_driver->Frame();
    ASSERT_FALSE(Play().View().FightNotice().Shown());
    m_driver->Press(kActionBack);
    ASSERT_EQ(Settle(), "");
    EXPECT_EQ(Play().View().FightNotice().Text().find(hint), std::string::npos) << "told once";
}

// The journal names each door of the way; with them open and the dungeon's creatures gone, the
// route walker goes from the foot of the cellar's stairs to the locket's chest and back.
TEST_F(NewcomerWaysTest, theDungeonWayLeadsToTheLocketAndBack) {
    ASSERT_TRUE(GoDownToTheDungeon());
    m_driver->RunUntilIdle(200);
    const std::string told = journalText("base_silverlocket");
    for (const char* step :
         {"east end of the cellar's north side", "iron key", "hall's east end", "iron door", "lever", "gate", "chest"})
        EXPECT_NE(told.find(step), std::string::npos) << step << " in " << told;

    SMap& dungeon = *Play().GridWorld().CurrentMap();
    while (dungeon.Creatures().Count() > 0) {
        SCreature& creature = *dungeon.Creatures()[0];
        Play().RemoveCreatureFromCell(dungeon, creature);
        dungeon.RemoveCreature(creature.id);
    }
    // The hall's door, the iron door, the trapped door and the gate.
    for (const auto& [x, y] : {std::pair(24, 14), std::pair(27, 16), std::pair(27, 19), std::pair(25, 23)}) {
        const SMapCell* cell = Play().GridWorld().GetCell(x, y);
        ASSERT_NE(cell, nullptr);
        SPlacedObject* door = dungeon.FindObject(cell->centreId);
        ASSERT_NE(door, nullptr) << x << " " << y;
        door->flags &= uint8_t(~SPlacedObject::kClosed);
        Play().CellViews().BuildCellView(x, y);
    }
    // In front of the deepest room's chest, with the locket in it.
    ASSERT_EQ(Walker().WalkTo("base_dungeon", 28, 26), "");
    const SMapCell* chestCell = Play().GridWorld().GetCell(28, 27);
    ASSERT_NE(chestCell, nullptr);
    const SPlacedObject* chest = dungeon.FindObject(chestCell->sides[0].objectId);
    ASSERT_NE(chest, nullptr);
    EXPECT_TRUE(Holds(dungeon.FindContainer(chest->containerId), "base_quest_silverlocket"));
    ASSERT_EQ(Walker().WalkTo("base_dungeon", 10, 14), "") << "and back to the stairs";
}

// The regression: from the hall, the closed door at its east end ahead, the map showed the floor
// of the archer's room behind the wall beside the door.
TEST_F(NewcomerWaysTest, theMapShowsNoFloorBehindAClosedDoor) {
    ASSERT_TRUE(GoDownToTheDungeon());
    Play().Place().SetCell(22, 14);
    Play().Place().SetHeading(kEast);
    Play().GridWorld().MarkExplored();
    EXPECT_TRUE(Play().GridWorld().IsCellExplored(23, 15)) << "the hall's corner is seen";
    EXPECT_TRUE(Play().GridWorld().IsCellExplored(24, 15)) << "and the wall beside the door";
    EXPECT_FALSE(Play().GridWorld().IsCellExplored(25, 15)) << "not the room behind it";
    EXPECT_FALSE(Play().GridWorld().IsCellExplored(25, 13));
}

}  // namespace

}  // namespace newcomer_ways_test
