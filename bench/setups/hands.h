#pragma once
// The first-person hands as the play screen shows them on the sample world at 800x600, shared by
// their benchmark and the test that checks they are drawn: the view's first-person block as the
// play screen filled it, drawn over the view on its own.
#include <string>

#include "bench/sample_world_start.h"
#include "render/render.h"

namespace hands {

inline bool StartHands(SSampleWorldSession& session, std::string& error) {
    if (!session.Start(ScreenMode::k800x600, "base_surface", error)) return false;
    if (session.Driver().Game().PlayView().m_fps.m_firstPicture == 0) {
        error = "no weapon hand in the view";
        return false;
    }
    return true;
}

inline void DrawHands(PlayDriver& driver) { driver.Game().Services().render->DrawFpsItem(); }

// The pixels the hands show, as the play screen's stylus finds them: the view is never larger than
// the 800x600 screen.
inline int64_t HandPixels(PlayDriver& driver) {
    const SRender& render = *driver.Game().Services().render;
    int64_t pixels = 0;
    for (int32_t y = 0; y < 600; ++y)
        for (int32_t x = 0; x < SRender::kMaxViewWidth; ++x) pixels += render.FpsHandAt(x, y) >= 0 ? 1 : 0;
    return pixels;
}

}  // namespace hands
