/*
 * Runs a step on a repeating timer until a ROOTWINDOW_MOUSE_UP event or a call of stop(); the
 * timer id doubles as the running flag.
 */
#include "game/logic/kit/PressRepeat.h"

#include <utility>

#include "game/logic/EventDefine.h"

namespace rpg {

void PressRepeat::start(Object* owner, std::function<void()> step) {
    if (isRunning() || !owner || !step) return;
    step_ = std::move(step);
    // The reference tells stop() whether the owner still lives; the raw pointer is kept beside it
    // as the key for unregistering.
    owner_ = ObjectRef(owner);
    ownerObject_ = owner;
    tick_ = makeTimerHandler([this](Object*, double) { onTick(); });
    release_ = makeEventHandler([this](Object*, const Value&) { stop(); });
    timer_ = Timer::getInstance()->setTimer(tick_, owner, kPeriodMs);
    RegisterEvent(EventDefine::ROOTWINDOW_MOUSE_UP, release_, owner);
}

void PressRepeat::stop() {
    if (!isRunning()) return;
    const int id = timer_;
    // Zero means not running, so a second stop() returns at once.
    timer_ = 0;
    // An owner that is gone took its timer and its registration with it.
    if (owner_.get()) {
        if (Timer::getInstance()->isRunning(id)) Timer::getInstance()->killTimer(id);
        UnRegisterEvent(EventDefine::ROOTWINDOW_MOUSE_UP, release_, ownerObject_);
    }
    step_ = nullptr;
    owner_ = ObjectRef();
    ownerObject_ = nullptr;
}

void PressRepeat::onTick() {
    if (step_) step_();
}

}  // namespace rpg
