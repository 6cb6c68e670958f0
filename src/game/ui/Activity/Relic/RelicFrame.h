#pragma once
#include <string>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class FrameExplodeAction;
namespace ui {
class PageWidget;
}

// The relic map: the areas of eight mines on a page widget of three reused page windows, paged by
// swipe and arrows with a 450 ms settle after each change, repainted on the relic events and asked
// again every 301 one-second ticks.
class RelicFrame : public BaseWnd {
    RPG_WINDOW(RelicFrame)
public:
    static constexpr int totalRegionCount = 3;
    static constexpr double kSettleMs = 450;
    static constexpr int kRequeryTicks = 300;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void onOpenPage(int page);

    // Handlers.
    void onPageChange(const Value& args);
    void onClickLeft(const Value& args);
    void onClickRight(const Value& args);
    void onClickRule(const Value& args);
    void onClickArea(const Value& args);
    void onClickRank(const Value& args);
    void onClickDefendList(const Value& args);
    void onClickMyRelic(const Value& args);
    void onClickClose(const Value& args);
    void onClickMine(const Value& args);
    void onListRefresh(const Value& args);
    void onOneRefresh(const Value& args);
    void onMyRefresh(const Value& args = Value());
    void onHeroUpdate(const Value& args);
    void onTick(double ms);
    void onSettle(double ms);

    int getCurPageIndex() const { return curPageIndex; }
    int getCurShowPageIndex() const { return curShowPageIndex; }
    // The area page window k (1 to 3) shows, 0 while it shows none.
    int areaOfPageWindow(int k) const { return shownArea_[k - 1]; }
    bool isSettling() const { return updateNextTimer != 0; }
    static std::string cellName(int page, int n, const std::string& part) {
        return "p" + std::to_string(page) + "_" + part + std::to_string(n);
    }

private:
    ui::PageWidget* pageView() const;
    void writeTitle();
    void setArrowsVisible();
    void enableArrows(bool on);
    void applyPlacement();
    void paintPageWindow(int k, int area);
    void paintCell(int k, int n, const Value& record);
    void writeFightCount();
    int pageWindowOf(int area) const;
    void stopTimer(int& id);

    int curPageIndex = 1;
    int curShowPageIndex = 0;
    int realTotalRegionCount = 0;
    Value totalMineCount;
    bool bHandle = false;
    Value myRelicInfo;
    int curTime = 0;
    int timer = 0;
    int updateNextTimer = 0;
    int shownArea_[totalRegionCount] = {0, 0, 0};
    FrameExplodeAction* frameAction_ = nullptr;
};

}  // namespace rpg
