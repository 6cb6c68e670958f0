#include "game/ui/WindowModules.h"

#include "game/ui/Campaign/CampaignInfoFrame.h"
#include "game/ui/Campaign/CopyCardFrame.h"
#include "game/ui/Campaign/EmbattleFrame.h"

namespace rpg {

void addCampaignWindows(WindowFragment& f) {
    f.add(CopyCardFrame::description());
    f.add(CampaignInfoFrame::description());
    f.add(EmbattleFrame::description());
}

}  // namespace rpg
