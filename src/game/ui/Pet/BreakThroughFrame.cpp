#include "game/ui/Pet/BreakThroughFrame.h"

namespace rpg {

WindowDesc BreakThroughFrame::describe() {
    return {.path = "Pet/BreakThroughFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void BreakThroughFrame::setPetEntry(const Value& entry) {
    recordCall("setPetEntry", Value::list({entry}));
    petEntry = entry;
}

}  // namespace rpg
