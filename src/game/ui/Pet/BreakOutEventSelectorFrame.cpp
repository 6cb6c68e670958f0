#include "game/ui/Pet/BreakOutEventSelectorFrame.h"

namespace rpg {

WindowDesc BreakOutEventSelectorFrame::describe() {
    return {.path = "Pet/BreakOutEventSelectorFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void BreakOutEventSelectorFrame::setPetEvent(const Value& entry, const Value& event, const Value& item) {
    recordCall("setPetEvent", Value::list({entry, event, item}));
    petEntry = entry;
    eventId = event;
    itemEntryId = item;
}

}  // namespace rpg
