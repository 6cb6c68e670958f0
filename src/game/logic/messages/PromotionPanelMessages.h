#pragma once
#include <cstdint>
#include <string>

#include "core/Value.h"
#include "game/logic/GameNet.h"
#include "game/logic/GameSystem.h"
#include "game/logic/messages/GameWire.h"
#include "game/logic/messages/PromotionPanelWire.h"

namespace rpg {

class C2G_ITEM_TRADE_DISCOUNT_BUY : public Message<C2G_ITEM_TRADE_DISCOUNT_BUY>, public DiscountBuyBody {
    RPG_CLASS(C2G_ITEM_TRADE_DISCOUNT_BUY)
};
class C2G_PLAYER_RECHARGE_DOUBLE_PRICE : public Message<C2G_PLAYER_RECHARGE_DOUBLE_PRICE>, public DoublePriceBody {
    RPG_CLASS(C2G_PLAYER_RECHARGE_DOUBLE_PRICE)
};
class C2G_RECHARGE_SERVERS_PRICE : public Message<C2G_RECHARGE_SERVERS_PRICE>, public EmptyBody {
    RPG_CLASS(C2G_RECHARGE_SERVERS_PRICE)
};
class C2G_FESTIVAL_MIDAUTUMN_EXCHANGE : public Message<C2G_FESTIVAL_MIDAUTUMN_EXCHANGE>, public FestivalExchangeBody {
    RPG_CLASS(C2G_FESTIVAL_MIDAUTUMN_EXCHANGE)
};
class C2G_FESTIVAL_NATIONALDAY_EXCHANGE : public Message<C2G_FESTIVAL_NATIONALDAY_EXCHANGE>,
                                          public FestivalExchangeBody {
    RPG_CLASS(C2G_FESTIVAL_NATIONALDAY_EXCHANGE)
};

// The layer's side of the discount packs, the top-up multiplier, the cross-server top-up ranking and
// the festival popups. Each answer comes as a generic server event and is checked whole: a malformed
// one is dropped with an error line, before anything changes.
// - RECHARGE_DOUBLE_PRICE_INFO {data}: the multiplier's payouts by row (1 paid out), to the hub's
//   `updateFrame` under "rechargeReturnDouble";
// - RECHARGE_RANK_SERVERS_INFO {rank, amount}: the ranking record kept as "rechargeRankInServers"
//   (when given), then the player's amount to the hub's `updateFrame` under
//   "rechargeRankInAllServer" and to `RechargeRankFrame:setMyAmount`;
// - FESTIVAL_MIDAUTUMN_INFO {info, allCount, myCount, maxCount}: `MidAutumnFestivalFrame:setInfo`;
// - FESTIVAL_NATIONALDAY_INFO {startTime, endTime, onLineTime, receiveOnLineAward, killCount,
//   receiveKillCount}: `NationalDayFrame:setInfo`.
// The records "discountInfo" and "rechargeRankInServers" also ride on the running list of the top-up
// activities (RechargeActivityAnswers), checked by the two faults below.
class PromotionPanelAnswers : public GameSystem {
    RPG_CLASS(PromotionPanelAnswers)
public:
    // The most packs, items, ranks, rewards, holders or exchanges one record may hold.
    static constexpr size_t kMaxEntries = 200;

    void destory();
    void registerAnswers() override;
    void clearState() override {}

    void onDoublePrice(const Value& args);
    void onRankInServers(const Value& args);
    void onMidAutumn(const Value& args);
    void onNationalDay(const Value& args);

    // Why a discount packs record {stime, etime, actkey, data = {{name, giftId, price, discounted,
    // {{entry, count}...}}...}} cannot be read ("" when it can).
    static std::string discountInfoFault(const Value& record);
    // Why a ranking record {etime, servers, hasAward, prices = {{{entry, count}...}...}, roles =
    // {{serverId, roleId, name, amount}...}} cannot be read ("" when it can).
    static std::string rankInServersFault(const Value& record);
};

void registerPromotionPanelMessages();

// The requests above, filled from the caller's values; each refuses a value its field cannot hold
// with an Error line and sends nothing (false).
bool sendItemTradeDiscountBuy(const std::string& actKey, int64_t giftId, bool waitAnswer = false);
bool sendPlayerRechargeDoublePrice(const std::string& actKey, bool waitAnswer = false);

// The requests above that the windows send, filled from the caller's values; each refuses a value
// its field cannot hold with an Error line and sends nothing (false).
// A festival's exchange: `requestId` C2G_FESTIVAL_MIDAUTUMN_EXCHANGE or
// C2G_FESTIVAL_NATIONALDAY_EXCHANGE; another id gives an Error line and sends nothing.
bool sendFestivalExchange(int requestId, int64_t index, bool waitAnswer = false);

}  // namespace rpg
