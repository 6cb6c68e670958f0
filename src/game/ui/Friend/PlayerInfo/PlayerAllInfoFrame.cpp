#include "game/ui/Friend/PlayerInfo/PlayerAllInfoFrame.h"

namespace rpg {

void PlayerAllInfoFrame::setMakeGroupBtn(int status, const EventHandler& callback, Object* obj) {
    recordCall("setMakeGroupBtn", Value::list({status}));
    makeGroupStatus = status;
    makeGroupCallback = callback;
    makeGroupOwner = ObjectRef(obj);
}

void PlayerAllInfoFrame::onHide() {
    StandInWnd::onHide();
    makeGroupStatus = 0;
    makeGroupCallback = EventHandler();
    makeGroupOwner = ObjectRef();
}

void loadPlayerAllInfoFrameModule() { defineStandIn<PlayerAllInfoFrame>("Friend/PlayerInfo/PlayerAllInfoFrame"); }

}  // namespace rpg
