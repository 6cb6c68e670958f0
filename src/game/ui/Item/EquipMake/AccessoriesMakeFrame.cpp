#include "game/ui/Item/EquipMake/AccessoriesMakeFrame.h"

namespace rpg {

void AccessoriesMakeFrame::shoutcut(const Value& entry, const Value& quality, const Value&) {
    recordCall("shoutcut", Value::list({entry, quality}));
}

void loadAccessoriesMakeFrameModule() { defineStandIn<AccessoriesMakeFrame>("Item/EquipMake/AccessoriesMakeFrame"); }

}  // namespace rpg
