#pragma once
// SStateSettings: the settings screen (screen 14), which the main menu opens over itself. The
// player sets the sound and music volume on two bars of eleven cells, turns the display on the
// devices that can be turned, shrinks the 3-D view on the large screens, and binds nine keys or
// buttons for the orientation shown. Every change but a key step is written to the registry at
// once, key steps too.
//
// At the keys a ring lights one row at a time: each volume bar, the orientation, the view size, each
// key row, Default keys and Close. Up, Down and Tab move it; Left and Right turn a volume up and
// down and step the orientation, the view size or a key row's binding as the row's arrows do; the
// use key (or Return) steps the orientation on, round to the first, and presses Default keys and
// Close. On a key row that binds a key (every row on the keyboards, the play keys everywhere) the
// use key waits for a key instead: the row reads "press a key" and takes the next key pressed, as
// the keyboard gives it, whatever it is bound to; a row that held it already gets the chosen row's
// old key, and Escape leaves the binding as it was. A row that binds a device button to an action
// steps on through the actions. Escape closes. Where the screen has no room for every key row, the
// rows that do not fit make a second page: the ring turns to it past the first page's last row (and
// back before its first), and the arrows by the keys' label turn it by tap.
#include <cstdint>
#include <vector>

#include "engine/draw/screen_mode.h"
#include "screens/settings/key_choices.h"
#include "ui/state.h"
#include "ui/widgets/button_ctrl.h"
#include "ui/widgets/fill_color_ctrl.h"
#include "ui/widgets/key_focus_ctrl.h"
#include "ui/widgets/text_ctrl.h"
#include "ui/widgets/topic_button_ctrl.h"

class SStateSettings : public SState {
public:
    static constexpr uint32_t kLayout = 46;
    static constexpr int kVolumeCells = 11;

    // Element ids, which are also the commands of the controls placed at them.
    enum Element : uint32_t {
        kTitle = 16,
        kClose = 25,
        kSoundLabel = 595,
        kMusicLabel = 606,
        kOrientationLabel = 619,
        kPortrait = 620,
        kLeftLandscape = 621,
        kKeysLabel = 622,
        kDefaultKeys = 655,
        kRightLandscape = 659,
        kViewSizeLabel = 660,
        kViewSizeValue = 661,
        kViewSizeUp = 662,  // one step smaller
        kViewSizeDown = 663,
        // Turn the key rows' pages, where the screen has no room for every row at once.
        kKeysPagePrevious = 680,
        kKeysPageNext = 681,
    };
    // Cell i sets the volume i.
    static constexpr uint32_t kSoundCells[kVolumeCells] = {607, 596, 597, 598, 599, 600, 601, 602, 603, 604, 605};
    static constexpr uint32_t kMusicCells[kVolumeCells] = {618, 608, 609, 610, 611, 612, 613, 614, 615, 616, 617};
    static constexpr uint32_t kOrientationButtons[3] = {kPortrait, kLeftLandscape, kRightLandscape};
    static constexpr uint32_t kRowNames[kKeyRows] = {623, 624, 625, 626, 152, 631, 632, 633, 634, 664, 665, 666, 676};
    static constexpr uint32_t kRowValues[kKeyRows] = {627, 628, 629, 630, 656, 635, 636, 637, 638, 667, 668, 669, 677};
    static constexpr uint32_t kRowPrevious[kKeyRows] = {639, 641, 642, 643, 657, 644, 645,
                                                        646, 647, 670, 671, 672, 678};
    static constexpr uint32_t kRowNext[kKeyRows] = {640, 648, 649, 650, 658, 651, 652, 653, 654, 673, 674, 675, 679};
    // The rows the ring lights, in the order Down goes; a key row is kFirstKeyRow plus its number.
    enum RingRow : int {
        kSoundRow,
        kMusicRow,
        kOrientationRow,
        kViewSizeRow,
        kDefaultKeysRow,
        kCloseRow,
        kFirstKeyRow = 10,
    };

    struct SKeyRow {
        STextCtrl name;
        SButtonCtrl previous;
        STextCtrl value;
        SButtonCtrl next;
    };

    void Init(SGameData* game) override;
    void Enter(uintptr_t p1, uintptr_t p2, uintptr_t p3, uintptr_t p4) override;
    uint32_t OnCommand(uint32_t id) override;
    uint32_t OnKey(uint32_t key) override;
    bool WaitsForKeyPress() const override { return m_choosing >= 0; }
    // The key pressed for the row waiting for one; Escape cancels.
    uint32_t OnKeyPress(uint32_t virtualKey) override;

