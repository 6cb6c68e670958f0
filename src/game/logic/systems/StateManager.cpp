#include "game/logic/systems/StateManager.h"

#include "game/logic/EventDefine.h"
#include "launch/framework/Event.h"

namespace rpg {

namespace {
// The record of both state events: windows read the state under `stateType`, and `state` stays for
// the readers that took it first.
Value stateRecord(int type) { return Value::record({{"stateType", type}, {"state", type}}); }
}  // namespace

void StateManager::changeState(int type) {
    if (type == current_) return;
    if (current_ != state_type::NONE) FireEvent(EventDefine::STATE_DEACTIVE, stateRecord(current_));
    current_ = type;
    FireEvent(EventDefine::STATE_ACTIVE, stateRecord(current_));
}

}  // namespace rpg
