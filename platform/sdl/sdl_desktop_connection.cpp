// The desktop's connection, in a file of its own because the X11 headers SDL's window-manager
// header brings in define names (Window, None, Bool) that clash with the device's.
#include <SDL.h>
#include <SDL_syswm.h>

#include "platform/sdl/sdl_window.h"

namespace platform::sdl {

int DesktopConnection(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window != nullptr && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11)
        return ConnectionNumber(info.info.x11.display);
#endif
    (void)window;
    return -1;
}

}  // namespace platform::sdl
