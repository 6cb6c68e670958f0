#include "game/logic/messages/PetEquipMessages.h"

#include "game/logic/OpCodes.h"
#include "game/logic/messages/ServiceRequests.h"

namespace rpg {

void registerPetEquipMessages() {
    registerMessage<C2G_PET_SET_EQUIP>(opCodes::C2G_PET_OFF_EQUIP);
    registerMessage<C2G_PET_ACTIVE_ADVANCE>(opCodes::C2G_PET_ACTIVE_ADVANCE);
    registerMessage<G2C_PET_ACTIVE_ADVANCE>(opCodes::G2C_PET_ACTIVE_ADVANCE);
}

}  // namespace rpg
