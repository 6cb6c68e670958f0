#include "game/logic/systems/GuideSystem.h"

namespace rpg {

void GuideSystem::setFuncOpen(int funcId, bool open) {
    if (open) open_.insert(funcId);
    else open_.erase(funcId);
}

}  // namespace rpg
