#pragma once
#include <cstdint>
#include <string>

#include "launch/framework/Timer.h"

namespace rpg {

// A countdown of one 1000 ms timer whose first tick comes at once; a tick may stop it, the first
// one too (the timer is then killed as soon as it is set). Starting again kills the running timer.
class FieldCountdown {
public:
    static constexpr double kTickMs = 1000;

    void start(const TimerHandler& tick, Object* owner);
    void stop();
    bool isRunning() const { return id_ != 0 || starting_; }

private:
    int id_ = 0;
    bool starting_ = false;
    bool stopAsked_ = false;
};

// Seconds left as two-digit hours, minutes and seconds joined by ":" (negative counts as 0).
std::string fieldClockText(int64_t seconds);

}  // namespace rpg
