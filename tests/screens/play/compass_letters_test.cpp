// The compass's letters on every screen mode, through the play screen on the sample world, facing
// each of the four ways: a letter lies between the two end caps or not at all. At 240x320 the
// letters to the sides, W and E, were cut by the ends of the strip, a sliver of each drawn over the
// caps.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "screens/play/sample_world_play.h"
#include "tools/layout_expectations.h"

namespace compass_letters_test {

namespace {

constexpr uint32_t kHeadings[] = {0, 90, 180, 270};

class CompassLettersTest : public SampleWorldPlayTest {
protected:
    // The compass's pixels, row by row, as the play screen draws it facing `heading`.
    std::vector<uint16_t> CompassFacing(uint32_t heading) {
        Play().Place().SetHeading(heading);
        Play().View().RedrawCompass();
        m_driver->Frame();
        const SCompassCtrl& compass = Play().View().Compass();
        std::vector<uint16_t> pixels;
        for (int y = compass.m_y; y < compass.m_y + int(compass.m_h); ++y)
            for (int x = compass.m_x; x < compass.m_x + int(compass.m_w); ++x)
                pixels.push_back(m_driver->Rig().Pixel(x, y));
        return pixels;
    }
};

// The columns of the compass that a letter's ink falls in, as runs [first, last].
std::vector<std::pair<int, int>> inkRuns(const std::vector<uint16_t>& plain, const std::vector<uint16_t>& lettered,
                                         int w) {
    std::vector<bool> ink(w, false);
    for (size_t i = 0; i < plain.size(); ++i)
        if (plain[i] != lettered[i]) ink[i % w] = true;
    std::vector<std::pair<int, int>> runs;
    for (int x = 0; x < w; ++x)
        if (ink[x] && (x == 0 || !ink[x - 1]))
            runs.push_back({x, x});
        else if (ink[x])
            runs.back().second = x;
    return runs;
}

TEST_F(CompassLettersTest, aLetterLiesWholeBetweenTheCapsOrIsNotDrawn) {
    for (const LayoutScreenMode& listed : kLayoutScreenModes) {
        const ScreenMode mode = listed.mode;
        StartSampleWorld(mode);
        SCompassCtrl& compass = Play().View().Compass();
        const int w = compass.m_w, cap = compass.m_capW;
        ASSERT_GT(w, 2 * cap);
        // Facing each way, the letters as drawn and the strip without them.
        std::vector<std::vector<std::pair<int, int>>> seen;
        for (uint32_t heading : kHeadings) {
            const std::vector<uint16_t> lettered = CompassFacing(heading);
            m_driver->Rig().Shot("compass-letters-mode" + std::to_string(ScreenModeNumber(mode)) + "-" +
                                 std::to_string(heading));
            const SPictureEntry* overlay = compass.m_overlay;
            compass.m_overlay = nullptr;
            const std::vector<uint16_t> plain = CompassFacing(heading);
            compass.m_overlay = overlay;
            seen.push_back(inkRuns(plain, lettered, w));
        }
        // The letter faced stands whole in the middle: how wide each of the four is.
        std::vector<int> widths;
        for (const auto& runs : seen)
            for (const auto& [first, last] : runs)
                if (first <= w / 2 && w / 2 <= last + 1) widths.push_back(last - first + 1);
        ASSERT_EQ(widths.size(), 4u) << "mode " << ScreenModeNumber(mode) << ": the letter faced is drawn";
        for (size_t h = 0; h < seen.size(); ++h)
            for (const auto& [first, last] : seen[h]) {
                const std::string where = "mode " + std::to_string(ScreenModeNumber(mode)) + " heading " +
                                          std::to_string(kHeadings[h]) + ": a letter at columns " +
                                          std::to_string(first) + ".." + std::to_string(last) + " of " +
                                          std::to_string(w);
                EXPECT_GE(first, cap) << where << ", over the left cap";
                EXPECT_LT(last, w - cap) << where << ", over the right cap";
                EXPECT_NE(std::find(widths.begin(), widths.end(), last - first + 1), widths.end()) << where << ", cut";
            }
    }
}

}  // namespace

}  // namespace compass_letters_test
