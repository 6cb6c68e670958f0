#pragma once
#include <map>
#include <string>

#include "core/Value.h"
#include "game/logic/Defines.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"

namespace rpg {

class UIScrollList;

// The daily top-up rewards, day by day, and whether today's has been received: for the role's first
// week (DAILY_PAY_CREATE_ROLE, from EveryDayFirstPayConfig and the save record dailyRecharge) or for
// a limited-time activity (DAILY_PAY_LIMIT_TIME, from DailyPriceLimitTimeInfo, asked for at each
// show). The day number counts from the local midnight of the period's first day. No claim button:
// the rewards come with the top-up.
class PayAWeekFrame : public BaseWnd {
    RPG_WINDOW(PayAWeekFrame)
public:
    static constexpr float kWidth = 640, kHeight = 960;
    static constexpr float kRowW = 573, kRowH = 112, kSlotStep = 108;
    static constexpr int kSlots = 3;
    static constexpr int64_t kWeekSeconds = 604800, kDaySeconds = 86400;

    void init(Args&);
    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;
    Value layerCall(const std::string& operation, const Value& args) override;

    void showWithCreateRole();
    void showWithLimitTime();
    // Refreshes while shown in the limited-time mode; nothing otherwise.
    void updateDailyPriceRecord();

    void onHeroUpdate(const Value& args);
    void onClickSlot(const Value& args);
    void onClickGo(const Value& args);
    void onClickReturn(const Value& args);

    static std::string rowName(int k);

    int type = DAILY_PAY_CREATE_ROLE;
    // The icons drawn with a reward, to their entries.
    std::map<std::string, int64_t> iconEntries;
    int rows = 0;

private:
    void refresh();
    void writeStateLine(int64_t day, bool received);
    void fillRow(int k, const std::vector<std::pair<int64_t, Value>>& rewards);

    UIScrollList* list_ = nullptr;
    PetPopupSlides slides_;
};

}  // namespace rpg
