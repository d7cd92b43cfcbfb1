/*
 * Runs the settings screen: it lays out controls from one layout, keeps them in step with the
 * game's settings record, and writes that record after each setter changes it. Enter resets the
 * per-visit state and picks the orientation to edit. Build then places every control and gathers
 * the ring rows. Taps reach OnCommand, device actions reach OnKey, which drives the ring
 * (moveRing, stepRingRow, useRingRow), and while m_choosing names a row the next desktop key
 * reaches OnKeyPress. All key values pass through GetKey and SetKey, which split the nine-entry
 * binding table of the edited orientation from the shared play keys.
 */
#include "screens/settings/state_settings.h"

#include <algorithm>

#include "engine/audio/sound.h"
#include "engine/draw/display.h"
#include "engine/files/key_actions.h"
#include "engine/files/settings.h"
#include "game/game_data.h"
#include "platform/device.h"
#include "ui/colour_word.h"

namespace {

// Colour words: red in the lowest byte.
constexpr uint32_t kSettingsLabelColour = kLightGrey;
constexpr uint32_t kSettingsValueColour = kValueYellow;
constexpr uint32_t kOptionColour = kValueYellow;
constexpr uint32_t kOptionHighlight = kHighlightYellow;
constexpr uint32_t kCellOff = kDarkGrey;
constexpr uint32_t kCellOn = kLightGrey;

// Flags combined by OR; only the view size label uses this alignment.
constexpr uint32_t kLeftBottom = STextAlign::kLeft | STextAlign::kBottom;

// These three tables are indexed by m_orientation, 0 to 2.
constexpr const char* kOrientationNames[3] = {"Portrait", "Left Landscape", "Right Landscape"};
constexpr const char* kViewSizeLabels[3] = {"Portrait view size:", "Left landscape view size:",
                                            "Right landscape view size:"};
constexpr const char* kKeysLabels[3] = {"Portrait keys:", "Left landscape keys:", "Right landscape keys:"};
// Indexed by the stored view size, 0 being the largest. updateViewSize resets any larger stored
// value before it reads this table.
constexpr const char* kViewSizeNames[SSettings::kSmallestViewSize + 1] = {"largest", "moderate", "smallest"};

// Linear search that maps an element id back to its position, -1 when absent. For example,
// indexOf(kSoundCells, 607) gives 0, the sound level that cell sets.
template <size_t N>
int indexOf(const uint32_t (&ids)[N], uint32_t id) {
    for (size_t i = 0; i < N; ++i)
        if (ids[i] == id) return int(i);
    return -1;
}

}  // namespace

// Attaches every control once per screen object. Build later places or clears them for each
// layout. kClose is named as the refusal's command, and its OnCommand branch saves and returns
// kGoBack.
void SStateSettings::Init(SGameData* game) {
    SState::Init(game);
    m_refuseCommand = kClose;
    SCtrl* ctrls[] = {&m_title,         &m_soundLabel,  &m_musicLabel,    &m_orientationLabel,
                      &m_viewSizeLabel, &m_viewSizeUp,  &m_viewSizeValue, &m_viewSizeDown,
                      &m_keysLabel,     &m_defaultKeys, &m_close,         &m_keysPagePrevious,
                      &m_keysPageNext,  &m_focus};
    for (SCtrl* ctrl : ctrls) ctrl->Attach(this);
    for (int i = 0; i < kVolumeCells; ++i) {
        m_soundCells[i].Attach(this);
        m_musicCells[i].Attach(this);
    }
    for (STopicButtonCtrl& button : m_orientations) button.Attach(this);
    for (SKeyRow& row : m_rows) {
        row.name.Attach(this);
        row.previous.Attach(this);
        row.value.Attach(this);
        row.next.Attach(this);
    }
}

// The device kind comes from the current screen mode, so it can change after SetOrientation
// switches the mode.
bool SStateSettings::keyboard() const { return IsKeyboardScreen(m_game->ScreenMode()); }

uint32_t& SStateSettings::viewSize() {
    SSettings& settings = m_game->Settings();
    // Orientation 1 gives the left table and 2 the right one; any other value falls to the
    // portrait field.
    return m_orientation == 1 ? settings.leftViewSize : m_orientation == 2 ? settings.rightViewSize : settings.viewSize;
}

