/*
 * Runs the character sheet's skills page: one row per skill with a label, a value and a raise
 * button, primary rows first and then the other skills, plus the points left and an Undo button. A
 * raise goes to the player at once and is recorded in m_raises. Undo can then hand back the spent
 * points and take back each skill's raises until ForgetRaises or a rebuild drops the record. Build
 * stores m_game and m_owner, which every other method reads; UpdateValues, Increase and Undo
 * return early while m_game is null.
 */
#include "screens/inventory/skills_page.h"

#include "data/player/active_effect.h"
#include "engine/draw/digit_glyphs.h"
#include "engine/draw/screen_mode.h"
#include "game/game_data.h"
#include "game/world_tables.h"
#include "ui/colour_word.h"
#include "ui/dialog.h"

namespace {

constexpr uint32_t kPrimaryColour = kValueYellow;
constexpr uint32_t kOtherColour = kPaleGrey;
constexpr uint32_t kSkillsPageValueColour = kLightGrey;
// The cap on a skill's base value: once a skill reaches it, its raise button is hidden.
constexpr uint32_t kMaxBase = 100;

}  // namespace

// Maps a raise command back to its row: kFirstPrimaryRaise + 2 is row 2, and anything outside the
// kRows commands is -1.
int SSkillsPage::RowOf(uint32_t command) {
    return command >= kFirstPrimaryRaise && command < kFirstPrimaryRaise + kRows ? int(command - kFirstPrimaryRaise)
                                                                                 : -1;
}

void SSkillsPage::Attach(SDialog* owner) {
    for (STextCtrl* text : {&m_primaryTitle, &m_otherTitle, &m_pointsLabel, &m_points}) text->Attach(owner);
    for (int row = 0; row < kRows; ++row) {
        m_labels[row].Attach(owner);
        m_values[row].Attach(owner);
        m_raiseButtons[row].Attach(owner);
    }
    m_undo.Attach(owner);
}

// Rows below kPrimaryRows index the major skills; the rest index the other skills counting from 0,
// so row kPrimaryRows is OtherSkills()[0].
uint32_t SSkillsPage::SkillOf(int row) const {
    const SPlayer& player = m_game->Player();
    return row < kPrimaryRows ? player.MajorSkills()[size_t(row)] : player.OtherSkills()[size_t(row - kPrimaryRows)];
}

// The label's length follows the screen: the full name on 800x480, the abbreviation on the listed
// narrow and small modes, and the short name elsewhere. A skill with no definition gets "".
const char* SSkillsPage::labelName(uint32_t skill) const {
    const SSkillDef* def = m_game->Tables().skills.Entry(int(skill));
    if (def == nullptr) return "";
    switch (m_game->ScreenMode()) {
        case ScreenMode::k800x480: return def->name.Text();
        case ScreenMode::kUnpicked3:
        case ScreenMode::kUnpicked5:
        case ScreenMode::k240x320:
        case ScreenMode::k240x240:
        case ScreenMode::k480x640: return def->abbreviation.Text();
        default: return def->shortName.Text();
    }
}

void SSkillsPage::Build(SDialog& owner, SGameData& game) {
    m_owner = &owner;
    m_game = &game;
    // Only the record is dropped; raises made on an earlier visit stay with the player.
    m_raises.Clear();
    if (owner.PlaceCtrl(m_primaryTitle, kPrimaryTitle))
        m_primaryTitle.SetTextEx("Primary skills:", STextAlign::kLeft, 1, kWhite, kShade);
    if (owner.PlaceCtrl(m_otherTitle, kOtherTitle))
        m_otherTitle.SetTextEx("Other skills:", STextAlign::kLeft, 1, kWhite, kShade);
    for (int row = 0; row < kRows; ++row) {
        const uint32_t skill = SkillOf(row);
        SString label;
        // A row whose id names no skill stays empty.
        if (IsSkillId(skill)) label.Format("%s:", labelName(skill));
        if (owner.PlaceCtrl(m_labels[row], LabelId(row)))
            m_labels[row].SetTextEx(label.Text() ? label.Text() : "", STextAlign::kLeft, 1,
                                    row < kPrimaryRows ? kPrimaryColour : kOtherColour, kShade);
        if (owner.PlaceCtrl(m_values[row], ValueId(row)))
            m_values[row].SetTextEx("", STextAlign::kLeft, 1, kSkillsPageValueColour, kShade);
        // Only placed here; showRaise later gives the button its pictures and visibility.
        owner.PlaceCtrl(m_raiseButtons[row], RaiseId(row));
    }
    if (owner.PlaceCtrl(m_pointsLabel, kPointsLabel))
        m_pointsLabel.SetTextEx(IsSmallScreen(game.ScreenMode()) ? "Available pts:" : "Available points:",
                                STextAlign::kLeft, 1, kPrimaryColour, kShade);
    if (owner.PlaceCtrl(m_points, kPoints))
        m_points.SetTextEx("", STextAlign::kCentred, 1, kSkillsPageValueColour, kShade);
    if (owner.PlaceCtrl(m_undo, kUndo)) m_undo.SetupSimple("Undo", kUndo, kPrimaryColour, kPrimaryColour, kShade);
    // UpdateValues also runs showRaise for every row, and showUndo hides Undo because the record
    // was just cleared.
    UpdateValues();
    showUndo();
}

