#pragma once
// The pieces of the local login and game server that its files share (GameServer.cpp, Http.cpp,
// SampleData.cpp): the account and connection records, the limits and the secrets' helpers.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "GameServer.h"
#include "core/Text.h"

namespace rpg::tools {

struct Session;

// The account record of the state: the password only as a salted PBKDF2-HMAC-SHA256 digest.
struct GameServer::Account {
    std::string name, uid;
    std::string salt, digest;  // hex
    int rounds = 0;
    template <class V>
    void fields(V& v) {
        v("name", name);
        v("uid", uid);
        v("salt", salt);
        v("digest", digest);
        v("rounds", rounds);
    }
};

// state.json: the accounts, the roles and the last played role of each account and server.
struct GameServer::State {
    struct LastRole {
        std::string uid;
        int32_t serverId = 0;
        int32_t roleId = 0;
        template <class V>
        void fields(V& v) {
            v("uid", uid);
            v("serverId", serverId);
            v("roleId", roleId);
        }
    };
    std::vector<Account> accounts;
    std::vector<Role> roles;
    std::vector<LastRole> lastRoles;
    template <class V>
    void fields(V& v) {
        v("accounts", accounts);
        v("roles", roles);
        v("lastRoles", lastRoles);
    }
    // What makes a read state unsound ("" when it is sound): a name the server would not take, a
    // record without its uid, salt or digest, rounds out of range.
    std::string check() const;
};

// One client connection: its reader thread handles the client's messages one at a time; every
// answer and push (of any thread) goes into its bounded queue, which its own writer thread sends,
// so no thread ever waits on this peer's reading. Once closed it takes no more.
struct GameServer::Connection {
    int fd = -1;
    Channel channel = Channel::Login;
    std::string uid, account;  // once the token was accepted
    int32_t serverId = 0;
    int answered = 0;
    int closeAfter = -1;  // a CloseAfter fault's count, -1 when none
    std::string note;     // the faults applied to the answers of the message being handled
    std::shared_ptr<Session> session;  // the role in the game, after the entry

    struct Queued {
        std::vector<uint8_t> bytes;
        std::chrono::steady_clock::time_point notBefore;  // a Delay fault's time
    };
    std::mutex write;  // the queue and the flags below
    std::condition_variable ready;
    std::deque<Queued> queue;
    size_t queuedBytes = 0;
    bool finishing = false;  // the reader is done: the writer sends what is queued, then ends
    bool closed = false;     // dropped or done: nothing more is queued or sent
    std::string logName;     // the account, for the lines of other threads
    void named(const std::string& name) {
        std::lock_guard lock(write);
        logName = name;
    }
};

namespace server_limits {
inline constexpr size_t kMaxFieldBytes = 64;
inline constexpr int kMinRounds = 10000;
inline constexpr int kMaxRounds = 10000000;
inline constexpr int kSaltBytes = 16;
// An account or role name the server takes: 1 to 64 bytes of UTF-8.
inline bool fitName(const std::string& name) {
    return !name.empty() && name.size() <= kMaxFieldBytes && isUtf8(name);
}
}  // namespace server_limits

namespace secrets {
// Random bytes from the system's source as hex; empty when the source fails.
std::string randomHex(int bytes);
// The PBKDF2-HMAC-SHA256 digest of the password, hex; empty when it cannot be made.
std::string digestOf(const std::string& password, const std::string& saltHex, int rounds);
// Compared without an early exit, so the time taken says nothing of where they differ.
bool sameSecret(const std::string& a, const std::string& b);
}  // namespace secrets

}  // namespace rpg::tools
