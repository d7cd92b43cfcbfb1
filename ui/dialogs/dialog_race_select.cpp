/*
 * Presents the race choice for a new character. Init attaches the controls once; Open lays them
 * out, fills the list with five fixed rows whose ids are the race numbers 1 to 5, selects the row
 * of the race it was given, and draws the details. Refresh and showAbility both look up the race
 * table entry by `m_race`, so `m_race` must be set before either runs. A list command copies the
 * chosen row's id into `m_race` and redraws, while OK and Cancel go to the parent.
 */
#include "ui/dialogs/dialog_race_select.h"

#include "data/player/character_choice.h"
#include "engine/audio/sound_names.h"
#include "game/game_data.h"
#include "game/world_tables.h"
#include "ui/colour_word.h"
#include "ui/dialogs/choice_dialog.h"

namespace {

// The dialog's own rows: the race table's names show only in the name label.
constexpr const char* kRaceRows[] = {"Rasvim", "Etherim", "Seiry", "Derth", "Nogur"};
constexpr uint32_t kPlayableRaces = 5;

}  // namespace

void SDialogRaceSelect::Init(SGameData* game) {
    SDialog::Init(game);
    for (SCtrl* ctrl :
         std::initializer_list<SCtrl*>{&m_outerFrame, &m_title, &m_listFrame, &m_detailsFrame, &m_list, &m_picture,
                                       &m_name, &m_abilityFirst, &m_abilitySecond, &m_ok, &m_cancel})
        ctrl->Attach(this);
}

void SDialogRaceSelect::Open(uint32_t race, uint8_t gender) {
    m_gender = gender;
    OpenCentred(*this, kLayout);
    PlaceOuterFrame(*this, m_outerFrame);
    PlaceCtrl(m_title, kTitle);
    m_title.SetTextEx("Select a race", STextAlign::kLeft, 2, kWhite, kInk);
    PlaceSmallFrame(*this, m_listFrame, kListFrame, 0, SBorderSides::kLeft);
    PlaceSmallFrame(*this, m_detailsFrame, kDetailsFrame, 1, SBorderSides::kAll);
    m_list.SetStyle(1, kLightGrey, 0, nullptr);
    m_list.m_id = kList;
    PlaceCtrl(m_list, kList);
    PlaceCtrl(m_picture, kPicture);
    for (auto [text, id] : {std::pair{&m_name, kName}, std::pair{&m_abilityFirst, kAbilityFirst},
                            std::pair{&m_abilitySecond, kAbilitySecond}}) {
        PlaceCtrl(*text, id);
        text->SetTextEx("", STextAlign::kLeft, 1, kLightGrey, kInk);
    }
    PlaceOkCancel(*this, m_ok, kChoiceOk, m_cancel, kChoiceCancel);

    m_list.ClearRows();
    // Each row's id is its race number, at list index one less: race 1 is row 0, race 5 is row 4.
    for (uint32_t r = 1; r <= kPlayableRaces; ++r) m_list.AddRowId(r, kRaceRows[r - 1]);
    m_list.Layout(false);
    // An out-of-range race becomes 0, so Select gets -1; race 3 gives Select(2), the "Seiry" row.
    m_race = race <= kPlayableRaces ? race : 0;
    m_list.Select(int(m_race) - 1);
    Refresh();
    ResetPenGate();
}

void SDialogRaceSelect::Refresh() {
    const SRaceDef* race = m_game->Tables().races.Entry(int(m_race));
    // The race as the character would look: its first face of the chosen gender where the world
    // has it, else the race's own picture.
    const SPictureEntry* picture = nullptr;
    if (race != nullptr && !race->name.IsEmpty()) {
        const std::string face = FirstPortraitName(m_race, race->name.Text(), m_gender);
        SPictureEntry* entry = m_game->Tables().cache.FindPicture(face.c_str());
        // An entry whose picture data is absent counts only if LoadPicture succeeds; otherwise the
        // interface picture below is used.
        if (entry && (entry->data != nullptr || m_game->Tables().cache.LoadPicture(*entry))) picture = entry;
    }
    if (picture == nullptr) picture = m_game->InterfacePicture(SInterfaceRole::kRacePictures, int(m_race));
    m_picture.SetPicture(picture, 0, 0, 1);
    // When the race has no named entry, the name label keeps the text it last showed.
    if (race != nullptr && !race->name.IsEmpty()) m_name.SetText(race->name.Text());
    showAbility();
    SetDirty();
}

void SDialogRaceSelect::showAbility() {
    const SRaceDef* race = m_game->Tables().races.Entry(int(m_race));
    const SAbility* ability = race ? m_game->Tables().abilities.Find(race->AbilityName().Text()) : nullptr;
    SString first, second;
    if (ability != nullptr) {
        const int count = ability->m_effects.Count();
        const SEffectLookups lookups = m_game->EffectLookups();
        // The effects split at count / 2: with five effects that is 2, so the first column
        // describes the range 0 to 2 and the second 2 to 5, and an odd effect lands in the second.
        ability->DescribeForRace(lookups, m_game->ScreenMode(), first, 0, count / 2);
        ability->DescribeForRace(lookups, m_game->ScreenMode(), second, count / 2, count);
    }
    m_abilityFirst.SetText(first.Text());
    m_abilitySecond.SetText(second.Text());
}

uint32_t SDialogRaceSelect::OnCommand(uint32_t id) {
    switch (id) {
        case kList:
            // The row id is the race number itself, so no offset is needed here.
            m_race = m_list.GetSelectedId();
            m_game->PlaySound(kClickSound, 10);
            Refresh();
            return 0;
        case kChoiceOk:
        case kChoiceCancel: return ForwardToParent(*this, id);
        default: return 0;
    }
}
