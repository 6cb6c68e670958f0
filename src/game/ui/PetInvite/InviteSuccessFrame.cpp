/*
 * Fills the popup's soul line and decides where closing leads. refreshPet and onClickClose both
 * depend on resetFaZhen, which setDirectionFrame sets and a close toward the circle clears.
 */
#include "game/ui/PetInvite/InviteSuccessFrame.h"

#include <string>

#include "game/logic/GameLogic.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Common/SdkBridge.h"
#include "game/ui/Common/RecruitRoad.h"

namespace rpg {

WindowDesc InviteSuccessFrame::describe() {
    return {.path = "PetInvite/InviteSuccessFrame",
            .group = PRECEDURE_GAME,
            .mode = LOAD_RECYCLE_STATE,
            .controls = controlsWithBanner("huoDeBuXia", &InviteSuccessFrame::onClickClose)};
}

void InviteSuccessFrame::setDirectionFrame(int dir, bool reset) {
    directionFrame = dir;
    resetFaZhen = reset;
}

void InviteSuccessFrame::refreshPet() {
    // A pet in soul form skips the SDK call.
    if (!changeToSoul) {
        hideSoulLine();
        sdk_bridge::call("OnFirstPetInvite", std::to_string(subordinateId.toInteger()));
    }
    // Comes after hideSoulLine, so the reset text stays up even when the pet is not in soul form.
    if (resetFaZhen) showSoulLine("CHANGE_TO_SUI_HUN");
}

void InviteSuccessFrame::onClickClose(const Value&) {
    // Tested before the direction, so a circle special pet leads to the circle even with direction
    // 2.
    if (recruit_road::IsCircleSpecialPet(subordinateId) || resetFaZhen) {
        askForCircle();
        resetFaZhen = false;
        return;
    }
    if (directionFrame == kToPetScreen) {
        hideWnd();
        PetSystem::getInstance()->setNeedToChangePet(true);
        Icon_OpenLoadedWindows("SubordinateInfoFrame");
        return;
    }
    leadToMap(directionFrame);
}

void InviteSuccessFrame::onEnterHoop(const Value& args) {
    recruit_road::OpenCircleOverHub(*this, args, true, recruit_road::HubOpen::ByShow);
}

}  // namespace rpg
