// The header of the character page: the portrait, the name and the two dialogs that change them,
// the sub-page tabs and the commands of the sub-pages still to come.
#include <gtest/gtest.h>

#include "engine/audio/sound_names.h"
#include "screens/inventory/character_fixture.h"
#include "ui/dialogs/choice_dialog.h"

namespace character_header_test {

namespace {

// Fixture for the header tests; it adds only AddFaces, which puts faces into the world's face
// table.
class CharacterHeaderTest : public CharacterPageTest {
protected:
    // Two faces the player may take, their pictures in the resource cache.
    void AddFaces() {
        // Two faces are added in this order. The portrait test relies on that order: from no
        // selection, two kNext steps land on bres_face_b.
        for (const char* name : {"bres_face_a", "bres_face_b"}) {
            auto face = std::make_unique<SFaceType>();
            face->name.Set(name);
            // Both faces get playerPortrait 1. The portrait test expects the dialog to step
            // through exactly these two faces.
            face->playerPortrait = 1;
            // The table takes the unique_ptr, so `face` is empty after this line and is not
            // touched again.
            Game().Tables().faces.Add(std::move(face));
        }
    }
};

TEST_F(CharacterHeaderTest, theTabsSwitchTheSubPageInTheirOwnOrder) {
    SStateInventory& inventory = OpenCharacterPage(ScreenMode::k480x640);
    EXPECT_EQ(inventory.m_layoutId, SStateInventory::kCharacterLayouts[0]);
    EXPECT_TRUE(inventory.m_characterHeader.m_tabs[0].IsChecked());
    // Indexed by sub-page, not by visiting order. For example, sub-page 4 expects layout 39 and
    // sub-page 2 expects layout 41.
    const uint32_t expectedLayouts[] = {36, 37, 41, 40, 39};
    // The tabs are visited out of order, so each switch starts from a different sub-page and ends
    // back on sub-page 0.
    for (int subPage : {1, 4, 2, 3, 0}) {
        Command(SCharacterHeader::kTabs[subPage]);
        EXPECT_EQ(inventory.m_pages.subPage, uint32_t(subPage));
        EXPECT_EQ(inventory.m_layoutId, expectedLayouts[subPage]);
        // Exactly one tab is checked after each switch: the one just chosen.
        for (int tab = 0; tab < SCharacterHeader::kSubPages; ++tab)
            EXPECT_EQ(inventory.m_characterHeader.m_tabs[tab].IsChecked(), tab == subPage);
        // rfind with position 0 is a starts-with test: the last sound line must begin with the
        // confirm sound's name.
        EXPECT_EQ(m_rig->Sounds().Lines().back().rfind(kConfirmSound, 0), 0u);
    }
    // Command ids 362, 363 and 364 map to sub-pages 4, 2 and 3, which is not the order of the ids.
    EXPECT_EQ(SCharacterHeader::SubPageOf(362), 4);
    EXPECT_EQ(SCharacterHeader::SubPageOf(363), 2);
    EXPECT_EQ(SCharacterHeader::SubPageOf(364), 3);
    // The abilities, diseases and effects pages' own commands change nothing yet.
    Command(SCharacterHeader::kTabs[2]);
    // Each of ids 501 to 527 must return kStay. The next line checks that none of them moved off
    // sub-page 2.
    for (uint32_t id = 501; id <= 527; ++id) EXPECT_EQ(Command(id), kStay) << id;
    EXPECT_EQ(inventory.m_pages.subPage, 2u);
    // After these commands, the next frame must draw the same pixels as a full repaint.
    m_rig->Frame();
    EXPECT_TRUE(m_rig->MatchesFullRepaint());
}

TEST_F(CharacterHeaderTest, renamingWithOkChangesTheNameAtOnceAndAnyOtherCloseKeepsIt) {
    SStateInventory& inventory = OpenCharacterPage(ScreenMode::k480x640);
    Player().SetName("Tamsin");
    // The page is reopened after SetName, so the header is built from the new name.
    Command(SStateInventory::kCharacterTab);
    TapOn(inventory.m_characterHeader.m_rename);
    // ASSERT, not EXPECT, because the lines below type into the dialog this checks for.
    ASSERT_EQ(inventory.m_child, &inventory.m_nameEntry);
    EXPECT_EQ(inventory.m_pages.page, SInventoryPages::kNameEntry);
    EXPECT_STREQ(inventory.m_nameEntry.GetText(), "Tamsin");
    // The typed letter must be dropped, because Cancel closes the dialog without taking its text.
    inventory.m_nameEntry.TypeChar('a');
    Command(kChoiceCancel);
    EXPECT_EQ(inventory.m_child, nullptr);
    EXPECT_EQ(inventory.m_pages.page, SInventoryPages::kCharacter);
    EXPECT_STREQ(Player().Name().Text(), "Tamsin");

    // The second opening goes through the header's command instead of a tap on the button.
    Command(SCharacterHeader::kRename);
    // "Tamsin" loses its last letter and gains 'e', giving "Tamsie".
    inventory.m_nameEntry.Backspace();
    inventory.m_nameEntry.TypeChar('e');
    Command(kChoiceOk);
    EXPECT_STREQ(Player().Name().Text(), "Tamsie");
    // The header label shows the new name without the tab being opened again.
    EXPECT_STREQ(inventory.m_characterHeader.m_name.m_words.Text(), "Tamsie");
    m_rig->Frame();
    EXPECT_TRUE(m_rig->MatchesFullRepaint());
}

TEST_F(CharacterHeaderTest, aFaceTheTableLacksShowsTheDefaultPortrait) {
    SStateInventory& inventory = OpenCharacterPage(ScreenMode::k480x640);
    Player().SetFace("bres_nobody");
    Command(SStateInventory::kCharacterTab);
    // "bres_nobody" is not in the face table, so the portrait falls back to the interface's
    // default picture.
    EXPECT_EQ(inventory.m_characterHeader.m_portrait.m_portrait,
              Game().InterfacePicture(SInterfaceRole::kDefaultPicture));
}

TEST_F(CharacterHeaderTest, thePortraitChoiceTakesTheFaceChosenAndOkWithoutOneKeepsTheFace) {
    SStateInventory& inventory = OpenCharacterPage(ScreenMode::k480x640);
    AddFaces();
    // "bres_stranger" is not one of the two faces AddFaces added, so the dialog opens with no
    // selection.
    Player().SetFace("bres_stranger");
    Command(SCharacterHeader::kChoosePortrait);
    ASSERT_EQ(inventory.m_child, &inventory.m_faceSelect);
    ASSERT_EQ(inventory.m_faceSelect.SelectedName(), nullptr) << "the player's face is not one to choose";
    Command(kChoiceOk);
    EXPECT_STREQ(Player().Face().Text(), "bres_stranger") << "no face chosen, none taken away";

    Command(SCharacterHeader::kChoosePortrait);
    // From no selection, the first kNext picks bres_face_a and the second picks bres_face_b.
    inventory.m_faceSelect.OnCommand(SDialogFaceSelect::kNext);
    inventory.m_faceSelect.OnCommand(SDialogFaceSelect::kNext);
    // Cancel drops the choice, even though a face was selected.
    Command(kChoiceCancel);
    EXPECT_STREQ(Player().Face().Text(), "bres_stranger");

    Command(SCharacterHeader::kChoosePortrait);
    inventory.m_faceSelect.OnCommand(SDialogFaceSelect::kNext);
    inventory.m_faceSelect.OnCommand(SDialogFaceSelect::kNext);
    // OK takes the selected face, closes the dialog and returns to the character page.
    Command(kChoiceOk);
    EXPECT_STREQ(Player().Face().Text(), "bres_face_b");
    EXPECT_EQ(inventory.m_pages.page, SInventoryPages::kCharacter);
    EXPECT_EQ(inventory.m_child, nullptr);
}

}  // namespace

}  // namespace character_header_test
