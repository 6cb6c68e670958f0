/*
 * Supplies the settings that make the shared recipe list a weapon forge: the titles, one tab per
 * weapon subtype and a filter that keeps weapon recipes. The list behaviour itself comes from
 * RecipeListWnd, which asks for these settings through kind().
 */
#include "game/ui/Item/EquipMake/WeaponMakeFrame.h"

#include "game/logic/Defines.h"

namespace rpg {

WindowDesc WeaponMakeFrame::describe() {
    return {.path = "Item/EquipMake/WeaponMakeFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

const RecipeListKind& WeaponMakeFrame::kind() const {
    // Built once on the first call and kept for the life of the program, so the returned reference
    // stays valid. The tabs sort recipes by the "subType" field, after keep has dropped every row
    // whose type is not weapon.
    static const RecipeListKind k{
        .self = "WeaponMakeFrame",
        .titleKeys = {"WuQi", "FORGE"},
        .tabs = {{"MAKE_MENU_TITLE1", opItemSubType::ITEM_SUBTYPE_WEAPON_HALF_DAGGER, "duanjian"},
                 {"MAKE_MENU_TITLE2", opItemSubType::ITEM_SUBTYPE_WEAPON_SWORD_SHIELD, "dunjian"},
                 {"MAKE_MENU_TITLE3", opItemSubType::ITEM_SUBTYPE_WEAPON_DAGGER, "bishou"},
                 {"MAKE_MENU_TITLE4", opItemSubType::ITEM_SUBTYPE_WEAPON_BLUNDERBUSS, "huotong"},
                 {"MAKE_MENU_TITLE5", opItemSubType::ITEM_SUBTYPE_WEAPON_EVIL_WAND, "mozhang"},
                 {"MAKE_MENU_TITLE6", opItemSubType::ITEM_SUBTYPE_WEAPON_HOLY_WAND, "shengzhang"}},
        .tabField = "subType",
        .keep = [](const Value& r) { return r.get("type").toInteger() == opItemType::ITEM_TYPE_WEAPON; },
        .lockHint = RecipeListKind::LockHint::Hidden,
        .heightPitch = 115,
        .heightTest = 115,
        .heightFloor = 670,
    };
    return k;
}

}  // namespace rpg