uint32_t* SStateSettings::keyTable() const {
    SSettings& settings = m_game->Settings();
    return m_orientation == 1 ? settings.leftKeys : m_orientation == 2 ? settings.rightKeys : settings.keys;
}

// Rows 0 to 8 read the edited table and rows 9 to 12 read the shared play keys. For example, row
// 11 reads playKeys[2]. Rows outside 0 to 12 read 0.
uint32_t SStateSettings::GetKey(int row) const {
    if (row >= kBindingRows && row < kKeyRows) return m_game->Settings().playKeys[row - kBindingRows];
    return row >= 0 && row < kBindingRows ? keyTable()[row] : 0;
}

void SStateSettings::SetKey(int row, uint32_t value) {
    if (row >= kBindingRows && row < kKeyRows) m_game->Settings().playKeys[row - kBindingRows] = value;
    // A row outside 0 to 12 is ignored.
    if (row >= 0 && row < kBindingRows) keyTable()[row] = value;
}

void SStateSettings::playClick() {
    // The click is skipped when the game has no sound service.
    if (m_game->Services().sound) m_game->Services().sound->Play(m_game->Interface().sound1, 10);
}

void SStateSettings::save() {
    // SaveSettings gives back an error text, which is empty on success.
    const std::string failed = m_game->SaveSettings();
    // Told once a visit: every step of a slider writes again. The desktop's box also goes to the
    // standard error.
    if (failed.empty() || m_writeFailureTold) return;
    // The flag is cleared in Enter, so each visit shows at most one box however many writes fail.
    m_writeFailureTold = true;
    platform::ShowMessageBox(nullptr, failed, "Brim Vale");
}

void SStateSettings::Enter(uintptr_t p1, uintptr_t p2, uintptr_t p3, uintptr_t p4) {
    SState::Enter(p1, p2, p3, p4);
    m_writeFailureTold = false;
    // The ring list is cleared before Build so collectRingRows starts the ring on the sound row
    // rather than on a row from the last visit.
    m_ring = 0;
    m_ringRows.clear();
    m_choosing = -1;
    m_keyPage = 0;
    // Keyboards bind keys in the one table they read, whatever the stored orientation.
    const int32_t orientation = m_display ? m_display->m_orientation : 0;
    // Without a display, or with an orientation outside 0 to 2, portrait (0) is edited.
    m_orientation = !keyboard() && orientation >= 0 && orientation <= 2 ? uint32_t(orientation) : 0;
    Build();
    m_game->ClearScreenChanged();
    m_openFrame = m_game->FrameCounter();
}

// The order of steps matters. ClearCtrls empties the screen, the build steps place controls and
// set m_rowPage, and only then can collectRingRows see which rows exist. Build also runs again
// after SetOrientation, and the lit row survives because collectRingRows reads it before clearing
// the list.
void SStateSettings::Build() {
    ClearCtrls();
    m_x = 0;
    m_y = 0;
    SetLayout(kLayout);
    SetBackgroundBitmap(m_game->InterfacePicture(SInterfaceRole::kSettingsBackground));
    // PlaceCtrl fails when the layout has no such element. The control then stays inactive, and
    // the ring and the page steps skip it.
    if (PlaceCtrl(m_title, kTitle))
        m_title.SetTextEx("Settings", STextAlign::kCentred, 2, kSettingsLabelColour, kShade);
    buildVolumeBars();
    buildOrientation();
    buildViewSize();
    buildKeyRows();
    if (PlaceCtrl(m_close, kClose))
        m_close.SetupPicture(m_game->InterfaceSet<3>(SInterfaceRole::kCloseButton), kClose, kActionUse);
    collectRingRows();
    SetDirty();
}

