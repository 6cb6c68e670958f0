#include "game/logic/messages/PetRecruitRunMessages.h"

#include "game/logic/OpCodes.h"

namespace rpg {

void registerPetRecruitRunMessages() {
    registerMessage<C2G_PET_RECRUIT_HOOP_EX>(opCodes::C2G_PET_RECRUIT_HOOP_EX);
    registerMessage<C2G_PET_QUICK_RECRUIT>(opCodes::C2G_PET_QUICK_RECRUIT);
}

}  // namespace rpg
