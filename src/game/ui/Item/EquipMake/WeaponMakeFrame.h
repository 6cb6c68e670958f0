#pragma once
#include "game/ui/Item/EquipMake/RecipeListWnd.h"

namespace rpg {

// The weapon forge: the weapon recipes in six tabs, one per kind of weapon. A locked row hides
// its missing-material mark.
class WeaponMakeFrame : public RecipeListWnd {
    RPG_WINDOW(WeaponMakeFrame)

protected:
    const RecipeListKind& kind() const override;
};

}  // namespace rpg
