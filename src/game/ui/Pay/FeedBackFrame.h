#pragma once
#include <map>
#include <string>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"

namespace rpg {

class UIScrollList;

// The rewards of every VIP level, one row per level, each claimable once the hero's VIP level has
// reached it. Opened by name from the VIP tab's "CHONGZHIHUIKUI" button; it asks the server for the
// rows at each show, starts empty and rebuilds on UPDATE_WELFARE and on hero updates that carry save
// records. Every tap on a claimable button sends a claim; the server refuses a repeat.
class FeedBackFrame : public BaseWnd {
    RPG_WINDOW(FeedBackFrame)
public:
    static constexpr float kWidth = 640, kHeight = 960;
    static constexpr float kRowW = 590, kRowH = 150;

    void init(Args&);
    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void onWelfare(const Value& args);
    void onHeroUpdate(const Value& args);
    void onClickBtn(const Value& args);
    void onOpenTips(const Value& args);
    void onClickReturn(const Value& args);

    static std::string rowName(int row);

    int64_t my_recharge = 0;
    // Control name to what a tap on it means: a claim index, or a reward tuple.
    std::map<std::string, Value> controlDataTable;
    // How many times the rows were built since the window was made.
    int builds = 0;

private:
    void refreshFrame(bool withData);
    void fillRow(int k, const Value& row);

    UIScrollList* list_ = nullptr;
    PetPopupSlides slides_;
};

}  // namespace rpg
