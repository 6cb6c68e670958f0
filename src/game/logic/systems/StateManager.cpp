#include "game/logic/systems/StateManager.h"

#include "game/logic/EventDefine.h"
#include "launch/framework/Event.h"

namespace rpg {

void StateManager::changeState(int type) {
    if (type == current_) return;
    if (current_ != state_type::NONE) FireEvent(EventDefine::STATE_DEACTIVE, Value::record({{"state", current_}}));
    current_ = type;
    FireEvent(EventDefine::STATE_ACTIVE, Value::record({{"state", current_}}));
}

}  // namespace rpg
