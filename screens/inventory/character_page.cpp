/*
 * Fills the Main character sheet and lets the player spend attribute points with an undo. Build
 * places the labels, whose text is shortened by screen mode, and the value texts, raise buttons,
 * fame bar and Undo button, then UpdateValues writes every value from the player. Increase raises
 * an attribute through the player and records it in m_raises; Undo returns the recorded points and
 * takes the raises back, and ForgetRaises drops the record so the raises stay. showUndo keeps the
 * Undo button visible only while a raise is recorded. Increase, Undo and UpdateValues do nothing
 * until Build has set m_game.
 */
#include "screens/inventory/character_page.h"

#include <algorithm>

#include "data/player/player.h"
#include "engine/base/format_count.h"
#include "engine/draw/digit_glyphs.h"
#include "engine/draw/screen_mode.h"
#include "game/game_data.h"
#include "ui/colour_word.h"
#include "ui/dialog.h"

namespace {

constexpr uint32_t kCharacterPageLabelColour = kNameGrey;
constexpr uint32_t kValueColour = kLightGrey;
constexpr uint32_t kUndoColour = kValueYellow;
constexpr uint32_t kLabelAlign = 2;
constexpr uint32_t kValueAlign = 1;

// A label element with its full text and an optional shorter one for cramped screens.
struct SLabel {
    uint32_t id;
    const char* text;
    // On the narrow screens, or on every small screen with `anySmall`; null keeps the text.
    const char* shorter = nullptr;
    bool anySmall = false;
};

// The Xp row shortens to "Level:" on one-column screens because experienceLine then puts the level
// first on that line; "Available points:" shortens on every small screen.
constexpr SLabel kLabelRows[SCharacterPage::kLabels] = {
    {142, "Race:"},
    {367, "Level:"},
    {365, "Xp:", "Level:"},
    {378, "Fame:"},
    {381, "Crime:"},
    {389, "Damage:"},
    {391, "Ac:"},
    {393, "Hp:"},
    {395, "Sp:"},
    {396, "Outfit:"},
    {563, "Attributes:"},
    {369, "Strength:", "Str:"},
    {371, "Dexterity:", "Dex:"},
    {375, "Endurance:", "End:"},
    {383, "Intelligence:", "Int:"},
    {386, "Personality:", "Per:"},
    {398, "Available points:", "Available pts:", true},
    {401, "Resistances:"},
    {402, "Magic:"},
    {404, "Poison:"},
    {406, "Paralysis:"},
    {408, "Diseases:"},
};

// The number in the small digits, or in the highlighted ones when effects change it.
void appendDigits(SString& out, const char* format, int32_t value, bool highlighted) {
    // The number is formatted into its own string so the glyph rewrite covers only this piece
    // before it is appended.
    SString number;
    number.Format(format, int(value));
    if (highlighted)
        ToDigitGlyphsHigh(number);
    else
        ToDigitGlyphs(number);
    out.Append(number.Text());
}

// One-column screens also carry the level, such as "3, xp: ..."; 640x240 breaks the next-level
// part onto a second line with "\r".
void experienceLine(ScreenMode mode, const SPlayer& player, SString& out) {
    SString xp, next;
    FormatGoldShort(player.Xp(), xp);
    FormatGoldShort(player.NextLevelXp(), next);
    if (IsOneColumnScreen(mode))
        out.Format("%u, xp: %s (next lvl: %s)", unsigned(player.Level()), xp.Text(), next.Text());
    else if (mode == ScreenMode::k640x240)
        out.Format("%s\r(next lvl: %s)", xp.Text(), next.Text());
    else if (IsSmallScreen(mode))
        out.Format("%s (next lvl: %s)", xp.Text(), next.Text());
    else
        out.Format("%s (next level: %s)", xp.Text(), next.Text());
}

}  // namespace

// The result is 1-based: kRaises[0] (373) gives 1 and kRaises[4] (388) gives 5.
uint32_t SCharacterPage::AttributeOf(uint32_t command) {
    for (int i = 0; i < kAttributes; ++i)
        if (kRaises[i] == command) return uint32_t(i + 1);
    return 0;
}

