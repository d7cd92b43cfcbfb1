/*
 * Checks the mark and recall dialog over a play rig with a two-map world package named "Brimvale"
 * written and opened. The player stands on the harbour map at cell 12, 4, facing heading 180. The
 * dialog opens in mark mode (1) or recall mode (0). In mark mode, Apply stores the player's
 * package identifier, map, cell and heading quarter in the selected slot and queues a message. In
 * recall mode, Apply queues either a travel event or "Teleport failed." depending on the slot.
 */
#include "ui/dialogs/dialog_mark_recall.h"

#include <gtest/gtest.h>

#include "engine/audio/sound_names.h"
#include "engine/files/file_layer.h"
#include "support/sound_log.h"
#include "support/text_ctrl_lines.h"
#include "support/world_package.h"
#include "ui/dialogs/play_dialog_fixture.h"

namespace dialog_mark_recall_test {

namespace {

// These values are passed to Open to choose the mode.
constexpr uint32_t kMarkMode = 1;
constexpr uint32_t kRecallMode = 0;

class MarkRecallTest : public PlayDialogTest {
protected:
    // The base world with two maps open, the player standing on the harbour facing south.
    UiRig& open(ScreenMode mode = ScreenMode::k240x320) {
        UiRig& rig = StartPlay(mode);
        if (HasFailure()) return rig;
        TestWorldPackage world;
        world.maps = {{"base_s0101", "Harbour"}, {"base_cave", "Cave"}};
        // EXPECT rather than ASSERT is used inside the helper, so it checks HasFailure itself and
        // returns before the world is set up.
        EXPECT_TRUE(world.Write(SFileFolder(), "Brimvale"));
        EXPECT_TRUE(Game().Packages().Open("Brimvale")) << Game().Packages().Error().Message();
        if (HasFailure()) return rig;
        // Package, map, cell and heading must all be set before a Mark, because Apply copies each
        // of them into the slot.
        Play().GridWorld().SetPackage(Game().Packages().Current());
        Play().GridWorld().SetCurrentMap(Play().GridWorld().Package()->FindMap("base_s0101"));
        Play().Place().SetMapCell(12, 4);
        Play().Place().SetHeading(180);
        dialog.Init(&Game());
        return rig;
    }
    void show(uint32_t markMode) {
        dialog.Open(markMode);
        m_rig->OpenDialog(dialog);
        m_rig->Frame();
    }
    void setIntelligence(uint16_t value) { Player().SetBaseAttribute(kIntelligence, value); }
    std::vector<std::string> queuedTexts() const {
        std::vector<std::string> texts;
        // Collects the text of every event queued on the play screen, in queue order.
        for (const auto& event : m_rig->PlayScreen().Events().All()) texts.push_back(TextCtrlLines(*event->textCtrl));
        return texts;
    }

