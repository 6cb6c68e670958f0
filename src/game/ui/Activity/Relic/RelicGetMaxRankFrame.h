#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class FrameExplodeAction;
class UIScrollList;
namespace ui {
class Control;
}

// The haul ranking over the relic map: for each product on its own tab the players with the largest
// relic hauls, in the order the server ranks them; a row's button opens that player's mine.
class RelicGetMaxRankFrame : public BaseWnd {
    RPG_WINDOW(RelicGetMaxRankFrame)
public:
    static constexpr int kTabs = 3;
    static constexpr float kW = 640, kH = 800;
    static constexpr float kRowH = 140, kRowPitch = 145;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // The control the popup grows out of (the relic map's haul-ranking button).
    void setShowAction(ui::Control* control);

    void onRankList(const Value& args = Value());
    void onOneRefresh(const Value& args);
    void onClickTab(const Value& args);
    void onClickRefresh(const Value& args = Value());
    void onClickRow(const Value& args);
    void onClickReturn(const Value& args = Value());

    int curShowIndex() const { return curShowIndex_; }
    int totalAreaCount() const { return totalAreaCount_; }
    UIScrollList* list() const { return list_; }
    static std::string tabName(int n) { return "tab" + std::to_string(n); }

private:
    void paint();
    void makeRow(ui::Control* row, int i);
    void fillRow(ui::Control* row, const Value& record);

    int curShowIndex_ = 1;
    std::map<int, int64_t> saveRelicInfo;
    int totalAreaCount_ = 0;
    // The tab's rows as last painted: the long list writes its rows from them as they come near the view.
    Value rows_;
    ObjectRef saveActionWnd;
    FrameExplodeAction* frameAction = nullptr;
    UIScrollList* list_ = nullptr;
};

}  // namespace rpg
