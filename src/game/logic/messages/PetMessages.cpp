/*
 * Registers three server answers, the roster, a formation and a stage's first clearer, under their
 * opcodes.
 */
#include "game/logic/messages/PetMessages.h"

#include "game/logic/OpCodes.h"

namespace rpg {

void registerPetMessages() {
    registerMessage<G2C_PET_LIST>(opCodes::G2C_PET_LIST);
    registerMessage<G2C_CAMPAIGN_ARRAY>(opCodes::G2C_CAMPAIGN_ARRAY);
    registerMessage<G2C_CAMPAIGN_FIRST_PASS>(opCodes::G2C_CAMPAIGN_FIRST_PASS);
}

}  // namespace rpg
