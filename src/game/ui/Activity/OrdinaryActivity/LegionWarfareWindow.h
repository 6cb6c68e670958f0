#pragma once
#include <cstdint>

#include "game/ui/Activity/OrdinaryActivity/ActivityBaseWnd.h"

namespace rpg {

class LegionWarfareActivity;

// The legion war's entry page: the war's status (a highlight on the mode it leads to, the
// application hint, a countdown to the next change on a mode), the application, the two modes, the
// rules and the cross-server hub. The war object hears of each show (onStart) and hide (onStop).
class LegionWarfareWindow : public ActivityBaseWnd {
public:
    static constexpr const char* kPanel = "legionWarfarePanel";
    static constexpr double kTickMs = 1000;

    LegionWarfareWindow(BaseWnd* host, ui::Control* rootFrame, ui::Control* rootWindow);
    ~LegionWarfareWindow() override;
    std::string pageName() const override { return "LegionWarfareWindow"; }

    void onLoad() override;
    void onShow() override;
    void onHide() override;

    // LEGION_WARFARE_GET_STATUS and each show: the status, and the countdown started afresh.
    void onRefresh(const Value& args);
    bool countdownRuns() const { return timer_ != 0; }

    void onClickRule(const Value& args);
    void onClickChampion(const Value& args);
    void onClickOut(const Value& args);
    void onClickGlobal(const Value& args);
    void onClickApply(const Value& args);

private:
    // The refresh and the timer's tick; only the refresh starts the timer.
    void paint(bool refresh);
    void onTick(double elapsed);
    void stopTimer();

    LegionWarfareActivity* activity_;
    int timer_ = 0;
};

}  // namespace rpg
