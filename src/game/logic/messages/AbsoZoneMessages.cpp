/*
 * Sends the zone's skill request; the 64-bit skillIndex must fit the body's int32_t field or
 * nothing goes out.
 */
#include "game/logic/messages/AbsoZoneMessages.h"

#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"

namespace rpg {

bool sendUseSkillDeadField(int64_t skillIndex, bool waitAnswer) {
    return Request<C2G_USE_SKILL_DEAD_FIELD>(opCodes::C2G_USE_SKILL_DEAD_FIELD)
        .set("skillIndex", &C2G_USE_SKILL_DEAD_FIELD::skillIndex, skillIndex)
        .send(waitAnswer);
}

}  // namespace rpg
