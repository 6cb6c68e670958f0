#pragma once
#include <initializer_list>
#include <string>

#include "game/ui/Common/WngMrg.h"
#include "launch/framework/Event.h"

namespace rpg {

// What the heads-up windows and the windows over them share: a window fetched loaded, and a list of
// events taken and given back together.

// The window of that name through the manager, loaded; null when it is not of that class.
template <class T>
T* loadedWindow(const std::string& name) {
    T* w = WngMrg::getInstance()->getWindow<T>(name);
    if (w) w->loadWnd();
    return w;
}

// A named event a window takes and gives back together with others, and its handler.
struct HudEvent {
    const char* name;
    EventHandler handler;
};
// Registers (on) or removes (off) each event of the list for the owner.
inline void setHudEvents(std::initializer_list<HudEvent> events, Object* owner, bool on) {
    for (const HudEvent& e : events) {
        if (on) RegisterEvent(e.name, e.handler, owner);
        else UnRegisterEvent(e.name, e.handler, owner);
    }
}

}  // namespace rpg
