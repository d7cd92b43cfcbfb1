/*
 * Builds the new-character screen and keeps an SCharacterChoice (name, gender, race, six primary
 * skills and face) that the screen's controls show and change. Enter resets the choice to fixed
 * defaults and lays out the controls from kLayout. It then finds the faces the world offers and
 * shows the current one. Each button opens one child dialog and records which one in m_subMode;
 * while that is not kPlain, every command goes to closeDialog, which returns to kPlain and copies
 * the dialog's result into the choice only on kOk. Ok starts a new game from the choice and goes
 * to the play screen, or shows the failure in a message box over this screen.
 */
#include "screens/creation/state_generate.h"

#include <algorithm>

#include "data/rules/undead.h"
#include "engine/audio/sound_names.h"
#include "engine/draw/screen_mode.h"
#include "game/game_data.h"
#include "game/world_tables.h"
#include "screens/screen_entries.h"
#include "ui/colour_word.h"
#include "ui/dialogs/dialog_placing.h"
#include "ui/message_box.h"
#include "ui/print_refusal.h"

namespace {

// Colour words: red in the lowest byte.
constexpr uint32_t kSkillColour = kValueYellow;

// The frames, in the order they are drawn.
constexpr uint32_t kFrameElements[6] = {SStateGenerate::kBackground,  SStateGenerate::kCharacterFrame,
                                        SStateGenerate::kSkillsFrame, SStateGenerate::kPortraitFrame,
                                        SStateGenerate::kSlotsFrame,  SStateGenerate::kButtonsFrame};

// Alignment code passed to SetTextEx by placeLabel, so the labels line up against their values.
constexpr uint32_t kRightAligned = 4;  // neither left nor centred

// What every new character starts as.
constexpr const char* kDefaultName = "Player";
constexpr uint8_t kDefaultGender = 1;
constexpr uint32_t kDefaultRace = 2;
constexpr const char* kDefaultRaceName = "Etherim";
constexpr std::array<uint8_t, 6> kDefaultSkills = {2, 5, 1, 8, 15, 14};
constexpr const char* kDefaultFace = "bres_head00_raceetherim";

// Swaps the pair of skills that depend on the race: an undead player gets kUndeadSkill wherever
// kLivingSkill stands, and any other race gets the reverse. All other skills pass through
// unchanged.
uint8_t skillForRace(uint8_t skill, uint32_t race) {
    if (race == kUndeadRace) return skill == SStateGenerate::kLivingSkill ? SStateGenerate::kUndeadSkill : skill;
    return skill == SStateGenerate::kUndeadSkill ? SStateGenerate::kLivingSkill : skill;
}

}  // namespace

void SStateGenerate::Init(SGameData* game) {
    SState::Init(game);
    for (SBorderCtrl& frame : m_frames) frame.Attach(this);
    for (STopicButtonCtrl& slot : m_slots) slot.Attach(this);
    // The refuse command is kCancel, the same id as the Cancel button, which OnCommand answers by
    // going back to the main menu.
    m_refuseCommand = kCancel;
    m_focus.m_rowsInReadingOrder = true;
    for (SCtrl* ctrl :
         std::initializer_list<SCtrl*>{&m_title,       &m_nameLabel, &m_nameFrame,   &m_name,         &m_rename,
                                       &m_genderLabel, &m_female,    &m_male,        &m_raceLabel,    &m_race,
                                       &m_changeRace,  &m_faceLabel, &m_portrait,    &m_previousFace, &m_nextFace,
                                       &m_skillsLabel, &m_classHint, &m_selectClass, &m_skillsHint,   &m_ok,
                                       &m_cancel,      &m_focus})
        ctrl->Attach(this);
    for (SDialog* dialog : std::initializer_list<SDialog*>{&m_loading, &m_nameEntry, &m_raceChoice, &m_classChoice,
                                                           &m_skillChoice, &m_message})
        dialog->Init(game);
}

