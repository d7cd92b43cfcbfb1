/*
 * Builds the sample layout dialogs for one of two sets of screen modes, the handheld ones or the
 * square and large ones. For each mode it makes the full-screen map dialog (id 8) and, from that
 * mode's view area, the play screen's layout (id 43); then each screen's layout builder adds its
 * dialogs per mode, the play and tool dialogs also receiving the view area. Last come the enchant
 * dialogs, built from all the sizes at once. The returned vector starts with the map and play view
 * and continues in the order the loops add dialogs.
 */
#include "tools/sampledata/interface_layout.h"

#include "engine/files/settings.h"
#include "game/play_screen_controls.h"
#include "tools/sampledata/card_screen_layouts.h"
#include "tools/sampledata/conversation_screen_layouts.h"
#include "tools/sampledata/creation_dialog_layouts.h"
#include "tools/sampledata/enchant_dialog_layouts.h"
#include "tools/sampledata/inventory_screen_layout.h"
#include "tools/sampledata/loadsave_screen_layouts.h"
#include "tools/sampledata/menu_screen_layouts.h"
#include "tools/sampledata/new_game_screen_layouts.h"
#include "tools/sampledata/play_dialog_layouts.h"
#include "tools/sampledata/play_screen_layout.h"
#include "tools/sampledata/settings_screen_layouts.h"
#include "tools/sampledata/tool_dialog_layouts.h"

namespace {

// Matched to a screen by its mode in the loops, not by position in the table.
struct ViewArea {
    ScreenMode mode;
    SLayoutRow view;  // where the 3-D view lies on the play screen
};

// The view leaves a band below (or beside, on wide screens) for the play screen's controls.
constexpr ViewArea kHandheld[] = {{ScreenMode::k320x240, {play_controls::kView, 0, 0, 320, 200}},
                                  {ScreenMode::k240x320, {play_controls::kView, 0, 0, 240, 240}},
                                  {ScreenMode::k640x480, {play_controls::kView, 0, 0, 640, 400}},
                                  {ScreenMode::k480x640, {play_controls::kView, 0, 0, 480, 480}}};
constexpr ViewArea kSquareOrLarge[] = {{ScreenMode::k240x240, {play_controls::kView, 0, 0, 240, 160}},
                                       {ScreenMode::k480x480, {play_controls::kView, 0, 0, 480, 380}},
                                       {ScreenMode::k800x480, {play_controls::kView, 0, 0, 640, 480}},
                                       {ScreenMode::k800x600, {play_controls::kView, 0, 0, 640, 584}},
                                       {ScreenMode::k640x240, {play_controls::kView, 0, 0, 480, 240}}};

// width and height are what every layout is built on, so 800x600 lays out on 584 rows.
struct ModeScreen {
    ScreenMode mode;
    int width, height;
    int fontHeight;  // of the font the loading caption selects (font 1, font 2 where large text)
};

constexpr ModeScreen kHandheldScreens[] = {{ScreenMode::k320x240, 320, 240, 15},
                                           {ScreenMode::k240x320, 240, 320, 15},
                                           {ScreenMode::k640x480, 640, 480, 26},
                                           {ScreenMode::k480x640, 480, 640, 26}};
constexpr ModeScreen kSquareOrLargeScreens[] = {{ScreenMode::k240x240, 240, 240, 15},
                                                {ScreenMode::k480x480, 480, 480, 20},
                                                {ScreenMode::k800x480, 800, 480, 26},
                                                {ScreenMode::k800x600, 800, 584, 26},
                                                {ScreenMode::k640x240, 640, 240, 15}};

// The map dialog (layout 8) covers the screen: the title and under it the day and the time across
// the top, the map below them, and along the bottom the selection text beside the three buttons
// (the two face buttons share a place, as only one of them shows at a time).
SLayoutMode mapDialogLayout(const ModeScreen& screen) {
    const bool large = IsLargeScreen(screen.mode);
    // With margin 4, button 24 and font 15 on 320x240: titleH 19, mapY 40, buttonsY 212, closeX
    // 292, faceX 264, so the map is 312x168 and the selection text 256 wide at row 216.
    const int margin = large ? 8 : 4, button = large ? 36 : 24, titleH = screen.fontHeight + 4;
    const int lineH = screen.fontHeight;
    const int mapY = margin + titleH + lineH + 2, buttonsY = screen.height - margin - button;
    const int closeX = screen.width - margin - button, faceX = closeX - margin - button;
    // Every value is narrowed to 16 bits, so each must lie in 0 to 65535.
    auto row = [](int id, int x, int y, int w, int h) {
        return SLayoutRow{uint16_t(id), uint16_t(x), uint16_t(y), uint16_t(w), uint16_t(h)};
    };
    // The left half holds row 47 and the right row 51, which takes the odd pixel on an odd width.
    const int half = screen.width / 2;
    return {screen.mode,
            uint16_t(screen.width),
            uint16_t(screen.height),
            {row(44, 0, 0, screen.width, screen.height), row(45, margin, margin, screen.width - 2 * margin, titleH),
             row(47, 0, margin + titleH, half, lineH), row(51, half, margin + titleH, screen.width - half, lineH),
             row(46, margin, mapY, screen.width - 2 * margin, buttonsY - margin - mapY),
             row(52, margin, buttonsY + (button - lineH) / 2, faceX - 2 * margin, lineH),
             row(49, faceX, buttonsY, button, button), row(50, faceX, buttonsY, button, button),
             row(48, closeX, buttonsY, button, button)}};
}

}  // namespace

