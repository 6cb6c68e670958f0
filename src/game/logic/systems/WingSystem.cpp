#include "game/logic/systems/WingSystem.h"

#include "game/logic/EventDefine.h"
#include "launch/framework/Event.h"

namespace rpg {

void WingSystem::setActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    FireEvent(EventDefine::WING_UPDATE);
}

}  // namespace rpg