// The order matters. resetChoice sets the defaults before build shows them, and collectFaces may
// replace the default face before showFace draws it.
void SStateGenerate::Enter(uintptr_t p1, uintptr_t p2, uintptr_t p3, uintptr_t p4) {
    SState::Enter(p1, p2, p3, p4);
    m_x = 0;
    m_y = 0;
    SetLayout(kLayout);
    SetBackgroundBitmap(m_game->InterfacePicture(SInterfaceRole::kDialogBackground));
    resetChoice();
    build();
    collectFaces();
    showFace();
    updateFaceButtons();
    m_subMode = kPlain;
    UpdateSkillLabels();
    SetDirty();
    Draw();
    m_game->ClearScreenChanged();
    m_openFrame = m_game->FrameCounter();
}

void SStateGenerate::resetChoice() {
    m_choice = SCharacterChoice{};
    m_choice.name = kDefaultName;
    m_choice.gender = kDefaultGender;
    m_choice.race = kDefaultRace;
    m_choice.majorSkills = kDefaultSkills;
    m_choice.face = kDefaultFace;
    m_raceName = kDefaultRaceName;
    m_slot = 0;
}

void SStateGenerate::placeLabel(STextCtrl& label, uint32_t element, const char* text) {
    if (PlaceCtrl(label, element)) label.SetTextEx(text, kRightAligned, 1, kLightGrey, kInk);
}

void SStateGenerate::placeTextButton(SButtonCtrl& button, uint32_t element, const char* caption) {
    if (!PlaceCtrl(button, element)) return;
    button.SetupBar(m_game->InterfaceSet<3>(SInterfaceRole::kTextButtonBarDown),
                    m_game->InterfaceSet<3>(SInterfaceRole::kTextButtonBarUp), caption, element, 1, kLightGrey, kInk,
                    kWhite, kInk, 0);
}

void SStateGenerate::placeOption(STopicButtonCtrl& option, uint32_t element, const char* caption) {
    if (PlaceCtrl(option, element)) option.SetupSimple(caption, element, kLightGrey, kHighlightYellow, kInk);
}

void SStateGenerate::build() {
    // Controls are cleared first, so that building again does not add them twice. Each PlaceCtrl
    // that finds no element in the layout leaves its control unset.
    ClearCtrls();
    const bool small = IsSmallScreen(m_game->ScreenMode());
    const SFrameSet frameSet = m_game->ScreenFrameSet();
    for (size_t i = 0; i < m_frames.size(); ++i)
        if (PlaceCtrl(m_frames[i], kFrameElements[i])) m_frames[i].Setup(frameSet, 0, 0, SBorderSides::kAll);
    if (PlaceCtrl(m_title, kTitle)) m_title.SetTextEx("Create new player", STextAlign::kCentred, 2, kWhite, kInk);

    placeLabel(m_nameLabel, kNameLabel, "Name:");
    PlaceSmallFrame(*this, m_nameFrame, kNameFrame, 0, SBorderSides::kAll);
    if (PlaceCtrl(m_name, kName)) {
        m_name.SetTextEx("", STextAlign::kLeft, 1, kLightGrey, kInk);
        m_name.SetLineCut(m_choice.name.c_str());
    }
    placeTextButton(m_rename, kRename, "Rename");

    placeLabel(m_genderLabel, kGenderLabel, "Gender:");
    placeOption(m_female, kFemale, "Female");
    placeOption(m_male, kMale, "Male");
    // The gender is unchanged here, so setGender only sets the check marks and keeps the face.
    setGender(m_choice.gender);

    placeLabel(m_raceLabel, kRaceLabel, "Race:");
    if (PlaceCtrl(m_race, kRaceName))
        m_race.SetTextEx(m_raceName.c_str(), STextAlign::kCentred, 1, kHighlightYellow, kInk);
    placeTextButton(m_changeRace, kChangeRace, "Change");

    placeLabel(m_faceLabel, kFaceLabel, "Face:");
    PlaceCtrl(m_portrait, kPortrait);
    PlacePictureButton(*this, m_previousFace, kPreviousFace, SInterfaceRole::kPreviousPageButton);
    PlacePictureButton(*this, m_nextFace, kNextFace, SInterfaceRole::kNextPageButton);

    placeLabel(m_skillsLabel, kSkillsLabel, "Skills:");
    if (PlaceCtrl(m_classHint, kClassHint))
        m_classHint.SetTextEx(small ? "Pick a class," : "Pick a class with Select,", STextAlign::kLeft, 1, kLightGrey,
                              kInk);
    placeTextButton(m_selectClass, kSelectClass, "Select");
    if (PlaceCtrl(m_skillsHint, kSkillsHint))
        m_skillsHint.SetTextEx("or choose your primary skills:", STextAlign::kLeft, 1, kLightGrey, kInk);
    for (int i = 0; i < kSlots; ++i) {
        const uint32_t element = kFirstSlot + uint32_t(i);
        if (PlaceCtrl(m_slots[size_t(i)], element))
            m_slots[size_t(i)].SetupSimple("", element, kSkillColour, kHighlightYellow, kInk);
    }
    PlacePictureButton(*this, m_ok, kOk, SInterfaceRole::kOkButton);
    PlacePictureButton(*this, m_cancel, kCancel, SInterfaceRole::kCancelButton);
    m_focus.Install();
}

