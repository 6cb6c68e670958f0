#pragma once
#include <functional>

#include "launch/framework/Class.h"
#include "launch/framework/Event.h"
#include "launch/framework/Timer.h"

namespace rpg {

// The repeat of a held button (a + or a - beside a slider). The owner's LongDown handler calls
// start(); from then on the step runs on a 1 ms timer, that is once on every scheduler tick, until
// the finger is lifted anywhere: ROOTWINDOW_MOUSE_UP ends it, since no MouseUp follows a long press.
// The timer and the registration are held for the owner, so they count as the owner's; the owner
// calls stop() when it hides. One repeat runs at a time: a start while running changes nothing.
class PressRepeat {
public:
    static constexpr double kPeriodMs = 1;

    PressRepeat() = default;
    PressRepeat(const PressRepeat&) = delete;
    PressRepeat& operator=(const PressRepeat&) = delete;

    void start(Object* owner, std::function<void()> step);
    void stop();
    bool isRunning() const { return timer_ != 0; }

private:
    void onTick();
    std::function<void()> step_;
    ObjectRef owner_;
    Object* ownerObject_ = nullptr;
    TimerHandler tick_;
    EventHandler release_;
    int timer_ = 0;
};

}  // namespace rpg
