#pragma once
#include <cstdint>
#include <vector>
#include "game/logic/GameNet.h"
#include "game/logic/messages/GameWire.h"
#include "game/logic/messages/TournamentWire.h"

namespace rpg {

// The requests of the tournament hubs, rooms, lists and result screens. The server answers with
// generic events the tournament objects keep (TournamentNews.cpp).
#define RPG_TOURNAMENT_REQUEST(Name, Body)             \
    class Name : public Message<Name>, public Body {    \
        RPG_CLASS(Name)                                 \
    };
RPG_TOURNAMENT_REQUEST(C2G_WUDOU_APPLY, TournamentApplyBody)
RPG_TOURNAMENT_REQUEST(C2G_WUDOU_QUERY_APPLYLIST, EmptyBody)
RPG_TOURNAMENT_REQUEST(C2G_WUDOU_QUERY_PLAYER, EmptyBody)
RPG_TOURNAMENT_REQUEST(C2G_WUDOU_GET_PREPARE, EmptyBody)
RPG_TOURNAMENT_REQUEST(C2G_WUDOU_SET_READY, TournamentReadyBody)
RPG_TOURNAMENT_REQUEST(C2G_WUDOU_BET_PLAYER, TournamentBetBody)
RPG_TOURNAMENT_REQUEST(C2G_WUDOUTEAM_APPLY, TournamentApplyBody)
RPG_TOURNAMENT_REQUEST(C2G_WUDOUTEAM_QUERY_APPLYLIST, EmptyBody)
RPG_TOURNAMENT_REQUEST(C2G_WUDOUTEAM_QUERY_PLAYER, EmptyBody)
RPG_TOURNAMENT_REQUEST(C2G_WUDOUTEAM_GET_PREPARE, EmptyBody)
RPG_TOURNAMENT_REQUEST(C2G_WUDOUTEAM_QUERY_HPRP, EmptyBody)
RPG_TOURNAMENT_REQUEST(C2G_WUDOUTEAM_SET_READY, TournamentTeamReadyBody)
RPG_TOURNAMENT_REQUEST(C2G_WUDOUTEAM_BET_PLAYER, TournamentBetBody)
RPG_TOURNAMENT_REQUEST(C2G_WUDOUTEAM_VIEDOLIST, EmptyBody)
RPG_TOURNAMENT_REQUEST(C2G_WUDOUSERVER_GET_PREPARE, EmptyBody)
RPG_TOURNAMENT_REQUEST(C2G_WUDOUSERVER_BET_PLAYER, TournamentBetBody)
RPG_TOURNAMENT_REQUEST(C2G_CENTERSERVER_WUDOU, EmptyBody)
RPG_TOURNAMENT_REQUEST(C2G_WUDOUSERVER_QUERY_APPLYLIST, EmptyBody)
RPG_TOURNAMENT_REQUEST(C2G_WUDOUSERVER_RANKLIST, EmptyBody)
RPG_TOURNAMENT_REQUEST(C2G_WUDOUSERVER_VIEDOLIST, EmptyBody)
RPG_TOURNAMENT_REQUEST(C2G_WUDOUSERVER_SET_READY, TournamentReadyBody)
#undef RPG_TOURNAMENT_REQUEST

void registerTournamentMessages();

// Sends a request without fields (the tournament's queries), with the wait flag when asked.
void sendTournamentQuery(int id, bool wait = false);

// The requests above that the windows send, filled from the caller's values; each refuses a value
// its field cannot hold with an Error line and sends nothing (false).
// The line-up of a tournament (C2G_WUDOU_SET_READY) or of the cross-server one
// (C2G_WUDOUSERVER_SET_READY); the bet of a tournament's bet request (C2G_WUDOU_BET_PLAYER,
// C2G_WUDOUTEAM_BET_PLAYER, C2G_WUDOUSERVER_BET_PLAYER); the entry of an apply request
// (C2G_WUDOU_APPLY, C2G_WUDOUTEAM_APPLY). Another id gives an Error line and sends nothing.
bool sendTournamentReady(int requestId, const std::vector<TournamentQueueSlot>& queue, bool waitAnswer = false);
bool sendTournamentBet(int requestId, int64_t roleId, bool waitAnswer = false);
bool sendTournamentApply(int requestId, int64_t isApply, bool waitAnswer = false);
bool sendWudouTeamSetReady(int64_t ready, bool waitAnswer = false);

}  // namespace rpg
