#include "game/ui/Item/EquipMake/DustToLegendFrame.h"

namespace rpg {

WindowDesc DustToLegendFrame::describe() {
    return {.path = "Item/EquipMake/DustToLegendFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void DustToLegendFrame::setPos(const std::string& parent, const std::string& child) {
    recordCall("setPos", Value::list({parent, child}));
    group = parent.empty() ? "qualityRare" : parent;
    bool known = child == "wuQi" || child == "touKui" || child == "yiFu" || child == "xieZi";
    tab = known ? child : "wuQi";
}

}  // namespace rpg
