#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "game/ui/Activity/OrdinaryActivity/ActivityBaseWnd.h"
#include "launch/framework/Timer.h"

namespace rpg {

// The monster siege's entry page: the introduction, the coming or attacking boss with its portrait
// and countdowns (to the first boss before the opening, to the next wave), the time left of the
// event's 1800 s, the prizes, Enter, the hero ranking and the rules. The siege info's answer reaches
// it through the host's update hook; nothing else fills the boss panel and the event countdown.
class MonAggressWindow : public ActivityBaseWnd {
public:
    static constexpr const char* kPanel = "monAggressPanel";
    static constexpr double kTickMs = 1000;
    static constexpr int64_t kSoonSeconds = 300;    // an opening this close counts down to the first boss
    static constexpr int64_t kEventSeconds = 1800;  // how long the siege runs
    static constexpr int kLastWave = 5;

    MonAggressWindow(BaseWnd* host, ui::Control* rootFrame, ui::Control* rootWindow);
    ~MonAggressWindow() override;
    std::string pageName() const override { return "MonAggressWindow"; }

    void onLoad() override;
    void onShow() override;
    void onHide() override;
    bool hasUpdateFrame() const override { return true; }
    // The siege info's answer: the event countdown, the boss panel and its portrait.
    void updateFrame() override;

    // The opening check of each show.
    void refreshFrame();
    void onActivityStateList(const Value& args);
    void onClickPortrait(const Value& args);
    void onClickEnter(const Value& args);
    void onClickRank(const Value& args);
    void onClickRule(const Value& args);

    // The running timers by name: "firstBoss", "actTime", "nextBoss".
    std::map<std::string, int> timerList;
    // "Image": the boss id of the portrait, once an update has told it.
    std::map<std::string, int64_t> controlDataTable;

private:
    void onFirstBossTick(double elapsed);
    void onActTimeTick(double elapsed);
    void onNextBossTick(double elapsed);
    // Starts the named one-second timer (first tick at once) unless it runs; a first tick may stop it.
    void startTimer(const std::string& name, const TimerHandler& tick);
    void stopTimer(const std::string& name);
    void stopAllTimers();
    void setBossLine(const std::string& text);
    void showBossPanel(bool show);

    // What each running timer started with.
    int64_t openLeft_ = 0;
    double firstElapsedMs_ = 0;
    int64_t actEnd_ = 0;
    int64_t nextBossAt_ = 0;
    std::string nextNumeral_;
    std::string starting_;
    bool stopAtStart_ = false;
};

}  // namespace rpg
