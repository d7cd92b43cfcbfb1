// The device screen drawn into a window's 32-bit pixels at every screen size and whole factor, as
// every present of a fully changed frame does: by arithmetic in vector registers (what the window
// uses), and through the colour table (what 2- and 3-byte windows use), each against a memcpy of
// the window's own bytes in the same run. Read the ratios draw / memcpy (bench/ratios window).
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/shared/rgb565_widen.h"
#include "platform/shared/window_scaler.h"

namespace {

struct ScreenSize {
    int width, height;
};
constexpr ScreenSize kScreens[] = {{240, 320}, {480, 640}, {800, 600}};

const platform::ChannelShifts kShifts{16, 8, 0, 0};

struct WindowOfFactor {
    int width, height;
    std::vector<uint32_t> pixels;

    WindowOfFactor(ScreenSize screen, int factor)
        : width(screen.width * factor), height(screen.height * factor), pixels(size_t(width) * height) {}
    int64_t Bytes() const { return int64_t(pixels.size()) * 4; }
};

void MemcpyWindowBytes(benchmark::State& state, ScreenSize screen, int factor) {
    WindowOfFactor window(screen, factor);
    std::vector<uint32_t> from(window.pixels.size(), 0x123456);
    for (auto _ : state) {
        std::memcpy(window.pixels.data(), from.data(), size_t(window.Bytes()));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * window.Bytes());
}

void DrawWindow(benchmark::State& state, ScreenSize screen, int factor, bool byTable) {
    WindowOfFactor window(screen, factor);
    std::vector<uint16_t> frame(size_t(screen.width) * screen.height);
    for (size_t i = 0; i < frame.size(); ++i) frame[i] = uint16_t(i * 2654435761u >> 9);
    std::vector<uint32_t> colours(0x10000);
    for (uint32_t c = 0; c < 0x10000; ++c) colours[c] = platform::WidenPixel(uint16_t(c), kShifts);
    platform::WindowScaler scaler;
    scaler.Fit(screen.width, screen.height, window.width, window.height);
    const platform::WindowPixels pixels{reinterpret_cast<uint8_t*>(window.pixels.data()),
                                        window.width * 4,
                                        4,
                                        window.width,
                                        window.height,
                                        byTable ? nullptr : &kShifts};
    for (auto _ : state) {
        scaler.Draw(frame.data(), screen.width * 2, {0, 0, screen.width, screen.height}, colours.data(), pixels);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * window.Bytes());
}

[[maybe_unused]] const bool kRegistered = [] {
    for (const ScreenSize screen : kScreens)
        for (int factor = 1; factor <= 3; ++factor) {
            const std::string suffix = std::string("/")
                                           .append(std::to_string(screen.width))
                                           .append("x")
                                           .append(std::to_string(screen.height))
                                           .append("x")
                                           .append(std::to_string(factor));
            benchmark::RegisterBenchmark(("BM_WindowBytesMemcpy" + suffix).c_str(), MemcpyWindowBytes, screen, factor);
            benchmark::RegisterBenchmark(("BM_WindowScalerDraw" + suffix).c_str(), DrawWindow, screen, factor, false);
            benchmark::RegisterBenchmark(("BM_WindowScalerTable" + suffix).c_str(), DrawWindow, screen, factor, true);
        }
    return true;
}();

}  // namespace
