#pragma once
#include <cstdint>
#include <string>

#include "core/Value.h"
#include "game/logic/GameSystem.h"

namespace rpg {

// The payment service of the top-up windows. A purchase with real money is handed to the store SDK
// (`payFromId`); its outcome reaches the client only as the server's answers (save records, the
// hero's `gold` and VIP figures, PAY_BACK_SERVER), so the client grants nothing itself and never
// sees or keeps a receipt. It also keeps what three generic server events carry, before any window
// hears them: the pay-back offer (PAY_BACK_SERVER), the day's diamond exchanges
// (JINGSHI_CHANGE_LIST_UPDATA, into ItemSystem) and the VIP-level reward rows (UPDATE_WELFARE).
class PaySystem : public GameSystem {
    RPG_CLASS(PaySystem)
public:
    void destory();
    void registerAnswers() override;
    void clearState() override;

    // Starts the store purchase of one recharge id: the store SDK's call "pay" with "rechargeId=<id>".
    void payFromId(int64_t id);
    // The month-card price: the `ChargeCount` of the `RechargeConfig` row of `Type` 2, 0 without one.
    int64_t getYuekaRecharge() const;
    // Nil, or {startTime, endTime, payBackList = {{itemId, rebate}...}} as the last PAY_BACK_SERVER
    // gave it (an empty record clears it).
    Value getPayBackInfo() const { return payBack_; }
    // The diamond-pack rows of `RechargeConfig` (`Type` 1) in key order, a fresh list each call.
    Value getJingshiInfoList() const;
    // The VIP-level reward rows of the last UPDATE_WELFARE (see WelfareActivity::GetRecharge).
    Value rechargeRewards() const { return rewards_; }

    // The events it keeps (public for the event table; windows only read the getters).
    void onPayBack(const Value& args);
    void onGoldList(const Value& args);
    void onWelfare(const Value& args);

private:
    Value payBack_;
    Value rewards_ = Value::table();
};

// The currency word shown after a real-money price.
std::string GetYuanTitle();

// The rows of a data table in ascending key order (whole-number keys), as (key, row) pairs in a list
// of {key, row}; a missing table gives an empty list.
Value SortedTableRows(const std::string& table);

}  // namespace rpg
