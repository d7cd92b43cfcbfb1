// A present sends the desktop only what changed: the rows of the view and of the compass as two
// bands, each as narrow as its changes, with the frame shown kept up to date.
#include "platform/shared/changed_bands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace changed_bands_test {

namespace {

using platform::Rect;

constexpr int kWidth = 40, kHeight = 100;

struct Change {
    int x, y;
};

struct BandsCase {
    const char* name;
    std::vector<Change> changes;
    Rect update;
    std::vector<Rect> bands;
};

std::string describe(const std::vector<Rect>& bands) {
    std::string text;
    for (const Rect& r : bands)
        text += "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
                std::to_string(r.bottom) + ")";
    return text;
}

TEST(ChangedBandsTest, sendsRunsOfChangedRowsNoWiderThanTheirChanges) {
    const Rect whole{0, 0, kWidth, kHeight};
    const BandsCase cases[] = {
        {"nothing changed", {}, whole, {}},
        {"one pixel", {{7, 30}}, whole, {{7, 30, 8, 31}}},
        {"the view and the compass far apart",
         {{0, 0}, {39, 10}, {12, 90}, {14, 91}},
         whole,
         {{0, 0, 40, 11}, {12, 90, 15, 92}}},
        {"rows a small gap apart join",
         {{5, 10}, {9, 11 + platform::kBandJoinGap}},
         whole,
         {{5, 10, 10, 12 + platform::kBandJoinGap}}},
        {"rows just past the gap stay apart",
         {{5, 10}, {9, 12 + platform::kBandJoinGap}},
         whole,
         {{5, 10, 6, 11}, {9, 12 + platform::kBandJoinGap, 10, 13 + platform::kBandJoinGap}}},
        {"changes outside the update are not looked at", {{3, 3}, {30, 50}}, {20, 40, 40, 60}, {{30, 50, 31, 51}}},
    };
    for (const BandsCase& c : cases) {
        std::vector<uint16_t> shown(size_t(kWidth) * kHeight, 0x1234);
        std::vector<uint16_t> frame = shown;
        for (const Change& change : c.changes) frame[size_t(change.y) * kWidth + change.x] = 0xF800;
        std::vector<Rect> bands;
        platform::TakeChangedBands(frame.data(), kWidth * 2, shown.data(), kWidth, c.update, bands);
        EXPECT_EQ(describe(bands), describe(c.bands)) << c.name;
        // What was sent is now what the window shows, so the same frame again sends nothing.
        for (const Rect& band : bands)
            for (int y = band.top; y < band.bottom; ++y)
                for (int x = band.left; x < band.right; ++x)
                    EXPECT_EQ(shown[size_t(y) * kWidth + x], frame[size_t(y) * kWidth + x]) << c.name;
        platform::TakeChangedBands(frame.data(), kWidth * 2, shown.data(), kWidth, c.update, bands);
        EXPECT_TRUE(bands.empty()) << c.name;
    }
}

}  // namespace

}  // namespace changed_bands_test
