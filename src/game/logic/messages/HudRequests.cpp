/*
 * Registers the four small-window requests under their op codes and sends them: each send function
 * fills one Request and passes on what its send returns.
 */
#include "game/logic/messages/HudRequests.h"

#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"

namespace rpg {

void registerHudRequests() {
    registerMessage<C2G_TEAM_INVITE>(opCodes::C2G_TEAM_INVITE);
    registerMessage<C2G_TEAM_APPLY>(opCodes::C2G_TEAM_APPLY);
    registerMessage<C2G_ROLE_GET_POWER>(opCodes::C2G_ROLE_GET_POWER);
    registerMessage<C2G_TEAM_MEMBER_NOTICE>(opCodes::C2G_TEAM_MEMBER_NOTICE);
}

namespace {
// T must have a field `id`, and `id` must be the op code T is registered under, because the two
// are given separately and a mismatch still compiles. `playerId` stays 64-bit up to the set call
// while the field is 32-bit, so 2147483648 is refused instead of being cut.
template <class T>
bool sendToPlayer(int id, int64_t playerId, bool waitAnswer) {
    return Request<T>(id).set("id", &T::id, playerId).send(waitAnswer);
}
}  // namespace

bool sendTeamInvite(int64_t id, bool waitAnswer) {
    return sendToPlayer<C2G_TEAM_INVITE>(opCodes::C2G_TEAM_INVITE, id, waitAnswer);
}
bool sendTeamApply(int64_t id, bool waitAnswer) {
    return sendToPlayer<C2G_TEAM_APPLY>(opCodes::C2G_TEAM_APPLY, id, waitAnswer);
}

bool sendRoleGetPower(bool waitAnswer) {
    return Request<C2G_ROLE_GET_POWER>(opCodes::C2G_ROLE_GET_POWER).send(waitAnswer);
}

bool sendTeamMemberNotice(int64_t key, int64_t value, bool waitAnswer) {
    return Request<C2G_TEAM_MEMBER_NOTICE>(opCodes::C2G_TEAM_MEMBER_NOTICE)
        .set("key", &C2G_TEAM_MEMBER_NOTICE::key, key)
        .set("value", &C2G_TEAM_MEMBER_NOTICE::value, value)
        .send(waitAnswer);
}

}  // namespace rpg
