#pragma once
#include "game/ui/Activity/Welfare/AppraiseTab.h"

namespace rpg {

// The social-page rating page: the player rates the game on its official page (the store SDK's "OfficialUrl").
class FBAppraiseWindow : public AppraiseTab {
    RPG_WINDOW(FBAppraiseWindow)
protected:
    const AppraiseLook& look() const override;
};

}  // namespace rpg
