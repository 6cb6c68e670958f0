#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "launch/framework/net/MessageFields.h"

namespace rpg {

// The bodies of the login's messages as plain records: the client's message classes
// (LoginMessages.h) take their fields from them, and the local game server writes and reads the
// same records without the class model. docs/login.md has the order of the exchanges.

// Result codes of the login server's answers (0 is success).
namespace loginResult {
inline constexpr int32_t OK = 0;
inline constexpr int32_t BAD_TOKEN = 1;     // the token is unknown or expired
inline constexpr int32_t NAME_TAKEN = 2;    // a role of that name exists on the server
inline constexpr int32_t BAD_NAME = 3;      // the name is empty or too long
inline constexpr int32_t NO_SUCH_ROLE = 4;  // the role is not the account's
inline constexpr int32_t NOT_AUTHED = 5;    // a request before the token was accepted
inline constexpr int32_t SERVER_FULL = 6;   // the server takes no more roles, entries or connections
inline constexpr int32_t NOT_KEPT = 7;      // the server could not keep the change or make the key: try again
}  // namespace loginResult

// One role of the account as the login server lists it.
struct LoginRoleRecord {
    int32_t id = 0;
    std::string name;
    int32_t level = 0;
    int32_t body = 0;  // the avatar's PetConfig entry
    template <class V>
    void fields(V& v) {
        v("id", id);
        v("name", name);
        v("level", level);
        v("body", body);
    }
};

// The account's token from the HTTP authentication, the first message on the login connection.
struct AccountAuthBody {
    template <class V>
    void fields(V& v) {
        v("uid", uid);
        v("token", token);
        v("serverId", serverId);
    }
    std::string uid;
    std::string token;
    int32_t serverId = 0;
};

// The answer to the token: the account's roles on that server and the last played one (0: none).
struct RoleListBody {
    template <class V>
    void fields(V& v) {
        v("result", result);
        v("roles", roles);
        v("lastRoleId", lastRoleId);
    }
    int32_t result = 0;
    std::vector<LoginRoleRecord> roles;
    int32_t lastRoleId = 0;
};

// A new role with its name (UTF-8), on the login connection.
struct RoleCreateBody {
    template <class V>
    void fields(V& v) {
        v("name", name);
    }
    std::string name;
};

// The answer to a new role: the role made, or a refusal (NAME_TAKEN, BAD_NAME, ...).
struct RoleCreateResultBody {
    template <class V>
    void fields(V& v) {
        v("result", result);
        v("role", role);
    }
    int32_t result = 0;
    LoginRoleRecord role;
};

// The role chosen to enter the game with.
struct RoleEnterBody {
    template <class V>
    void fields(V& v) {
        v("roleId", roleId);
    }
    int32_t roleId = 0;
};

// Where the game is: the game server's numeric address and port, and the session key that opens it.
struct RoleEnterAnswerBody {
    template <class V>
    void fields(V& v) {
        v("result", result);
        v("roleId", roleId);
        v("gameIp", gameIp);
        v("gamePort", gamePort);
        v("sessionKey", sessionKey);
    }
    int32_t result = 0;
    int32_t roleId = 0;
    std::string gameIp;
    int32_t gamePort = 0;
    std::string sessionKey;
};

// The first message on the game connection: the role and its session key.
struct EnterGameBody {
    template <class V>
    void fields(V& v) {
        v("roleId", roleId);
        v("sessionKey", sessionKey);
    }
    int32_t roleId = 0;
    std::string sessionKey;
};

// The game server's answer to the entry, after G2C_SERVER_TIME and the hero's first
// G2C_HERO_INFO_UPDATE: 0 lets the hero in. `roleCreateTime` is when the role was made, in seconds
// since the epoch (0 in a refusal).
struct EnterGameAnswerBody {
    template <class V>
    void fields(V& v) {
        v("result", result);
        v("roleId", roleId);
        v("roleCreateTime", roleCreateTime);
    }
    int32_t result = 0;
    int32_t roleId = 0;
    uint32_t roleCreateTime = 0;
};

}  // namespace rpg
