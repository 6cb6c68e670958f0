#include "game/ui/Item/EquipMake/EquipmakehintFrame.h"

namespace rpg {

void loadEquipmakehintFrameModule() { defineStandIn<EquipmakehintFrame>("Item/EquipMake/EquipmakehintFrame"); }

}  // namespace rpg
