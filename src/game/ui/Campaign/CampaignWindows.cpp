#include "game/ui/WindowModules.h"

#include "game/ui/Campaign/CampaignInfoFrame.h"
#include "game/ui/Campaign/CopyCardFrame.h"

namespace rpg {

void addCampaignWindows(WindowFragment& f) {
    f.add(CopyCardFrame::description());
    f.add(CampaignInfoFrame::description());
}

}  // namespace rpg
