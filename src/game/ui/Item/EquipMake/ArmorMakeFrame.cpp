#include "game/ui/Item/EquipMake/ArmorMakeFrame.h"

namespace rpg {

WindowDesc ArmorMakeFrame::describe() {
    return {.path = "Item/EquipMake/ArmorMakeFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void ArmorMakeFrame::shoutcut(const Value& entry, const Value& quality, const Value&) {
    recordCall("shoutcut", Value::list({entry, quality}));
}

}  // namespace rpg
