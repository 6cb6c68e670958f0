#include "game/ui/Pet/EventPlayerFrame.h"

namespace rpg {

WindowDesc EventPlayerFrame::describe() {
    return {.path = "Pet/EventPlayerFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void EventPlayerFrame::setPetEvent(const Value& entry, const Value& event) {
    recordCall("setPetEvent", Value::list({entry, event}));
    petEntry = entry;
    eventId = event;
}

void EventPlayerFrame::showEventPlayerFrame(const Value& entry, const Value& event) {
    recordCall("showEventPlayerFrame", Value::list({entry, event}));
    petEntry = entry;
    eventId = event;
    showWnd();
}

}  // namespace rpg
