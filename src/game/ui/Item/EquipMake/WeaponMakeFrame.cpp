#include "game/ui/Item/EquipMake/WeaponMakeFrame.h"

namespace rpg {

WindowDesc WeaponMakeFrame::describe() {
    return {.path = "Item/EquipMake/WeaponMakeFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void WeaponMakeFrame::shoutcut(const Value& entry, const Value& quality, const Value&) {
    recordCall("shoutcut", Value::list({entry, quality}));
}

}  // namespace rpg
