/*
 * Sends the requests for mail, friend applications, combat teams and network invitations. Each
 * function is one chain: a Request typed by the message class and given that message's opcode, the
 * caller's values set field by field, then the send, whose result is returned. No state is kept
 * between calls. The numbers arrive as 64-bit but the fields are 32-bit, so an id such as
 * 4294967297 is refused and does not reach the server as 1.
 */
#include "game/logic/messages/FriendMessages.h"

#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"

namespace rpg {

bool sendEmailRead(int64_t id, bool waitAnswer) {
    return Request<C2G_EMAIL_READ>(opCodes::C2G_EMAIL_READ)
        .set("id", &C2G_EMAIL_READ::id, id)
        .send(waitAnswer);
}

// Carries the same body as the read request, so only the opcode tells claiming from reading.
bool sendEmailGetAnnex(int64_t id, bool waitAnswer) {
    return Request<C2G_EMAIL_GET_ANNEX>(opCodes::C2G_EMAIL_GET_ANNEX)
        .set("id", &C2G_EMAIL_GET_ANNEX::id, id)
        .send(waitAnswer);
}

// The field is named mailId here, unlike the id of the other two mail requests; the name given to
// set belongs to this message's own body.
bool sendEmailRemove(int64_t mailId, bool waitAnswer) {
    return Request<C2G_EMAIL_REMOVE>(opCodes::C2G_EMAIL_REMOVE)
        .set("mailId", &C2G_EMAIL_REMOVE::mailId, mailId)
        .send(waitAnswer);
}

// Both numbers share one type, so swapped arguments would still compile; the applicant comes
// first, the 1 or 0 second.
bool sendApplyFriendAddAgree(int64_t friendId, int64_t isAgree, bool waitAnswer) {
    return Request<C2G_APPLY_FRIEND_ADD_AGREE>(opCodes::C2G_APPLY_FRIEND_ADD_AGREE)
        .set("friendId", &C2G_APPLY_FRIEND_ADD_AGREE::friendId, friendId)
        .set("isAgree", &C2G_APPLY_FRIEND_ADD_AGREE::isAgree, isAgree)
        .send(waitAnswer);
}

bool sendDeleteRecommendFriend(int64_t deleteID, bool waitAnswer) {
    return Request<C2G_DELETE_RECOMMEND_FRIEND>(opCodes::C2G_DELETE_RECOMMEND_FRIEND)
        .set("deleteID", &C2G_DELETE_RECOMMEND_FRIEND::deleteID, deleteID)
        .send(waitAnswer);
}

bool sendCombatTeamCreate(const std::string& teamName, bool waitAnswer) {
    return Request<C2G_COMBATTEAM_CREATE>(opCodes::C2G_COMBATTEAM_CREATE)
        .set("teamName", &C2G_COMBATTEAM_CREATE::teamName, teamName)
        .send(waitAnswer);
}

bool sendCombatTeamJoin(int64_t teamId, bool waitAnswer) {
    return Request<C2G_COMBATTEAM_JOIN>(opCodes::C2G_COMBATTEAM_JOIN)
        .set("teamId", &C2G_COMBATTEAM_JOIN::teamId, teamId)
        .send(waitAnswer);
}

bool sendCombatTeamDeal(int64_t playerId, int64_t result, bool waitAnswer) {
    return Request<C2G_COMBATTEAM_DEAL>(opCodes::C2G_COMBATTEAM_DEAL)
        .set("playerId", &C2G_COMBATTEAM_DEAL::playerId, playerId)
        .set("result", &C2G_COMBATTEAM_DEAL::result, result)
        .send(waitAnswer);
}

bool sendCombatTeamAbdicate(int64_t playerId, bool waitAnswer) {
    return Request<C2G_COMBATTEAM_ABDICATE>(opCodes::C2G_COMBATTEAM_ABDICATE)
        .set("playerId", &C2G_COMBATTEAM_ABDICATE::playerId, playerId)
        .send(waitAnswer);
}

// Shares its body with the abdication above, so the opcode alone decides whether the member is
// made captain or removed.
bool sendCombatTeamExpel(int64_t playerId, bool waitAnswer) {
    return Request<C2G_COMBATTEAM_EXPEL>(opCodes::C2G_COMBATTEAM_EXPEL)
        .set("playerId", &C2G_COMBATTEAM_EXPEL::playerId, playerId)
        .send(waitAnswer);
}

bool sendRoleInviteFriendList(int64_t inviteType, bool waitAnswer) {
    return Request<C2G_ROLE_INVITE_FRIEND_LIST>(opCodes::C2G_ROLE_INVITE_FRIEND_LIST)
        .set("inviteType", &C2G_ROLE_INVITE_FRIEND_LIST::inviteType, inviteType)
        .send(waitAnswer);
}

// Name and id are both strings, and the compiler will not notice if they are exchanged.
bool sendRoleInviteFriend(int64_t inviteType, const std::string& name, const std::string& id, bool waitAnswer) {
    return Request<C2G_ROLE_INVITE_FRIEND>(opCodes::C2G_ROLE_INVITE_FRIEND)
        .set("inviteType", &C2G_ROLE_INVITE_FRIEND::inviteType, inviteType)
        .set("name", &C2G_ROLE_INVITE_FRIEND::name, name)
        .set("id", &C2G_ROLE_INVITE_FRIEND::id, id)
        .send(waitAnswer);
}

}  // namespace rpg