void SStateGenerate::collectFaces() {
    m_faces = m_game->Tables().faces.PlayerPortraitNames();
    const auto found = std::find(m_faces.begin(), m_faces.end(), m_choice.face);
    if (found != m_faces.end()) {
        m_faceIndex = int32_t(found - m_faces.begin());
    } else if (!m_faces.empty()) {
        // A default the world does not offer gives way to the first face it does.
        m_faceIndex = 0;
        m_choice.face = m_faces.front();
    } else {
        m_faceIndex = -1;
    }
}

void SStateGenerate::showFace() {
    // The portraits are pictures of the same name; the face table resolves none before a game's
    // tables are built, so the picture is found by name.
    m_portrait.SetPictureName(m_choice.face.c_str());
    SetDirty();
}

void SStateGenerate::updateFaceButtons() {
    m_previousFace.SetEnabled(m_faceIndex > 0);
    m_nextFace.SetEnabled(m_faceIndex < int32_t(m_faces.size()) - 1);
}

void SStateGenerate::stepFace(int32_t delta) {
    // The buttons are disabled at the ends, but a command can still arrive: it never leaves the list.
    const int32_t next = std::clamp(m_faceIndex + delta, std::min(m_faceIndex, 0), int32_t(m_faces.size()) - 1);
    if (next != m_faceIndex && next >= 0) {
        m_faceIndex = next;
        m_choice.face = m_faces[size_t(next)];
        showFace();
    }
    updateFaceButtons();
}

void SStateGenerate::setGender(uint8_t gender) {
    // The face follows: the race's first face of the gender, where the world has one.
    const bool changed = gender != m_choice.gender;
    m_choice.gender = gender;
    // The portrait is only replaced when the gender really changes, so a face picked by hand
    // survives a click on the gender already chosen.
    if (changed) takeFirstPortrait();
    m_female.SetChecked(gender == 0);
    m_male.SetChecked(gender == 1);
    SetDirty();
}

void SStateGenerate::takeFirstPortrait() {
    std::string name = FirstPortraitName(m_choice.race, m_raceName, m_choice.gender);
    // A world without a woman's face for the race gives the race's first face.
    if (std::find(m_faces.begin(), m_faces.end(), name) == m_faces.end())
        name = FirstPortraitName(m_choice.race, m_raceName, 1);
    m_choice.face = name;
    // When the chosen name is not in the list, the index is left where it was.
    const auto found = std::find(m_faces.begin(), m_faces.end(), name);
    if (found != m_faces.end()) m_faceIndex = int32_t(found - m_faces.begin());
    showFace();
    updateFaceButtons();
}

