#pragma once
#include <functional>
#include <string>

namespace rpg {

// The few calls the game-logic layer makes into the window manager. The window layer lies above this
// one, so it fills the table in when its module loads; until then each call logs an error line and
// does nothing, so a missing window layer shows in the log instead of crashing.
struct WindowHooks {
    // `start` of `WngMrg`: makes the manager and its init windows. The layer calls it once at its
    // start, before any state event.
    std::function<void()> startWindowManager;
    // Shows a registered window by class name, making and loading it first when needed; returns
    // after the window is shown. False when the name is not registered or the show was refused.
    std::function<bool(const std::string& name)> openLoadedWindow;
};

// The window manager's module, relative to the game's work path ("script/"). The layer's start
// imports it, when the module table has it, before calling `startWindowManager`; the module is
// where the window layer fills this table in.
inline constexpr const char* kWindowManagerModule = "game/logic/ui/WngMrg";

// The one table, filled with the logging defaults until the window layer sets its members.
WindowHooks& windowHooks();
// Puts the logging defaults back (a test's teardown, a launcher restart).
void resetWindowHooks();

}  // namespace rpg