void SStateSettings::collectRingRows() {
    // The row lit before this rebuild, or the sound row when the list is empty, as it is after
    // Enter.
    const int lit = m_ringRows.empty() ? kSoundRow : m_ringRows[m_ring];
    m_ringRows.clear();
    const auto offer = [this](int row, const SCtrl& ctrl) {
        // A row joins the ring only when its control was placed for this screen mode.
        if (ctrl.IsActive()) m_ringRows.push_back(row);
    };
    offer(kSoundRow, m_soundCells[0]);
    offer(kMusicRow, m_musicCells[0]);
    offer(kOrientationRow, m_orientations[0]);
    offer(kViewSizeRow, m_viewSizeValue);
    // Down follows the screen: Default keys stands beside the keys' label on the tall screens.
    const bool defaultsFirst = m_defaultKeys.IsActive() && m_defaultKeys.m_y < m_rows[0].value.m_y;
    if (defaultsFirst) offer(kDefaultKeysRow, m_defaultKeys);
    // Every row of every page: the ring turns the page as it passes.
    for (int r = 0; r < kKeyRows; ++r)
        if (m_rowPage[r] >= 0) m_ringRows.push_back(kFirstKeyRow + r);
    if (!defaultsFirst) offer(kDefaultKeysRow, m_defaultKeys);
    offer(kCloseRow, m_close);
    const auto at = std::find(m_ringRows.begin(), m_ringRows.end(), lit);
    // When the lit row no longer exists, for example the orientation row after a switch to a mode
    // without that choice, the ring falls back to the first row.
    m_ring = at != m_ringRows.end() ? size_t(at - m_ringRows.begin()) : 0;
    // The focus ring is added after the other controls, which puts it over them.
    AddCtrl(&m_focus);
    showRing();
}

void SStateSettings::showRing() {
    if (m_ringRows.empty()) return;
    const int row = m_ringRows[m_ring];
    // The label with what it sets, so that the ring reads as a whole row.
    switch (row) {
        case kSoundRow:
            m_focus.FocusOn(m_soundLabel.IsActive() ? static_cast<const SCtrl&>(m_soundLabel) : m_soundCells[0],
                            m_soundCells[kVolumeCells - 1]);
            break;
        case kMusicRow:
            m_focus.FocusOn(m_musicLabel.IsActive() ? static_cast<const SCtrl&>(m_musicLabel) : m_musicCells[0],
                            m_musicCells[kVolumeCells - 1]);
            break;
        case kOrientationRow: m_focus.FocusOn(m_orientations[0], m_orientations[2]); break;
        case kViewSizeRow: m_focus.FocusOn(m_viewSizeUp, m_viewSizeDown); break;
        case kDefaultKeysRow: m_focus.FocusOn(m_defaultKeys); break;
        case kCloseRow: m_focus.FocusOn(m_close); break;
        default: {
            // Lighting a key row on the other page turns the page first, which is how Down passes
            // from one page to the next.
            if (m_rowPage[row - kFirstKeyRow] != m_keyPage) showKeyPage(m_rowPage[row - kFirstKeyRow]);
            const SKeyRow& keyRow = m_rows[row - kFirstKeyRow];
            m_focus.FocusOn(keyRow.name.IsActive() ? static_cast<const SCtrl&>(keyRow.name) : keyRow.value,
                            keyRow.next);
        }
    }
}

void SStateSettings::moveRing(int step) {
    if (m_ringRows.empty()) return;
    const size_t count = m_ringRows.size();
    // Wraps both ways. With 8 rows and the ring at 0, a step of -1 gives (0 - 1 + 8) % 8 = 7, the
    // last row.
    m_ring = size_t((int(m_ring) + step + int(count)) % int(count));
    playClick();
    showRing();
}

uint32_t SStateSettings::stepRingRow(int step) {
    const SSettings& settings = m_game->Settings();
    const int row = RingRowNow();
    // Tests the bounds before any setter runs, so a step past an end does nothing, not even a
    // click. For example, sound volume 10 with a step of +1 gives 11, which is above 10, so
    // nothing happens.
    const auto within = [](uint32_t value, int by, uint32_t most) {
        const int next = int(value) + by;
        return next >= 0 && next <= int(most);
    };
    switch (row) {
        case kSoundRow:
            if (within(settings.soundVolume, step, kVolumeCells - 1))
                SetSoundVolume(settings.soundVolume + uint32_t(step));
            break;
        case kMusicRow:
            if (within(settings.musicVolume, step, kVolumeCells - 1))
                SetMusicVolume(settings.musicVolume + uint32_t(step));
            break;
        case kOrientationRow:
            if (within(m_orientation, step, 2)) SetOrientation(m_orientation + uint32_t(step));
            break;
        case kViewSizeRow:
            // The left arrow is the smaller view, as on the screen.
            if (within(viewSize(), -step, SSettings::kSmallestViewSize)) StepViewSize(-step);
            break;
        case kDefaultKeysRow:
        case kCloseRow: break;
        default: {
            // The arrows choose among the keys and never clear a binding: Left on the first key
            // left a player's action with no key at all. "none" is for the row's own buttons.
            const int keyRow = row - kFirstKeyRow;
            // The step is blocked when it would land on index 0. For example, a key at choice 1
            // stepped by -1 gives 0, which is below 1, so the key stays.
            if (FindChoice(RowChoices(keyRow, keyboard()), GetKey(keyRow)) + step >= 1) StepKey(keyRow, step);
            break;
        }
    }
    // Every path returns kStay, so OnKey always redraws after Left or Right.
    return kStay;
}

