/*
 * Turns callers' plain values into battle queue, relic mine and champion requests. Each function
 * picks the opcode, chains a setter per field and returns what send gives back, with waitAnswer
 * handed on unchanged.
 */
#include "game/logic/messages/ChampionMessages.h"

#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"

namespace rpg {

// The int64_t parameter lets set see the caller's full value; a narrower one would cut it before
// the check.
bool sendFightGetBattleQueue(int64_t queueType, bool waitAnswer) {
    return Request<C2G_FIGHT_GET_BATTLE_QUEUE>(opCodes::C2G_FIGHT_GET_BATTLE_QUEUE)
        .set("queueType", &C2G_FIGHT_GET_BATTLE_QUEUE::queueType, queueType)
        .send(waitAnswer);
}

// Both ids share one type, so swapped arguments still compile: the area comes first.
bool sendRelicMineLeave(int64_t relicAreaID, int64_t relicID, bool waitAnswer) {
    return Request<C2G_RELIC_MINE_LEAVE>(opCodes::C2G_RELIC_MINE_LEAVE)
        .set("relicAreaID", &C2G_RELIC_MINE_LEAVE::relicAreaID, relicAreaID)
        .set("relicID", &C2G_RELIC_MINE_LEAVE::relicID, relicID)
        .send(waitAnswer);
}

bool sendFightChampionBattle(int64_t rank, const std::string& name, bool waitAnswer) {
    return Request<C2G_FIGHT_CHAMPION_BATTLE>(opCodes::C2G_FIGHT_CHAMPION_BATTLE)
        .set("rank", &C2G_FIGHT_CHAMPION_BATTLE::rank, rank)
        .set("name", &C2G_FIGHT_CHAMPION_BATTLE::name, name)
        .send(waitAnswer);
}

bool sendFightChampionIncrease(int64_t buyTime, bool waitAnswer) {
    return Request<C2G_FIGHT_CHAMPION_INCREASE>(opCodes::C2G_FIGHT_CHAMPION_INCREASE)
        .set("buyTime", &C2G_FIGHT_CHAMPION_INCREASE::buyTime, buyTime)
        .send(waitAnswer);
}

}  // namespace rpg
