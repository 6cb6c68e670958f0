#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/Value.h"
#include "game/logic/GameSystem.h"
#include "game/logic/GameNet.h"

namespace rpg {

// The look of an honour title (RoleHonorConfig `hType`): a coloured text, or an image.
namespace opHonorTitleType {
inline constexpr int Normal = 1;
inline constexpr int Senior = 2;
inline constexpr int Super = 3;
}  // namespace opHonorTitleType

// How a combat result is shown: plainly, as a critical hit, or not at all.
namespace powerXPFlag {
inline constexpr int NORMAL = 0;
inline constexpr int CRITICAL = 1;
inline constexpr int NOT_SHOW = 2;
}  // namespace powerXPFlag

// The two sides of a battle; the player's is the left one.
namespace fightSide {
inline constexpr int FIGHT_LEFT = 1;
inline constexpr int FIGHT_RIGHT = 2;
}  // namespace fightSide

// The kinds of an NPC's offers: a task to talk about, or one of its functions.
namespace OpType {
inline constexpr int task = 1;
inline constexpr int func = 2;
}  // namespace OpType

// The dialogue node that opens an NPC's function.
inline constexpr int DIALOG_FUNCTION_NODEID = 1;

// The word image of a combat text key ("dodge" -> "zi_shanBi"); "" for a key without one.
std::string FightFontText(const std::string& key);

// Seconds as hours, minutes and seconds: simple_transform_time (TimeUtil.h).

// The image of an NPC offer's mark (a task status or a function mark); "" for one without an image.
std::string markTransfer(int mark);

// The icon image of an item by its entry: GetItemImageNameByEntryId (systems/Item.h).

// Whether the hero leads a team.
bool HeroIsCaption();
// Whether the hero is in a team.
bool HeroIsInTeam();

// Asks the server to let the whole team talk with an NPC (the leader's tap on a team-talk NPC).
class C2G_TASK_TEAM_TALK : public Message<C2G_TASK_TEAM_TALK> {
    RPG_CLASS(C2G_TASK_TEAM_TALK)
public:
    template <class V>
    void fields(V& v) {
        v("npcId", npcId);
    }
    int32_t npcId = 0;
};
void registerActorMessages();
// The captain's talk with the npc `npcId` for the team (C2G_TASK_TEAM_TALK); refuses an id its
// field cannot hold with an Error line (false).
bool sendTaskTeamTalk(int64_t npcId, bool waitAnswer = false);

}  // namespace rpg
