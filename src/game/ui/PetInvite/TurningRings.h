#pragma once
#include <cstdint>

#include "core/Value.h"
#include "launch/framework/Callback.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

// The two decorative rings of the recruit screens, the controls "ring1" and "ring2": one turns +360
// and the other -360 degrees in a round of the given length, about their centres. The window's round
// handler hears the end of the first ring's round and starts the next one while it is shown.
class TurningRings {
public:
    // Starts both rings from upright (a round under way starts over).
    void start(const ElemList& elems, double ms, const EventHandler& onRound, Object* owner);
    // Whether a controller's finish is the end of the first ring's round; forgets that round.
    bool isRoundEnd(const Value& args);
    void stop(const ElemList& elems);

private:
    int64_t ring1_ = 0, ring2_ = 0;
};

}  // namespace rpg
