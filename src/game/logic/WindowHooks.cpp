#include "game/logic/WindowHooks.h"

#include "launch/framework/Log.h"

namespace rpg {

namespace {
WindowHooks defaults() {
    WindowHooks h;
    h.startWindowManager = [] { Log::Error("window manager is not loaded: cannot start it"); };
    h.openLoadedWindow = [](const std::string& name) {
        Log::Error("window manager is not loaded: cannot open %s", name);
        return false;
    };
    h.hideWindow = [](const std::string& name) { Log::Error("window manager is not loaded: cannot hide %s", name); };
    // Answers quietly, without an error line: with no window layer, nothing is shown.
    h.isWindowShown = [](const std::string&) { return false; };
    h.callWindow = [](const std::string& name, const std::string& operation, const Value&) {
        Log::Error("window manager is not loaded: cannot call %s.%s", name, operation);
        return Value();
    };
    h.addTagTips = [](const std::string& text) { Log::Error("tip system is not loaded: tip \"%s\" dropped", text); };
    h.confirmDialogYes = [](const std::string& text) {
        Log::Error("tip system is not loaded: dialog \"%s\" dropped", text);
    };
    // The answer callback is dropped uncalled, so code waiting for the player's choice gets none.
    h.confirmDialog = [](const std::string& text, bool, std::function<void(bool)>) {
        Log::Error("tip system is not loaded: dialog \"%s\" dropped", text);
    };
    return h;
}
}  // namespace

WindowHooks& windowHooks() {
    static WindowHooks hooks = defaults();
    return hooks;
}

// Assigns into the same object, so references from windowHooks() stay valid.
void resetWindowHooks() { windowHooks() = defaults(); }

void hideActivityEntryPages() {
    for (const char* window : {"ActivityFrame", "OrdinaryActivityFrame"}) windowHooks().hideWindow(window);
}

}  // namespace rpg