uint32_t SStateSettings::useRingRow() {
    const int row = RingRowNow();
    switch (row) {
        case kSoundRow:
        case kMusicRow:
        case kViewSizeRow: return kStay;
        // Cycles the orientation: 2 goes to (2 + 1) % 3 = 0, portrait.
        case kOrientationRow: SetOrientation((m_orientation + 1) % 3); return kStay;
        case kDefaultKeysRow: SetDefaultKeys(); return kStay;
        // Passes Close's answer, kGoBack, up through OnKey.
        case kCloseRow: return OnCommand(kClose);
        default: {
            const int keyRow = row - kFirstKeyRow;
            if (BindsKey(keyRow)) {
                chooseKey(keyRow);
                return kStay;
            }
            // On to the next action, and from the last round to the first.
            const std::span<const SKeyChoice> choices = RowChoices(keyRow, keyboard());
            if (FindChoice(choices, GetKey(keyRow)) + 1 < int(choices.size()))
                StepKey(keyRow, +1);
            else
                StepKey(keyRow, -int(choices.size()));
            return kStay;
        }
    }
}

bool SStateSettings::BindsKey(int row) const {
    // On keyboards every row takes a pressed key. Elsewhere only the four play rows do, because
    // the other rows hold actions for device buttons.
    return row >= 0 && row < kKeyRows && (keyboard() || row >= kBindingRows);
}

void SStateSettings::chooseKey(int row) {
    playClick();
    m_choosing = row;
    // The text stays until stopChoosing rewrites the row through updateKeyRows, which skips the
    // row while m_choosing still names it.
    m_rows[row].value.SetText("press a key");
    SetDirty();
}

void SStateSettings::stopChoosing() {
    m_choosing = -1;
    updateKeyRows();
    SetDirty();
}

uint32_t SStateSettings::OnKeyPress(uint32_t virtualKey) {
    // A desktop key is ignored unless a row is waiting for one.
    if (m_choosing < 0) return kStay;
    const int row = m_choosing;
    const uint32_t code = BindingOfKeyPress(virtualKey);
    if (code == 0) {
        // Escape: the binding stays as it was.
        playClick();
        stopChoosing();
    } else if (!RowTakesKey(row, code)) {
        // Still waiting: the row says so, and the next key may do.
        m_rows[row].value.SetText(row >= kBindingRows ? "a letter" : "not that key");
        SetDirty();
    } else {
        playClick();
        bindKey(row, code);
        stopChoosing();
    }
    // Redraws after every outcome, including a refusal that keeps the row waiting.
    showRing();
    Draw();
    return kStay;
}

void SStateSettings::bindKey(int row, uint32_t code) {
    // The key held before the press, given to whichever row loses the chosen key. For example, row
    // 0 holds w and chooses e, which row 3 held: row 3 gets w, or 0 when RowTakesKey(3, w) is
    // false.
    const uint32_t old = GetKey(row);
    for (int other = 0; other < kKeyRows; ++other) {
        // Only rows that bind keys are searched, so the action rows of device buttons keep their
        // words when a play key is chosen.
        if (other == row || !BindsKey(other) || GetKey(other) != code) continue;
        SetKey(other, RowTakesKey(other, old) ? old : 0);
    }
    SetKey(row, code);
    save();
}

