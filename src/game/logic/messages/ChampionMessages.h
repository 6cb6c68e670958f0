#pragma once
#include <cstdint>
#include <string>
#include "game/logic/GameNet.h"
#include "game/logic/messages/ChampionWire.h"
#include "game/logic/messages/GameWire.h"

namespace rpg {

// The arena's requests and answers (the answers' handlers are ChampionAnswers, systems/Champion.h).

#define RPG_CHAMPION_MESSAGE(name, body)             \
    class name : public Message<name>, public body { \
        RPG_CLASS(name)                              \
    };

RPG_CHAMPION_MESSAGE(C2G_FIGHT_CHAMPION_INFO, EmptyBody)
RPG_CHAMPION_MESSAGE(C2G_FIGHT_CHAMPION_BATTLE, ChampionBattleBody)
RPG_CHAMPION_MESSAGE(C2G_FIGHT_CHAMPION_CLEAR, EmptyBody)
RPG_CHAMPION_MESSAGE(C2G_FIGHT_CHAMPION_INCREASE, ChampionIncreaseBody)
RPG_CHAMPION_MESSAGE(C2G_FIGHT_CHAMPION_RECORD, EmptyBody)
RPG_CHAMPION_MESSAGE(C2G_FIGHT_GET_BATTLE_QUEUE, BattleQueueAskBody)
RPG_CHAMPION_MESSAGE(C2G_RELIC_MINE_LEAVE, RelicMineLeaveBody)
RPG_CHAMPION_MESSAGE(G2C_FIGHT_CHAMPION_INFO, ChampionInfoBody)
RPG_CHAMPION_MESSAGE(G2C_FIGHT_CHAMPION_COUNT, ChampionCountBody)
RPG_CHAMPION_MESSAGE(G2C_FIGHT_CHAMPION_TOP_RANK, ChampionTopRankBody)
RPG_CHAMPION_MESSAGE(G2C_FIGHT_CHAMPION_RECORD, ChampionRecordBody)

#undef RPG_CHAMPION_MESSAGE

void registerChampionMessages();

// The requests above that the windows send, filled from the caller's values; each refuses a value
// its field cannot hold with an Error line and sends nothing (false).
bool sendFightGetBattleQueue(int64_t queueType, bool waitAnswer = false);
bool sendRelicMineLeave(int64_t relicAreaID, int64_t relicID, bool waitAnswer = false);
bool sendFightChampionBattle(int64_t rank, const std::string& name, bool waitAnswer = false);
bool sendFightChampionIncrease(int64_t buyTime, bool waitAnswer = false);

}  // namespace rpg
