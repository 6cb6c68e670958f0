/*
 * Adds the campaign windows to the window fragment it is handed: six through their class's static
 * description(), and the unlock animation's module through a free function.
 */
#include "game/ui/WindowModules.h"

#include "game/ui/Campaign/ArchedDoorFrame.h"
#include "game/ui/Campaign/CampaignInfoFrame.h"
#include "game/ui/Campaign/CopyCardFrame.h"
#include "game/ui/Campaign/DeblockAnimFrame.h"
#include "game/ui/Campaign/EmbattleFrame.h"
#include "game/ui/Campaign/WaitFightVideoFrame.h"
#include "game/ui/Campaign/WeapConfirmFrame.h"

namespace rpg {

void addCampaignWindows(WindowFragment& f) {
    f.add(CopyCardFrame::description());
    f.add(CampaignInfoFrame::description());
    f.add(EmbattleFrame::description());
    f.add(WaitFightVideoFrame::description());
    f.add(WeapConfirmFrame::description());
    f.add(ArchedDoorFrame::description());
    f.add(deblockAnimFrameModule());
}

}  // namespace rpg
