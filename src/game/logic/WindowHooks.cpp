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
    return h;
}
}  // namespace

WindowHooks& windowHooks() {
    static WindowHooks hooks = defaults();
    return hooks;
}

void resetWindowHooks() { windowHooks() = defaults(); }

}  // namespace rpg
