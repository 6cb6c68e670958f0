#pragma once
#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"

namespace rpg {

// The level-up popup of the sacrifice circle: the coins held and the step's price, its materials
// with what is held of each, and the success rate (the step's rate, the bonus activity's while it
// runs, and the extra rate the circle's nodes carry); it sends the raise of one node. The circle
// sets the level and the node before it shows it; the item-source guide shows it again after a
// shortfall jump.
class OnSacrificeFrame : public BaseWnd {
    RPG_WINDOW(OnSacrificeFrame)
public:
    static constexpr int kMaterials = 3;
    static constexpr float kWidth = 600, kHeight = 490;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void setPriceData(int level, int index);
    void onRefresh(const Value& args = Value());
    void refreshSuccessRate(const Value& args);

    void onClickSacrifice(const Value& args = Value());
    void onOpenTips(const Value& args);
    void onClickClose(const Value& args = Value());

    int level() const { return level_; }
    int index() const { return index_; }

private:
    Value stepRow() const;
    void showRate(double rate);

    PetPopupSlides slides_;
    int level_ = 0;
    int index_ = 0;
    double rate_ = 0;
    double activityAdd_ = 0;
    double successAddValue_ = 0;
};

}  // namespace rpg
