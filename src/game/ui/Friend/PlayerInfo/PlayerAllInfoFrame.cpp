#include "game/ui/Friend/PlayerInfo/PlayerAllInfoFrame.h"

namespace rpg {

WindowDesc PlayerAllInfoFrame::describe() {
    return {.path = "Friend/PlayerInfo/PlayerAllInfoFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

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

}  // namespace rpg
