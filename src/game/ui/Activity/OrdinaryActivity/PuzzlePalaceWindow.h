#pragma once
#include <optional>
#include <string>

#include "game/ui/Activity/OrdinaryActivity/ActivityBaseWnd.h"

namespace rpg {

class PuzzlePalaceActivity;

// The maze palace's entry page: the time until Friday's 18:30 opening or the time the climb still
// runs (until 18:50), the best climb so far, the prizes, the rules and Enter, which goes to the maze
// palace object.
class PuzzlePalaceWindow : public ActivityBaseWnd {
public:
    static constexpr const char* kPanel = "puzzlePalacePanel";
    static constexpr double kTickMs = 1000;
    static constexpr int kWeekDay = 5;  // Friday, Sunday being 0
    static constexpr int kStartSecond = 18 * 3600 + 30 * 60;
    static constexpr int kEndSecond = 18 * 3600 + 50 * 60;

    PuzzlePalaceWindow(BaseWnd* host, ui::Control* rootFrame, ui::Control* rootWindow);
    ~PuzzlePalaceWindow() override;
    std::string pageName() const override { return "PuzzlePalaceWindow"; }

    void onLoad() override;
    void onShow() override;
    void onHide() override;
    bool hasUpdateFrame() const override { return true; }
    // The object's news: the best record again.
    void updateFrame() override { refreshPlayerInfo(); }

    // The time line at show, with the timer when it counts; the tick; the timer.
    void refreshWindow();
    void _refreshWindow(double elapsed = 0);
    void startTimer();
    void clearTimer();
    void refreshPlayerInfo();

    void onClickRule(const Value& args);
    void onClickEnter(const Value& args);

    // The time line for a local weekday, hour, minute and second; `counting` tells a countdown.
    static std::string timeText(int weekDay, int hour, int minute, int second, bool* counting = nullptr);

    std::optional<int> updateTimer;

private:
    PuzzlePalaceActivity* activity_;
};

}  // namespace rpg
