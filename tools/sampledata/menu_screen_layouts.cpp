#include "tools/sampledata/menu_screen_layouts.h"

#include <algorithm>

#include "engine/draw/screen_mode.h"
#include "engine/files/settings.h"
#include "screens/menu/state_main.h"
#include "screens/splash/splash_tracks.h"
#include "screens/splash/state_splash.h"
#include "tools/sampledata/layout_rows.h"
#include "tools/sampledata/splash_art.h"

namespace {

using Loading = SDialogLoading;
using Menu = SStateMain;
using Splash = SStateSplash;

// The menu's rows during a game, the most it ever shows.
constexpr int kMenuRows = 8;

void addSplashMode(std::vector<SLayoutDialog>& dialogs, ScreenMode mode, int width, int height) {
    const bool small = IsSmallScreen(mode);
    const int logoW = small ? ShrinkSplashCoordinate(kSplashGridWidth) + 1 : kSplashGridWidth;
    const int logoH = small ? ShrinkSplashCoordinate(kSplashGridHeight) + 1 : kSplashGridHeight;
    const int logoY = height / 3 - logoH / 2;
    const int textW = SplashTextWidth(small);
    const int textY = logoY + logoH + (small ? 8 : 16);
    LayoutDialogOf(dialogs, Splash::kLayout)
        .modes.push_back(
            {mode,
             uint16_t(width),
             uint16_t(height),
             {ClampedRow(Splash::kLogoElement, (width - logoW) / 2, logoY, logoW, logoH),
              ClampedRow(Splash::kTextElement, (width - textW) / 2, textY, textW, SplashTextHeight(small))}});
}

// Layout 3 covers the screen: the first scene with the emblem over it and the other two scenes
// side by side below it, the menu's list (or the loading caption at its middle with the bar's
// frame below) and the version text at the bottom right. The list is tall enough for
// every row a game in progress shows, each as high as the menu's font and its gap; on a tall or
// square screen it lies under the pictures across the width, on a wide one in a column at the
// right.
void addMenuMode(std::vector<SLayoutDialog>& dialogs, ScreenMode mode, int width, int height, int fontHeight) {
    const bool small = IsSmallScreen(mode);
    const int menuFontHeight = small ? 18 : 26;  // font 2
    const int listH = std::max(kMenuRows * (menuFontHeight + (small ? 1 : 2)) + 4, 4 * fontHeight + 24);
    const int versionH = fontHeight + 2;
    const bool tall = height >= width;
    // The widest row, "Additional worlds", fits the column.
    const int listW = tall ? width : std::min(std::max(width / 2, small ? 160 : 300), width - 80);
    const int listX = width - listW;
    const int margin = small ? 4 : 8;
    const int listY = tall ? height - versionH - listH : std::max((height - versionH - listH) / 2, 0);

    const int picturesW = tall ? width : listX;
    const int picturesH = tall ? listY : height;
    // The menu keeps the scenes' proportions (twice as wide as high): where the room is low, an
    // element narrower than the room keeps a scene from reaching down over the list.
    const int sideH = std::min((picturesW - 12) / 4, picturesH / 3);
    const int sideW = std::min((picturesW - 12) / 2, 2 * sideH);
    const int sceneH = std::min(picturesW / 2, picturesH - sideH - 8);
    const int sceneW = std::min(picturesW, 2 * sceneH);
    // Beside the list the pictures stand in the middle of their column, level with the list, rather
    // than in the screen's top-left corner over an empty lower half.
    const int picturesY = tall ? 0 : std::max((picturesH - (sceneH + 4 + sideH)) / 2, 0);
    // The emblem is drawn keyed, at its own size.
    const bool largePictures = IsLargeScreen(mode);
    const int emblemW = largePictures ? 240 : 120, emblemH = largePictures ? 56 : 28;
    LayoutDialogOf(dialogs, Menu::kLayout)
        .modes.push_back(
            {mode,
             uint16_t(width),
             uint16_t(height),
             {ClampedRow(Loading::kFirstScene, (picturesW - sceneW) / 2, picturesY, sceneW, sceneH),
              ClampedRow(Loading::kEmblem, (picturesW - emblemW) / 2, picturesY + (sceneH - emblemH) / 2, emblemW,
                         emblemH),
              ClampedRow(Menu::kListElement, listX + margin, listY, listW - 2 * margin, listH),
              ClampedRow(Loading::kSecondScene, picturesW / 2 - 2 - sideW, picturesY + sceneH + 4, sideW, sideH),
              ClampedRow(Loading::kThirdScene, picturesW / 2 + 2, picturesY + sceneH + 4, sideW, sideH),
              ClampedRow(Menu::kVersionElement, width - listW / 2, height - versionH, listW / 2 - 4, fontHeight)}});
}

}  // namespace

void AddMenuScreenModes(std::vector<SLayoutDialog>& dialogs, ScreenMode mode, int width, int height, int fontHeight) {
    addSplashMode(dialogs, mode, width, height);
    addMenuMode(dialogs, mode, width, height, fontHeight);
}