uint32_t SStateSettings::OnKey(uint32_t key) {
    // A child state opened over this screen takes the keys first.
    if (m_child != nullptr) return SState::OnKey(key);
    if (m_choosing >= 0) {
        // An action from anywhere but the keyboard (a device button) while a key is awaited: only
        // the refusal means anything, and it cancels.
        if (key == kActionRefuse) {
            playClick();
            stopChoosing();
            Draw();
        }
        return kStay;
    }
    // Forward and Back act as Up and Down on the ring, and the turns and strafes act as Left and
    // Right.
    uint32_t answer = kStay;
    switch (key) {
        case kActionForward:
        case kActionPreviousFocus: moveRing(-1); break;
        case kActionBack:
        case kActionNextFocus: moveRing(+1); break;
        case kActionTurnLeft:
        case kActionStrafeLeft: answer = stepRingRow(-1); break;
        case kActionTurnRight:
        case kActionStrafeRight: answer = stepRingRow(+1); break;
        case kActionUse:
        case kActionAttack: answer = useRingRow(); break;
        // Unhandled actions, including the refusal outside choosing, go to the base state.
        default: return SState::OnKey(key);
    }
    // A kGoBack answer leaves without a redraw of this screen.
    if (answer == kStay) {
        showRing();
        Draw();
    }
    return answer;
}

void SStateSettings::buildVolumeBars() {
    if (PlaceCtrl(m_soundLabel, kSoundLabel))
        m_soundLabel.SetTextEx("Sound volume:", STextAlign::kLeft, 1, kSettingsLabelColour, kShade);
    if (PlaceCtrl(m_musicLabel, kMusicLabel))
        m_musicLabel.SetTextEx("Music volume:", STextAlign::kLeft, 1, kSettingsLabelColour, kShade);
    for (int i = 0; i < kVolumeCells; ++i) {
        for (auto [cell, id] :
             {std::pair{&m_soundCells[i], kSoundCells[i]}, std::pair{&m_musicCells[i], kMusicCells[i]}}) {
            if (!PlaceCtrl(*cell, id)) continue;
            // Each volume cell is set to take pen input.
            cell->m_input = SCtrlInput::kPen;
            cell->SetColor(kCellOff);
        }
    }
    // The bars are coloured from the stored volumes once the cells are placed.
    updateVolumeBars();
}

void SStateSettings::buildOrientation() {
    // No orientation row at all on modes without the choice, so the ring leaves it out.
    if (!HasOrientationChoice(m_game->ScreenMode())) return;
    if (PlaceCtrl(m_orientationLabel, kOrientationLabel))
        m_orientationLabel.SetTextEx("Orientation:", STextAlign::kLeft, 1, kSettingsLabelColour, kShade);
    for (uint32_t o = 0; o < 3; ++o) {
        STopicButtonCtrl& button = m_orientations[o];
        if (!PlaceCtrl(button, kOrientationButtons[o])) continue;
        button.SetupSimple(kOrientationNames[o], kOrientationButtons[o], kOptionColour, kOptionHighlight, kShade);
        // Only the button of the edited orientation starts checked.
        button.SetChecked(o == m_orientation);
    }
}

void SStateSettings::buildViewSize() {
    const ScreenMode mode = m_game->ScreenMode();
    // Only large screens offer the view size.
    if (!IsLargeScreen(mode)) return;
    if (PlaceCtrl(m_viewSizeLabel, kViewSizeLabel)) {
        // The label names the edited orientation where the screen can turn.
        const char* label = HasOrientationChoice(mode) ? kViewSizeLabels[m_orientation] : "View size:";
        m_viewSizeLabel.SetTextEx(label, kLeftBottom, 1, kSettingsLabelColour, kShade);
    }
    if (PlaceCtrl(m_viewSizeUp, kViewSizeUp))
        m_viewSizeUp.SetupPicture(m_game->InterfaceSet<3>(SInterfaceRole::kPreviousChoiceButton), kViewSizeUp, 0);
    if (PlaceCtrl(m_viewSizeValue, kViewSizeValue))
        m_viewSizeValue.SetTextEx("", STextAlign::kCentred, 1, kSettingsValueColour, kShade);
    if (PlaceCtrl(m_viewSizeDown, kViewSizeDown))
        m_viewSizeDown.SetupPicture(m_game->InterfaceSet<3>(SInterfaceRole::kNextChoiceButton), kViewSizeDown, 0);
    // Also resets a stored view size that is out of range.
    updateViewSize();
}

