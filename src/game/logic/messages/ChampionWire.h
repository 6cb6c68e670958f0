#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "launch/framework/net/MessageFields.h"

namespace rpg {

// The arena's bodies as plain records: the client's message classes (ChampionMessages.h) take their
// fields from them, and the local game server writes and reads the same records.

// One arena player: an offered opponent or a top-ranked player. `id` 0 has no player card; `body`
// is the look (a pet entry); `queue` the six pet entries of the defence, 0 an empty slot.
struct ChampionPlayerField {
    template <class V>
    void fields(V& v) {
        v("id", id);
        v("name", name);
        v("level", level);
        v("body", body);
        v("force", force);
        v("rank", rank);
        v("wins", wins);
        v("queue", queue);
    }
    int32_t id = 0;
    std::string name;
    int32_t level = 0;
    int32_t body = 0;
    int32_t force = 0;
    int32_t rank = 0;
    int32_t wins = 0;
    std::vector<int32_t> queue;
};

// G2C_FIGHT_CHAMPION_INFO: the hero's rank, challenges left of the day's total, the cooldown seconds
// left (0 none) and the offered opponents.
struct ChampionInfoBody {
    template <class V>
    void fields(V& v) {
        v("rank", rank);
        v("times", times);
        v("maxTimes", maxTimes);
        v("time", time);
        v("enemyList", enemyList);
    }
    int32_t rank = 0;
    int32_t times = 0;
    int32_t maxTimes = 0;
    int32_t time = 0;
    std::vector<ChampionPlayerField> enemyList;
};

// G2C_FIGHT_CHAMPION_COUNT: the counts and the cooldown alone (after a clear or a purchase).
struct ChampionCountBody {
    template <class V>
    void fields(V& v) {
        v("times", times);
        v("maxTimes", maxTimes);
        v("time", time);
    }
    int32_t times = 0;
    int32_t maxTimes = 0;
    int32_t time = 0;
};

// G2C_FIGHT_CHAMPION_TOP_RANK: the best players of the arena.
struct ChampionTopRankBody {
    template <class V>
    void fields(V& v) {
        v("enemyList", enemyList);
    }
    std::vector<ChampionPlayerField> enemyList;
};

// One side of a recorded arena fight.
struct ChampionSideField {
    template <class V>
    void fields(V& v) {
        v("id", id);
        v("name", name);
        v("level", level);
        v("body", body);
        v("force", force);
    }
    int32_t id = 0;
    std::string name;
    int32_t level = 0;
    int32_t body = 0;
    int32_t force = 0;
};

// One recorded arena fight: `id` grows with newer fights; `ownerID` the role the replay is stored
// under; `result` 1 when the hero won.
struct ChampionRecordField {
    template <class V>
    void fields(V& v) {
        v("id", id);
        v("ownerID", ownerID);
        v("result", result);
        v("selfInfo", selfInfo);
        v("playerInfo", playerInfo);
    }
    int32_t id = 0;
    int32_t ownerID = 0;
    int32_t result = 0;
    ChampionSideField selfInfo;
    ChampionSideField playerInfo;
};

// G2C_FIGHT_CHAMPION_RECORD: the hero's latest arena fights.
struct ChampionRecordBody {
    template <class V>
    void fields(V& v) {
        v("recordList", recordList);
    }
    std::vector<ChampionRecordField> recordList;
};

// C2G_FIGHT_CHAMPION_BATTLE: challenges the opponent at that rank, by name.
struct ChampionBattleBody {
    template <class V>
    void fields(V& v) {
        v("rank", rank);
        v("name", name);
    }
    int32_t rank = 0;
    std::string name;
};

// C2G_FIGHT_CHAMPION_INCREASE: buys that many challenges.
struct ChampionIncreaseBody {
    template <class V>
    void fields(V& v) {
        v("buyTime", buyTime);
    }
    int32_t buyTime = 1;
};

// C2G_FIGHT_GET_BATTLE_QUEUE: asks for the stored formation of a BattleQueueType.
struct BattleQueueAskBody {
    template <class V>
    void fields(V& v) {
        v("queueType", queueType);
    }
    int32_t queueType = 0;
};

// C2G_RELIC_MINE_LEAVE: withdraws from the held mine `relicID` of the area `relicAreaID`.
struct RelicMineLeaveBody {
    template <class V>
    void fields(V& v) {
        v("relicAreaID", relicAreaID);
        v("relicID", relicID);
    }
    int32_t relicAreaID = 0;
    int32_t relicID = 0;
};

}  // namespace rpg