const char* SCharacterPage::LabelText(uint32_t id, ScreenMode mode) {
    for (const SLabel& row : kLabelRows) {
        if (row.id != id) continue;
        // Rows marked anySmall shorten on every small screen, the others only on one-column
        // screens: "Strength:" becomes "Str:" there.
        const bool shorter = row.shorter && (row.anySmall ? IsSmallScreen(mode) : IsOneColumnScreen(mode));
        return shorter ? row.shorter : row.text;
    }
    return "";
}

void SCharacterPage::Attach(SDialog* owner) {
    for (STextCtrl& label : m_labels) label.Attach(owner);
    for (STextCtrl& value : m_values) value.Attach(owner);
    for (SButtonCtrl& button : m_raiseButtons) button.Attach(owner);
    for (SCtrl* ctrl : std::initializer_list<SCtrl*>{&m_fameBar, &m_attributeFrame, &m_undo}) ctrl->Attach(owner);
}

void SCharacterPage::Build(SDialog& owner, SGameData& game) {
    m_owner = &owner;
    m_game = &game;
    // The pending raises are cleared, so Undo never reaches raises made before this Build.
    m_raises.Clear();
    const ScreenMode mode = game.ScreenMode();
    if (owner.PlaceCtrl(m_attributeFrame, kAttributeFrame))
        m_attributeFrame.Setup(game.ScreenFrameSet(), 0, 0, SBorderSides::kAll);
    for (int i = 0; i < kLabels; ++i) {
        const uint32_t id = kLabelRows[i].id;
        if (owner.PlaceCtrl(m_labels[i], id))
            m_labels[i].SetTextEx(LabelText(id, mode), kLabelAlign, 1, kCharacterPageLabelColour, kShade);
    }
    for (int i = 0; i < kValues; ++i)
        if (owner.PlaceCtrl(m_values[i], kValueIds[i]))
            m_values[i].SetTextEx("", i == kPoints ? kLabelAlign : kValueAlign, 1, kValueColour, kShade);
    const auto raise = game.InterfaceSet<4>(SInterfaceRole::kRaiseButtons);
    for (int i = 0; i < kAttributes; ++i)
        if (owner.PlaceCtrl(m_raiseButtons[i], kRaises[i]))
            m_raiseButtons[i].SetupPicture({raise[0], raise[1], nullptr}, kRaises[i], 0);
    if (owner.PlaceCtrl(m_fameBar, kFameBar)) m_fameBar.SetDefaults();
    if (owner.PlaceCtrl(m_undo, kUndo)) m_undo.SetupSimple("Undo", kUndo, kUndoColour, kUndoColour, kShade);
    // The record was just cleared, so showUndo hides the Undo button here.
    UpdateValues();
    showUndo();
}

void SCharacterPage::setValue(int value, const char* text) { m_values[value].SetText(text); }

