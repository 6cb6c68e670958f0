#include "game/logic/systems/GuideSystem.h"

#include <charconv>
#include <utility>

#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "launch/framework/Event.h"

namespace rpg {

int GuideSystem::FuncIdByName(const std::string& funcIndex) {
    int id = 0;
    const char* end = funcIndex.data() + funcIndex.size();
    if (auto [p, ec] = std::from_chars(funcIndex.data(), end, id); ec == std::errc() && p == end) return id;
    static const std::pair<const char*, int> kBuildings[] = {
        {"hundun", GuideFuncDefine::FIELD_FUNC_HUNDUN},
        {"jingjichang", GuideFuncDefine::FIELD_FUNC_JINGJICHANG},
        {"tiankongzhita", GuideFuncDefine::FIELD_FUNC_TIANKONGZHITA},
        {"yijitansuo", GuideFuncDefine::FIELD_FUNC_RELIC},
    };
    for (const auto& [name, funcId] : kBuildings)
        if (funcIndex == name) return funcId;
    return 0;
}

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