void SStateSettings::buildKeyRows() {
    const ScreenMode mode = m_game->ScreenMode();
    if (PlaceCtrl(m_keysLabel, kKeysLabel)) {
        const char* label = HasOrientationChoice(mode) ? kKeysLabels[m_orientation] : "Keys:";
        m_keysLabel.SetTextEx(label, STextAlign::kLeft, 1, kSettingsLabelColour, kShade);
    }
    const auto previous = m_game->InterfaceSet<3>(SInterfaceRole::kPreviousChoiceButton);
    const auto next = m_game->InterfaceSet<3>(SInterfaceRole::kNextChoiceButton);
    for (int r = 0; r < kKeyRows; ++r) {
        SKeyRow& row = m_rows[r];
        if (PlaceCtrl(row.name, kRowNames[r]))
            row.name.SetTextEx(RowLabel(r, keyboard()), STextAlign::kLeft, 1, kSettingsLabelColour, kShade);
        if (PlaceCtrl(row.previous, kRowPrevious[r])) row.previous.SetupPicture(previous, kRowPrevious[r], 0);
        if (PlaceCtrl(row.value, kRowValues[r]))
            row.value.SetTextEx("", STextAlign::kCentred, 1, kSettingsValueColour, kShade);
        if (PlaceCtrl(row.next, kRowNext[r])) row.next.SetupPicture(next, kRowNext[r], 0);
    }
    if (PlaceCtrl(m_defaultKeys, kDefaultKeys))
        m_defaultKeys.SetupSimple("Default keys", kDefaultKeys, kOptionColour, kOptionHighlight, kShade);
    if (PlaceCtrl(m_keysPagePrevious, kKeysPagePrevious))
        m_keysPagePrevious.SetupPicture(previous, kKeysPagePrevious, 0);
    if (PlaceCtrl(m_keysPageNext, kKeysPageNext)) m_keysPageNext.SetupPicture(next, kKeysPageNext, 0);
    // A row standing no lower than the one before it starts the next page.
    int page = 0, lastY = -1;
    for (int r = 0; r < kKeyRows; ++r) {
        if (!m_rows[r].value.IsActive()) {
            m_rowPage[r] = -1;
            continue;
        }
        if (lastY >= 0 && m_rows[r].value.m_y <= lastY) ++page;
        lastY = m_rows[r].value.m_y;
        m_rowPage[r] = page;
    }
    // With no row placed, page stays 0 and there is still one page.
    m_keyPages = page + 1;
    // The kept page is clamped, since a rebuild for another mode may have fewer pages.
    showKeyPage(std::min(m_keyPage, m_keyPages - 1));
}

void SStateSettings::showKeyPage(int page) {
    m_keyPage = page;
    for (int r = 0; r < kKeyRows; ++r) {
        if (m_rowPage[r] < 0) continue;
        SKeyRow& row = m_rows[r];
        for (SCtrl* ctrl : std::initializer_list<SCtrl*>{&row.name, &row.previous, &row.value, &row.next}) {
            // Rows of the shown page are added again; placed rows of the other page are removed.
            // Rows on no page are left alone.
            if (m_rowPage[r] == page)
                AddCtrl(ctrl);
            else if (ctrl->IsActive())
                RemoveCtrl(ctrl);
        }
    }
    // The page arrows exist only where the layout has them, and each one hides at its end.
    if (m_keysPagePrevious.IsActive()) offerStep(m_keysPagePrevious, page > 0);
    if (m_keysPageNext.IsActive()) offerStep(m_keysPageNext, page + 1 < m_keyPages);
    updateKeyRows();
    // The ring is drawn last, over the rows added again.
    if (m_focus.IsActive()) {
        // Removing and appending the focus puts it after the rows that were just added again.
        m_ctrls.Remove(&m_focus);
        m_ctrls.Append(&m_focus);
    }
    SetDirty();
}

void SStateSettings::updateVolumeBars() {
    const SSettings& settings = m_game->Settings();
    for (uint32_t i = 0; i < uint32_t(kVolumeCells); ++i) {
        // Cell i is lit when i <= volume. Volume 3 lights cells 0 to 3, and volume 0 still lights
        // cell 0.
        m_soundCells[i].SetColor(i > settings.soundVolume ? kCellOff : kCellOn);
        m_musicCells[i].SetColor(i > settings.musicVolume ? kCellOff : kCellOn);
    }
    SetDirty();
}

