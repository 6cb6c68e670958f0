#pragma once
#include <cstdint>
#include <string>

#include "core/Value.h"
#include "game/logic/GameNet.h"
#include "game/logic/GameSystem.h"
#include "game/logic/messages/GameWire.h"
#include "game/logic/messages/PromotionWire.h"

namespace rpg {

// The daily cumulative top-up and consumption promotions: each a query of the player's record and a
// milestone's claim. The claims share one body, so the panels fill either through this base.
class DailyAccClaimMessage : public MessageBase, public DailyAccClaimBody {};

class C2G_PLAYER_GIVE_EVE_DAY_ACCU_PAY : public Message<C2G_PLAYER_GIVE_EVE_DAY_ACCU_PAY, DailyAccClaimMessage> {
    RPG_CLASS(C2G_PLAYER_GIVE_EVE_DAY_ACCU_PAY)
};
class C2G_PLAYER_GIVE_EVE_DAY_ACCU_CONSUME
    : public Message<C2G_PLAYER_GIVE_EVE_DAY_ACCU_CONSUME, DailyAccClaimMessage> {
    RPG_CLASS(C2G_PLAYER_GIVE_EVE_DAY_ACCU_CONSUME)
};

class C2G_PLAYER_EVE_DAY_ACCU_PAY : public Message<C2G_PLAYER_EVE_DAY_ACCU_PAY>, public EmptyBody {
    RPG_CLASS(C2G_PLAYER_EVE_DAY_ACCU_PAY)
};
class C2G_PLAYER_EVE_DAY_ACCU_CONSUME : public Message<C2G_PLAYER_EVE_DAY_ACCU_CONSUME>, public EmptyBody {
    RPG_CLASS(C2G_PLAYER_EVE_DAY_ACCU_CONSUME)
};

// The layer's side of the daily cumulative promotions. Their answers come as generic server events,
// checked whole (a malformed record is dropped with an error line) and handed to the promotion hub's
// `updateFrame` under the panel's activity key:
// - DAILY_ACC_RECHARGE_INFO {cur, prices, given}: "dailyAccRecharge";
// - DAILY_ACC_CONSUME_INFO {cur, prices, given}: "dailyAccConsume".
// `cur` is the day's total, `prices` and `given` map a milestone's position to the claims granted now
// and the rewards issued.
class PromotionAnswers : public GameSystem {
    RPG_CLASS(PromotionAnswers)
public:
    // The most milestones one record may count.
    static constexpr size_t kMaxMilestones = 200;

    void destory();
    void registerAnswers() override;
    void clearState() override {}

    void onDailyAccRecharge(const Value& args);
    void onDailyAccConsume(const Value& args);

    // Why a player record of a daily cumulative promotion cannot be read ("" when it can).
    static std::string dailyAccRecordFault(const Value& record);
    // Why a daily cumulative promotion record {actkey, etime, data = {{amount, {{entry, count}...}}...}}
    // cannot be read ("" when it can).
    static std::string dailyAccPromotionFault(const Value& record);
};

void registerPromotionMessages();

// The requests above that the windows send, filled from the caller's values; each refuses a value
// its field cannot hold with an Error line and sends nothing (false).
// A milestone's claim of either daily promotion: `claimId` C2G_PLAYER_GIVE_EVE_DAY_ACCU_PAY or
// C2G_PLAYER_GIVE_EVE_DAY_ACCU_CONSUME.
bool sendDailyAccClaim(int claimId, const std::string& actKey, int64_t index, bool waitAnswer = false);

}  // namespace rpg
