/*
 * Supplies RecipeListWnd with the data of the armour forge: title keys, three tabs by item type
 * and the recipe filter.
 */
#include "game/ui/Item/EquipMake/ArmorMakeFrame.h"

#include "game/logic/Defines.h"

namespace rpg {

WindowDesc ArmorMakeFrame::describe() {
    return {.path = "Item/EquipMake/ArmorMakeFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

const RecipeListKind& ArmorMakeFrame::kind() const {
    // One static record serves every call, so callers may hold the reference. A type added to tabs
    // must also be accepted by keep, which tests its own list.
    static const RecipeListKind k{
        .self = "ArmorMakeFrame",
        .titleKeys = {"FANGJU", "FORGE"},
        .tabs = {{"MAOZI", opItemType::ITEM_TYPE_CAP, "maozi"},
                 {"YIFU", opItemType::ITEM_TYPE_CLOTH, "hujia"},
                 {"XIEZI", opItemType::ITEM_TYPE_SHOE, "xiezi"}},
        .tabField = "type",
        .keep = [](const Value& r) {
            const int64_t type = r.get("type").toInteger();
            return type == opItemType::ITEM_TYPE_CAP || type == opItemType::ITEM_TYPE_CLOTH ||
                   type == opItemType::ITEM_TYPE_SHOE;
        },
    };
    return k;
}

}  // namespace rpg
