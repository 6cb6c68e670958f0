#include "game/ui/Item/EquipMake/AccessoriesMakeFrame.h"

namespace rpg {

WindowDesc AccessoriesMakeFrame::describe() {
    return {.path = "Item/EquipMake/AccessoriesMakeFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void AccessoriesMakeFrame::shoutcut(const Value& entry, const Value& quality, const Value&) {
    recordCall("shoutcut", Value::list({entry, quality}));
}

}  // namespace rpg
