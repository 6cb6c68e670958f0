#pragma once
#include <string>

#include "game/logic/GameSystem.h"

namespace rpg {

// The story campaign's stages. The campaign issue fills in the rest.
class CampaignSystem : public GameSystem {
    RPG_CLASS(CampaignSystem)
public:
    // The stage's name from `CampaignConfig`, or "" when there is no such stage.
    std::string getCampaignName(int campaignId) const;
};

}  // namespace rpg
