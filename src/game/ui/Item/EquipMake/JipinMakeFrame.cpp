#include "game/ui/Item/EquipMake/JipinMakeFrame.h"

namespace rpg {

WindowDesc JipinMakeFrame::describe() {
    return {.path = "Item/EquipMake/JipinMakeFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void JipinMakeFrame::shoutcut(const Value& entry, const Value& quality, const Value&) {
    recordCall("shoutcut", Value::list({entry, quality}));
}

}  // namespace rpg
