#include "tools/sampledata/settings_screen_layouts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/files/settings.h"
#include "screens/addons/state_add_worlds.h"
#include "screens/settings/key_choices.h"
#include "screens/settings/state_settings.h"
#include "tools/layout_expectations.h"
#include "tools/sampledata/interface_layout.h"

namespace settings_screen_layouts_test {

namespace {

using Settings = SStateSettings;
using Worlds = SStateAddWorlds;

template <size_t N>
void append(std::vector<uint16_t>& ids, const uint32_t (&more)[N], size_t count = N) {
    for (size_t i = 0; i < count; ++i) ids.push_back(uint16_t(more[i]));
}

// The controls the settings screen places in the screen mode besides its key rows.
std::vector<uint16_t> settingsControls(ScreenMode mode) {
    std::vector<uint16_t> ids{Settings::kTitle,      Settings::kClose,     Settings::kSoundLabel,
                              Settings::kMusicLabel, Settings::kKeysLabel, Settings::kDefaultKeys};
    append(ids, Settings::kSoundCells);
    append(ids, Settings::kMusicCells);
    if (HasOrientationChoice(mode)) {
        ids.push_back(Settings::kOrientationLabel);
        append(ids, Settings::kOrientationButtons);
    }
    if (IsLargeScreen(mode))
        ids.insert(ids.end(), {Settings::kViewSizeLabel, Settings::kViewSizeUp, Settings::kViewSizeValue,
                               Settings::kViewSizeDown});
    return ids;
}

// The four controls of each key row, page by page: a row standing no lower than the one before
// starts the next page, as the screen reads it.
std::vector<std::vector<uint16_t>> keyRowPages(const SLayoutRecord& layout, ScreenMode mode) {
    std::vector<std::vector<uint16_t>> pages(1);
    int lastY = -1;
    for (int r = 0; r < kKeyRows; ++r) {
        const auto value = layout.FindCtrl(mode, uint16_t(Settings::kLayout), uint16_t(Settings::kRowValues[r]));
        if (!value) continue;
        if (lastY >= 0 && int(value->y) <= lastY) pages.emplace_back();
        lastY = value->y;
        for (const uint32_t* ids :
             {Settings::kRowNames, Settings::kRowPrevious, Settings::kRowValues, Settings::kRowNext})
            pages.back().push_back(uint16_t(ids[r]));
    }
    return pages;
}

// The add-on worlds screen's controls, with a row per entry of a page. The enabled and disabled
// marks of a row share their place, as only one of them shows.
std::vector<uint16_t> worldsControls(ScreenMode mode) {
    std::vector<uint16_t> ids{Worlds::kTitle,        Worlds::kBack,         Worlds::kDescription,
                              Worlds::kNameHeader,   Worlds::kTypeHeader,   Worlds::kEnableHeader,
                              Worlds::kDeleteHeader, Worlds::kPreviousPage, Worlds::kNextPage};
    const size_t rows = size_t(Worlds::RowsPerPage(mode));
    append(ids, Worlds::kNames, rows);
    append(ids, Worlds::kTypes, rows);
    append(ids, Worlds::kEnabledMarks, rows);
    append(ids, Worlds::kDeletes, rows);
    return ids;
}

// Both screens cover the screen in every mode; each control the screen places there has its row,
// inside the screen and clear of every other. Every key row is laid out on every screen: where the
// screen has no room for them all, the rest make a second page over the first rows' places, clear
// of everything but those, and the page buttons show by the keys' label.
TEST(SettingsScreenLayoutsTest, everyScreenModeLaysOutBothScreensWithoutOverlaps) {
    for (const LayoutScreenMode& m : kLayoutScreenModes) {
        const std::vector<uint8_t> bytes = SLayoutRecord::Build(SampleLayout(m.squareOrLarge));
        const SLayoutRecord layout(bytes);
        const std::vector<std::vector<uint16_t>> pages = keyRowPages(layout, m.mode);
        std::vector<std::pair<uint16_t, std::vector<uint16_t>>> checks;
        for (const std::vector<uint16_t>& page : pages) {
            std::vector<uint16_t> ids = settingsControls(m.mode);
            ids.insert(ids.end(), page.begin(), page.end());
            if (pages.size() > 1) ids.insert(ids.end(), {Settings::kKeysPagePrevious, Settings::kKeysPageNext});
            checks.emplace_back(uint16_t(Settings::kLayout), ids);
        }
        checks.emplace_back(uint16_t(Worlds::kLayout), worldsControls(m.mode));
        const std::string mode = "mode " + std::to_string(ScreenModeNumber(m.mode));
        size_t rowControls = 0;
        for (const std::vector<uint16_t>& page : pages) rowControls += page.size();
        EXPECT_EQ(rowControls, size_t(4 * kKeyRows)) << mode << ": a key row is left out";
        EXPECT_LE(pages.size(), 2u) << mode;
        for (const auto& [dialogId, ids] : checks) {
            const std::string name = mode + " layout " + std::to_string(dialogId);
            uint32_t w = 0, h = 0;
            ASSERT_TRUE(layout.FindSize(m.mode, dialogId, w, h)) << name;
            EXPECT_EQ(w, m.screenW) << name;
            EXPECT_EQ(h, m.screenH) << name;
            ExpectControlsInside(layout, m.mode, dialogId, w, h, ids, name);
            ExpectNoOverlaps(layout, m.mode, dialogId, ids, name);
        }
    }
}
}  // namespace

}  // namespace settings_screen_layouts_test
