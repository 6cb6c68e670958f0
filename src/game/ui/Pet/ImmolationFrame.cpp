#include "game/ui/Pet/ImmolationFrame.h"

namespace rpg {

WindowDesc ImmolationFrame::describe() {
    return {.path = "Pet/ImmolationFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void ImmolationFrame::setSubordinateId(const Value& id, const Value& targetLevel, std::function<void()> callBack) {
    recordCall("setSubordinateId", Value::list({id, targetLevel}));
    subordinateId = id;
    petTargetLevel = targetLevel;
    returnCallBack = std::move(callBack);
}

void ImmolationFrame::showImmolationFrame(const Value& petId) {
    recordCall("showImmolationFrame", Value::list({petId}));
    subordinateId = petId;
    petTargetLevel = Value();
    returnCallBack = nullptr;
    showWnd();
}

void ImmolationFrame::ShowAction() {
    recordCall("ShowAction");
    slideOnClose = true;
}

void ImmolationFrame::onHide() {
    StandInWnd::onHide();
    petTargetLevel = Value();
    returnCallBack = nullptr;
}

}  // namespace rpg
