#pragma once
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class FrameExplodeAction;

// The trading post's hub: three entries, each with a hint line below it: selling (GoodSellFrame),
// buying (GoodBuyFrame) and the black market (BlackMarketFrame). An entered window opens above the
// hub as its relate child, so it returns to the hub when it closes and hides with it. The hub grows
// out of the main screen's shop button and shrinks back into it; it sends nothing and holds no data.
class DealFrame : public BaseWnd {
    RPG_WINDOW(DealFrame)
public:
    DealFrame();
    ~DealFrame() override;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void OnClickClose(const Value& args);
    // The three entries, by the tapped button's name.
    void onOpenFrame(const Value& args);

private:
    FrameExplodeAction* explode_ = nullptr;
};

}  // namespace rpg
