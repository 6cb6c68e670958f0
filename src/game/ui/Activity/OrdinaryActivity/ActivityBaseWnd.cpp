/*
 * Loads an activity page on its first show and afterwards only runs its show and hide hooks, with
 * the load flag deciding between them.
 */
#include "game/ui/Activity/OrdinaryActivity/ActivityBaseWnd.h"

#include "engine/ui/Control.h"
#include "game/ui/Common/BaseWnd.h"
#include "launch/framework/Log.h"

namespace rpg {

ActivityBaseWnd::ActivityBaseWnd(BaseWnd* host, ui::Control* rootFrame, ui::Control* rootWindow)
    : host_(host), rootFrame_(rootFrame), rootWindow_(rootWindow) {}

ActivityBaseWnd::~ActivityBaseWnd() = default;

void ActivityBaseWnd::showWindow() {
    if (!load) loadWindow();
    onShow();
}

void ActivityBaseWnd::hideWindow() {
    if (!load) return;
    onHide();
}

void ActivityBaseWnd::loadWindow() {
    onLoad();
    // Set only after onLoad returns, so a hide during loading does nothing; loadWindow itself does
    // not test the flag.
    load = true;
}

void ActivityBaseWnd::missingElem(std::string_view name, const char* wanted) const {
    if (wanted) Log::Error("%s control %s is no %s", pageName(), std::string(name), wanted);
    else Log::Error("%s has no control %s", pageName(), std::string(name));
}

}  // namespace rpg
