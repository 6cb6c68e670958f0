#include "game/logic/messages/RankMessages.h"

#include "game/logic/OpCodes.h"

namespace rpg {

void registerRankMessages() {
    registerMessage<C2G_ROLE_RANK>(opCodes::C2G_ROLE_RANK);
    registerMessage<C2G_FIGHT_CHAMPION_TOP_RANK>(opCodes::C2G_FIGHT_CHAMPION_TOP_RANK);
    registerMessage<C2G_FIGHT_CHAMPION_REFRESH>(opCodes::C2G_FIGHT_CHAMPION_REFRESH);
    registerMessage<C2G_EXCITE_ALL_SERVER_FIRST_CAMP>(opCodes::C2G_EXCITE_ALL_SERVER_FIRST_CAMP);
    registerMessage<C2G_EXCITE_DATA>(opCodes::C2G_EXCITE_DATA);
}

}  // namespace rpg
