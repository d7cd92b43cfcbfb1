/*
 * Builds the strip above the inventory's character sheets: the frame, the player's portrait and
 * name, the rename and portrait-choice buttons, one tab per sub-page and the frames around them.
 * Build sets up only the controls the owner's layout places, so a layout that leaves an element
 * out simply skips it. The tab whose index matches the current sub-page is drawn checked, and
 * SubPageOf maps a tab's command back to that index. ShowPortrait looks the player's face up in
 * the face table and falls back to the interface's default picture.
 */
#include "screens/inventory/character_header.h"

#include "engine/draw/screen_mode.h"
#include "game/game_data.h"
#include "game/world_tables.h"
#include "ui/colour_word.h"
#include "ui/dialog.h"

namespace {

constexpr uint32_t kCharacterHeaderNameColour = kLightGrey;
constexpr uint32_t kTabColour = kWhite;
constexpr uint32_t kTabHighlight = kTabYellow;
constexpr uint32_t kTabBlend = kDarkGrey;
constexpr const char* kTabNames[SCharacterHeader::kSubPages] = {"Main", "Skills", "Abilities", "Diseases",
                                                                "Active effects"};

}  // namespace

// A linear search of the tab commands: the index of the match is the sub-page, so the command in
// kTabs[2] gives 2, and a command that is no tab gives -1.
int SCharacterHeader::SubPageOf(uint32_t command) {
    for (int subPage = 0; subPage < kSubPages; ++subPage)
        if (kTabs[subPage] == command) return subPage;
    return -1;
}

// Every control, each tab included, is attached to the owner dialog.
void SCharacterHeader::Attach(SDialog* owner) {
    for (SCtrl* ctrl : std::initializer_list<SCtrl*>{&m_frame, &m_portrait, &m_name, &m_rename, &m_choosePortrait,
                                                     &m_tabsFrame, &m_furtherFrame})
        ctrl->Attach(owner);
    for (STopicButtonCtrl& tab : m_tabs) tab.Attach(owner);
}

void SCharacterHeader::Build(SDialog& owner, SGameData& game, uint32_t subPage) {
    // Small screens take the small frame set for the header frame instead of the picture frame
    // set.
    const ScreenMode type = game.ScreenMode();
    const bool small = IsSmallScreen(type);
    const SFrameSet smallSet = game.InterfaceSet<9>(SInterfaceRole::kSmallFrameSet);
    const SFrameSet largeSet = game.InterfaceSet<9>(SInterfaceRole::kLargeFrameSet);
    if (owner.PlaceCtrl(m_frame, kHeaderFrame))
        m_frame.Setup(small ? smallSet : game.InterfaceSet<9>(SInterfaceRole::kPictureFrameSet), 0, 0,
                      SBorderSides::kLeft | SBorderSides::kBottom);
    if (owner.PlaceCtrl(m_portrait, kPortrait)) ShowPortrait(game);
    if (owner.PlaceCtrl(m_name, kName))
        m_name.SetTextEx(game.Player().Name().Text(), STextAlign::kCentred | STextAlign::kMiddle, 1,
                         kCharacterHeaderNameColour, 0);
    if (owner.PlaceCtrl(m_rename, kRename))
        m_rename.SetupPicture(game.InterfaceSet<3>(SInterfaceRole::kRenameButton), kRename, 0);
    if (owner.PlaceCtrl(m_choosePortrait, kChoosePortrait))
        m_choosePortrait.SetupPicture(game.InterfaceSet<3>(SInterfaceRole::kPortraitChoiceButton), kChoosePortrait, 0);
    for (int tab = 0; tab < kSubPages; ++tab) {
        if (!owner.PlaceCtrl(m_tabs[tab], kTabs[tab])) continue;
        m_tabs[tab].SetupSimple(kTabNames[tab], kTabs[tab], kTabColour, kTabHighlight, kTabBlend);
        // Only the tab whose index equals subPage shows checked; a subPage outside 0..kSubPages-1
        // leaves every tab unchecked.
        m_tabs[tab].SetChecked(uint32_t(tab) == subPage);
    }
    if (owner.PlaceCtrl(m_tabsFrame, kTabsFrame))
        m_tabsFrame.Setup(small ? smallSet : largeSet, 0, 0, SBorderSides::kBottom);
    // The 480x640 mode never gets the further frame, even when its layout holds one.
    if (type != ScreenMode::k480x640 && owner.PlaceCtrl(m_furtherFrame, kFurtherFrame))
        m_furtherFrame.Setup(small ? smallSet : largeSet, 0, 0, SBorderSides::kLeft);
}

void SCharacterHeader::ShowPortrait(SGameData& game) {
    const char* face = game.Player().Face().Text();
    // A null or empty face skips the table lookup and goes straight to the fallback.
    const char* picture = face && *face ? game.Tables().faces.PictureName(face) : nullptr;
    if (picture) m_portrait.SetPictureName(picture);
    // The default picture is used both when the face has no picture name and when setting that
    // name left no picture loaded.
    if (picture == nullptr || m_portrait.m_portrait == nullptr)
        m_portrait.SetPicture(game.InterfacePicture(SInterfaceRole::kDefaultPicture));
}
