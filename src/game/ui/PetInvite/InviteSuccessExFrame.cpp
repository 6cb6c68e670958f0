/*
 * Sets up the popup's controls and its ways out: closing asks about the recruit circle for a soul
 * form or a circle special pet and otherwise leads to the map, and entering the circle opens it
 * over the hub.
 */
#include "game/ui/PetInvite/InviteSuccessExFrame.h"

#include "game/ui/Common/RecruitRoad.h"

namespace rpg {

WindowDesc InviteSuccessExFrame::describe() {
    return {.path = "PetInvite/InviteSuccessExFrame",
            .group = PRECEDURE_GAME,
            .mode = LOAD_RECYCLE_STATE,
            .controls = controlsWithBanner("tiaoZhan100ci", &InviteSuccessExFrame::onClickClose)};
}

void InviteSuccessExFrame::onClickClose(const Value&) {
    if (changeToSoul || recruit_road::IsCircleSpecialPet(subordinateId)) {
        askForCircle();
        return;
    }
    leadToMap(directionFrame);
}

void InviteSuccessExFrame::onEnterHoop(const Value& args) { recruit_road::OpenCircleOverHub(*this, args, false); }

}  // namespace rpg
