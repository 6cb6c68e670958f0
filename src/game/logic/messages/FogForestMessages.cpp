/*
 * Builds and sends two forest requests, the prize claim and the skill use, narrowing each caller's
 * 64-bit number to the message's 32-bit field and passing back what the send reports.
 */
#include "game/logic/messages/FogForestMessages.h"

#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"

namespace rpg {

bool sendFogForestGetPrize(int64_t layer, bool waitAnswer) {
    return Request<C2G_FOG_FOREST_GET_PRIZE>(opCodes::C2G_FOG_FOREST_GET_PRIZE)
        .set("layer", &C2G_FOG_FOREST_GET_PRIZE::layer, layer)
        .send(waitAnswer);
}

bool sendFogForestUseSkill(int64_t skillIndex, bool waitAnswer) {
    return Request<C2G_FOG_FOREST_USE_SKILL>(opCodes::C2G_FOG_FOREST_USE_SKILL)
        .set("skillIndex", &C2G_FOG_FOREST_USE_SKILL::skillIndex, skillIndex)
        .send(waitAnswer);
}

}  // namespace rpg
