#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/logic/GameNet.h"
#include "game/logic/messages/BattleWire.h"

namespace rpg {

// Requests and answers of the battle (their bodies: BattleWire.h).
//
// C2G_FIGHT_CMD orders a fighter's ultimate (no answer is awaited); C2G_FIGHT_ENTER_CAMPAIGN fights
// a story stage (the battle that follows is the answer); C2G_FIGHT_ROUND asks for the next round of
// the battle shown; C2G_FIGHT_VIDEO replays a stored fight. The server starts a battle with
// G2C_FIGHT_START, tells its course with the fighter messages, closes each round with
// G2C_FIGHT_ROUND and ends it with G2C_FIGHT_RESULT; G2C_FIGHT_REFUSED turns a request down.

#define RPG_FIGHT_MESSAGE(name, body)                \
    class name : public Message<name>, public body { \
        RPG_CLASS(name)                              \
    };

RPG_FIGHT_MESSAGE(C2G_FIGHT_CMD, FightCmdBody)
RPG_FIGHT_MESSAGE(C2G_FIGHT_ENTER_CAMPAIGN, FightEnterCampaignBody)
RPG_FIGHT_MESSAGE(C2G_FIGHT_ROUND, FightRoundAskBody)
RPG_FIGHT_MESSAGE(C2G_FIGHT_VIDEO, FightVideoAskBody)
RPG_FIGHT_MESSAGE(G2C_FIGHT_FIGHTER_ADD, FighterAddBody)
RPG_FIGHT_MESSAGE(G2C_FIGHT_FIGHTER_UPDATE, FighterUpdateBody)
RPG_FIGHT_MESSAGE(G2C_FIGHT_FIGHTER_DEAD, FighterDeadBody)
RPG_FIGHT_MESSAGE(G2C_FIGHT_BUFF_UPDATE, FightBuffUpdateBody)
RPG_FIGHT_MESSAGE(G2C_FIGHT_START, FightStartBody)
RPG_FIGHT_MESSAGE(G2C_FIGHT_ROUND, FightRoundBody)
RPG_FIGHT_MESSAGE(G2C_FIGHT_SKILL, FightSkillBody)
RPG_FIGHT_MESSAGE(G2C_FIGHT_RESULT, FightResultBody)
RPG_FIGHT_MESSAGE(G2C_FIGHT_REFUSED, FightRefusedBody)
RPG_FIGHT_MESSAGE(G2C_CAMPAIGN_STARS, CampaignStarsBody)

#undef RPG_FIGHT_MESSAGE

void registerFightMessages();

// The battle's own requests: the next round of the battle shown, and a stored fight's replay.
void sendFightRound(uint32_t fightId, int32_t round);
void sendFightVideo(uint32_t videoId, uint32_t roleId);

}  // namespace rpg
