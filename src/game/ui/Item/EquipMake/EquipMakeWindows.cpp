#include "game/ui/WindowModules.h"

#include "game/ui/Item/EquipMake/AccessoriesMakeFrame.h"
#include "game/ui/Item/EquipMake/ArmorMakeFrame.h"
#include "game/ui/Item/EquipMake/DustToLegendFrame.h"
#include "game/ui/Item/EquipMake/EquipMakeFrame.h"
#include "game/ui/Item/EquipMake/EquipmakehintFrame.h"
#include "game/ui/Item/EquipMake/JipinMakeFrame.h"
#include "game/ui/Item/EquipMake/WeaponMakeFrame.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

void addEquipMakeWindows(WindowFragment& f) {
    f.module("Item/EquipMake/EquipMakeFrame", &loadEquipMakeFrameModule);
    f.module("Item/EquipMake/WeaponMakeFrame", &loadWeaponMakeFrameModule);
    f.module("Item/EquipMake/AccessoriesMakeFrame", &loadAccessoriesMakeFrameModule);
    f.module("Item/EquipMake/ArmorMakeFrame", &loadArmorMakeFrameModule);
    f.module("Item/EquipMake/JipinMakeFrame", &loadJipinMakeFrameModule);
    f.module("Item/EquipMake/EquipmakehintFrame", &loadEquipmakehintFrameModule);
    f.module("Item/EquipMake/DustToLegendFrame", &loadDustToLegendFrameModule);

    f.state(PRECEDURE_GAME, {.name = "EquipMakeFrame",
                             .mode = LOAD_RECYCLE_STATE,
                             .path = "Item/EquipMake/EquipMakeFrame"});
    f.state(PRECEDURE_GAME, {.name = "WeaponMakeFrame",
                             .mode = LOAD_RECYCLE_STATE,
                             .path = "Item/EquipMake/WeaponMakeFrame"});
    f.state(PRECEDURE_GAME, {.name = "AccessoriesMakeFrame",
                             .mode = LOAD_RECYCLE_STATE,
                             .path = "Item/EquipMake/AccessoriesMakeFrame"});
    f.state(PRECEDURE_GAME, {.name = "ArmorMakeFrame",
                             .mode = LOAD_RECYCLE_STATE,
                             .path = "Item/EquipMake/ArmorMakeFrame"});
    f.state(PRECEDURE_GAME, {.name = "JipinMakeFrame",
                             .mode = LOAD_RECYCLE_STATE,
                             .path = "Item/EquipMake/JipinMakeFrame"});
    f.state(PRECEDURE_GAME, {.name = "EquipmakehintFrame",
                             .mode = LOAD_RECYCLE_STATE,
                             .path = "Item/EquipMake/EquipmakehintFrame"});
    f.state(PRECEDURE_GAME, {.name = "DustToLegendFrame",
                             .mode = LOAD_RECYCLE_STATE,
                             .path = "Item/EquipMake/DustToLegendFrame"});
}

}  // namespace rpg
