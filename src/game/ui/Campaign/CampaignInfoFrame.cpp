#include "game/ui/Campaign/CampaignInfoFrame.h"

namespace rpg {

void loadCampaignInfoFrameModule() { defineStandIn<CampaignInfoFrame>("Campaign/CampaignInfoFrame"); }

}  // namespace rpg
