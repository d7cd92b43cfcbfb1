// The window present benchmarks' set-up makes the desktop back end draw what each case claims:
// every row of the window's pixels when every row changed, the one changed row's, and nothing when
// no row changed.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "bench/setups/window_frames.h"
#include "platform/sdl/sdl_window.h"

namespace window_frames_setup_test {

namespace {

using namespace window_frames;

// The window's pixels a present writes: the pixels are painted over with a marker first, and
// those no longer the marker counted, for two markers and so two presents.
size_t CountDrawnPixels(SDL_Surface* surface, AlternateFrames& frames, platform::Window* window) {
    const size_t depth = surface->format->BytesPerPixel;
    std::vector<bool> drawn(size_t(surface->w) * size_t(surface->h));
    for (uint32_t marker : {0x123456u, 0xEDCBA9u}) {
        SDL_FillRect(surface, nullptr,
                     SDL_MapRGB(surface->format, uint8_t(marker >> 16), uint8_t(marker >> 8), uint8_t(marker)));
        const auto* pixels = static_cast<const uint8_t*>(surface->pixels);
        const std::vector<uint8_t> markerBytes(pixels, pixels + depth);
        frames.PresentNext(window);
        for (int y = 0; y < surface->h; ++y)
            for (int x = 0; x < surface->w; ++x) {
                const uint8_t* pixel = pixels + size_t(y) * size_t(surface->pitch) + size_t(x) * depth;
                if (std::memcmp(pixel, markerBytes.data(), depth) != 0)
                    drawn[size_t(y) * size_t(surface->w) + size_t(x)] = true;
            }
    }
    return size_t(std::count(drawn.begin(), drawn.end(), true));
}

TEST(WindowFramesBenchSetupTest, aPresentDrawsTheChangedRowsIntoTheWindow) {
    platform::Window* window = FrameWindow();
    ASSERT_NE(window, nullptr);
    SDL_Surface* surface = SDL_GetWindowSurface(platform::sdl::NativeWindow(window));
    ASSERT_NE(surface, nullptr);
    ASSERT_EQ(surface->h % kHeight, 0);
    const size_t pixelsPerRow = size_t(surface->w) * size_t(surface->h / kHeight);
    for (int changedRows : {kHeight, 1, 0}) {
        AlternateFrames frames(changedRows);
        frames.PresentNext(window);
        frames.PresentNext(window);  // the window shows the first frame
        EXPECT_EQ(CountDrawnPixels(surface, frames, window), size_t(changedRows) * pixelsPerRow)
            << changedRows << " rows changed";
    }
}

}  // namespace

}  // namespace window_frames_setup_test
