#pragma once
#include <cstdint>
#include <vector>

#include "game/logic/GameNet.h"
#include "game/logic/messages/BattleWire.h"
#include "game/logic/messages/GameWire.h"

namespace rpg {

// Requests and answers of a battle's countdown bar and wing skills.

// The bodies are BattleWire.h's. C2G_FIGHT_FAST_END surrenders the battle (no answer is awaited: the
// battle logic ends it); C2G_FIGHT_SPIRIT_SKILL casts a wing skill, answered by
// G2C_FIGHT_FUNNAL_POINT (fires COMBAT_FIGHT_FUNNAL_POINT {skillId, cooldownTime, leftPoint});
// G2C_FIGHT_SPIRIT_CD lengthens a side's running cool-downs (fires COMBAT_FIGHT_SPIRIT_CD {side, cdTime}).
#define RPG_WING_FIGHT_MESSAGE(name, body)           \
    class name : public Message<name>, public body { \
        RPG_CLASS(name)                              \
    };

RPG_WING_FIGHT_MESSAGE(C2G_FIGHT_FAST_END, EmptyBody)
RPG_WING_FIGHT_MESSAGE(C2G_FIGHT_SPIRIT_SKILL, FightSpiritSkillBody)
RPG_WING_FIGHT_MESSAGE(G2C_FIGHT_FUNNAL_POINT, FightFunnalPointBody)
RPG_WING_FIGHT_MESSAGE(G2C_FIGHT_SPIRIT_CD, FightSpiritCdBody)

#undef RPG_WING_FIGHT_MESSAGE

void registerWingFightMessages();

void sendFightFastEnd();
void sendFightSpiritSkill(int fightSide, int skillId, const std::vector<int32_t>& targetList);

}  // namespace rpg
