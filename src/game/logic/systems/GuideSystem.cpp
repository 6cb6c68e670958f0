#include "game/logic/systems/GuideSystem.h"

#include "game/logic/EventDefine.h"
#include "launch/framework/Event.h"

namespace rpg {

void GuideSystem::setFuncOpen(int funcId, bool open) {
    if (open) open_.insert(funcId);
    else open_.erase(funcId);
}

void GuideSystem::openFuncs(const std::vector<int32_t>& funcIds) {
    bool opened = false;
    for (int32_t id : funcIds) opened = open_.insert(id).second || opened;
    if (opened) FireEvent(EventDefine::GUIDE_FUNC_LIST_UPDATE);
}

}  // namespace rpg
