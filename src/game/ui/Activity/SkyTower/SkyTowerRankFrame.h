#pragma once
#include <map>
#include <string>

#include "core/Value.h"
#include "game/logic/kit/Actions.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/SkyTowerRanges.h"

namespace rpg {

namespace ui {
class PageWidget;
class ScrollArea;
}  // namespace ui

// The sky tower's ranking: one page per force class, swiped or turned with two buttons, each page
// listing the class's players (at most rankMaxNum) with place, head, name, force, floor and time;
// a touch on a row opens the player's card. It is made when the window manager starts; making it
// fills SkyTowerForceRangeConfig from its data file (which can be read once only).
class SkyTowerRankFrame : public BaseWnd {
    RPG_WINDOW(SkyTowerRankFrame)
public:
    static constexpr const char* kBandFile = "data\\config\\Activity\\ForceRange.csv";
    static constexpr int rankMaxNum = 50;
    static constexpr float kListW = 600, kListH = 600, kRowH = 120, kDotPitch = 30;

    void init(Args& args);
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void onTopRankEvent(const Value& args);
    void onPageChange(const Value& args = Value());
    void onClickUp(const Value& args = Value());
    void onClickDown(const Value& args = Value());
    void onClickRow(const Value& args);
    void onClickReturn(const Value& args);

    // The last answer (classes of entries) and its class count (3 before the first answer).
    Value topRankList = Value::table();
    int rankTotalClass = 3;
    int curClassIndex = 1;

    int classCount() const { return classCount_; }
    ui::PageWidget* pageView() const;
    ui::ScrollArea* rankList(int cls) const;
    // A row's part ("window", "name", "force", "layer", "time", "rank", "rank_num", "head") of a class
    // and position, or null while the row is not made.
    ui::Control* rowPart(int cls, int n, const std::string& part) const;
    ui::Control* dot(int cls) const;

private:
    void paint();
    ui::Control* makeRow(int cls, int n);

    int classCount_ = 0;
    std::map<int, int> rowsMade_;
    std::map<int, std::map<const ui::Control*, std::string>> rowNames_;
    FrameSlides slides_;
};

}  // namespace rpg
