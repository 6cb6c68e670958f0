/*
 * Passes plan requests to PetSystem and card spending to SendPetSoulFete, so callers need neither
 * header.
 */
#include "game/ui/Pet/PetLevelPlanLink.h"

#include "game/logic/messages/PetGrowthMessages.h"
#include "game/logic/systems/PetSystem.h"

namespace rpg::pet_level_plan {

Plan ask(const Value& petId, int64_t level) {
    PetLevelPlan plan = PetSystem::getInstance()->checkPetToLevelUseList(petId, level);
    // The plan is a local copy, so its list and text can be moved out.
    return {plan.reached, std::move(plan.list), std::move(plan.text)};
}

void send(const Value& petId, const Value& list) { SendPetSoulFete(petId, list); }

}  // namespace rpg::pet_level_plan
