#pragma once
#include <functional>
#include <string>

#include "core/Value.h"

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
    // Hides a window by class name when it is made and shown (`hideWnd`: its related chain with it).
    std::function<void(const std::string& name)> hideWindow;
    // Whether a window of that name is made and shown.
    std::function<bool(const std::string& name)> isWindowShown;
    // Calls an operation the game-logic layer drives on a window (made on first use), by the
    // operation's name as the window's own code names it ("showLoadingWithMsg", "autoLogin", ...);
    // the window answers through `layerCall`. Nil when the window or the operation is unknown (an
    // error line).
    std::function<Value(const std::string& name, const std::string& operation, const Value& args)> callWindow;
    // The tip system's floating tip (`AddTagTips`) and OK-only dialog (`ConfirmDialog_YES`).
    std::function<void(const std::string& text)> addTagTips;
    std::function<void(const std::string& text)> confirmDialogYes;
    // The tip system's question (`ConfirmDialog`), or its OK-only dialog when `okOnly`; `answer` gets
    // the player's choice once the dialog closes.
    std::function<void(const std::string& text, bool okOnly, std::function<void(bool)> answer)> confirmDialog;
};

// Hides the activity list and the activity host: an event whose map the hero enters from one of the
// host's pages (the quiz, the light temple, the legion war) leaves them outside, under its own screen.
void hideActivityEntryPages();

// The window manager's module, relative to the game's work path ("script/"). The layer's start
// imports it, when the module table has it, before calling `startWindowManager`; the module is
// where the window layer fills this table in.
inline constexpr const char* kWindowManagerModule = "game/logic/ui/WngMrg";

// The one table, filled with the logging defaults until the window layer sets its members.
WindowHooks& windowHooks();
// Puts the logging defaults back (a test's teardown, a launcher restart).
void resetWindowHooks();

}  // namespace rpg
