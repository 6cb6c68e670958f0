#pragma once
#include <cstdint>
#include <string>
#include "game/logic/GameNet.h"
#include "game/logic/messages/FriendWire.h"
#include "game/logic/messages/GameWire.h"

namespace rpg {

// The friends' and the mail's requests and answers. FriendSystem and MailSystem keep what the
// answers tell and fire their events.

#define RPG_FRIEND_MESSAGE(name, body)                     \
    class name : public Message<name>, public body {       \
        RPG_CLASS(name)                                    \
    };

// Requests.
RPG_FRIEND_MESSAGE(C2G_FRIEND_RECOMMEND_FRIENDS, EmptyBody)
RPG_FRIEND_MESSAGE(C2G_APPLY_FRIEND_ADD_AGREE, FriendAgreeBody)
RPG_FRIEND_MESSAGE(C2G_DELETE_RECOMMEND_FRIEND, FriendDeleteRecommendBody)
RPG_FRIEND_MESSAGE(C2G_FRIEND_ADD, FriendIdBody)
RPG_FRIEND_MESSAGE(C2G_FRIEND_DELETE, FriendIdBody)
RPG_FRIEND_MESSAGE(C2G_BLACK_REMOVE, BlackRemoveBody)
RPG_FRIEND_MESSAGE(C2G_EMAIL_READ, MailIdBody)
RPG_FRIEND_MESSAGE(C2G_EMAIL_GET_ANNEX, MailIdBody)
RPG_FRIEND_MESSAGE(C2G_EMAIL_REMOVE, MailRemoveBody)

// Answers.
RPG_FRIEND_MESSAGE(G2C_FRIEND_LIST, FriendListBody)
RPG_FRIEND_MESSAGE(G2C_FRIEND_ONOFF_LINE, FriendOnlineBody)
RPG_FRIEND_MESSAGE(G2C_FRIEND_APPLY_LIST, FriendListBody)
RPG_FRIEND_MESSAGE(G2C_FRIEND_RECOMMEND, RecommendListBody)
RPG_FRIEND_MESSAGE(G2C_BLACK_LIST, BlackListBody)
RPG_FRIEND_MESSAGE(G2C_EMAIL_LIST, MailListBody)
RPG_FRIEND_MESSAGE(G2C_EMAIL_UPDATE, MailUpdateBody)

// The combat team's requests and the social network's invitations.
RPG_FRIEND_MESSAGE(C2G_COMBATTEAM_CREATE, CombatTeamCreateBody)
RPG_FRIEND_MESSAGE(C2G_COMBATTEAM_QUERY_ALL, EmptyBody)
RPG_FRIEND_MESSAGE(C2G_COMBATTEAM_JOIN, CombatTeamJoinBody)
RPG_FRIEND_MESSAGE(C2G_COMBATTEAM_QUERY_MEMBERS, EmptyBody)
RPG_FRIEND_MESSAGE(C2G_COMBATTEAM_APPLY_LIST, EmptyBody)
RPG_FRIEND_MESSAGE(C2G_COMBATTEAM_DEAL, CombatTeamDealBody)
RPG_FRIEND_MESSAGE(C2G_COMBATTEAM_QUIT, EmptyBody)
RPG_FRIEND_MESSAGE(C2G_COMBATTEAM_ABDICATE, CombatTeamPlayerBody)
RPG_FRIEND_MESSAGE(C2G_COMBATTEAM_EXPEL, CombatTeamPlayerBody)
RPG_FRIEND_MESSAGE(C2G_ROLE_INVITE_FRIEND_LIST, InviteFriendListBody)
RPG_FRIEND_MESSAGE(C2G_ROLE_INVITE_FRIEND, InviteFriendBody)

#undef RPG_FRIEND_MESSAGE

// The requests above that the windows send, filled from the caller's values; each refuses a value
// its field cannot hold with an Error line and sends nothing (false).
bool sendEmailRead(int64_t id, bool waitAnswer = false);
bool sendEmailGetAnnex(int64_t id, bool waitAnswer = false);
bool sendEmailRemove(int64_t mailId, bool waitAnswer = false);
bool sendApplyFriendAddAgree(int64_t friendId, int64_t isAgree, bool waitAnswer = false);
bool sendDeleteRecommendFriend(int64_t deleteID, bool waitAnswer = false);
bool sendCombatTeamCreate(const std::string& teamName, bool waitAnswer = false);
bool sendCombatTeamJoin(int64_t teamId, bool waitAnswer = false);
bool sendCombatTeamDeal(int64_t playerId, int64_t result, bool waitAnswer = false);
bool sendCombatTeamAbdicate(int64_t playerId, bool waitAnswer = false);
bool sendCombatTeamExpel(int64_t playerId, bool waitAnswer = false);
bool sendRoleInviteFriendList(int64_t inviteType, bool waitAnswer = false);
bool sendRoleInviteFriend(int64_t inviteType, const std::string& name, const std::string& id, bool waitAnswer = false);

}  // namespace rpg
