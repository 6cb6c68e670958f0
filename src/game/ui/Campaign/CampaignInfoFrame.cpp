#include "game/ui/Campaign/CampaignInfoFrame.h"

namespace rpg {

WindowDesc CampaignInfoFrame::describe() {
    return {.path = "Campaign/CampaignInfoFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

}  // namespace rpg
