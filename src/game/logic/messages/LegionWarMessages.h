#pragma once
#include "game/logic/GameNet.h"
#include "game/logic/messages/GameWire.h"

namespace rpg {

// The legion war's requests. None carries a field: the server knows the hero's legion and round,
// and answers with the war's news events, which the legion-war activity object keeps
// (LegionWarfareWar.cpp).
#define RPG_LEGION_WAR_REQUEST(Name)                       \
    class Name : public Message<Name>, public EmptyBody {   \
        RPG_CLASS(Name)                                     \
    };
RPG_LEGION_WAR_REQUEST(C2G_FACTIONWAR_QUEUE_READY)
RPG_LEGION_WAR_REQUEST(C2G_FACTIONWAR_ENTER_MAP)
RPG_LEGION_WAR_REQUEST(C2G_FACTIONWAR_QUERY_READY)
RPG_LEGION_WAR_REQUEST(C2G_FACTIONWAR_QUERY_SCORE)
RPG_LEGION_WAR_REQUEST(C2G_FACTIONWAR_QUERY_CHAMPION)
RPG_LEGION_WAR_REQUEST(C2G_FACTIONWAR_ENTER_CHAMPION)
RPG_LEGION_WAR_REQUEST(C2G_FACTIONWAR_QUERY_APPLY)
RPG_LEGION_WAR_REQUEST(C2G_FACTIONWAR_QUERY_SCORES)
RPG_LEGION_WAR_REQUEST(C2G_FACTIONWAR_ADD_FLAG)
RPG_LEGION_WAR_REQUEST(C2G_FACTIONWARSERVER_ADD_FLAG)
RPG_LEGION_WAR_REQUEST(C2G_FACTIONWARSERVER_ENTER_MAP)
RPG_LEGION_WAR_REQUEST(C2G_FACTIONWARSERVER_SERVERINFO)
RPG_LEGION_WAR_REQUEST(C2G_FACTIONWARSERVER_MATCHTREE)
#undef RPG_LEGION_WAR_REQUEST

void registerLegionWarMessages();

}  // namespace rpg
