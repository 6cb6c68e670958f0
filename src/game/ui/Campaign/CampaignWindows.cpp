#include "game/ui/WindowModules.h"

#include "game/ui/Campaign/CampaignInfoFrame.h"
#include "game/ui/Campaign/CopyCardFrame.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

void addCampaignWindows(WindowFragment& f) {
    f.module("Campaign/CopyCardFrame", &loadCopyCardFrameModule);
    f.module("Campaign/CampaignInfoFrame", &loadCampaignInfoFrameModule);

    f.state(PRECEDURE_GAME, {.name = "CopyCardFrame", .mode = LOAD_RECYCLE_STATE, .path = "Campaign/CopyCardFrame"});
    f.state(PRECEDURE_GAME, {.name = "CampaignInfoFrame",
                             .mode = LOAD_RECYCLE_STATE,
                             .path = "Campaign/CampaignInfoFrame"});
}

}  // namespace rpg
