#include "game/ui/Pet/EventPlayerFrame.h"

namespace rpg {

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

void loadEventPlayerFrameModule() { defineStandIn<EventPlayerFrame>("Pet/EventPlayerFrame"); }

}  // namespace rpg
