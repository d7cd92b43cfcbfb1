// The rotated picture as the game draws it, from the decoded colours the display keeps of the
// picture: the pixels its stored texels give, key-coloured texels and block 0 left out.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "engine/draw/display.h"
#include "engine/packages/resource_cache.h"
#include "fill/fill_fixture.h"
#include "render/render.h"
#include "render/rotated_corners.h"
#include "support/direct_rotated.h"
#include "support/memory_display.h"

namespace rotated_picture_test {

namespace {

using namespace fill_test;

// Wide enough for spans of more than one chunk of the span loop.
constexpr int kWidth = 150, kHeight = 100;

// Angles of every kind: none, the quarter turns, odd ones and a fraction of a degree.
constexpr int32_t kAngles[] = {0, 90 << 16, 180 << 16, 270 << 16, 33 << 16, 137 << 16, (251 << 16) + 0x8000, -50 << 16};

// Each format drawn at its own size, enlarged and shrunk, near the middle and cut by the surface's
// edges, in every orientation. The drawn pixels and those the keying leaves are counted over the
// quad's area as the flat filler covers it, so that neither kind goes untested.
TEST(RotatedPictureTest, theDecodedColoursDrawWhatTheStoredTexelsDraw) {
    std::mt19937 random(5);
    for (int format = 0; format <= 2; ++format) {
        int drawn = 0, left = 0;
        for (int n = 0; n < 4; ++n) {
            const int width = int(2 * (2 + random() % 30)), height = int(2 * (2 + random() % 30));
            const auto picture = RandomKeyedTexture(format, width, height, random);
            const SRotatedCorners own = RotatedCorners(0, 0, width, height, 0);
            for (int32_t angle : kAngles) {
                // Shown between half and twice the picture's size, anywhere on the surface.
                const int shownWidth = int(width / 2 + random() % (2 * width)),
                          shownHeight = int(height / 2 + random() % (2 * height));
                SRotatedCorners corners =
                    RotatedCorners(int(random() % kWidth), int(random() % kHeight), shownWidth, shownHeight, angle);
                corners.uvs = own.uvs;
                for (int orientation = 0; orientation <= 2; ++orientation) {
                    STestSurface decoded(kWidth, kHeight, orientation, kBackground);
                    STestSurface stored(kWidth, kHeight, orientation, kBackground);
                    DrawQuadKeyedAffine(decoded.Target(), corners.quad, picture->Decoded(), corners.uvs);
                    DrawRotatedStored(stored.Target(), corners.quad, *picture, corners.uvs);
                    EXPECT_TRUE(decoded.GuardsIntact());
                    ASSERT_EQ(decoded.Pixels(), stored.Pixels())
                        << "format " << format << ", picture " << n << ", angle " << angle << ", orientation "
                        << orientation;
                    STestSurface covered(kWidth, kHeight, orientation, kBackground);
                    DrawPolyFlat(covered.Target(), {4, corners.quad.data(), corners.uvs.data(), nullptr}, kA);
                    for (int i = 0; i < kWidth * kHeight; ++i) {
                        if (covered.At(i % kWidth, i / kWidth) != kA) continue;
                        (stored.At(i % kWidth, i / kWidth) == kBackground ? left : drawn) += 1;
                    }
                }
            }
        }
        EXPECT_GT(drawn, 1000) << "format " << format;
        EXPECT_GT(left, 100) << "format " << format;
    }
}

// Through the display as the game wires it: the rotated blit draws the pixels the entry keeps of
// its picture, which are those the stored texels give. (The rotated blit takes no palette.)
TEST(RotatedPictureTest, theDisplaysRotatedBlitDrawsWhatTheStoredTexelsDraw) {
    std::mt19937 random(8);
    for (int format = 0; format <= 2; ++format) {
        constexpr int kPictureWidth = 90, kPictureHeight = 60;
        const SPictureContent content = RandomKeyedContent(format, kPictureWidth, kPictureHeight, random);
        const std::vector<uint8_t> record =
            PictureRecord(format, kPictureWidth, kPictureHeight, content.indices, content.colours);
        SPictureEntry entry;
        SReadError error;
        ASSERT_TRUE(entry.Bind(record, 0, error)) << error.Message();
        SRenderTexture texture;
        SetTextureFromPicture(texture, entry.picture);

        SDisplay display;
        std::vector<uint16_t> blitted(kWidth * kHeight, kBackground);
        DrawIntoMemory(display, blitted, kWidth, kHeight);
        auto render = std::make_unique<SRender>();
        render->SetSurface(&display.Target());
        display.SetRotatedDraw([&](const SDecodedPicture& picture, int x, int y, int32_t angle) {
            render->DrawRotated(x, y, picture, angle);
        });
        for (int degrees : {0, 45, 90, 200, 333}) {
            std::fill(blitted.begin(), blitted.end(), kBackground);
            std::vector<uint16_t> stored = blitted;
            SRasterTarget storedTarget;
            storedTarget.Set(stored.data(), kWidth, kHeight, kWidth, 0);
            const int x = kWidth / 2 + int(random() % 9) - 4, y = kHeight / 2 + int(random() % 9) - 4;
            display.BlitRotated(entry, x, y, degrees);
            const SRotatedCorners corners = RotatedCorners(x, y, kPictureWidth, kPictureHeight, degrees << 16);
            DrawRotatedStored(storedTarget, corners.quad, texture, corners.uvs);
            EXPECT_EQ(blitted, stored) << "format " << format << ", " << degrees << " degrees";
            EXPECT_NE(std::count(blitted.begin(), blitted.end(), kBackground), kWidth * kHeight);
        }
    }
}

}  // namespace

}  // namespace rotated_picture_test
