#include "game/logic/messages/TournamentMessages.h"

#include "game/logic/OpCodes.h"

namespace rpg {

void registerTournamentMessages() {
    registerMessage<C2G_WUDOU_APPLY>(opCodes::C2G_WUDOU_APPLY);
    registerMessage<C2G_WUDOU_QUERY_APPLYLIST>(opCodes::C2G_WUDOU_QUERY_APPLYLIST);
    registerMessage<C2G_WUDOU_QUERY_PLAYER>(opCodes::C2G_WUDOU_QUERY_PLAYER);
    registerMessage<C2G_WUDOU_GET_PREPARE>(opCodes::C2G_WUDOU_GET_PREPARE);
    registerMessage<C2G_WUDOU_SET_READY>(opCodes::C2G_WUDOU_SET_READY);
    registerMessage<C2G_WUDOU_BET_PLAYER>(opCodes::C2G_WUDOU_BET_PLAYER);
    registerMessage<C2G_WUDOUTEAM_APPLY>(opCodes::C2G_WUDOUTEAM_APPLY);
    registerMessage<C2G_WUDOUTEAM_QUERY_APPLYLIST>(opCodes::C2G_WUDOUTEAM_QUERY_APPLYLIST);
    registerMessage<C2G_WUDOUTEAM_QUERY_PLAYER>(opCodes::C2G_WUDOUTEAM_QUERY_PLAYER);
    registerMessage<C2G_WUDOUTEAM_GET_PREPARE>(opCodes::C2G_WUDOUTEAM_GET_PREPARE);
    registerMessage<C2G_WUDOUTEAM_QUERY_HPRP>(opCodes::C2G_WUDOUTEAM_QUERY_HPRP);
    registerMessage<C2G_WUDOUTEAM_SET_READY>(opCodes::C2G_WUDOUTEAM_SET_READY);
    registerMessage<C2G_WUDOUTEAM_BET_PLAYER>(opCodes::C2G_WUDOUTEAM_BET_PLAYER);
    registerMessage<C2G_WUDOUTEAM_VIEDOLIST>(opCodes::C2G_WUDOUTEAM_VIEDOLIST);
    registerMessage<C2G_WUDOUSERVER_GET_PREPARE>(opCodes::C2G_WUDOUSERVER_GET_PREPARE);
    registerMessage<C2G_WUDOUSERVER_BET_PLAYER>(opCodes::C2G_WUDOUSERVER_BET_PLAYER);
    registerMessage<C2G_CENTERSERVER_WUDOU>(opCodes::C2G_CENTERSERVER_WUDOU);
    registerMessage<C2G_WUDOUSERVER_QUERY_APPLYLIST>(opCodes::C2G_WUDOUSERVER_QUERY_APPLYLIST);
    registerMessage<C2G_WUDOUSERVER_RANKLIST>(opCodes::C2G_WUDOUSERVER_RANKLIST);
    registerMessage<C2G_WUDOUSERVER_VIEDOLIST>(opCodes::C2G_WUDOUSERVER_VIEDOLIST);
    registerMessage<C2G_WUDOUSERVER_SET_READY>(opCodes::C2G_WUDOUSERVER_SET_READY);
}

void sendTournamentQuery(int id, bool wait) {
    if (MessageBase* ask = GetMessage(id)) SendGameMessage(ask, wait);
}

}  // namespace rpg
