#pragma once
#include <map>
#include <vector>

#include "game/ui/Activity/Welfare/WelfarePage.h"
#include "game/ui/Common/MsgSystem.h"

namespace rpg {

// The level fund page: the fund tiers of LevelFundConfig, cheapest first, each a one-time purchase
// in diamonds during the role's first seven days, paid back in diamonds level by level; the bought
// tier's earned levels are claimed all at once. Always built by the hub (the server cannot close it).
class InvestmentWindow : public BaseWnd, public WelfarePage, public DialogCallBackTarget {
    RPG_WINDOW(InvestmentWindow)
public:
    static constexpr int64_t kPeriod = 604800;
    static constexpr int kCells = 6;
    static constexpr float kRowH = 136, kRowGap = 2;

    void attach(WelfareGetFrame* hub, ui::Control* frame, ui::Control* root) override;
    ui::Control* pagePanel() const override { return invite_wnd; }
    void onShow() override;
    void onHide() override;

    void stratTimer();
    void onRefresh(const Value& args = Value());
    void onInvest(const Value& args);
    void DialogCallBack(bool result, const Value& userData) override;

    ui::Control* frame = nullptr;
    ui::Control* invite_wnd = nullptr;
    bool timeIsOut = false;
    int64_t endTime = 0;
    int timer = 0;
    int itemsNum = 0;
    std::map<int, int64_t> indexToId;
    std::map<int64_t, int> idToIndex;
    std::map<int64_t, std::map<int64_t, int>> levelToIndex;

private:
    void initInvestment();
    void onOneSecondTimeOut(double ms);
    bool registered_ = false;
};

}  // namespace rpg
