#pragma once
#include "game/ui/Item/EquipMake/RecipeListWnd.h"

namespace rpg {

// The belt and neck forge: necklace and belt recipes, a tab each.
class AccessoriesMakeFrame : public RecipeListWnd {
    RPG_WINDOW(AccessoriesMakeFrame)

protected:
    const RecipeListKind& kind() const override;
};

}  // namespace rpg
