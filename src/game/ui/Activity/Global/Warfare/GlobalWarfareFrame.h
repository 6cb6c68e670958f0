#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

class FrameExplodeAction;

// Stand-in of the cross-server tournament's hub: it grows out of its button on the tournament page
// ("ActivityFrame/warfareWnd/global_mode") and shrinks back into it; its close button is the hub's
// return, which shows the tournament page again.
class GlobalWarfareFrame : public StandInWnd {
    RPG_WINDOW(GlobalWarfareFrame)
public:
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;
    void onClickClose(const Value& args) override;

private:
    FrameExplodeAction* explode_ = nullptr;
};

}  // namespace rpg
