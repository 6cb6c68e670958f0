#include "game/ui/Pet/SelectEquipmentFrame.h"

namespace rpg {

void SelectEquipmentFrame::setNeedReshow(bool flag) {
    recordCall("setNeedReshow", Value::list({flag}));
    needReshow = flag;
}

void loadSelectEquipmentFrameModule() { defineStandIn<SelectEquipmentFrame>("Pet/SelectEquipmentFrame"); }

}  // namespace rpg
