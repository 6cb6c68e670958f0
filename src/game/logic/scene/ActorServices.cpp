/*
 * Finds the images for combat texts and NPC marks, answers questions about the hero's team through
 * TeamSystem, and registers and sends the team-talk request. Both image lookups use a constant map
 * built on the first call and give an empty string for a key it lacks.
 */
#include "game/logic/scene/ActorServices.h"

#include <map>

#include "game/logic/DataTables.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/systems/TeamSystem.h"
#include "engine/ui/Control.h"

namespace rpg {

std::string FightFontText(const std::string& key) {
    // "immunize" and "mianyi" are two keys for the same image.
    static const std::map<std::string, std::string, std::less<>> images{
        {"crit", "zi_baoJi"},     {"dodge", "zi_shanBi"},  {"immunize", "zi_mianYi"}, {"mianyi", "zi_mianYi"},
        {"resist", "zi_diKang"},  {"absorb", "zi_xiShou"}, {"break", "zi_poJi"},
    };
    auto it = images.find(key);
    return it == images.end() ? std::string() : it->second;
}

std::string markTransfer(int mark) {
    // Task statuses (1 can take, 2 under way, 3 can hand in) and function marks (10 onward).
    static const std::map<int, std::string> images{
        {1, "TB_renWu_ke"},  {2, "TB_renWu_jin"}, {3, "TB_renWu_wan"},
        {10, "TB_gongNeng_shangDian"}, {11, "TB_gongNeng_chuanSong"}, {12, "TB_gongNeng_duiHuan"},
    };
    auto it = images.find(mark);
    return it == images.end() ? std::string() : it->second;
}

bool HeroIsCaption() { return TeamSystem::getInstance()->isCaptain(); }
bool HeroIsInTeam() { return TeamSystem::getInstance()->isHaveTeam(); }

void registerActorMessages() { registerMessage<C2G_TASK_TEAM_TALK>(opCodes::C2G_TASK_TEAM_TALK); }

// An id such as 4294967297 does not fit the 32-bit field: it is refused, not cut down to 1.
bool sendTaskTeamTalk(int64_t npcId, bool waitAnswer) {
    return Request<C2G_TASK_TEAM_TALK>(opCodes::C2G_TASK_TEAM_TALK).set("npcId", &C2G_TASK_TEAM_TALK::npcId, npcId).send(waitAnswer);
}

}  // namespace rpg