void SSkillsPage::UpdateValues() {
    if (m_game == nullptr) return;
    const SPlayer& player = m_game->Player();
    for (int row = 0; row < kRows; ++row) {
        const uint32_t skill = SkillOf(row);
        SString text;
        if (IsSkillId(skill)) {
            bool fortified = false;
            int32_t value = 0;
            // The excluded skill shows 0 and gets no fortify bonus.
            if (skill != player.ExcludedSkill())
                value = player.SkillValue(skill) +
                        player.GetEffectTotal(kPlayerFortifySkill, skill, nullptr, &fortified);
            text.Format("%d", int(value));
            if (fortified)
                ToDigitGlyphsHigh(text);
            else
                ToDigitGlyphs(text);
        }
        m_values[row].SetText(text.Text() ? text.Text() : "");
        showRaise(row);
    }
    SString points;
    points.Format("%u", unsigned(player.SkillPoints()));
    ToDigitGlyphs(points);
    m_points.SetText(points.Text());
    // The texts have no background of their own: the page repaints under them.
    m_owner->SetDirty();
}

void SSkillsPage::showRaise(int row) {
    SButtonCtrl& button = m_raiseButtons[row];
    if (!button.IsActive()) return;
    const SPlayer& player = m_game->Player();
    const uint32_t skill = SkillOf(row);
    const bool primary = row < kPrimaryRows;
    // A primary raise costs one point and any other costs two, so with one point left only primary
    // buttons can show.
    const uint32_t cost = primary ? 1 : 2;
    const bool barred = skill == player.ExcludedSkill();
    // Shown for a real skill id with enough points, allowance left and a base below 100, and not
    // for the excluded skill unless it sits on a primary row.
    const bool shown = IsSkillId(skill) && !(barred && !primary) && player.SkillPoints() >= cost &&
                       player.SkillAllowance(skill) > 0 && uint32_t(player.SkillValue(skill)) < kMaxBase;
    button.SetVisible(shown);
    if (!shown) return;
    const auto pictures = m_game->InterfaceSet<4>(SInterfaceRole::kRaiseButtons);
    // A greyed button swaps pictures 0 and 1 for 2 and 3 but keeps its command; Increase checks
    // CanRaiseSkill again when the button is pressed.
    const bool greyed = barred || !player.CanRaiseSkill(skill);
    button.SetupPicture({pictures[greyed ? 2 : 0], pictures[greyed ? 3 : 1], nullptr}, RaiseId(row), 0);
}

void SSkillsPage::Increase(uint32_t command, SString& refusal) {
    const int row = RowOf(command);
    // Non-raise commands and a page not yet built are ignored.
    if (row < 0 || m_game == nullptr) return;
    const uint32_t skill = SkillOf(row);
    if (!IsSkillId(skill)) return;
    SPlayer& player = m_game->Player();
    if (player.CanRaiseSkill(skill)) {
        // What RaiseSkill returns is recorded under the skill; Undo later gives back
        // m_raises.spent points and takes back raises[skill] for each skill.
        m_raises.Record(skill, player.RaiseSkill(skill));
    } else {
        const SSkillDef* def = m_game->Tables().skills.Entry(int(skill));
        const char* attribute = def ? m_game->Tables().attributes.FullName(def->attribute) : nullptr;
        // The refusal is handed to the caller to show, with \r as its line break; a missing
        // definition or attribute leaves a blank in its place.
        refusal.Format(
            "You can't improve this skill.\rThe %s skill's base value cannot be higher than the double of its "
            "governing attribute's base value (%s).",
            def ? def->name.Text() : "", attribute ? attribute : "");
    }
    UpdateValues();
    showUndo();
}

void SSkillsPage::Undo() {
    if (m_game == nullptr) return;
    SPlayer& player = m_game->Player();
    // Points are returned first, then each skill from 1 to kLastSkill that has recorded raises is
    // lowered; skill 0 is never looked at.
    player.ReturnSkillPoints(m_raises.spent);
    for (uint32_t skill = 1; skill <= SPlayer::kLastSkill; ++skill)
        if (m_raises.raises[skill] > 0) player.TakeBackSkillRaises(skill, m_raises.raises[skill]);
    m_raises.Clear();
    UpdateValues();
    showUndo();
}

// Drops only the record, so the raises and the points spent stay with the player.
void SSkillsPage::ForgetRaises() { m_raises.Clear(); }

void SSkillsPage::showUndo() {
    // Undo shows only while the record holds a raise, and only an active button is touched.
    if (m_undo.IsActive()) m_undo.SetVisible(m_raises.Any());
}
