#include "game/ui/Pet/SelectEquipmentFrame.h"

namespace rpg {

void SelectEquipmentFrame::setNeedReshow(bool flag) {
    recordCall("setNeedReshow", Value::list({flag}));
    needReshow = flag;
}

WindowDesc SelectEquipmentFrame::describe() {
    return {.path = "Pet/SelectEquipmentFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

}  // namespace rpg
