#include "game/ui/WindowModules.h"

#include "game/ui/Item/EquipMake/AccessoriesMakeFrame.h"
#include "game/ui/Item/EquipMake/ArmorMakeFrame.h"
#include "game/ui/Item/EquipMake/DustToLegendFrame.h"
#include "game/ui/Item/EquipMake/EquipMakeFrame.h"
#include "game/ui/Item/EquipMake/EquipmakehintFrame.h"
#include "game/ui/Item/EquipMake/JipinMakeFrame.h"
#include "game/ui/Item/EquipMake/WeaponMakeFrame.h"

namespace rpg {

void addEquipMakeWindows(WindowFragment& f) {
    f.add(EquipMakeFrame::description());
    f.add(WeaponMakeFrame::description());
    f.add(AccessoriesMakeFrame::description());
    f.add(ArmorMakeFrame::description());
    f.add(JipinMakeFrame::description());
    f.add(EquipmakehintFrame::description());
    f.add(DustToLegendFrame::description());
}

}  // namespace rpg
