/*
 * Checks the travel fade in two parts: what each kind of travel takes and sounds like, and how a
 * fade changes the view frame by frame. FramesOf and SoundOf are static lookups by kind, with the
 * sound also chosen by the player's sex and boots. A fade is used in a fixed order: Start with a
 * kind and a view, then each frame StepFog, Cover and CountFrame.
 */
#include "screens/play/travel_fade.h"

#include <gtest/gtest.h>

#include "engine/audio/sound_names.h"
#include "render/view_descriptor.h"

namespace travel_fade_test {

namespace {

// These helpers unpack a 16-bit 5-6-5 colour: five red bits at the top, six green in the middle
// and five blue at the bottom.
int red(uint16_t c) { return (c >> 11) & 0x1F; }
int green(uint16_t c) { return (c >> 5) & 0x3F; }
int blue(uint16_t c) { return c & 0x1F; }

TEST(TravelFadeTest, eachKindTakesItsFramesAndOpensWithItsSound) {
    // Kinds 0 and 8 lie outside the table and give no frames and no sound. Sex changes the sound
    // only for kind 3, and boots only for kinds 6 and 7.
    const struct {
        uint32_t kind;
        bool male, booted;
        uint32_t frames;
        const char* sound;  // null for none
    } rows[] = {
        {1, true, true, 10, nullptr},  // the teleport's sound is the event's own
        {2, true, true, 20, nullptr},
        {3, true, false, 20, kFallMaleSound},
        {3, false, false, 20, kFallFemaleSound},
        {4, false, false, 50, kLadderDownSound},
        {5, true, true, 50, kLadderUpSound},
        {6, true, true, 40, kStairDownSound},
        {6, true, false, 40, kStairDownBareSound},
        {7, false, true, 40, kStairUpSound},
        {7, false, false, 40, kStairUpBareSound},
        {0, true, true, 0, nullptr},
        {8, true, true, 0, nullptr},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(STravelFade::FramesOf(row.kind), row.frames) << row.kind;
        const char* sound = STravelFade::SoundOf(row.kind, {row.male, row.booted});
        // Both sides become strings, with null shown as "none", so the check compares text rather
        // than two pointers.
        EXPECT_EQ(sound ? std::string(sound) : "none", row.sound ? row.sound : "none") << row.kind;
    }
}

// A teleport draws the fog in towards white and to two cells away for nine frames; the tenth is
// white all over. The other kinds show black from the first frame to the last.
TEST(TravelFadeTest, aTeleportFadesTheFogToWhiteAndTheOthersShowBlack) {
    SViewDescriptor view;
    view.m_fogColour = 0x0841;
    view.m_fogDistance = 1008;
    view.m_farDistance = 2352;
    STravelFade fade;
    fade.Start(STravelFade::kTeleport, view);
    uint16_t before = view.m_fogColour;
    // On frames one to nine every channel of the fog colour rises. On frame ten the fog is not
    // stepped, the cover turns white, and CountFrame reports true on that frame alone.
    for (int frame = 1; frame <= 10; ++frame) {
        fade.StepFog(view);
        uint16_t cover = 0;
        if (frame < 10) {
            EXPECT_GT(red(view.m_fogColour), red(before)) << frame;
            EXPECT_GT(green(view.m_fogColour), green(before)) << frame;
            EXPECT_GT(blue(view.m_fogColour), blue(before)) << frame;
            EXPECT_FALSE(fade.Cover(cover)) << frame;
        } else {
            EXPECT_EQ(view.m_fogColour, before) << "no fog step on the last frame";
            ASSERT_TRUE(fade.Cover(cover));
            EXPECT_EQ(cover, STravelFade::kWhite);
        }
        EXPECT_GE(view.m_fogDistance, 0) << frame;
        before = view.m_fogColour;
        EXPECT_EQ(fade.CountFrame(), frame == 10) << frame;
    }
    // A tenth of the way from 2352 to two cells (672) is 168, so nine steps leave the far distance
    // at 840.
    EXPECT_EQ(view.m_farDistance, 2352 - 9 * 168) << "nine steps of a tenth of the way to two cells";
    EXPECT_EQ(view.m_fogDistance, 0);
    // These thresholds are near the top of each range: 28 of 31 for red and blue, and 47 of 63 for
    // green.
    EXPECT_GE(red(view.m_fogColour), 28);
    EXPECT_GE(green(view.m_fogColour), 47);
    EXPECT_GE(blue(view.m_fogColour), 28);

    // Kind 6, the stairs down, lasts 40 frames. It covers the view in black on every frame and
    // never touches the fog.
    fade.Start(6, view);
    const SViewDescriptor still = view;
    for (int frame = 1; frame <= 40; ++frame) {
        fade.StepFog(view);
        // Cover starts from a value it would never leave behind, so the check proves that Cover
        // wrote black.
        uint16_t cover = 0xAAAA;
        ASSERT_TRUE(fade.Cover(cover)) << frame;
        EXPECT_EQ(cover, STravelFade::kBlack);
        EXPECT_EQ(fade.CountFrame(), frame == 40) << frame;
    }
    EXPECT_EQ(view.m_fogColour, still.m_fogColour);
    EXPECT_EQ(view.m_farDistance, still.m_farDistance);
    // Once the last frame has been counted, the fade is over: it shows no cover and counts no more
    // frames.
    uint16_t cover = 0;
    EXPECT_FALSE(fade.Cover(cover)) << "over";
    EXPECT_FALSE(fade.CountFrame());
}

}  // namespace

}  // namespace travel_fade_test
