#include "game/ui/Pet/BreakOutEventSelectorFrame.h"

namespace rpg {

void BreakOutEventSelectorFrame::setPetEvent(const Value& entry, const Value& event, const Value& item) {
    recordCall("setPetEvent", Value::list({entry, event, item}));
    petEntry = entry;
    eventId = event;
    itemEntryId = item;
}

void loadBreakOutEventSelectorFrameModule() { defineStandIn<BreakOutEventSelectorFrame>("Pet/BreakOutEventSelectorFrame"); }

}  // namespace rpg
