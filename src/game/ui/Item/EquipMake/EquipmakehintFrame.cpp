#include "game/ui/Item/EquipMake/EquipmakehintFrame.h"

namespace rpg {

WindowDesc EquipmakehintFrame::describe() {
    return {.path = "Item/EquipMake/EquipmakehintFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

}  // namespace rpg
