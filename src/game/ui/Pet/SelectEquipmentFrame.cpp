#include "game/ui/Pet/SelectEquipmentFrame.h"

namespace rpg {

WindowDesc SelectEquipmentFrame::describe() {
    return {.path = "Pet/SelectEquipmentFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void SelectEquipmentFrame::setNeedReshow(bool flag) {
    recordCall("setNeedReshow", Value::list({flag}));
    needReshow = flag;
}

}  // namespace rpg
