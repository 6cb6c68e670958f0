#include "game/ui/Pet/EventSelectorFrame.h"

#include "game/logic/EventDefine.h"
#include "launch/framework/Event.h"

namespace rpg {

WindowDesc EventSelectorFrame::describe() {
    return {.path = "Pet/EventSelectorFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void EventSelectorFrame::onShow() {
    StandInWnd::onShow();
    RegisterEvent(EventDefine::PET_INTERACT_COUNT, &EventSelectorFrame::onRecvInteractCount, this);
}

void EventSelectorFrame::onHide() {
    UnRegisterEvent(EventDefine::PET_INTERACT_COUNT, &EventSelectorFrame::onRecvInteractCount, this);
    StandInWnd::onHide();
}

void EventSelectorFrame::setSubordinateId(const Value& uid) {
    recordCall("setSubordinateId", Value::list({uid}));
    subordinateId = uid;
}

void EventSelectorFrame::setBestEvent(const Value& eventId) {
    recordCall("setBestEvent", Value::list({eventId}));
    bestEvent = eventId;
}

void EventSelectorFrame::onRecvInteractCount(const Value& args) { recordCall("onRecvInteractCount", Value::list({args})); }

}  // namespace rpg
