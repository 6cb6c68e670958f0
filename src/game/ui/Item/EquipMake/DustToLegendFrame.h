#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the powder-for-legend exchange, recording the calls it gets until the window itself is built.
class DustToLegendFrame : public StandInWnd {
    RPG_WINDOW(DustToLegendFrame)
public:
    // Selects the group (default "qualityRare") and the slot tab; a slot name other than "wuQi",
    // "touKui", "yiFu" and "xieZi" selects the weapon tab.
    void setPos(const std::string& parent = "", const std::string& child = "");

    std::string group = "qualityRare";
    std::string tab = "wuQi";
};

}  // namespace rpg
