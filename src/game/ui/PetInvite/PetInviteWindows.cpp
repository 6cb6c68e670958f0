/*
 * Gives the window fragment one description for each of the fourteen window classes whose headers
 * are included here. The descriptions come from static calls on the classes, so no window object
 * is needed to register them.
 */
#include "game/ui/WindowModules.h"

#include "game/ui/PetInvite/FateInviteFrame.h"
#include "game/ui/PetInvite/InviteChainDramaFrame.h"
#include "game/ui/PetInvite/InviteChainFrame.h"
#include "game/ui/PetInvite/InviteFailedFrame.h"
#include "game/ui/PetInvite/InviteResultDramaFrame.h"
#include "game/ui/PetInvite/InvitePreviewFrame.h"
#include "game/ui/PetInvite/InviteSuccessExFrame.h"
#include "game/ui/PetInvite/InviteSuccessFrame.h"
#include "game/ui/PetInvite/OneKeyTurnFrame.h"
#include "game/ui/PetInvite/OneKeyTurnResultFrame.h"
#include "game/ui/PetInvite/QuickRecruitFrame.h"
#include "game/ui/PetInvite/QuickRecruitPrizeFrame.h"
#include "game/ui/PetInvite/SelectPetToChallengeFrame.h"
#include "game/ui/PetInvite/SpaceTimeFrame.h"

namespace rpg {

// A new window of this folder needs both its header above and a line here. The calls are
// independent of each other: none uses the result of an earlier one.
void addPetInviteWindows(WindowFragment& f) {
    f.add(SpaceTimeFrame::description());
    f.add(SelectPetToChallengeFrame::description());
    f.add(FateInviteFrame::description());
    f.add(InvitePreviewFrame::description());
    f.add(QuickRecruitFrame::description());
    f.add(QuickRecruitPrizeFrame::description());
    f.add(OneKeyTurnFrame::description());
    f.add(OneKeyTurnResultFrame::description());
    f.add(InviteSuccessFrame::description());
    f.add(InviteSuccessExFrame::description());
    f.add(InviteChainFrame::description());
    f.add(InviteChainDramaFrame::description());
    f.add(InviteFailedFrame::description());
    f.add(InviteResultDramaFrame::description());
}

}  // namespace rpg
