/*
 * Registers legion war requests under their op codes. They are classes without fields, so the op
 * code alone tells one from another.
 */
#include "game/logic/messages/LegionWarMessages.h"

#include "game/logic/OpCodes.h"

namespace rpg {

void registerLegionWarMessages() {
    registerMessage<C2G_FACTIONWAR_QUEUE_READY>(opCodes::C2G_FACTIONWAR_QUEUE_READY);
    registerMessage<C2G_FACTIONWAR_ENTER_MAP>(opCodes::C2G_FACTIONWAR_ENTER_MAP);
    registerMessage<C2G_FACTIONWAR_QUERY_READY>(opCodes::C2G_FACTIONWAR_QUERY_READY);
    // This name and C2G_FACTIONWAR_QUERY_SCORES differ by one letter. Class and code are written
    // separately on each line, so a mixed pair would still compile; keep both names equal.
    registerMessage<C2G_FACTIONWAR_QUERY_SCORE>(opCodes::C2G_FACTIONWAR_QUERY_SCORE);
    registerMessage<C2G_FACTIONWAR_QUERY_CHAMPION>(opCodes::C2G_FACTIONWAR_QUERY_CHAMPION);
    registerMessage<C2G_FACTIONWAR_ENTER_CHAMPION>(opCodes::C2G_FACTIONWAR_ENTER_CHAMPION);
    registerMessage<C2G_FACTIONWAR_QUERY_APPLY>(opCodes::C2G_FACTIONWAR_QUERY_APPLY);
    registerMessage<C2G_FACTIONWAR_QUERY_SCORES>(opCodes::C2G_FACTIONWAR_QUERY_SCORES);
    registerMessage<C2G_FACTIONWAR_ADD_FLAG>(opCodes::C2G_FACTIONWAR_ADD_FLAG);
    registerMessage<C2G_FACTIONWARSERVER_ADD_FLAG>(opCodes::C2G_FACTIONWARSERVER_ADD_FLAG);
    registerMessage<C2G_FACTIONWARSERVER_ENTER_MAP>(opCodes::C2G_FACTIONWARSERVER_ENTER_MAP);
}

}  // namespace rpg
