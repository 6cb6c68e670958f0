#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/logic/GameNet.h"
#include "game/logic/GameSystem.h"
#include "game/logic/messages/LotteryWire.h"

namespace rpg {

class Item;

// Diamonds of one equipment draw.
namespace opFateLottery {
inline constexpr int equipLotteryGold = 280;
}  // namespace opFateLottery

// The two kinds of equipment draw, in the request and in its answer.
namespace opLotteryEquipType {
inline constexpr int Once = 1;
inline constexpr int Times = 2;
}  // namespace opLotteryEquipType

class C2G_ACTIVITY_WELFARE_LOTTERY : public Message<C2G_ACTIVITY_WELFARE_LOTTERY>, public WelfareLotteryAskBody {
    RPG_CLASS(C2G_ACTIVITY_WELFARE_LOTTERY)
};
class G2C_ACTIVITY_WELFARE_LOTTERY : public Message<G2C_ACTIVITY_WELFARE_LOTTERY>, public WelfareLotteryBody {
    RPG_CLASS(G2C_ACTIVITY_WELFARE_LOTTERY)
};
class C2G_LOTTERY_EQUIP : public Message<C2G_LOTTERY_EQUIP>, public EquipLotteryAskBody {
    RPG_CLASS(C2G_LOTTERY_EQUIP)
};
class G2C_LOTTERY_EQUIP : public Message<G2C_LOTTERY_EQUIP>, public EquipLotteryBody {
    RPG_CLASS(G2C_LOTTERY_EQUIP)
};

// The record of the running welfare lottery: {title, endTime, oncePrice, tenPrice, index, itemList =
// {{itemType "item" or "pet", entryId, count}...}}, kept under "activityChoujiang" from the running
// list of the top-up activities; an empty table while none runs.
Value WelfareLottery();

// The layer's side of the two lottery wheels. Each draw answer is checked whole (its draw kind, every
// prize's kind and entry, at most kMaxPrizes of them), then fires its event with the prizes as
// objects: a pet as a "PetInfo" record {classname, entry, name}, an item as an Item object (entry,
// count, equip_quality). A malformed answer is dropped with an error line and fires nothing.
// - G2C_ACTIVITY_WELFARE_LOTTERY: ACTIVITY_LOTTO_ONCE {lotteryType, getType, ActivityLottoTable};
// - G2C_LOTTERY_EQUIP: EQUIP_LOTTO_ONCE {ltype, stopIndex, EquipLottoTable}.
// The items of the last answer of each wheel and draw kind are kept alive here, since the events
// hold them by reference: a ten-draw leaves the last one-draw's item to its wheel.
class LotteryAnswers : public GameSystem {
    RPG_CLASS(LotteryAnswers)
public:
    static constexpr size_t kMaxPrizes = 50;

    void registerAnswers() override;
    void clearState() override {
        kept_.clear();
        welfarePrizes = Value::table();
        equipPrizes = Value::table();
    }

    void onWelfareLottery(NetDispatcher* dispatch, MessageBase* message);
    void onEquipLottery(NetDispatcher* dispatch, MessageBase* message);

    // Why the running lottery's record cannot be read ("" when it can).
    static std::string welfareLotteryFault(const Value& record);

    // The prize objects of the last answer of each kind, as its event carried them.
    Value welfarePrizes = Value::table();
    Value equipPrizes = Value::table();

private:
    // By wheel (1 welfare, 2 equipment) and draw kind.
    std::map<std::pair<int, int>, std::vector<std::shared_ptr<Item>>> kept_;
};

void registerLotteryMessages();

// The requests above that the windows send, filled from the caller's values; each refuses a value
// its field cannot hold with an Error line and sends nothing (false).
bool sendActivityWelfareLottery(int64_t lotteryType, int64_t activityIndex, bool waitAnswer = false);
bool sendLotteryEquip(int64_t ltype, bool waitAnswer = false);

}  // namespace rpg