void SCharacterPage::UpdateValues() {
    if (m_game == nullptr) return;
    SPlayer& player = m_game->Player();
    const ScreenMode mode = m_game->ScreenMode();
    SString text;
    setValue(kRace, player.RaceName());
    text.Format("%u", unsigned(player.Level()));
    ToDigitGlyphs(text);
    setValue(kLevel, text.Text());
    experienceLine(mode, player, text);
    ToDigitGlyphs(text);
    setValue(kExperience, text.Text());
    setValue(kFame, player.GetFameTitle());
    m_fameBar.SetValue(player.Fame());
    FormatGoldShort(player.Crime(), text);
    ToDigitGlyphs(text);
    setValue(kCrime, text.Text());

    // Each attribute shows its current value and then its base in brackets, such as "12 (10)",
    // with 12 highlighted when effects change it; the attribute numbered n fills value
    // kFirstAttribute+n-1 and raise button n-1.
    for (uint32_t attribute = 1; attribute <= SPlayer::kLastAttribute; ++attribute) {
        bool changed = false;
        uint32_t base = 0;
        const int32_t value = player.GetAttribute(attribute, changed, base, false);
        text.Assign("");
        appendDigits(text, "%d", value, changed);
        appendDigits(text, " (%d)", int32_t(base), false);
        setValue(kFirstAttribute + int(attribute) - 1, text.Text());
        // A raise button shows only with unspent points and a positive allowance for that
        // attribute; buttons the layout did not place are left alone.
        const bool canRaise = player.AttributePoints() > 0 && player.AttributeAllowance(attribute) > 0;
        SButtonCtrl& button = m_raiseButtons[attribute - 1];
        if (button.IsActive()) button.SetVisible(canRaise);
    }
    text.Format("%u", unsigned(player.AttributePoints()));
    ToDigitGlyphs(text);
    setValue(kPoints, text.Text());

    // Member pointers in the order magic, poison, paralysis, disease, matching kFirstResistance+i
    // and the label rows.
    int32_t (SPlayer::*const resistances[4])(bool&, int32_t&)
        const = {&SPlayer::GetMagicResistance, &SPlayer::GetPoisonResistance, &SPlayer::GetParalysisResistance,
                 &SPlayer::GetDiseaseResistance};
    for (int i = 0; i < 4; ++i) {
        bool changed = false;
        int32_t base = 0;
        const int32_t value = (player.*resistances[i])(changed, base);
        text.Assign("");
        appendDigits(text, "%d%%", value, changed);
        setValue(kFirstResistance + i, text.Text());
    }

    int32_t low = 0, high = 0;
    player.GetDamageRange(low, high, false);
    // Negative ends are clamped before the unsigned cast, so a range of -2 to 5 shows "0-5".
    text.Format("%u-%u", unsigned(std::max(low, 0)), unsigned(std::max(high, 0)));
    ToDigitGlyphs(text);
    setValue(kDamage, text.Text());
    bool changed = false;
    const int32_t armour = player.GetArmorClass(changed, 1);
    text.Assign("");
    appendDigits(text, "%d", armour, changed);
    setValue(kArmourClass, text.Text());

    const int32_t maxHp = player.GetMaxHpForDisplay(changed);
    text.Assign("");
    // The current value is highlighted when it is above the maximum, such as "30/25", and the
    // maximum when effects change it.
    appendDigits(text, "%d/", player.Hp(), player.Hp() > maxHp);
    appendDigits(text, "%d", maxHp, changed);
    setValue(kHitPoints, text.Text());
    const int32_t maxMana = player.GetMaxManaForDisplay(changed);
    text.Assign("");
    appendDigits(text, "%d/", player.Mana(), player.Mana() > maxMana);
    appendDigits(text, "%d", maxMana, changed);
    setValue(kMana, text.Text());

    const int32_t outfit = player.GetOutfitRating(changed);
    // Narrow screens show only the rating, without the outfit word.
    if (IsNarrowScreen(mode))
        text.Format("%u", unsigned(outfit));
    else
        text.Format("%s (%u)", player.GetOutfitWord(), unsigned(outfit));
    ToDigitGlyphs(text);
    setValue(kOutfit, text.Text());
    // The texts have no background of their own: the page repaints under them.
    m_owner->SetDirty();
}

void SCharacterPage::Increase(uint32_t command) {
    const uint32_t attribute = AttributeOf(command);
    if (attribute == 0 || m_game == nullptr) return;
    m_game->Player().RaiseAttribute(attribute);
    // One point is recorded against the attribute number that AttributeOf returned.
    m_raises.Record(attribute, 1);
    UpdateValues();
    showUndo();
}

void SCharacterPage::Undo() {
    if (m_game == nullptr) return;
    SPlayer& player = m_game->Player();
    // Every spent point is returned first, then each attribute with recorded raises has them taken
    // back, indexed 1..5.
    player.ReturnAttributePoints(m_raises.spent);
    for (uint32_t attribute = 1; attribute <= SPlayer::kLastAttribute; ++attribute)
        if (m_raises.raises[attribute] > 0) player.TakeBackAttributeRaises(attribute, m_raises.raises[attribute]);
    m_raises.Clear();
    UpdateValues();
    showUndo();
}

// The Undo button keeps its visibility until the next showUndo.
void SCharacterPage::ForgetRaises() { m_raises.Clear(); }

void SCharacterPage::showUndo() {
    // Shown only while the record holds a raise; a button the layout did not place is left alone.
    if (m_undo.IsActive()) m_undo.SetVisible(m_raises.Any());
}
