#pragma once
#include <SDL.h>

namespace platform {
struct Window;
namespace sdl {
// The desktop window behind a device window (null for none).
SDL_Window* NativeWindow(Window* window);
// The socket the desktop's events arrive on, when the window lives on X11; -1 otherwise.
int DesktopConnection(SDL_Window* window);
}  // namespace sdl
}  // namespace platform
