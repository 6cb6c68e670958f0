#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "game/ui/Activity/OrdinaryActivity/ActivityBaseWnd.h"

namespace rpg {

class RotateAction;
class TimerAction;

// The camp war's entry page: the two camps with their counts, the hero's side, the last winner, the
// countdown to the next opening (21:00 to 21:30 on Tuesday, Wednesday and Thursday), the prizes,
// Enter, the camp-goods shop and the rules. It asks for the war info at each show and every 5 s
// while shown; the answer reaches it through the host's update hook.
class CampWarWindow : public ActivityBaseWnd {
public:
    static constexpr const char* kPanel = "campWarPanel";
    static constexpr double kTickMs = 1000;
    static constexpr double kPollMs = 5000;
    static constexpr double kRingTurnMs = 35000;
    static constexpr int kEnterLevel = 40;

    CampWarWindow(BaseWnd* host, ui::Control* rootFrame, ui::Control* rootWindow);
    ~CampWarWindow() override;
    std::string pageName() const override { return "CampWarWindow"; }

    void onLoad() override;
    void onShow() override;
    void onHide() override;
    bool hasUpdateFrame() const override { return true; }
    // The war info's answer: the camps repainted.
    void updateFrame() override;

    // ACTIVITY_STATE_LIST: the server reports the war running.
    void onActivityStateList(const Value& args);
    void onClickEnter(const Value& args);
    void onClickShop(const Value& args);
    void onClickRule(const Value& args);

    bool countdownRuns() const { return timer != 0; }
    // The wait from a local time to the next opening in seconds; 0 while the war runs.
    static int64_t waitToOpening(int weekDay, int hour, int minute, int second);

    // The side as the page shows it: 0 none, CampWarSide::NVWANG or CampWarSide::MONV.
    int64_t choseSide = 0;
    int timer = 0;
    TimerAction* tickAction = nullptr;
    std::map<std::string, RotateAction*> actionList;
    // The side of each camp emblem; the emblems choose nothing (the side sent is the war info's).
    std::map<std::string, int64_t> controlDataTable;

private:
    void refresh();
    void onCountdownTick(double elapsed);
    void stopCountdown();
    void onPoll(Object* action);
    void onRingTurned(Object* action);
    void stopRings();

    bool starting_ = false;
    bool stopWhenStarted_ = false;
};

}  // namespace rpg
