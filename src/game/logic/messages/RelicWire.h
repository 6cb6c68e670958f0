#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "launch/framework/net/MessageFields.h"

namespace rpg {

// The relic mines' bodies as plain records: the client's message classes (RelicMessages.h) take
// their fields from them, and the local game server writes and reads the same records. Mine records
// travel in the saved-table text form (TableUtil.h), since they nest (holder, product, helpers).

// C2G_RELIC_MINE_PRODUCE: the product code (1 to 6) of the hero's newly taken mine.
struct RelicProduceBody {
    template <class V>
    void fields(V& v) {
        v("relicAreaID", relicAreaID);
        v("relicID", relicID);
        v("produceType", produceType);
    }
    int32_t relicAreaID = 0;
    int32_t relicID = 0;
    int32_t produceType = 1;
};

// C2G_RELIC_AREA_QUERY: the mines of one area.
struct RelicAreaAskBody {
    template <class V>
    void fields(V& v) {
        v("relicAreaID", relicAreaID);
    }
    int32_t relicAreaID = 0;
};

// C2G_RELIC_MINE_QUERY: one mine.
struct RelicMineAskBody {
    template <class V>
    void fields(V& v) {
        v("relicAreaID", relicAreaID);
        v("relicID", relicID);
    }
    int32_t relicAreaID = 0;
    int32_t relicID = 0;
};

// G2C_RELIC_SUMMARY: the counts, the hero's mine (0 and 0 for none) and the mines the hero may
// fight back for, a list of {areaID, id, endTime, prize, count}.
struct RelicSummaryBody {
    template <class V>
    void fields(V& v) {
        v("areaCount", areaCount);
        v("mineCount", mineCount);
        v("myAreaID", myAreaID);
        v("myRelicID", myRelicID);
        v("fightBack", fightBack);
    }
    int32_t areaCount = 0;
    int32_t mineCount = 0;
    int32_t myAreaID = 0;
    int32_t myRelicID = 0;
    String64k fightBack;
};

// G2C_RELIC_AREA_LIST: an area's mines, a list of mine records.
struct RelicAreaListBody {
    template <class V>
    void fields(V& v) {
        v("relicAreaID", relicAreaID);
        v("mines", mines);
    }
    int32_t relicAreaID = 0;
    String64k mines;
};

// G2C_RELIC_MINE_INFO: one mine record.
struct RelicMineInfoBody {
    template <class V>
    void fields(V& v) {
        v("relicAreaID", relicAreaID);
        v("relicID", relicID);
        v("mine", mine);
    }
    int32_t relicAreaID = 0;
    int32_t relicID = 0;
    String64k mine;
};

// C2G_RELIC_FIGHT: the attack on a mine, with the attackers' order codes in slot order (0 the hero,
// 1 the member with the largest id, 2 any other).
struct RelicFightBody {
    template <class V>
    void fields(V& v) {
        v("relicAreaID", relicAreaID);
        v("relicID", relicID);
        v("fightList", fightList);
    }
    int32_t relicAreaID = 0;
    int32_t relicID = 0;
    std::vector<int32_t> fightList;
};

// C2G_RELIC_RANK_LIST: the haul ranking of one product (1 coins, 2 and 3 the materials).
struct RelicRankAskBody {
    template <class V>
    void fields(V& v) {
        v("rankType", rankType);
    }
    int32_t rankType = 1;
};

// G2C_RELIC_RANK_LIST: a product's ranking, a list of {plrId, body, name, level, factName, proItem,
// proNum} in ranking order.
struct RelicRankListBody {
    template <class V>
    void fields(V& v) {
        v("rankType", rankType);
        v("list", list);
    }
    int32_t rankType = 1;
    String64k list;
};

// C2G_RELIC_PLAYER_MINE: the mine a player holds; G2C_RELIC_MINE_INFO answers.
struct RelicPlayerMineAskBody {
    template <class V>
    void fields(V& v) {
        v("playerId", playerId);
        v("name", name);
    }
    int32_t playerId = 0;
    std::string name;
};

// G2C_RELIC_DEFENSE_LIST: the relic line-ups of the hero's combat team, a list of {playerId, queue
// (six pet entries), force}.
struct RelicDefenseListBody {
    template <class V>
    void fields(V& v) {
        v("list", list);
    }
    String64k list;
};

// C2G_RELIC_CALL_HELP: asks a player for help with one of the hero's lost mines.
struct RelicCallHelpBody {
    template <class V>
    void fields(V& v) {
        v("playerId", playerId);
        v("relicAreaID", relicAreaID);
        v("relicID", relicID);
    }
    int32_t playerId = 0;
    int32_t relicAreaID = 0;
    int32_t relicID = 0;
};

}  // namespace rpg
