#pragma once
#include <cstdint>

#include "game/ui/Activity/BrokenHistory/FieldCountdown.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// The field area's auto-fight switch. Auto fight lasts 600 seconds plus the VIP level's "robberHook"
// bonus, counted down under the button even while the window is hidden; at the run-out it is
// switched off and an idle watch starts: more than 60 seconds outside battle without a press on the
// screen make the hero leave the area. The countdown and the watch end at unload.
class AutoFireButtonFrame : public BaseWnd {
    RPG_WINDOW(AutoFireButtonFrame)
public:
    static constexpr float kWidth = 200, kHeight = 140, kY = 200;
    static constexpr int64_t kAutoSeconds = 600;
    static constexpr double kIdleLimitMs = 60000;
    static constexpr int kTipBelowVip = 3;

    void destory() { stopAll(); }
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;
    Value layerCall(const std::string& operation, const Value& args) override;

    // Re-reads the team and the auto-fight state and repaints the switch.
    void onRefresh(const Value& args = Value());
    void onClickSwitch(const Value& args = Value());

    // The bonus seconds of a VIP level's "robberHook" privilege (0 without one).
    static int64_t robberHookBonus(const Value& vipLevel);
    bool countdownRunning() const { return countdown_.isRunning(); }
    bool idleWatchRunning() const { return idleTimer_ != 0; }

private:
    void startCountdown();
    void stopCountdown();
    void onTick(double);
    void startIdleWatch();
    void endIdleWatch();
    void onIdleTick(double elapsedMs);
    void onScreenPress(const Value& args);
    void stopAll();

    FieldCountdown countdown_;
    int64_t endTime_ = 0;
    int64_t vipAtStart_ = 0;
    int idleTimer_ = 0;
    double idleSumMs_ = 0;
};

}  // namespace rpg
