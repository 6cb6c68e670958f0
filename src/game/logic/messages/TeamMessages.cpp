/*
 * Registers the team messages of both directions and sends the ten requests. Unlike a Request
 * chain, a sender here fetches a message by opcode, writes its fields directly and passes it to
 * SendGameMessage. Small templates cover the shapes that several requests share: no field, a
 * target id or an activity. The senders return nothing, so a caller can't tell whether a request
 * went out.
 */
#include "game/logic/messages/TeamMessages.h"

#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"

namespace rpg {

void registerTeamMessages() {
    registerMessage<C2G_TEAM_QUEUE>(opCodes::C2G_TEAM_QUEUE);
    registerMessage<C2G_TEAM_DISBAND>(opCodes::C2G_TEAM_DISBAND);
    registerMessage<C2G_TEAM_LEAVE>(opCodes::C2G_TEAM_LEAVE);
    registerMessage<C2G_TEAM_ACTIVITY_QUERY>(opCodes::C2G_TEAM_ACTIVITY_QUERY);
    registerMessage<C2G_TEAM_CREATE>(opCodes::C2G_TEAM_CREATE);
    registerMessage<C2G_TEAM_REPLY_APPLY>(opCodes::C2G_TEAM_REPLY_APPLY);
    registerMessage<C2G_SKYTOWER_INVITE_LIST>(opCodes::C2G_SKYTOWER_INVITE_LIST);
    registerMessage<C2G_TEAM_CAPTAIN>(opCodes::C2G_TEAM_CAPTAIN);
    registerMessage<C2G_TEAM_KICK>(opCodes::C2G_TEAM_KICK);
    registerMessage<C2G_TEAM_ACTIVITY_DATA>(opCodes::C2G_TEAM_ACTIVITY_DATA);
    registerMessage<G2C_TEAM_INFO>(opCodes::G2C_TEAM_INFO);
    registerMessage<G2C_TEAM_MEMBER_UPDATE>(opCodes::G2C_TEAM_MEMBER_UPDATE);
    registerMessage<G2C_TEAM_MEMBER_LEAVE>(opCodes::G2C_TEAM_MEMBER_LEAVE);
    registerMessage<G2C_TEAM_DISBAND>(opCodes::G2C_TEAM_DISBAND);
    registerMessage<G2C_TEAM_COMBAT_QUEUE>(opCodes::G2C_TEAM_COMBAT_QUEUE);
    registerMessage<G2C_TEAM_APPLY_INFO>(opCodes::G2C_TEAM_APPLY_INFO);
    registerMessage<G2C_TEAM_ACTIVITY_QUERY>(opCodes::G2C_TEAM_ACTIVITY_QUERY);
    registerMessage<G2C_SKYTOWER_INVITE_LIST>(opCodes::G2C_SKYTOWER_INVITE_LIST);
}

namespace {
// The class and the opcode are given separately, so a call must pair them as registerTeamMessages
// does. The result can be null, which is why the callers test it before they write a field.
template <class M>
M* take(int id) {
    return GetMessageAs<M>(id);
}
// Serves requests without fields, so the base pointer is enough and no class is named. A null
// message ends the call silently.
void sendBare(int id, bool flag = false) {
    if (MessageBase* request = GetMessage(id)) SendGameMessage(request, flag);
}
// M needs an id member; the captain and kick requests share this path and differ in class and
// opcode.
template <class M>
void sendTarget(int id, int64_t target) {
    if (auto* request = take<M>(id)) {
        request->id = static_cast<int32_t>(target);
        SendGameMessage(request);
    }
}
// The activity is written before the send, as the request isn't touched once SendGameMessage has
// it.
template <class M>
void sendActivity(int id, int activity) {
    if (auto* request = take<M>(id)) {
        request->activity = activity;
        SendGameMessage(request);
    }
}
}  // namespace

// The list is taken by const reference and assigned to the request, so the caller's own vector
// stays unchanged.
void sendTeamQueue(int op, const std::vector<int32_t>& args) {
    if (auto* request = take<C2G_TEAM_QUEUE>(opCodes::C2G_TEAM_QUEUE)) {
        request->op = op;
        request->args = args;
        SendGameMessage(request);
    }
}

void sendTeamDisband() { sendBare(opCodes::C2G_TEAM_DISBAND); }
// Leaving is the one bare request that passes true to SendGameMessage; disbanding and the invite
// list keep the default false.
void sendTeamLeave() { sendBare(opCodes::C2G_TEAM_LEAVE, true); }
void sendTeamActivityQuery(int activity) {
    sendActivity<C2G_TEAM_ACTIVITY_QUERY>(opCodes::C2G_TEAM_ACTIVITY_QUERY, activity);
}
void sendTeamCreate(int activity) { sendActivity<C2G_TEAM_CREATE>(opCodes::C2G_TEAM_CREATE, activity); }

void sendTeamReplyApply(int64_t id, int result) {
    if (auto* request = take<C2G_TEAM_REPLY_APPLY>(opCodes::C2G_TEAM_REPLY_APPLY)) {
        request->id = static_cast<int32_t>(id);
        request->result = result;
        SendGameMessage(request);
    }
}

void sendSkytowerInviteList() { sendBare(opCodes::C2G_SKYTOWER_INVITE_LIST); }
void sendTeamCaptain(int64_t id) { sendTarget<C2G_TEAM_CAPTAIN>(opCodes::C2G_TEAM_CAPTAIN, id); }
void sendTeamKick(int64_t id) { sendTarget<C2G_TEAM_KICK>(opCodes::C2G_TEAM_KICK, id); }

void sendTeamActivityData(int activity, const std::vector<int32_t>& dataList) {
    if (auto* request = take<C2G_TEAM_ACTIVITY_DATA>(opCodes::C2G_TEAM_ACTIVITY_DATA)) {
        request->activity = activity;
        request->dataList = dataList;
        SendGameMessage(request);
    }
}

}  // namespace rpg
