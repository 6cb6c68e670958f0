#pragma once
#include <cstdint>
#include <string>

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

}  // namespace rpg
