#pragma once
#include <cstdint>
#include <string>

#include "game/ui/Common/BaseWnd.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

// The screen tip: one strip near the top of the screen whose text stays for a given time and then
// fades out over 500 ms, hiding the window. Touches on it stop there.
class ScreenTipsFrame : public BaseWnd {
    RPG_WINDOW(ScreenTipsFrame)
public:
    static constexpr int kFadeMs = 500;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void updateMsg(const std::string& msg);
    // Restarts the countdown: after `time` ms the fade starts.
    void updateTimer(int time);
    // Stops the countdown and a fade under way.
    void resetTimer();

    int TimeId = 0;
    int64_t frameAction = 0;

private:
    void onCountdown(double dt);
    void onFadeEnd(const Value& args);
};

}  // namespace rpg
