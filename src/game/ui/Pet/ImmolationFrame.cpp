#include "game/ui/Pet/ImmolationFrame.h"

namespace rpg {

void ImmolationFrame::setSubordinateId(const Value& id, const Value& targetLevel, std::function<void()> callBack) {
    recordCall("setSubordinateId", Value::list({id, targetLevel}));
    subordinateId = id;
    petTargetLevel = targetLevel;
    returnCallBack = std::move(callBack);
}

void ImmolationFrame::onHide() {
    StandInWnd::onHide();
    petTargetLevel = Value();
    returnCallBack = nullptr;
}

void loadImmolationFrameModule() { defineStandIn<ImmolationFrame>("Pet/ImmolationFrame"); }

}  // namespace rpg
