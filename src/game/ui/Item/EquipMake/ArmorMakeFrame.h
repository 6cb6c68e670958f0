#pragma once
#include "game/ui/Item/EquipMake/RecipeListWnd.h"

namespace rpg {

// The armour forge: helmet, armour and shoe recipes, a tab each.
class ArmorMakeFrame : public RecipeListWnd {
    RPG_WINDOW(ArmorMakeFrame)

protected:
    const RecipeListKind& kind() const override;
};

}  // namespace rpg
