#include "game/ui/Item/EquipMake/WeaponMakeFrame.h"

namespace rpg {

void WeaponMakeFrame::shoutcut(const Value& entry, const Value& quality, const Value&) {
    recordCall("shoutcut", Value::list({entry, quality}));
}

void loadWeaponMakeFrameModule() { defineStandIn<WeaponMakeFrame>("Item/EquipMake/WeaponMakeFrame"); }

}  // namespace rpg
