/*
 * Turns two ring controls in opposite directions for one timed round, keeping the controller ids
 * so that a round can be recognised at its end or removed early.
 */
#include "game/ui/PetInvite/TurningRings.h"

#include "engine/ui/Control.h"

namespace rpg {

void TurningRings::start(const ElemList& elems, double ms, const EventHandler& onRound, Object* owner) {
    stop(elems);
    ui::Control* ring1 = elems["ring1"];
    ui::Control* ring2 = elems["ring2"];
    if (!ring1 || !ring2) return;
    // Each round is a whole turn, so it starts from the upright look and the angle never grows.
    for (ui::Control* ring : {ring1, ring2}) ring->setRotation(0);
    ControllerRef turn = ui_util::CreateControllerRotate(ring1, 360, ms, true);
    ring1_ = turn.id;
    // Only ring1 reports its finish; both turns last the same ms, so one event stands for the
    // pair.
    ui_util::SubscribeEvent(turn.controller.get(), ui::UiEvent::ControllerFinish, onRound, owner);
    ring2_ = ui_util::CreateControllerRotate(ring2, -360, ms, true).id;
}

bool TurningRings::isRoundEnd(const Value& args) {
    if (!ring1_ || args.get("id").toInteger() != ring1_) return false;
    // Cleared so that a repeated event is refused and stop won't remove a finished controller.
    ring1_ = 0;
    return true;
}

void TurningRings::stop(const ElemList& elems) {
    if (ring1_)
        if (ui::Control* ring = elems["ring1"]) ui_util::RemoveController(ring, ring1_);
    if (ring2_)
        if (ui::Control* ring = elems["ring2"]) ui_util::RemoveController(ring, ring2_);
    ring1_ = ring2_ = 0;
}

}  // namespace rpg
