#pragma once
#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// The floor screen inside the sky tower: the floor number over the floor map, and the way back out
// to the tower behind a black fade. Touches pass where it has no control.
class SkyTowerMapFrame : public BaseWnd {
    RPG_WINDOW(SkyTowerMapFrame)
public:
    void onLoad() override;
    void onUnLoad() override {}
    void onShow() override;
    void onHide() override;

    void onClickClose(const Value& args);
    // Behind the black layer: leaves the floor, zooms the tower out and fades back to clear.
    void onBlack();
    void onEnterFloor(const Value& args);

private:
    void drawFloor();
};

// The jump bar of a tower fight: the floors the jump gives and the part of the jump time left,
// redrawn every kTickMs from the fight's real time; hidden once the time is over.
class SkyTowerTimerFrame : public BaseWnd {
    RPG_WINDOW(SkyTowerTimerFrame)
public:
    static constexpr float kW = 435, kH = 130, kTop = 60;
    static constexpr double kTickMs = 30;

    void onLoad() override;
    void onUnLoad() override {}
    void onShow() override;
    void onHide() override;

    int64_t maxTime = 0;
    int64_t saveJumpFloor = 0;
    int timer = 0;
    // The fraction of the bar last drawn, for checks (-1 before the first draw).
    double barFraction = -1;

private:
    bool setConfig();
    void onTick(double elapsed);
    void stopTimer();
};

}  // namespace rpg
