#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

class FrameExplodeAction;

// Stand-in of the sacrifice circle, recording the calls it gets until the window itself is built. It
// grows out of the hub's sacrifice button ("SpaceTimeFrame/topWnd/teamSkill") and its close button
// shrinks it back there, leaving by popShowWnd so that the window it was pushed over shows again.
class SacrificeFrame : public StandInWnd {
    RPG_WINDOW(SacrificeFrame)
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
