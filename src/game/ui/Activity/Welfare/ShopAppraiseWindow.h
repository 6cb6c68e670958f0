#pragma once
#include "game/ui/Activity/Welfare/AppraiseTab.h"

namespace rpg {

// The store rating page: the player rates the game on the store's review page.
class ShopAppraiseWindow : public AppraiseTab {
    RPG_WINDOW(ShopAppraiseWindow)
protected:
    const AppraiseLook& look() const override;
};

}  // namespace rpg
