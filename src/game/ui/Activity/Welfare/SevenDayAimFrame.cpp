#include "game/ui/Activity/Welfare/SevenDayAimFrame.h"

namespace rpg {

void SevenDayAimFrame::setFrameAction(ui::Control* wnd) {
    recordCall("setFrameAction", Value::list({Value(static_cast<Object*>(wnd))}));
    actionWindow = ObjectRef(wnd);
}

void loadSevenDayAimFrameModule() { defineStandIn<SevenDayAimFrame>("Activity/Welfare/SevenDayAimFrame"); }

}  // namespace rpg
