#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "launch/framework/net/MessageFields.h"

namespace rpg {

// Bodies of the friend and mail messages as plain records: the client's message classes
// (FriendMessages.h) take their fields from them, and the local game server writes the same records.

// A request that names one player: befriending him, deleting him as a friend.
struct FriendIdBody {
    template <class V>
    void fields(V& v) {
        v("friendId", friendId);
    }
    int32_t friendId = 0;
};

// C2G_APPLY_FRIEND_ADD_AGREE: the answer to a friend application, `isAgree` 1 or 0.
struct FriendAgreeBody {
    template <class V>
    void fields(V& v) {
        v("friendId", friendId);
        v("isAgree", isAgree);
    }
    int32_t friendId = 0;
    int32_t isAgree = 0;
};

// C2G_DELETE_RECOMMEND_FRIEND: a recommended player the hero has dealt with.
struct FriendDeleteRecommendBody {
    template <class V>
    void fields(V& v) {
        v("deleteID", deleteID);
    }
    int32_t deleteID = 0;
};

// C2G_BLACK_REMOVE: a player the hero takes off the blacklist.
struct BlackRemoveBody {
    template <class V>
    void fields(V& v) {
        v("playerId", playerId);
    }
    int32_t playerId = 0;
};

// C2G_EMAIL_READ and C2G_EMAIL_GET_ANNEX: the mail read or claimed.
struct MailIdBody {
    template <class V>
    void fields(V& v) {
        v("id", id);
    }
    int32_t id = 0;
};

// C2G_EMAIL_REMOVE: the mail with nothing left in it.
struct MailRemoveBody {
    template <class V>
    void fields(V& v) {
        v("mailId", mailId);
    }
    int32_t mailId = 0;
};

// A player as the friend list and the applications give him; `isOnline` 0 offline, 1 online.
struct FriendRecordField {
    template <class V>
    void fields(V& v) {
        v("roleId", roleId);
        v("roleName", roleName);
        v("level", level);
        v("body", body);
        v("VipLevel", VipLevel);
        v("isOnline", isOnline);
        v("friendShip", friendShip);
    }
    int32_t roleId = 0;
    std::string roleName;
    int32_t level = 0;
    int32_t body = 0;
    int32_t VipLevel = 0;
    int32_t isOnline = 0;
    int32_t friendShip = 0;
};

// G2C_FRIEND_LIST (the hero's friends) and G2C_FRIEND_APPLY_LIST (the players who asked to be).
struct FriendListBody {
    template <class V>
    void fields(V& v) {
        v("players", players);
    }
    std::vector<FriendRecordField> players;
};

// G2C_FRIEND_ONOFF_LINE: a friend came online (1) or went offline (0).
struct FriendOnlineBody {
    template <class V>
    void fields(V& v) {
        v("friendId", friendId);
        v("online", online);
    }
    int32_t friendId = 0;
    int32_t online = 0;
};

// A player the server recommends as a friend.
struct RecommendFriendField {
    template <class V>
    void fields(V& v) {
        v("id", id);
        v("name", name);
        v("level", level);
        v("friendValue", friendValue);
        v("body", body);
    }
    int32_t id = 0;
    std::string name;
    int32_t level = 0;
    int32_t friendValue = 0;
    int32_t body = 0;
};

// G2C_FRIEND_RECOMMEND: the recommended players.
struct RecommendListBody {
    template <class V>
    void fields(V& v) {
        v("players", players);
    }
    std::vector<RecommendFriendField> players;
};

// A blacklisted player.
struct BlackEntryField {
    template <class V>
    void fields(V& v) {
        v("id", id);
        v("name", name);
    }
    int32_t id = 0;
    std::string name;
};

// G2C_BLACK_LIST: the hero's blacklist, in its order.
struct BlackListBody {
    template <class V>
    void fields(V& v) {
        v("players", players);
    }
    std::vector<BlackEntryField> players;
};

// An item attachment: entry, count and quality code (0: none given).
struct MailItemField {
    template <class V>
    void fields(V& v) {
        v("entry", entry);
        v("count", count);
        v("quality", quality);
    }
    int32_t entry = 0;
    int32_t count = 0;
    int32_t quality = 0;
};

// A money attachment: currency unit and amount.
struct MailMoneyField {
    template <class V>
    void fields(V& v) {
        v("unit", unit);
        v("amount", amount);
    }
    int32_t unit = 0;
    int32_t amount = 0;
};

// One mail: `status` of opEmailStatus, `send_time` in seconds since the epoch (0: none), `title` the
// number of its title text, `context` its body, and its attachments (`pets` the pet entries).
struct MailField {
    template <class V>
    void fields(V& v) {
        v("id", id);
        v("status", status);
        v("send_time", send_time);
        v("title", title);
        v("context", context);
        v("items", items);
        v("pets", pets);
        v("money", money);
    }
    int32_t id = 0;
    int32_t status = 0;
    int64_t send_time = 0;
    int32_t title = 0;
    String64k context;
    std::vector<MailItemField> items;
    std::vector<int32_t> pets;
    std::vector<MailMoneyField> money;
};

// G2C_EMAIL_LIST: every mail of the hero.
struct MailListBody {
    template <class V>
    void fields(V& v) {
        v("mails", mails);
    }
    std::vector<MailField> mails;
};

// G2C_EMAIL_UPDATE: one mail changed (read, claimed), or a new one.
struct MailUpdateBody {
    template <class V>
    void fields(V& v) {
        v("mail", mail);
    }
    MailField mail;
};

// ---- the combat team and the social network's invitations

// C2G_COMBATTEAM_CREATE: the team's name as the player typed it.
struct CombatTeamCreateBody {
    template <class V>
    void fields(V& v) {
        v("teamName", teamName);
    }
    std::string teamName;
};

// C2G_COMBATTEAM_JOIN: the team the hero applies to.
struct CombatTeamJoinBody {
    template <class V>
    void fields(V& v) {
        v("teamId", teamId);
    }
    int32_t teamId = 0;
};

// C2G_COMBATTEAM_ABDICATE and C2G_COMBATTEAM_EXPEL: the member who becomes captain or leaves.
struct CombatTeamPlayerBody {
    template <class V>
    void fields(V& v) {
        v("playerId", playerId);
    }
    int32_t playerId = 0;
};

// C2G_COMBATTEAM_DEAL: the answer to an application, `result` 1 to agree, 0 to refuse.
struct CombatTeamDealBody {
    template <class V>
    void fields(V& v) {
        v("playerId", playerId);
        v("result", result);
    }
    int32_t playerId = 0;
    int32_t result = 0;
};

// C2G_ROLE_INVITE_FRIEND_LIST: asks for the friends invited on one network (`opInviteType`).
struct InviteFriendListBody {
    template <class V>
    void fields(V& v) {
        v("inviteType", inviteType);
    }
    int32_t inviteType = 0;
};

// C2G_ROLE_INVITE_FRIEND: a friend the SDK invited, by name (`id` is left empty).
struct InviteFriendBody {
    template <class V>
    void fields(V& v) {
        v("inviteType", inviteType);
        v("name", name);
        v("id", id);
    }
    int32_t inviteType = 0;
    std::string name;
    std::string id;
};

}  // namespace rpg