void SStateSettings::updateViewSize() {
    if (viewSize() > SSettings::kSmallestViewSize) {
        // A stored size beyond the smallest becomes 0, the largest, and is written before the
        // names table is indexed with it.
        viewSize() = 0;
        save();
    }
    const uint32_t size = viewSize();
    m_viewSizeValue.SetText(kViewSizeNames[size]);
    // Up makes the view smaller, so it is offered below the smallest size; down is offered from
    // size 1 up.
    offerStep(m_viewSizeUp, size < SSettings::kSmallestViewSize);
    offerStep(m_viewSizeDown, size >= 1);
}

void SStateSettings::offerStep(SButtonCtrl& arrow, bool canStep) {
    arrow.SetEnabled(canStep);
    // The arrows have no picture of their own for a step that cannot be taken, and the pressed one
    // they would fall back on looks held down: at the end of its choices an arrow is not shown.
    if (arrow.IsActive()) arrow.SetVisible(canStep);
}

void SStateSettings::updateKeyRows() {
    for (int r = 0; r < kKeyRows; ++r) {
        // Runs for all thirteen rows, including those on the hidden page, so their words stay
        // normalised.
        const std::span<const SKeyChoice> choices = RowChoices(r, keyboard());
        const int i = FindChoice(choices, GetKey(r));
        // The row waiting for a key keeps its "press a key" or refusal text and its arrows.
        if (r == m_choosing) continue;
        // A pressed key outside the row's list finds index 0. It keeps its own name when the row
        // binds keys and may hold that key, so it is not turned into "none".
        if (i == 0 && BindsKey(r) && RowTakesKey(r, GetKey(r))) {
            // A key chosen by pressing it, which the row's own list may not hold.
            m_rows[r].value.SetText(KeyName(GetKey(r)));
        } else {
            // A word the row does not offer is shown, and from now on kept, as "none".
            SetKey(r, choices[size_t(i)].code);
            m_rows[r].value.SetText(choices[size_t(i)].name);
        }
        // With a pressed-in key at index 0, the previous arrow hides and next steps to choice 1.
        offerStep(m_rows[r].previous, i > 0);
        offerStep(m_rows[r].next, i + 1 < int(choices.size()));
    }
}

uint32_t SStateSettings::OnCommand(uint32_t id) {
    // A tap anywhere ends the waiting for a key, then does what it does.
    if (m_choosing >= 0) stopChoosing();
    if (const int level = indexOf(kSoundCells, id); level >= 0) {
        SetSoundVolume(uint32_t(level));
    } else if (const int level = indexOf(kMusicCells, id); level >= 0) {
        SetMusicVolume(uint32_t(level));
    } else if (const int orientation = indexOf(kOrientationButtons, id); orientation >= 0) {
        SetOrientation(uint32_t(orientation));
    } else if (const int row = indexOf(kRowPrevious, id); row >= 0) {
        // The four row id tables run parallel, so the index found is the key row number.
        StepKey(row, -1);
    } else if (const int row = indexOf(kRowNext, id); row >= 0) {
        StepKey(row, +1);
    } else if (id == kViewSizeUp || id == kViewSizeDown) {
        StepViewSize(id == kViewSizeUp ? +1 : -1);
    } else if (id == kDefaultKeys) {
        SetDefaultKeys();
    } else if ((id == kKeysPagePrevious || id == kKeysPageNext) && m_keyPages > 1) {
        playClick();
        // Clamped, so previous on page 0 stays on page 0.
        showKeyPage(std::clamp(m_keyPage + (id == kKeysPageNext ? 1 : -1), 0, m_keyPages - 1));
        // A ring on a row of the page turned away goes to the first row of the page shown.
        const int lit = RingRowNow();
        // The ring moves to the first ring row lying on the new page, in ring order.
        if (lit >= kFirstKeyRow && m_rowPage[lit - kFirstKeyRow] != m_keyPage) {
            for (size_t i = 0; i < m_ringRows.size(); ++i) {
                const int row = m_ringRows[i];
                if (row >= kFirstKeyRow && m_rowPage[row - kFirstKeyRow] == m_keyPage) {
                    m_ring = i;
                    break;
                }
            }
            showRing();
        }
    } else if (id == kClose) {
        // Close plays its own sound rather than the click, saves, and leaves.
        if (m_game->Services().sound) m_game->Services().sound->Play(m_game->Interface().sound2, 10);
        save();
        return kGoBack;
    }
    return kStay;
}

