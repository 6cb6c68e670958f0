/*
 * Sends and registers a pet's unequip and awakening messages. Both senders fill a Request by field
 * and return the result of its send; the awakening answer is only registered here.
 */
#include "game/logic/messages/PetEquipMessages.h"

#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/messages/ServiceRequests.h"

namespace rpg {

void registerPetEquipMessages() {
    // Request in sendPetOffEquip pairs the same class with the same opcode, so the two places must
    // change together.
    registerMessage<C2G_PET_SET_EQUIP>(opCodes::C2G_PET_OFF_EQUIP);
    registerMessage<C2G_PET_ACTIVE_ADVANCE>(opCodes::C2G_PET_ACTIVE_ADVANCE);
    registerMessage<G2C_PET_ACTIVE_ADVANCE>(opCodes::G2C_PET_ACTIVE_ADVANCE);
}

bool sendPetOffEquip(int64_t petId, int64_t itemId, bool waitAnswer) {
    return Request<C2G_PET_SET_EQUIP>(opCodes::C2G_PET_OFF_EQUIP)
        .set("petId", &C2G_PET_SET_EQUIP::petId, petId)
        .set("itemId", &C2G_PET_SET_EQUIP::itemId, itemId)
        .send(waitAnswer);
}

bool sendPetActiveAdvance(int64_t petId, bool waitAnswer) {
    return Request<C2G_PET_ACTIVE_ADVANCE>(opCodes::C2G_PET_ACTIVE_ADVANCE)
        .set("petId", &C2G_PET_ACTIVE_ADVANCE::petId, petId)
        .send(waitAnswer);
}

}  // namespace rpg
