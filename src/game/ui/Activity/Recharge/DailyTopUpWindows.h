#pragma once
#include <map>
#include <string>

#include "core/Value.h"
#include "game/logic/Defines.h"
#include "game/ui/Activity/Recharge/AllActivityBaseWnd.h"

namespace rpg {

// What the two daily top-up gift panels share: the list of days, each with its three rewards and the
// highlight of the current day, and a status line of today's gift. Neither claims: the gift comes
// with the day's top-up, which the hub's top-up button leads to.
class DailyTopUpWindow : public AllActivityBaseWnd {
public:
    static constexpr float kRowW = DailyRowW, kRowH = DailyRowH;

    DailyTopUpWindow(AllActivityFrame* hub, ui::Control* frame, ui::Control* rootFrame, const char* key, int type);

    void onOpenTips(const Value& args);
    std::string rowName(int k) const;

    // Today's number from the local midnight that begins a period's first day: the first day is 1.
    static int64_t currentDay(int64_t now, int64_t periodStart);

    int type;
    std::map<std::string, Value> nameToEntry;

protected:
    void makeDailyControls(const std::string& statusText);
    // Row k: the day label, the highlight when k is `today`, the rewards.
    void fillDay(int k, int64_t today, const std::vector<pay_rewards::EntryCount>& rewards);
    void writeStatus(int64_t day, bool received);

    const char* key_;
};

// The gifts of the first seven days of a new role (EveryDayFirstPayConfig), counted from the local
// midnight of the creation day; today's state is the save record dailyRecharge. Repaints at each
// showing and on HERO_INFO_UPDATE.
class CreatRoleRechargeWindow : public DailyTopUpWindow {
public:
    static constexpr int64_t kWeekSeconds = 604800;

    CreatRoleRechargeWindow(AllActivityFrame* hub, ui::Control* frame, ui::Control* rootFrame);
    ~CreatRoleRechargeWindow() override;

    void onLoad() override;
    void onShow() override;
    void onHide() override;
    void refreshFrame(const Value& args = Value());
};

// The days of a time-limited daily top-up (DailyPriceLimitTimeInfo), counted from the local midnight
// of the promotion's start, with today's threshold and state. It asks at each showing and repaints
// on ALL_ACTIVITY_UPDATE_EVENT; until then it keeps what it showed.
class LimitDailyRechargeWindow : public DailyTopUpWindow {
public:
    LimitDailyRechargeWindow(AllActivityFrame* hub, ui::Control* frame, ui::Control* rootFrame);
    ~LimitDailyRechargeWindow() override;

    void onLoad() override;
    void onShow() override;
    void onHide() override;
    void updateDailyPriceRecord(const Value& args = Value());

private:
    void refresh();
};

}  // namespace rpg