std::vector<SLayoutDialog> SampleLayout(bool squareOrLargeModes) {
    const std::span<const ViewArea> views = squareOrLargeModes ? std::span<const ViewArea>(kSquareOrLarge)
                                                               : std::span<const ViewArea>(kHandheld);
    const std::span<const ModeScreen> screens = squareOrLargeModes ? std::span<const ModeScreen>(kSquareOrLargeScreens)
                                                                   : std::span<const ModeScreen>(kHandheldScreens);
    SLayoutDialog playView{43, {}};
    SLayoutDialog map{8, {}};
    for (const ModeScreen& screen : screens) {
        map.modes.push_back(mapDialogLayout(screen));
        for (const ViewArea& area : views)
            if (area.mode == screen.mode)
                playView.modes.push_back(
                    PlayScreenLayout(screen.mode, screen.width, screen.height, area.view, screen.fontHeight));
    }
    // The map and the play view stand first in the result, ahead of every other dialog.
    std::vector<SLayoutDialog> dialogs{map, playView};
    for (const ModeScreen& screen : screens) {
        AddCreationDialogModes(dialogs, screen.mode, screen.width, screen.height, screen.fontHeight);
        AddMenuScreenModes(dialogs, screen.mode, screen.width, screen.height, screen.fontHeight);
        AddNewGameScreenModes(dialogs, screen.mode, screen.width, screen.height, screen.fontHeight);
        // The settings, card and load-save screens take no font height.
        AddSettingsScreenModes(dialogs, screen.mode, screen.width, screen.height);
        AddInventoryScreenModes(dialogs, screen.mode, screen.width, screen.height, screen.fontHeight);
        AddCardScreenModes(dialogs, screen.mode, screen.width, screen.height);
        AddLoadSaveScreenModes(dialogs, screen.mode, screen.width, screen.height);
        AddConversationScreenModes(dialogs, screen.mode, screen.width, screen.height, screen.fontHeight);
    }
    // A second pass over the modes, so the play and tool dialogs follow all the screens' dialogs,
    // and only modes with a view area get them.
    for (const ModeScreen& screen : screens)
        for (const ViewArea& area : views)
            if (area.mode == screen.mode) {
                AddPlayDialogModes(dialogs, screen.mode, screen.width, screen.height, area.view);
                AddToolDialogModes(dialogs, screen.mode, screen.width, screen.height, area.view);
            }
    std::vector<SScreenSize> sizes;
    for (const ModeScreen& screen : screens) sizes.push_back({screen.mode, screen.width, screen.height});
    // The enchant layouts take every size at once and are moved onto the end of the result.
    for (SLayoutDialog& dialog : EnchantDialogLayouts(sizes)) dialogs.push_back(std::move(dialog));
    return dialogs;
}
