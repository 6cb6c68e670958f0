/*
 * Pairs activity message classes with their opcodes and builds the one request here that carries
 * values.
 */
#include "game/logic/messages/ActivityMessages.h"

#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"

namespace rpg {

// Class and opcode are matched by hand, so a new message needs its own line naming both.
void registerActivityMessages() {
    registerMessage<G2C_ACTIVITY_LIST>(opCodes::G2C_ACTIVITY_LIST);
    registerMessage<C2G_ACTIVITY_TIME_INFO>(opCodes::C2G_ACTIVITY_TIME_INFO);
    registerMessage<C2G_WORLDQUESTION_QUERY>(opCodes::C2G_WORLDQUESTION_QUERY);
    registerMessage<C2G_WORLDBOSS_DAMAGE_RANK>(opCodes::C2G_WORLDBOSS_DAMAGE_RANK);
    registerMessage<G2C_WORLDBOSS_DAMAGE_RANK>(opCodes::G2C_WORLDBOSS_DAMAGE_RANK);
}

// The indices travel together in one request, so a single unfit index stops the whole question.
bool sendActivityTimeInfo(const std::vector<int64_t>& actIndexList, bool waitAnswer) {
    return Request<C2G_ACTIVITY_TIME_INFO>(opCodes::C2G_ACTIVITY_TIME_INFO)
        .setEach("actIndexList", &C2G_ACTIVITY_TIME_INFO::actIndexList, actIndexList)
        .send(waitAnswer);
}

}  // namespace rpg
