#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "game/ui/Activity/OrdinaryActivity/ActivityBaseWnd.h"

namespace rpg {

// What the entry pages of the daily timed events (world boss, light temple, quiz) have in common:
// one panel below the host's banner with the event's picture, the status line `time` (lime), the
// Enter button `Enter_btn` with its looping highlight `Enter_anmiation` (touches pass through it),
// a rules button and the prize box; and the countdown to today's opening: a 1000 ms timer whose
// first tick runs at once, showing "FINAL_BOSS_TIPS9" and the time left until the opening comes,
// then "FINAL_BOSS_TIPS10" with the highlight, and stopping.
class TimedEntryPage : public ActivityBaseWnd {
public:
    static constexpr double kTickMs = 1000;

    struct Look {
        std::string panel;       // the panel's name, unique in the host
        std::string picture;     // the background picture
        std::string enterTitle;  // the Enter button's caption
        std::string prizeKey;    // the prize box's text key
    };

    TimedEntryPage(BaseWnd* host, ui::Control* rootFrame, ui::Control* rootWindow, Look look);
    ~TimedEntryPage() override;

    bool countdownRuns() const { return timer_ != 0; }
    int countdownTimer() const { return timer_; }

    // Taps, each page's own.
    virtual void onClickEnter(const Value& args) = 0;
    virtual void onClickRule(const Value& args) = 0;

protected:
    // Builds the shared controls; a page adds its own after it.
    void onLoad() override;
    // Shows or hides the panel (a page's show and hide steps).
    void showPanel(bool show);

    void setStatus(const std::string& text);
    void showHighlight(bool show);
    // Starts the countdown to today's `clock` ("12:00:00"); a running one is left alone.
    void startCountdown(const std::string& clock);
    void stopCountdown();

    Look look_;

private:
    void onCountdownTick(double elapsed);

    std::string target_;
    int timer_ = 0;
    bool starting_ = false;
    bool stopWhenStarted_ = false;
};

// Today's local `clock` ("21:30:00") in server seconds, from the server time's local date; nothing
// when that date cannot be read.
std::optional<int64_t> todayAt(const std::string& clock);

}  // namespace rpg