void SStateGenerate::FixSkillsForRace() {
    for (uint8_t& skill : m_choice.majorSkills) skill = skillForRace(skill, m_choice.race);
}

void SStateGenerate::UpdateSkillLabels() {
    // The small screens have room for the short names only, as the skill choice shows them there.
    const bool small = IsSmallScreen(m_game->ScreenMode());
    for (int i = 0; i < kSlots; ++i) {
        const int skill = m_choice.majorSkills[size_t(i)];
        const char* name = small ? m_game->Tables().skills.ShortName(skill) : m_game->Tables().skills.Name(skill);
        m_slots[size_t(i)].SetText(name ? name : "");
    }
    showClass();
    SetDirty();
}

void SStateGenerate::showClass() {
    // The class whose six skills the slots hold, in any order; none once a slot was changed by hand.
    const char* chosen = nullptr;
    // Sorting copies of both arrays makes the comparison ignore order; the first class by id that
    // matches wins.
    auto sorted = [](std::array<uint8_t, 6> skills) {
        std::sort(skills.begin(), skills.end());
        return skills;
    };
    for (int id = 1; id <= SClassTable::kCount && chosen == nullptr; ++id) {
        const SClassDef* entry = m_game->Tables().classes.Entry(id);
        if (entry == nullptr || !entry->available || entry->displayName.IsEmpty()) continue;
        std::array<uint8_t, 6> skills = entry->primarySkills;
        for (uint8_t& skill : skills) skill = skillForRace(skill, m_choice.race);
        if (sorted(skills) == sorted(m_choice.majorSkills)) chosen = entry->displayName.Text();
    }
    const bool small = IsSmallScreen(m_game->ScreenMode());
    std::string line = small ? "Pick a class," : "Pick a class with Select,";
    // For example, "Class: " followed by the class's display name and a comma; the comma leads
    // into the skills hint below it.
    if (chosen != nullptr) line = std::string("Class: ") + chosen + ",";
    m_classHint.SetText(line.c_str());
}

void SStateGenerate::SetPrimarySkill(uint8_t skill) {
    skill = skillForRace(skill, m_choice.race);
    const uint8_t old = m_choice.majorSkills[m_slot];
    // A skill already held in another slot takes the replaced one, so the six stay distinct.
    // Example: {2,5,1,8,15,14} with slot 0 set to 8 becomes {8,5,1,2,15,14}.
    for (uint8_t& held : m_choice.majorSkills)
        if (held == skill) held = old;
    m_choice.majorSkills[m_slot] = skill;
    UpdateSkillLabels();
}

void SStateGenerate::ApplyClass(uint32_t classId) {
    const SClassDef* entry = m_game->Tables().classes.Entry(int(classId));
    if (entry == nullptr || !entry->available) return;
    // The class's skills are taken as they stand and then corrected for the player's race.
    m_choice.majorSkills = entry->primarySkills;
    FixSkillsForRace();
    UpdateSkillLabels();
}

// The subMode is set with the dialog, so that the dialog's closing command is routed to
// closeDialog.
void SStateGenerate::open(SDialog& dialog, SubMode subMode) {
    m_subMode = subMode;
    SetChild(&dialog);
}

