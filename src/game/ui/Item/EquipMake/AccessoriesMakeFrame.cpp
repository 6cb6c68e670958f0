/*
 * Describes the accessories forge as data for RecipeListWnd: its titles, its two tabs and the
 * filter for its recipes.
 */
#include "game/ui/Item/EquipMake/AccessoriesMakeFrame.h"

#include "game/logic/Defines.h"

namespace rpg {

WindowDesc AccessoriesMakeFrame::describe() {
    return {.path = "Item/EquipMake/AccessoriesMakeFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

const RecipeListKind& AccessoriesMakeFrame::kind() const {
    // Built on the first call and kept, so the returned reference stays valid. The types in tabs
    // and in keep must match; a new tab needs both.
    static const RecipeListKind k{
        .self = "AccessoriesMakeFrame",
        .titleKeys = {"SHIPIN", "FORGE"},
        .tabs = {{"XIANGLIANG", opItemType::ITEM_TYPE_NECK, "xianglian"}, {"JIEZHI", opItemType::ITEM_TYPE_BELT, "jiezhi"}},
        .tabField = "type",
        .keep = [](const Value& r) {
            const int64_t type = r.get("type").toInteger();
            return type == opItemType::ITEM_TYPE_BELT || type == opItemType::ITEM_TYPE_NECK;
        },
    };
    return k;
}

}  // namespace rpg
