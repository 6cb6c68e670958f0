/*
 * Registers the two pet recruit requests under their op codes and fills each from the caller's
 * 64-bit values, pairing every value with the 32-bit field it must fit.
 */
#include "game/logic/messages/PetRecruitRunMessages.h"

#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"

namespace rpg {

// The senders below use the same op code and class pairs, so a change here must be made there too.
void registerPetRecruitRunMessages() {
    registerMessage<C2G_PET_RECRUIT_HOOP_EX>(opCodes::C2G_PET_RECRUIT_HOOP_EX);
    registerMessage<C2G_PET_QUICK_RECRUIT>(opCodes::C2G_PET_QUICK_RECRUIT);
}

bool sendPetRecruitHoopEx(int64_t hoopToTurn, int64_t stopWhenCost, bool waitAnswer) {
    return Request<C2G_PET_RECRUIT_HOOP_EX>(opCodes::C2G_PET_RECRUIT_HOOP_EX)
        .set("hoopToTurn", &C2G_PET_RECRUIT_HOOP_EX::hoopToTurn, hoopToTurn)
        .set("stopWhenCost", &C2G_PET_RECRUIT_HOOP_EX::stopWhenCost, stopWhenCost)
        .send(waitAnswer);
}

bool sendPetQuickRecruit(int64_t entryId, int64_t rtype, bool waitAnswer) {
    return Request<C2G_PET_QUICK_RECRUIT>(opCodes::C2G_PET_QUICK_RECRUIT)
        .set("entryId", &C2G_PET_QUICK_RECRUIT::entryId, entryId)
        .set("rtype", &C2G_PET_QUICK_RECRUIT::rtype, rtype)
        .send(waitAnswer);
}

}  // namespace rpg
