#pragma once
#include <cstdint>

#include "core/Value.h"
#include "game/logic/GameNet.h"
#include "game/logic/GameSystem.h"
#include "game/logic/messages/GameWire.h"
#include "game/logic/messages/PayWire.h"

namespace rpg {

// The requests of the top-up activity windows. Their answers come back as generic server events,
// which RechargeActivityAnswers keeps and hands on.
class C2G_HERO_DISCOUNT_QUERY : public Message<C2G_HERO_DISCOUNT_QUERY>, public EmptyBody {
    RPG_CLASS(C2G_HERO_DISCOUNT_QUERY)
};
class C2G_RECHARGE_ACCUMULATIVE : public Message<C2G_RECHARGE_ACCUMULATIVE>, public EmptyBody {
    RPG_CLASS(C2G_RECHARGE_ACCUMULATIVE)
};
class C2G_PLAYER_RECHARGE_EVERY_DAY_PRICE : public Message<C2G_PLAYER_RECHARGE_EVERY_DAY_PRICE>, public EmptyBody {
    RPG_CLASS(C2G_PLAYER_RECHARGE_EVERY_DAY_PRICE)
};
class C2G_RECHARGE_REBATE_QUERY : public Message<C2G_RECHARGE_REBATE_QUERY>, public EmptyBody {
    RPG_CLASS(C2G_RECHARGE_REBATE_QUERY)
};
class C2G_RECHARGE_REBATE_PRIZE : public Message<C2G_RECHARGE_REBATE_PRIZE>, public RebatePrizeBody {
    RPG_CLASS(C2G_RECHARGE_REBATE_PRIZE)
};
class C2G_PLAYER_RECHARGE_ACCUMULATIVE : public Message<C2G_PLAYER_RECHARGE_ACCUMULATIVE>, public EmptyBody {
    RPG_CLASS(C2G_PLAYER_RECHARGE_ACCUMULATIVE)
};
class C2G_CONSUME_ACCUMULATIVE : public Message<C2G_CONSUME_ACCUMULATIVE>, public EmptyBody {
    RPG_CLASS(C2G_CONSUME_ACCUMULATIVE)
};
class C2G_GIVE_RECHARGE_ACCUMULATIVE : public Message<C2G_GIVE_RECHARGE_ACCUMULATIVE>, public GiveAccumulativeBody {
    RPG_CLASS(C2G_GIVE_RECHARGE_ACCUMULATIVE)
};

// The layer's side of the top-up activities. It hears the server's generic events before any window
// (it registers at the layer's start), checks each record whole and drops a malformed one with an
// error line, keeps what the windows read and hands the rest to the windows' hooks:
// - RECHARGE_ACTIVITY_LIST {activities = {keys}, info = {[key] = record}}: the running list and the
//   records of "rechargeGetDouble", "limitRecharge" and "limitRebate" (ActivitySystem), then
//   PUSH_ACTIVITY_REFRESH, on which the push icon and the hub look again;
// - CALL_PET_DISCOUNT {petList = {data, stime, etime}}: the hub's `onRecvCallPetInTime`;
// - DAILY_PRICE_LIMIT_TIME {dailyPriceList, dailyPriceRecord}: kept as `DailyPriceLimitTimeInfo`,
//   then `PayAWeekFrame:updateDailyPriceRecord`;
// - RECHARGE_RETURN_DOUBLE_RECORD {data}: `RechargeReturnDoubleFrame:updateRechargeRecord`;
// - RECHARGE_REBATE_INFO {tiers, eTime, claim}: the "limitRebate" record, then
//   `TimeLimitRecharge:updateFrame(claim)`;
// - RECHARGE_ACCUMULATIVE_INFO {activity, info}: the "limitRecharge" record, then
//   `TimeLimitFeedBackFrame:updateFrame(info)` and `startCountTime`;
// - CONSUME_ACCUMULATIVE_INFO {activity, info}: `TimeLimitFeedBackFrame:updateConsumeFrame`, then
//   `startCountTime`.
class RechargeActivityAnswers : public GameSystem {
    RPG_CLASS(RechargeActivityAnswers)
public:
    // The most keys, tiers, rows or days one record may hold.
    static constexpr size_t kMaxEntries = 200;

    void destory();
    void registerAnswers() override;
    void clearState() override { DailyPriceLimitTimeInfo = Value::table(); }

    void onActivityList(const Value& args);
    void onCallPetDiscount(const Value& args);
    void onDailyPrice(const Value& args);
    void onReturnDoubleRecord(const Value& args);
    void onRebate(const Value& args);
    void onRechargeAccumulative(const Value& args);
    void onConsumeAccumulative(const Value& args);

    // The limited-time daily top-up: `dailyPriceList` {stime, etime, data (rows with `prize` pairs
    // and `paypoint`)} and `dailyPriceRecord` {data: day number to state}; each absent until told.
    Value DailyPriceLimitTimeInfo = Value::table();
};

void registerRechargeActivityMessages();

// The requests above, filled from the caller's values; each refuses a value its field cannot hold
// with an Error line and sends nothing (false).
bool sendRechargeRebatePrize(int64_t itemId, bool waitAnswer = false);
bool sendGiveRechargeAccumulative(const std::string& actKey, int64_t payQudao, int64_t givePoint,
                                  bool waitAnswer = false);

}  // namespace rpg
