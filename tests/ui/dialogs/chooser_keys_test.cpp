// The choosers answer the keys on every screen type: the use key takes the highlighted row as a tap
// on OK (Drink, Cast) does, and Escape leaves as Cancel (Close) does. Newcomers at 800x600 pressed
// Space on the race list and nothing happened.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/items/item_classes.h"
#include "engine/files/key_actions.h"
#include "ui/dialogs/choice_dialog.h"
#include "ui/dialogs/dialog_face_select.h"
#include "ui/dialogs/dialog_potion.h"
#include "ui/dialogs/dialog_race_select.h"
#include "ui/dialogs/dialog_select_class.h"
#include "ui/dialogs/dialog_select_skill.h"
#include "ui/dialogs/dialog_spellbook.h"
#include "ui/dialogs/play_dialog_fixture.h"

namespace chooser_keys_test {

namespace {

// Declared ahead because a case's open function takes the fixture, and the fixture is itself
// parameterised by ChooserCase.
class ChooserKeysTest;

struct ChooserCase {
    const char* name;
    // Opens the chooser with a row highlighted and answers it.
    std::function<SDialog&(ChooserKeysTest&)> open;
    // The command the use key must produce. The cancel value below is the one expected from the
    // refuse key.
    uint32_t ok;
    uint32_t cancel;
};

// Lets gtest print a case by its name.
void PrintTo(const ChooserCase& c, std::ostream* out) { *out << c.name; }

class ChooserKeysTest : public PlayDialogTest, public ::testing::WithParamInterface<ChooserCase> {
public:
    // Opens the dialog with its chooser's own arguments, hands it to the rig and runs one frame
    // before a key is sent.
    template <class Dialog, class... Args>
    Dialog& Show(Dialog& dialog, Args... args) {
        dialog.Init(&Game());
        dialog.Open(args...);
        m_rig->OpenDialog(dialog);
        m_rig->Frame();
        return dialog;
    }

    // The choosers live in the fixture, so the one an open function returns stays valid through
    // the key and the check.
    SDialogRaceSelect races;
    SDialogSelectClass classes;
    SDialogSelectSkill skills;
    SDialogFaceSelect faces;
    SDialogPotion potions;
    SDialogSpellbook book;
};

TEST_P(ChooserKeysTest, theUseKeyChoosesAndEscapeCancelsOnEveryScreenType) {
    const ChooserCase& c = GetParam();
    for (ScreenMode mode : {ScreenMode::k240x320, ScreenMode::k480x640, ScreenMode::k800x600}) {
        StartPlay(mode);
        ASSERT_FALSE(HasFailure());
        // A potion and a learned spell give the potion and spellbook choosers a row each.
        Give(AddItemType("base_healing", kItemPotion, 1, "Healing"));
        Learn("heal_one", 1, "Mend");
        for (auto [key, expected] :
             {std::pair{uint32_t(kActionUse), c.ok}, std::pair{uint32_t(kActionRefuse), c.cancel}}) {
            c.open(*this);
            // The commands are cleared after opening, so only the command the key produces is
            // compared.
            Play().m_commands.clear();
            m_rig->Key(key);
            EXPECT_EQ(Play().m_commands, std::vector<uint32_t>{expected})
                << c.name << " mode " << int(mode) << " key " << key;
            // The play screen is reopened before the next key, so the cancel round starts from a
            // freshly opened screen.
            m_rig->PlayScreen().Reopen();
        }
    }
}

// The race and skill choosers open with the arguments 2 and 3, while the others take none.
INSTANTIATE_TEST_SUITE_P(
    Choosers, ChooserKeysTest,
    ::testing::Values(
        ChooserCase{"race", [](ChooserKeysTest& t) -> SDialog& { return t.Show(t.races, 2u); }, kChoiceOk,
                    kChoiceCancel},
        ChooserCase{"class", [](ChooserKeysTest& t) -> SDialog& { return t.Show(t.classes); }, kChoiceOk,
                    kChoiceCancel},
        ChooserCase{"skill", [](ChooserKeysTest& t) -> SDialog& { return t.Show(t.skills, 3u); }, kChoiceOk,
                    kChoiceCancel},
        ChooserCase{"face", [](ChooserKeysTest& t) -> SDialog& { return t.Show(t.faces); }, kChoiceOk, kChoiceCancel},
        ChooserCase{"potions", [](ChooserKeysTest& t) -> SDialog& { return t.Show(t.potions); }, SDialogPotion::kDrink,
                    SDialogPotion::kClose},
        ChooserCase{"spellbook", [](ChooserKeysTest& t) -> SDialog& { return t.Show(t.book); }, SDialogSpellbook::kCast,
                    SDialogSpellbook::kClose}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace chooser_keys_test
