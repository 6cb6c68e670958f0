#include "game/ui/Pet/InteractionFrame.h"

namespace rpg {

WindowDesc InteractionFrame::describe() {
    return {.path = "Pet/InteractionFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void InteractionFrame::setPetInfo(const Value& uid, const Value& event, const Value& before, const Value& item,
                                  const Value& bestChoice, const Value& cost) {
    recordCall("setPetInfo", Value::list({uid, event, before, item, bestChoice, cost}));
    petUid = uid;
    eventId = event;
    intimate = before;
    itemEntry = item;
}

}  // namespace rpg
