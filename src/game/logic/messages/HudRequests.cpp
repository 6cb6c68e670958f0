#include "game/logic/messages/HudRequests.h"

#include "game/logic/OpCodes.h"

namespace rpg {

void registerHudRequests() {
    registerMessage<C2G_TEAM_INVITE>(opCodes::C2G_TEAM_INVITE);
    registerMessage<C2G_TEAM_APPLY>(opCodes::C2G_TEAM_APPLY);
    registerMessage<C2G_ROLE_GET_POWER>(opCodes::C2G_ROLE_GET_POWER);
    registerMessage<C2G_TEAM_MEMBER_NOTICE>(opCodes::C2G_TEAM_MEMBER_NOTICE);
}

namespace {
template <class T>
void sendToPlayer(uint16_t id, int64_t playerId) {
    auto* request = GetMessageAs<T>(id);
    if (!request) return;
    request->id = static_cast<int32_t>(playerId);
    SendGameMessage(request);
}
}  // namespace

void sendTeamInvite(int64_t id) { sendToPlayer<C2G_TEAM_INVITE>(opCodes::C2G_TEAM_INVITE, id); }
void sendTeamApply(int64_t id) { sendToPlayer<C2G_TEAM_APPLY>(opCodes::C2G_TEAM_APPLY, id); }

}  // namespace rpg
