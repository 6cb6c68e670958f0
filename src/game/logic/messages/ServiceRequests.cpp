#include "game/logic/messages/ServiceRequests.h"

#include "game/logic/OpCodes.h"

namespace rpg {

void registerServiceRequests() {
    registerMessage<C2G_ENTER_PET_RECRUIT_HOOP>(opCodes::C2G_ENTER_PET_RECRUIT_HOOP);
    registerMessage<C2G_PET_RECRUIT_HOOP>(opCodes::C2G_PET_RECRUIT_HOOP);
    registerMessage<C2G_FACTIONMAP_QUERY>(opCodes::C2G_FACTIONMAP_QUERY);
    registerMessage<C2G_ACTIVE_DUIHUAN_SELECT>(opCodes::C2G_ACTIVE_DUIHUAN_SELECT);
    registerMessage<C2G_PLAYER_GET_CARD>(opCodes::C2G_PLAYER_GET_CARD);
    registerMessage<C2G_PET_SET_EQUIP>(opCodes::C2G_PET_SET_EQUIP);
    registerMessage<C2G_EXCITE_NOT_SERVER_FIRST_CAMP>(opCodes::C2G_EXCITE_NOT_SERVER_FIRST_CAMP);
}

}  // namespace rpg
