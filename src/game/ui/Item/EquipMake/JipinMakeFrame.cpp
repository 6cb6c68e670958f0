/*
 * Supplies the settings by which RecipeListWnd runs this window; it adds no controls or handlers
 * of its own.
 */
#include "game/ui/Item/EquipMake/JipinMakeFrame.h"

#include "game/logic/Defines.h"

namespace rpg {

WindowDesc JipinMakeFrame::describe() {
    return {.path = "Item/EquipMake/JipinMakeFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

const RecipeListKind& JipinMakeFrame::kind() const {
    // Built at the first call and kept for the program's life, so the returned reference stays
    // valid. Tabs count from 1: number 2, Gold, opens first.
    static const RecipeListKind k{
        .self = "JipinMakeFrame",
        .titleKeys = {"JIPINDAZAO"},
        .tabs = {{"FUNTIPS_HIMI15", opEquipQuality::Bule, ""}, {"FUNTIPS_HIMI16", opEquipQuality::Gold, ""}},
        .tabField = "quality",
        .keep = [](const Value&) { return true; },
        .topGrade = true,
        .defaultTab = 2,
        .disabledTab = 1,
        .lockHint = RecipeListKind::LockHint::Locked,
        .heightPitch = 115,
        .heightTest = 115,
        .heightFloor = 670,
    };
    return k;
}

}  // namespace rpg
