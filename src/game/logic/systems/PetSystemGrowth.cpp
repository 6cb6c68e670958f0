// The levelling plan and the break-through answer of PetSystem.
#include <algorithm>

#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/messages/PetGrowthMessages.h"
#include "game/logic/systems/PetSystem.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"

namespace rpg {

// Finds the items that would bring a pet to the wanted level and returns the level reached, the
// item list and its text. An empty plan comes back when the pet is not held or planFor finds no
// plan.
PetLevelPlan PetSystem::checkPetToLevelUseList(const Value& petUid, int64_t level) const {
    const Value pet = getPetInfo(petUid);
    if (!pet.isTable()) return {};
    const auto plan = pet_level::planFor(pet, level);
    if (!plan) return {};
    // Items give experience in lumps, so a plan can overshoot: asked for level 10 with enough
    // experience for 12, the result says 12. The maximum keeps the result from falling below the
    // level asked for.
    const int64_t reached = std::max(level, pet_level::levelReached(pet, pet_level::planExp(*plan)));
    return {reached, pet_level::planList(*plan), pet_level::planText(*plan)};
}

// Checked before the record changes; the wait ends whatever the answer holds.
void PetSystem::onPetBreakThrough(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_PET_BREAK_THROUGH>(message);
    if (!m) return;
    FireEvent(EventDefine::MSG_WAIT_END);
    Value pet = getPetInfoEntry(m->petEntry);
    if (!pet.isTable()) {
        Log::Error("G2C_PET_BREAK_THROUGH: no pet of entry %d is held, answer dropped", m->petEntry);
        return;
    }
    const int64_t now = pet.get("breakThroughLevel").toInteger();
    const Table* levels = GetDataRow("PetBreakConfig", m->petEntry).tablePtr();
    // The number of entries in the pet's PetBreakConfig row is its highest level. With 5 entries a
    // pet at 4 may reach 5, and one at 5 is refused 6; without a row the limit is 0, so level 1 is
    // refused too.
    const int64_t last = levels ? static_cast<int64_t>(levels->size()) : 0;
    if (m->breakThroughLevel != now + 1 || m->breakThroughLevel > last) {
        Log::Error("G2C_PET_BREAK_THROUGH: pet %d at level %d cannot reach level %d, answer dropped", m->petEntry, now,
                   m->breakThroughLevel);
        return;
    }
    pet.set("breakThroughLevel", m->breakThroughLevel);
    FireEvent(EventDefine::BREAK_THROUGH_SUCCESS, Value::record({{"petEntry", m->petEntry}}));
    FireEvent(EventDefine::PET_LIST_UPDATE);
}

}  // namespace rpg
