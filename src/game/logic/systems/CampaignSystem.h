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

    void clearState() override { curCampaign_ = 0; }
    // The stage selected on the chapter map; 0 for none.
    void setCurCampaign(int campaignId) { curCampaign_ = campaignId; }
    int getCurCampaign() const { return curCampaign_; }

private:
    int curCampaign_ = 0;
};

}  // namespace rpg
