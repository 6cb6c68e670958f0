#include "game/ui/Pet/BreakOutEventSelectorFrame.h"

namespace rpg {

void BreakOutEventSelectorFrame::setPetEvent(const Value& entry, const Value& event, const Value& item) {
    recordCall("setPetEvent", Value::list({entry, event, item}));
    petEntry = entry;
    eventId = event;
    itemEntryId = item;
}

WindowDesc BreakOutEventSelectorFrame::describe() {
    return {.path = "Pet/BreakOutEventSelectorFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

}  // namespace rpg
