#include "game/ui/Item/EquipMake/ArmorMakeFrame.h"

namespace rpg {

void ArmorMakeFrame::shoutcut(const Value& entry, const Value& quality, const Value&) {
    recordCall("shoutcut", Value::list({entry, quality}));
}

void loadArmorMakeFrameModule() { defineStandIn<ArmorMakeFrame>("Item/EquipMake/ArmorMakeFrame"); }

}  // namespace rpg
