#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/logic/kit/Actions.h"
#include "game/ui/Activity/Champion/ChampionMilestones.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class UIScrollList;

// The sky tower's milestone prizes on two tabs: the hero's own first passes with their claims
// ("singletower") and the server's first passers ("servertower"). Besides the screen it keeps the
// last answers of both kinds and answers the sky tower object about them, built or not.
class SkyTowerServerPrizeFrame : public BaseWnd {
    RPG_WINDOW(SkyTowerServerPrizeFrame)
public:
    static constexpr float kRowW = 600, kRowH = 150;
    static constexpr int64_t kNoFloor = 100000;

    void init(Args& args);
    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;
    // "getNearRankPrize" (a floor) for the sky tower object.
    Value layerCall(const std::string& operation, const Value& args) override;

    // The lowest server milestone floor above `floor` that nobody passed; kNoFloor for none, and
    // while no server list is kept (which is asked for then).
    int64_t getNearRankPrize(int64_t floor);
    // The first passer of the server milestone at that floor, or nil (the list asked for while none).
    Value getFirstFloorEnterPlayer(int64_t floor);
    // The personal claim states (empty, and asked for, while none is kept).
    Value getSelfPrizeList();
    void updatePrizeStateList(const Value& list) { savePrizeStateList = list.isTable() ? list : Value(); }
    void updateSelfPrizeList(const Value& list) { saveSelfPrizeList = list.isTable() ? list : Value(); }

    void onExciteData(const Value& args);
    void onClickTab(const Value& args);
    void onClickGet(const Value& args);
    void onClickItem(const Value& args);
    void onClickHead(const Value& args);
    void onClickReturn(const Value& args);

    Value saveSelfPrizeList;
    Value savePrizeStateList;

    // The milestone rows of a tab (1 personal, 2 server), in index order.
    const std::vector<milestones::Row>& rowsOf(int tab) const { return tab == 1 ? selfRows_ : serverRows_; }
    // A row control's name: tab 1 "self_list_item<k>", tab 2 "server_list_item<k>", then the part.
    static std::string rowPart(int tab, int k, const std::string& part);

private:
    void buildRows(int tab);
    void showTab(int tab);
    void redrawSelf();
    void redrawServer();

    std::vector<milestones::Row> selfRows_, serverRows_;
    UIScrollList* lists_[2] = {nullptr, nullptr};
    std::map<int, std::string> serverNames_;
    FrameSlides slides_;
};

}  // namespace rpg
