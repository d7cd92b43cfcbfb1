// The character page's frames stand apart: the status's gold and pack under the resistances met the
// attributes' frame corner to corner on the portrait screens.
#include <gtest/gtest.h>

#include <string>

#include "screens/inventory/character_page.h"
#include "screens/inventory/state_inventory.h"
#include "tests/tools/layout_expectations.h"
#include "tools/sampledata/interface_layout.h"

namespace character_screen_layout_test {

namespace {

// Linear search returning the first row with the id, or null when the mode lacks it.
const SLayoutRow* findRow(const SLayoutMode& mode, uint32_t id) {
    for (const SLayoutRow& row : mode.rows)
        if (row.id == id) return &row;
    return nullptr;
}

TEST(CharacterScreenLayoutTest, theStatusFrameKeepsClearOfTheAttributesFrame) {
    constexpr int kGap = 2;  // pixels between the two frames' rectangles
    int checked = 0;
    for (const LayoutScreenMode& screen : kLayoutScreenModes)
        for (const SLayoutDialog& dialog : SampleLayout(screen.squareOrLarge)) {
            // Only the first of the character layouts is checked.
            if (dialog.id != SStateInventory::kCharacterLayouts[0]) continue;
            for (const SLayoutMode& mode : dialog.modes) {
                // A dialog carries rows for several modes; only the one for this screen's mode is
                // checked.
                if (mode.mode != screen.mode) continue;
                const SLayoutRow* status = findRow(mode, SStateInventory::kStatusFrame);
                const SLayoutRow* attributes = findRow(mode, SCharacterPage::kAttributeFrame);
                // A mode lacking either frame is skipped rather than failed; the count checked at
                // the end stops a run that skips everything from passing.
                if (status == nullptr || attributes == nullptr) continue;
                ++checked;
                // The frames are apart when one lies at least kGap pixels beyond the other along
                // either axis: a status frame at x 10 and 50 wide needs the attributes frame to
                // start at x 62 or more.
                const bool apart = status->x >= attributes->x + attributes->width + kGap ||
                                   attributes->x >= status->x + status->width + kGap ||
                                   status->y >= attributes->y + attributes->height + kGap ||
                                   attributes->y >= status->y + status->height + kGap;
                EXPECT_TRUE(apart) << "screen " << screen.screenW << "x" << screen.screenH << ": status (" << status->x
                                   << "," << status->y << " " << status->width << "x" << status->height
                                   << "), attributes (" << attributes->x << "," << attributes->y << " "
                                   << attributes->width << "x" << attributes->height << ")";
            }
        }
    EXPECT_GT(checked, 0);
}

}  // namespace

}  // namespace character_screen_layout_test
