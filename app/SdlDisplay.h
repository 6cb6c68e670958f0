#pragma once
// The desktop display of rpg-client --window: a window of the desktop's video system (SDL2) behind
// the engine's own display interface (engine/Display.h). Nothing else in the program sees SDL.
#include <memory>
#include <string>

#include "engine/Display.h"

namespace rpg::app {

// Opens the window: titled `title`, the design screen at `scale` (0: the largest scale, at most 1,
// at which the whole screen fits the display's usable height), resizable, centred. Null with
// `error` set when there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set while no video
// driver is named by SDL_VIDEODRIVER) or the window cannot be made.
std::unique_ptr<engine::Display> openSdlDisplay(const std::string& title, int designW, int designH, float scale,
                                                std::string& error);

// Sets the inner size of a window openSdlDisplay made, as the user's drag of its border would.
void resizeSdlWindow(engine::Display& display, int width, int height);

}  // namespace rpg::app
