// The awakening answer of PetSystem.
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/messages/PetEquipMessages.h"
#include "game/logic/systems/PetSystem.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"

namespace rpg {

// Checked whole before anything changes; the wait ends whatever the answer holds, so that a
// malformed answer does not lock the input.
void PetSystem::onPetAwake(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_PET_ACTIVE_ADVANCE>(message);
    if (!m) return;
    FireEvent(EventDefine::MSG_WAIT_END);
    // The answer names the pet twice, by id and by entry. An id that finds no record, or finds one
    // of another entry, ends the handler here.
    Value pet = getPetInfo(m->petId);
    if (!pet.isTable() || pet.get("entry").toInteger() != m->petEntry) {
        Log::Error("G2C_PET_ACTIVE_ADVANCE: pet %d of entry %d is not held, answer dropped", m->petId, m->petEntry);
        return;
    }
    // Stages rise one at a time: a pet at stage 2 accepts only stage 3, so a repeated answer for 2
    // or a jump to 4 changes nothing.
    if (m->activeLevel != pet.get("activeLevel").toInteger() + 1) {
        Log::Error("G2C_PET_ACTIVE_ADVANCE: pet %d at stage %d cannot reach stage %d, answer dropped", m->petId,
                   pet.get("activeLevel").toInteger(), m->activeLevel);
        return;
    }
    // Each known entry becomes a list of one element. An entry without a PetConfig row is left out
    // and the others stay, so one bad entry does not cost the whole answer.
    Value activated = Value::table();
    for (int32_t entry : m->activated) {
        if (!GetDataRow("PetConfig", entry).isTable()) {
            Log::Error("G2C_PET_ACTIVE_ADVANCE: linkage pet %d is no pet, skipped", entry);
            continue;
        }
        activated.push(Value::list({entry}));
    }
    pet.set("activeLevel", m->activeLevel);
    setActivatedList(activated);
    // Both events come after the stage and the activated list are set, so a listener that reads
    // them back finds the new values.
    FireEvent(EventDefine::PET_AWAKE_SUCCESS, Value::record({{"petEntry", m->petEntry}}));
    FireEvent(EventDefine::PET_LIST_UPDATE);
}

}  // namespace rpg
