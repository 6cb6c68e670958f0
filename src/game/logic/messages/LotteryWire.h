#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace rpg {

// Bodies of the two lottery wheels' draw requests and their answers, as plain records: the client's
// message classes (LotteryMessages.h) take their fields from them, and the local game server reads
// and writes the same records.

// C2G_ACTIVITY_WELFARE_LOTTERY: one draw (`lotteryType` 1) or ten (2) on the running welfare
// lottery, named by its activity index.
struct WelfareLotteryAskBody {
    template <class V>
    void fields(V& v) {
        v("lotteryType", lotteryType);
        v("activityIndex", activityIndex);
    }
    int32_t lotteryType = 0;
    int32_t activityIndex = 0;
};

// One prize won: `kind` "item" or "pet", the entry, the count, and for an item its equipment
// quality (0: none).
struct LottoPrizeField {
    template <class V>
    void fields(V& v) {
        v("kind", kind);
        v("entry", entry);
        v("count", count);
        v("quality", quality);
    }
    std::string kind;
    int32_t entry = 0;
    int32_t count = 0;
    int32_t quality = 0;
};

// G2C_ACTIVITY_WELFARE_LOTTERY: the prizes of a welfare draw in draw order; `getType` "pet" when the
// one-draw prize is a pet.
struct WelfareLotteryBody {
    template <class V>
    void fields(V& v) {
        v("lotteryType", lotteryType);
        v("getType", getType);
        v("prizes", prizes);
    }
    int32_t lotteryType = 0;
    std::string getType;
    std::vector<LottoPrizeField> prizes;
};

// C2G_LOTTERY_EQUIP: one equipment draw or ten (`ltype`, an opLotteryEquipType).
struct EquipLotteryAskBody {
    template <class V>
    void fields(V& v) {
        v("ltype", ltype);
    }
    int32_t ltype = 0;
};

// G2C_LOTTERY_EQUIP: the equipment won in draw order, with the server's stop indices.
struct EquipLotteryBody {
    template <class V>
    void fields(V& v) {
        v("ltype", ltype);
        v("stopIndex", stopIndex);
        v("prizes", prizes);
    }
    int32_t ltype = 0;
    std::vector<int32_t> stopIndex;
    std::vector<LottoPrizeField> prizes;
};

}  // namespace rpg
