#pragma once
#include "core/Value.h"
#include "game/logic/kit/Actions.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// The banner with the name of the map the hero has just entered: it slides in near the top, stays
// three seconds and slides out. Driven by HERO_ENTER_SERVERMAP alone, which it follows from its
// making, so it is made when the manager starts.
class MapNameTipsFrame : public BaseWnd {
    RPG_WINDOW(MapNameTipsFrame)
public:
    static constexpr double kShowDelayMs = 500;
    static constexpr double kStayMs = 3000;

    void init(Args&);
    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Cancels a pending show (the game-logic layer's call).
    void killShowTimer();

    void onHeroEnterServerMap(const Value& args);
    void onShowTimer(double elapsed);
    void onStayTimer(double elapsed);

private:
    void killStayTimer();

    bool isShow = false;
    int showTimer = 0;
    int stayTimer = 0;

    FrameSlides slides_;
};

}  // namespace rpg
