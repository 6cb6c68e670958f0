#pragma once
#include "game/ui/Activity/Welfare/WelfarePage.h"

namespace rpg {

// The welfare hub's first page: the month card at the top (buy it, its days left, today's diamonds),
// and under it two sub-tabs over one grid of 30 cells: the 30-day sign-in (one prize a day) and the
// timed VIP sign-in (a day's prize once that day's top-up reaches its threshold).
class EverydayWindow : public BaseWnd, public WelfarePage {
    RPG_WINDOW(EverydayWindow)
public:
    static constexpr int kCells = 30;
    // The grid's row pitch as its scroll offsets count it, and the hint line's room above row 1.
    static constexpr float kRowStep = 105, kGridTop = 75;

    void attach(WelfareGetFrame* hub, ui::Control* frame, ui::Control* root) override;
    ui::Control* pagePanel() const override { return panel_; }
    void onShow() override;
    void onHide() override;

    // The offset that brings the row of day `day` to the top of the grid.
    static float rowOffset(int64_t day);

    int64_t times = 0;
    int64_t isget = 0;
    int curSignType = 1;
    Value warhorn_list;
    bool changeTips = false;
    Value pricelist = Value::table();

    // The taps: a sub-tab, a prize icon, a lock cover (and its long press), the month card's claim
    // and purchase.
    void onClickTab(const Value& args);
    void onClickIcon(const Value& args);
    void onClickLock(const Value& args);
    void onLongLock(const Value& args);
    void onClickGet(const Value& args);
    void onClickBuy(const Value& args);

private:
    void onWelfare(const Value& args);
    void onVipActivity(const Value& args);
    void onVipPrize(const Value& args);
    void commonRefresh();
    void drawCommonList();
    void drawPrize(int cell, const Value& prize);
    void drawMonthCard();
    void updateVipTab();
    void drawVipList();
    void emptyCell(int cell);
    Value vipDays() const;

    ui::Control* panel_ = nullptr;
    bool registered_ = false;
};

}  // namespace rpg
