#include "game/ui/WindowModules.h"

#include "game/ui/PetInvite/FateInviteFrame.h"
#include "game/ui/PetInvite/SelectPetToChallengeFrame.h"
#include "game/ui/PetInvite/SpaceTimeFrame.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

void addPetInviteWindows(WindowFragment& f) {
    f.module("PetInvite/SpaceTimeFrame", &loadSpaceTimeFrameModule);
    f.module("PetInvite/SelectPetToChallengeFrame", &loadSelectPetToChallengeFrameModule);
    f.module("PetInvite/FateInviteFrame", &loadFateInviteFrameModule);

    f.state(PRECEDURE_GAME, {.name = "SpaceTimeFrame",
                             .mode = LOAD_RECYCLE_STATE,
                             .path = "PetInvite/SpaceTimeFrame"});
    f.state(PRECEDURE_GAME, {.name = "SelectPetToChallengeFrame",
                             .mode = LOAD_RECYCLE_STATE,
                             .path = "PetInvite/SelectPetToChallengeFrame"});
    f.state(PRECEDURE_GAME, {.name = "FateInviteFrame",
                             .mode = LOAD_RECYCLE_STATE,
                             .path = "PetInvite/FateInviteFrame"});
}

}  // namespace rpg
