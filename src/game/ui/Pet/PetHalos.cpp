/*
 * Runs two opposite rotations as one repeating pair, with the clockwise one alone deciding at its
 * end whether both go on.
 */
#include "game/ui/Pet/PetHalos.h"

#include "core/Value.h"
#include "game/logic/kit/Actions.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

void PetHalos::make(ui::Control* clockwise, ui::Control* counter, BaseWnd* owner) {
    // Dropping first deletes the actions of an earlier make before their pointers are overwritten.
    drop();
    owner_ = owner;
    // The handler captures this object, so it must stay in place until drop deletes the action.
    if (clockwise)
        clockwise_ = RotateAction::New(clockwise, kTurnMs, Value::record({{"angle", 360}}),
                                       ActionHandler([this](Object*, Object*) { onTurnEnd(owner_, *this); }), owner);
    if (counter) counter_ = RotateAction::New(counter, kTurnMs, Value::record({{"angle", -360}}), {}, owner);
}

void PetHalos::drop() {
    if (clockwise_) Delete(clockwise_);
    if (counter_) Delete(counter_);
    clockwise_ = counter_ = nullptr;
    owner_ = nullptr;
}

void PetHalos::start() {
    if (clockwise_) clockwise_->run();
    if (counter_) counter_->run();
}

bool PetHalos::isTurning() const { return clockwise_ && clockwise_->isRunning(); }

void PetHalos::onTurnEnd(BaseWnd* owner, PetHalos& self) {
    if (owner && owner->isVisible()) self.start();
    else if (self.counter_) self.counter_->stop();
}

}  // namespace rpg