uint32_t SStateGenerate::OnCommand(uint32_t id) {
    // While a child dialog is open, any command closes it, including the Ok of the failure
    // message.
    if (m_subMode != kPlain) return closeDialog(id);
    switch (id) {
        case kOk: return startGame();
        case kCancel: m_game->PlaySound(kConfirmSound, 10); return leaveTo(kMainMenuScreen);
        case kFemale:
        case kMale:
            m_game->PlaySound(kClickSound, 10);
            setGender(id == kFemale ? 0 : 1);
            return kStay;
        case kRename:
            m_game->PlaySound(kClickSound, 10);
            m_nameEntry.Open();
            m_nameEntry.SetText(m_choice.name.c_str());
            open(m_nameEntry, kNaming);
            return kStay;
        case kChangeRace:
            m_game->PlaySound(kClickSound, 10);
            m_raceChoice.Open(m_choice.race, m_choice.gender);
            open(m_raceChoice, kChoosingRace);
            return kStay;
        case kSelectClass:
            m_game->PlaySound(kClickSound, 10);
            m_classChoice.Open();
            open(m_classChoice, kChoosingClass);
            return kStay;
        case kPreviousFace:
        case kNextFace:
            m_game->PlaySound(kClickSound, 10);
            stepFace(id == kNextFace ? 1 : -1);
            return kStay;
        default: break;
    }
    // Any other id outside the slots' range is ignored; a slot opens the skill choice on the skill
    // it holds.
    if (id < kFirstSlot || id >= kFirstSlot + kSlots) return kStay;
    m_game->PlaySound(kClickSound, 10);
    m_slot = id - kFirstSlot;
    m_skillChoice.Open(m_choice.majorSkills[m_slot]);
    open(m_skillChoice, kChoosingSkill);
    return kStay;
}

uint32_t SStateGenerate::closeDialog(uint32_t id) {
    const SubMode closed = m_subMode;
    // The mode goes back to kPlain before anything else, so any command that is not kOk closes the
    // dialog with the choice untouched.
    m_subMode = kPlain;
    Reopen();
    m_openFrame = m_game->FrameCounter();
    if (id != kOk) return kStay;
    switch (closed) {
        case kNaming:
            m_choice.name = m_nameEntry.GetText();
            m_name.SetLineCut(m_choice.name.c_str());
            break;
        case kChoosingRace: takeRace(m_raceChoice.m_race); break;
        case kChoosingClass: ApplyClass(m_classChoice.m_selected); break;
        case kChoosingSkill:
            // A selection of 0 means no skill was chosen and keeps the slot.
            if (m_skillChoice.m_selected != 0) SetPrimarySkill(uint8_t(m_skillChoice.m_selected));
            break;
        default: break;
    }
    return kStay;
}

void SStateGenerate::takeRace(uint32_t race) {
    const SRaceDef* entry = m_game->Tables().races.Entry(int(race));
    // No row chosen, or the creatures' race: nothing a player can be.
    if (entry == nullptr || race == 0) return;
    m_choice.race = race;
    // A null name text becomes an empty string.
    m_raceName = entry->name.Text() ? entry->name.Text() : "";
    m_race.SetText(m_raceName.c_str());
    // The face is taken before the skills are corrected, so it follows the new race with the
    // current gender.
    takeFirstPortrait();
    FixSkillsForRace();
    UpdateSkillLabels();
}

uint32_t SStateGenerate::startGame() {
    m_game->PlaySound(kConfirmSound, 10);
    m_game->Services().music.Stop();
    m_loading.Open();
    SetChild(&m_loading);
    SReadError fault;
    // The loading dialog is a child while NewGame runs; ResetOpen follows whether it succeeded or
    // not.
    const bool started = m_game->SaveNames().NewGame(m_loading, m_choice, fault);
    ResetOpen();
    if (!started) {
        // The tables went with the failed world: the portrait is looked up again, in what is left.
        showFace();
        // Setting kNewGameFailed routes the message box's closing command through closeDialog,
        // which brings back the plain screen.
        m_subMode = kNewGameFailed;
        const std::string told = fault.Told();
        PrintRefusal(told);
        ShowChildMessageBox(*m_game, told.c_str(), SDialogMessage::kOk, m_messageText, m_message, *this);
        SetDirty();
        Draw();
        return kStay;
    }
    // The play screen's m_keep is cleared before it is entered.
    if (SGameScreen* play = m_game->Screen(kPlayScreen)) play->m_keep = 0;
    return leaveTo(kPlayScreen);
}

uint32_t SStateGenerate::leaveTo(ScreenId screen) {
    // Both exits, to the play screen and to the main menu, hand on the same words.
    HandOn({kPlayNewGame, 0, 0, 0});
    m_keep = 0;
    return screen;
}
