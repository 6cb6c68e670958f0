#pragma once
#include "game/ui/Item/EquipMake/RecipeListWnd.h"

namespace rpg {

// The top-grade forge: every recipe of the table by quality; its first tab stays disabled, so
// only quality 102 is listed. It counts special items in their own store and goods in the props.
class JipinMakeFrame : public RecipeListWnd {
    RPG_WINDOW(JipinMakeFrame)

protected:
    const RecipeListKind& kind() const override;
};

}  // namespace rpg