    // Lays the screen out by layout 46 for the screen mode and the orientation being edited.
    void Build();
    void SetSoundVolume(uint32_t level);
    void SetMusicVolume(uint32_t level);
    // Up 1 makes the view one step smaller, down 1 one step larger.
    void StepViewSize(int step);
    // Steps a row's binding to the previous (-1) or the next (+1) choice; stops at either end.
    void StepKey(int row, int step);
    void SetDefaultKeys();
    // Turns the display (0 portrait, 1 left landscape, 2 right landscape) and switches the screen
    // mode within its pair, then lays the screen out again for it.
    void SetOrientation(uint32_t orientation);

    // The orientation whose view size and bindings the screen shows.
    uint32_t EditedOrientation() const { return m_orientation; }
    // The row the ring lights.
    int RingRowNow() const { return m_ringRows.empty() ? kCloseRow : m_ringRows[size_t(m_ring)]; }
    // The binding word of a row in the edited orientation's table, or a play key's letter; 0 past
    // the last row.
    uint32_t GetKey(int row) const;
    void SetKey(int row, uint32_t value);
    // The page of key rows shown, from 0, and how many there are.
    int KeyPage() const { return m_keyPage; }
    int KeyPages() const { return m_keyPages; }
    // The page a key row lies on; -1 for a row the screen mode leaves out.
    int PageOfRow(int row) const { return row >= 0 && row < kKeyRows ? m_rowPage[row] : -1; }
    // Whether the row binds a key (so the use key waits for one) rather than an action.
    bool BindsKey(int row) const;

    STextCtrl m_title;
    STextCtrl m_soundLabel;
    STextCtrl m_musicLabel;
    SFillColorCtrl m_soundCells[kVolumeCells];
    SFillColorCtrl m_musicCells[kVolumeCells];
    STextCtrl m_orientationLabel;
    STopicButtonCtrl m_orientations[3];
    STextCtrl m_viewSizeLabel;
    SButtonCtrl m_viewSizeUp;
    STextCtrl m_viewSizeValue;
    SButtonCtrl m_viewSizeDown;
    STextCtrl m_keysLabel;
    SKeyRow m_rows[kKeyRows];
    STopicButtonCtrl m_defaultKeys;
    SButtonCtrl m_close;
    SButtonCtrl m_keysPagePrevious;
    SButtonCtrl m_keysPageNext;
    SKeyFocusCtrl m_focus;

private:
    bool keyboard() const;
    uint32_t& viewSize();
    // The binding table of the orientation being edited, in the game's settings record.
    uint32_t* keyTable() const;
    void playClick();
    // Writes the whole settings record to the registry.
    void save();

    void buildVolumeBars();
    void buildOrientation();
    void buildViewSize();
    void buildKeyRows();
    void updateVolumeBars();
    void updateViewSize();
    void updateKeyRows();
    // An arrow that can step is enabled and shown; one at the end of its choices neither.
    void offerStep(SButtonCtrl& arrow, bool canStep);
    // The mode of the pair that draws the orientation: the landscape one unless it is portrait.
    // Presents the frame, recreates the display turned for the screen mode and begins a frame on it.
    void switchDisplay(ScreenMode screenMode);
    // The rows the screen shows, and the ring round the lit one (the same row after a rebuild).
    void collectRingRows();
    void showRing();
    void moveRing(int step);
    // Left (-1) or right (+1) on the lit row; the use key on it.
    uint32_t stepRingRow(int step);
    uint32_t useRingRow();
    // Shows the key rows of the page and hides the others.
    void showKeyPage(int page);
    // The row waits for a key, or stops waiting.
    void chooseKey(int row);
    void stopChoosing();
    // The chosen key goes to the row; another row that held it takes the row's old key, or none
    // where it cannot hold that.
    void bindKey(int row, uint32_t code);

    std::vector<int> m_ringRows;
    size_t m_ring = 0;
    int m_choosing = -1;
    int m_rowPage[kKeyRows] = {};
    int m_keyPage = 0;
    int m_keyPages = 1;
    uint32_t m_orientation = 0;
    // A failed write of the settings was told in this visit.
    bool m_writeFailureTold = false;
};
