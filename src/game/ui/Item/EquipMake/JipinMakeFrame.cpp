#include "game/ui/Item/EquipMake/JipinMakeFrame.h"

namespace rpg {

void JipinMakeFrame::shoutcut(const Value& entry, const Value& quality, const Value&) {
    recordCall("shoutcut", Value::list({entry, quality}));
}

void loadJipinMakeFrameModule() { defineStandIn<JipinMakeFrame>("Item/EquipMake/JipinMakeFrame"); }

}  // namespace rpg
