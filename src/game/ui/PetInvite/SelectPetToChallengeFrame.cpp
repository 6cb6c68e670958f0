#include "game/ui/PetInvite/SelectPetToChallengeFrame.h"

namespace rpg {

WindowDesc SelectPetToChallengeFrame::describe() {
    return {.path = "PetInvite/SelectPetToChallengeFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void SelectPetToChallengeFrame::setQuickRecruitArgs(const Value& q, const Value& cost, const Value& freeHoops,
                                                    std::vector<int64_t> pets, const Value& freeBattles) {
    recordCall("setQuickRecruitArgs", Value::list({q, cost, freeHoops, static_cast<int64_t>(pets.size()), freeBattles}));
    quality = q;
    turnCost = cost;
    freeHoopCount = freeHoops;
    std::sort(pets.begin(), pets.end());
    petToShow = std::move(pets);
    freeBattleCount = freeBattles;
}

}  // namespace rpg