    SDialogMarkRecall dialog;
};

// Intelligence 9 gives 9 / 5 = 1 slot and 25 gives 5. Going back down to 10 keeps all five, and
// recall mode never adds slots.
TEST_F(MarkRecallTest, markModeMakesASlotForEveryFivePointsOfIntelligenceAtLeastOne) {
    open();
    ASSERT_FALSE(HasFailure());
    setIntelligence(9);
    show(kMarkMode);
    EXPECT_EQ(Rows(dialog.m_list), std::vector<std::string>{"1. -"});
    EXPECT_STREQ(dialog.m_title.m_words.Text(), "Mark a position");
    setIntelligence(25);
    show(kRecallMode);
    EXPECT_EQ(dialog.m_list.RowCount(), 1) << "only Mark makes slots";
    show(kMarkMode);
    EXPECT_EQ(Rows(dialog.m_list), (std::vector<std::string>{"1. -", "2. -", "3. -", "4. -", "5. -"}));
    setIntelligence(10);
    show(kMarkMode);
    EXPECT_EQ(dialog.m_list.RowCount(), 5) << "slots once made stay";
}

TEST_F(MarkRecallTest, markingOverAUsedSlotReplacesItAndKeepsTheRowSelected) {
    open();
    ASSERT_FALSE(HasFailure());
    // Intelligence 15 gives three slots.
    setIntelligence(15);
    show(kMarkMode);
    dialog.m_list.Select(1);
    // The first Apply marks the harbour. The second, made after the map switch, overwrites the
    // same slot with the cave, and each queues its own message.
    dialog.Apply();
    Play().GridWorld().SetCurrentMap(Play().GridWorld().Package()->FindMap("base_cave"));
    dialog.Apply();
    EXPECT_EQ(dialog.m_list.m_selected, 1);
    EXPECT_EQ(Rows(dialog.m_list), (std::vector<std::string>{"1. -", "2. Brim Vale, Cave", "3. -"}));
    const SMarkRecord& mark = *Player().Mark(1);
    EXPECT_STREQ(mark.packageIdentifier.Text(), "base");
    EXPECT_STREQ(mark.mapName.Text(), "base_cave");
    EXPECT_EQ(mark.x, 12);
    EXPECT_EQ(mark.y, 4);
    // Heading 180 is stored as quarter 2.
    EXPECT_EQ(mark.direction, 2) << "heading 180 is the third quarter";
    EXPECT_EQ(queuedTexts(), std::vector<std::string>(2, "Position has been marked."));
    EXPECT_EQ(Play().Events().All()[0]->buttons, 1u);
}

// A free slot has an empty package identifier, which no open package has.
TEST_F(MarkRecallTest, recallingAFreeSlotOrAClosedPackagesPlaceFailsAndAGoodSlotQueuesTheJourney) {
    open();
    ASSERT_FALSE(HasFailure());
    setIntelligence(15);
    // Slots 0 and 1 are marked, and slot 1 is then pointed at "islands", which is not open. Slot 2
    // stays free.
    show(kMarkMode);
    dialog.m_list.Select(0);
    dialog.Apply();
    dialog.m_list.Select(1);
    dialog.Apply();
    Player().Mark(1)->packageIdentifier.Assign("islands");
    Play().Events().Clear();

    show(kRecallMode);
    EXPECT_STREQ(dialog.m_title.m_words.Text(), "Recall a position");
    // Recalling the free slot and the "islands" slot each queues the failure message.
    for (int slot : {2, 1}) {
        dialog.m_list.Select(slot);
        dialog.Apply();
    }
    EXPECT_EQ(queuedTexts(), std::vector<std::string>(2, "Teleport failed."));
    Play().Events().Clear();

    dialog.m_list.Select(0);
    m_rig->Sounds().Clear();
    // Slot 0 still names the harbour. Its recall queues one travel event to those coordinates,
    // sends kCancel to close the dialog and plays the confirm sound.
    dialog.OnCommand(SDialogMarkRecall::kOk);
    ASSERT_EQ(Play().Events().All().size(), 1u);
    const SGameEvent& event = *Play().Events().All()[0];
    EXPECT_EQ(event.type, SGameEvent::kTravel);
    EXPECT_EQ(event.kind, 1u);
    const STravelTarget& travel = event.travel;
    EXPECT_TRUE(travel.toCoords);
    EXPECT_EQ(travel.package, "base");
    EXPECT_EQ(travel.map, "base_s0101");
    EXPECT_EQ(travel.x, 12);
    EXPECT_EQ(travel.y, 4);
    EXPECT_EQ(travel.quarter, 2u);
    EXPECT_EQ(Play().m_commands, std::vector<uint32_t>{SDialogMarkRecall::kCancel});
    EXPECT_EQ(m_rig->Sounds().Lines(), std::vector<std::string>{SoundLog::Line(kConfirmSound, 10)});
}

TEST_F(MarkRecallTest, cancelChangesNothing) {
    UiRig& rig = open();
    ASSERT_FALSE(HasFailure());
    setIntelligence(10);
    show(kMarkMode);
    // The tap lands two pixels inside Cancel. It only sends kCancel: the first slot stays free and
    // no event is queued.
    rig.Tap(dialog.m_cancel.m_x + 2, dialog.m_cancel.m_y + 2);
    EXPECT_EQ(Play().m_commands, std::vector<uint32_t>{SDialogMarkRecall::kCancel});
    EXPECT_TRUE(Player().Mark(0)->packageIdentifier.IsEmpty());
    EXPECT_TRUE(Play().Events().All().empty());
}

TEST_F(MarkRecallTest, usedAndFreeSlotsLookRight) {
    for (ScreenMode mode : {ScreenMode::k240x320, ScreenMode::k480x640}) {
        UiRig& rig = open(mode);
        ASSERT_FALSE(HasFailure());
        // Intelligence 20 gives four slots. Slot 0 marks the harbour and slot 2 marks the cave,
        // while slots 1 and 3 stay free.
        setIntelligence(20);
        show(kMarkMode);
        dialog.m_list.Select(0);
        dialog.Apply();
        dialog.m_list.Select(2);
        Play().GridWorld().SetCurrentMap(Play().GridWorld().Package()->FindMap("base_cave"));
        dialog.Apply();
        show(kRecallMode);
        const std::string name = "mark_recall_mode" + std::to_string(ScreenModeNumber(mode));
        EXPECT_TRUE(rig.Shot(name));
        EXPECT_TRUE(rig.MatchesFullRepaint()) << name;
        EXPECT_FALSE(dialog.m_pageUp.IsEnabled()) << name;
        EXPECT_FALSE(dialog.m_pageDown.IsEnabled()) << name << ": four slots fit on a page";
    }
}

}  // namespace

}  // namespace dialog_mark_recall_test