void SStateSettings::SetSoundVolume(uint32_t level) {
    m_game->Settings().soundVolume = level;
    // Written before the mixer changes. The click comes after SetVolumes, so it plays at the new
    // level.
    save();
    if (m_game->Services().sound) m_game->Services().sound->SetVolumes(int(level), int(m_game->Settings().musicVolume));
    playClick();
    updateVolumeBars();
}

void SStateSettings::SetMusicVolume(uint32_t level) {
    SSettings& settings = m_game->Settings();
    settings.musicVolume = level;
    save();
    if (SSound* sound = m_game->Services().sound.get()) {
        // The click starts with the sound volume at the new music level, so that a sound library
        // that takes the volume as a sound starts plays it as loud as the music will be. (The
        // program's own mixer applies the sound volume while it mixes: there the click keeps the
        // sound volume.)
        const int soundLevel = int(settings.soundVolume);
        sound->SetVolumes(int(level), int(level));
        playClick();
        // The sound volume is put back once the click has started.
        sound->SetVolumes(soundLevel, int(level));
    }
    updateVolumeBars();
}

void SStateSettings::StepViewSize(int step) {
    playClick();
    const int size = int(viewSize()) + step;
    // A result past either end becomes 0, the largest view.
    viewSize() = size >= 0 && size <= int(SSettings::kSmallestViewSize) ? uint32_t(size) : 0;
    save();
    updateViewSize();
    SetDirty();
}

void SStateSettings::StepKey(int row, int step) {
    const std::span<const SKeyChoice> choices = RowChoices(row, keyboard());
    // An empty list, for a row past the last, returns before the click and the save.
    if (choices.empty()) return;
    playClick();
    // Clamped into the list. At index 0 a step of -1 stays at "none", but the click and the write
    // still happen.
    const int i = std::clamp(FindChoice(choices, GetKey(row)) + step, 0, int(choices.size()) - 1);
    SetKey(row, choices[size_t(i)].code);
    // Saved at once, as every other setting is: a window closed over the screen must not lose it.
    save();
    updateKeyRows();
    SetDirty();
}

void SStateSettings::SetDefaultKeys() {
    playClick();
    // The defaults depend on the edited orientation and the device kind; the play keys share one
    // default set across orientations.
    const std::span<const uint32_t, 9> defaults = DefaultBindings(m_orientation, keyboard());
    for (int r = 0; r < kBindingRows; ++r) SetKey(r, defaults[size_t(r)]);
    for (int i = 0; i < SSettings::kPlayKeyCount; ++i) SetKey(kBindingRows + i, SSettings::kDefaultPlayKeys[i]);
    save();
    updateKeyRows();
    SetDirty();
}

void SStateSettings::SetOrientation(uint32_t orientation) {
    // The early return also stops a repeated tap on the checked button from rebuilding the screen.
    if (orientation > 2 || orientation == m_orientation || !HasOrientationChoice(m_game->ScreenMode())) return;
    playClick();
    m_orientation = orientation;
    m_display->SetOrientation(int(orientation));
    // The chosen orientation is also stored as startMode before the save.
    m_game->Settings().startMode = orientation;
    save();
    // Portrait gives the portrait mode of the pair; 1 or 2 gives the landscape one.
    switchDisplay(ScreenModeTurned(m_game->ScreenMode(), orientation != 0));
    // Rebuilt because the layout differs per mode. collectRingRows keeps the lit row.
    Build();
}

void SStateSettings::switchDisplay(ScreenMode screenMode) {
    // The current frame is presented before the mode changes under it.
    m_display->Present();
    m_game->SetScreenMode(screenMode);
    // The display is made again, turned for the orientation; the surface keeps nothing of the old
    // one, so the whole screen is drawn afresh on the new frame.
    m_game->SetDisplayMode(false);
    m_display->BeginFrame();
}
