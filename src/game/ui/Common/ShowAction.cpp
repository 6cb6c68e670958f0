/*
 * Fetches a window by name and loads it before passing on the opening operation, so the slide does
 * not run on an unloaded window.
 */
#include "game/ui/Common/ShowAction.h"

#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/WngMrg.h"
#include "launch/framework/Log.h"

namespace rpg {

bool showAction(const std::string& name, const Value& index) {
    BaseWnd* w = WngMrg::getInstance()->getWindow(name);
    if (!w) {
        Log::Error("showAction %s", name);
        return false;
    }
    w->loadWnd();
    w->layerCall("SHOW_Action", index);
    return true;
}

}  // namespace rpg
