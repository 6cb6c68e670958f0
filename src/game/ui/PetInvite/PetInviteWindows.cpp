#include "game/ui/WindowModules.h"

#include "game/ui/PetInvite/FateInviteFrame.h"
#include "game/ui/PetInvite/InvitePreviewFrame.h"
#include "game/ui/PetInvite/SelectPetToChallengeFrame.h"
#include "game/ui/PetInvite/SpaceTimeFrame.h"

namespace rpg {

void addPetInviteWindows(WindowFragment& f) {
    f.add(SpaceTimeFrame::description());
    f.add(SelectPetToChallengeFrame::description());
    f.add(FateInviteFrame::description());
    f.add(InvitePreviewFrame::description());
}

}  // namespace rpg
