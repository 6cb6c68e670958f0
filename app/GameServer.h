#pragma once
#include <atomic>
#include <chrono>
#include <deque>
#include <filesystem>
#include <cstdint>
#include <algorithm>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "game/logic/messages/GameWire.h"

namespace httplib {
class Server;
}

namespace rpg::tools {

// The local login and game server: test data for the client's login (docs/login.md), on 127.0.0.1
// only, for the tests and the demo run. It runs on threads of its own (it is not client code) and
// writes and reads the message bodies of LoginWire.h and GameWire.h with their field visitors.
//
//   HTTP (port())     POST /account/register, POST /account/auth, GET /serverlist, and the notice
//                     service's GET /vomk/common/get_notice_info.php and get_notice_detail.php
//   login (loginPort) C2L_ACCOUNT_AUTH, C2L_ROLE_CREATE, C2L_ROLE_ENTER
//   game (gamePort)   C2G_ENTER_GAME, then the requests of the features of app/game-server/ (one
//                     table of request id to handler, AnswerTable.cpp), the timed script's pushes
//
// Accounts (a salted password digest, never the password), roles, the last played role of each
// account and server, and each role's feature state (its bag, pets ...) are kept in a state folder
// when one is given, each file written whole through a temporary file and a rename. Tokens and
// session keys live in memory only. docs/game-server.md.
class GameWorld;

class GameServer {
public:
    struct Server {
        int32_t id = 0;
        std::string name;
        bool isNew = false;
        int state = 1;  // StateType: 1 normal, 2 busy, 3 full, 4 closed
    };
    struct Role {
        int32_t id = 0;
        std::string uid;
        int32_t serverId = 0;
        std::string name;
        int32_t level = 1;
        int32_t body = 0;
        uint32_t createTime = 0;  // server time of the creation; 0 for a role older than the field
        template <class V>
        void fields(V& v) {
            v("id", id);
            v("uid", uid);
            v("serverId", serverId);
            v("name", name);
            v("level", level);
            v("body", body);
            v("createTime", createTime);
        }
    };
    // One notice of the notice service's two answers (GET /vomk/common/get_notice_info.php, the list;
    // GET /vomk/common/get_notice_detail.php?id=ID, one notice).
    struct Notice {
        std::string id;  // letters, digits, "-" and "_"; an id of digits alone goes out as a number
        int important = 0;
        std::string title;
        std::string txt;  // as it goes between the detail answer's quotes: the client reads it as it stands
        std::string url;
    };

    enum class FaultKind {
        Refuse,      // `what` "login" or "game": the connection is closed as it is accepted
        Delay,       // `what` an answer's message name or an HTTP path: sent `ms` late
        CloseAfter,  // `what` "login" or "game": closed once `messages` of the client's are answered
                     // (0: closed as the first one arrives, unanswered)
        Malformed,   // `what` an answer's message name or an HTTP path: a truncated body; a role
                     // list instead announces one item more than it sends
        Status,      // `what` an HTTP path: answered with `status` and no JSON
    };
    struct Fault {
        FaultKind kind = FaultKind::Status;
        std::string what;  // a trailing "*" matches a prefix
        int count = 0;     // the first `count` uses; 0: every one
        int ms = 0;
        int messages = 1;
        int status = 500;
    };
    // One line of the log: an HTTP request or a client's message (or what became of it). It never
    // holds a password, a token or a session key.
    struct Entry {
        std::string channel;  // "http", "login" or "game"
        std::string what;     // the path or the message name
        int result = 0;       // the answer's result code (HTTP: the account result, or the status)
        std::string account;  // the account name, when known
        std::string note;     // a fault applied, or why a message was dropped
        std::string line() const;
    };

    struct Options {
        int port = 0;             // HTTP; 0: an ephemeral port
        std::string stateDir;     // empty: the state lives in memory only
        std::string serversFile;  // servers.csv (ServerID,ServerName,IsNew,State); empty: none
        std::string heroFile;     // hero.csv (kind,name,value); empty: id, name and level only
        std::string noticesDir;   // notices.csv (id,important,title,url) and ID.txt; empty: no notices
        std::string dataDir;      // the features' samples, tables and timed script; empty: none
        // How far into its timeline the server starts: the times "+N" of activities.csv and timed.csv
        // count from that many seconds before the start, so a row due at +N comes N - timelineFromSec
        // seconds after it (at once when that is not above 0).
        uint32_t timelineFromSec = 0;
        // The instant (seconds since the epoch) the server's clock reads at its start, from which it
        // runs on with the system's; 0: the system clock. A server for the hours of a timed event
        // (the camp war's evening) starts there.
        int64_t clockFrom = 0;
        std::string serverVersion = "1.0.1";
        int passwordRounds = 10000;  // PBKDF2 rounds for new passwords (at least 10000)

        // The limits that keep one client from shutting out or slowing another (docs/game-server.md,
        // "Limits"). Times in milliseconds unless named otherwise.
        size_t maxLoginConnections = 128;  // open at once; one more is answered "server full"
        size_t maxGameConnections = 512;
        int helloMs = 10000;        // a login connection's token, a game connection's entry, after the connect
        int loginIdleMs = 300000;   // a login connection with its token accepted, silent this long, is closed
        int frameMs = 10000;        // a frame's other bytes, once its first came
        size_t queueBytes = 4u << 20;  // the answers and pushes waiting for one peer to read them
        int writeStallMs = 5000;    // a peer that takes none of its bytes this long is dropped
        int sendBufferBytes = 0;    // the system's send buffer of each connection; 0: the system's own
        size_t tokensPerAccount = 4;   // the newest replace the oldest of that account only
        int tokenTtlSec = 3600;
        size_t keysPerAccount = 4;
        int keyTtlSec = 300;
        int freeGuesses = 5;            // wrong passwords of an account before it waits
        int freeGuessesPerAddress = 20; // wrong passwords from one peer address before it waits
        int guessWaitMs = 1000;         // the first wait; each further failure doubles it
        int maxGuessWaitMs = 300000;
        // Each log line as it is made (the executable prints them); called from the server's threads.
        std::function<void(const std::string&)> logSink;
    };

    explicit GameServer(Options options);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // Reads the data and the state and starts the three listeners; false (with `error()`) when a
    // file cannot be read or a port cannot be bound.
    bool start();
    // Closes every socket and joins every thread.
    void stop();
    std::string error() const;

    int port() const { return port_; }
    int loginPort() const { return loginPort_; }
    int gamePort() const { return gamePort_; }
    std::string loginUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

    // The server list; `recommend` 0 takes the first new server that is not closed, else the first.
    void setServers(std::vector<Server> servers, int32_t recommend = 0);
    std::vector<Server> servers() const;
    std::string serverListJson() const;
    void setServerVersion(const std::string& version);
    // The hero sent on entry; its `id` and `name` are always the role's.
    void setHero(HeroInfoUpdateBody hero);
    // A fixed server time in seconds (before the start too); nullopt goes back to the running clock
    // (the system's, or the one that began at `clockFrom`).
    void setServerTime(std::optional<uint32_t> seconds);
    // The server's time: the fixed one, or the running clock's.
    uint32_t serverNow() const;
    // Runs the timed script's rows due at the server's time now, then the features' clock (the
    // tournament's matches, the field's attacks; a thread does so every 100 ms; a test sets the time
    // and calls it): the number of rows run.
    size_t pumpTimed();
    // The roles in the game (entered on a connection still open).
    std::vector<int32_t> rolesInGame() const;

    std::vector<Role> roles() const;

    // The notices both notice answers serve, in list order. One that cannot be served whole (an id
    // of other characters, a text that is not UTF-8, a detail text that does not fit between quotes)
    // is dropped with a log line; the number kept.
    size_t setNotices(std::vector<Notice> notices);
    std::string noticeListJson() const;
    // The detail answer of a notice, or nothing when no notice has that id.
    std::optional<std::string> noticeDetailJson(const std::string& id) const;

    void addFault(const Fault& fault);
    void clearFaults();

    std::vector<Entry> log() const;
    void clearLog();

    // A message as it goes on the wire: the length prefix, the id and the body's fields; empty, with
    // the reason, when a text is over its limit. The server and its tests' client share it.
    template <class Body>
    static std::vector<uint8_t> frame(uint16_t id, Body& body, std::string* error = nullptr) {
        engine::PacketWriter w;
        w.writeU32(0);
        w.writeU16(id);
        NetPackWriter nw;
        nw.setWriter(&w);
        netfields::PackVisitor v{nw};
        body.fields(v);
        if (w.failed()) {
            if (error) *error = w.error();
            return {};
        }
        std::vector<uint8_t> bytes = w.bytes();
        setLength(bytes);
        return bytes;
    }
    // Writes the length prefix of a frame for the bytes after it.
    static void setLength(std::vector<uint8_t>& frame) {
        engine::PacketWriter length;
        length.writeU32(static_cast<uint32_t>(frame.size() - 4));
        std::copy(length.bytes().begin(), length.bytes().end(), frame.begin());
    }
    // Reads the body after the 16-bit id of a frame's `size` bytes with the checked unpack: false,
    // with the reason, when it is malformed (`out` is then left as it was).
    template <class Body>
    static bool unpack(const uint8_t* frame, size_t size, Body& out, std::string& why) {
        engine::PacketReader reader(frame + std::min<size_t>(size, 2), size - std::min<size_t>(size, 2));
        NetPackReader r;
        r.setReader(&reader);
        netfields::unpackChecked(out, r);
        why = reader.error();
        return !reader.malformed();
    }

    // The readers of the sample data, for the server and its tests.
    static bool readServers(const std::string& path, std::vector<Server>& out, std::string& error);
    static bool readHero(const std::string& path, HeroInfoUpdateBody& out, std::string& error);
    // sample-roles.csv (account,kind,name,value): for each account named, the hero rows its roles
    // enter with over the hero file's (rows as the hero file's).
    static bool readSampleRoles(const std::string& path, std::map<std::string, HeroInfoUpdateBody>& out,
                                std::string& error);
    static bool readNotices(const std::string& dir, std::vector<Notice>& out, std::string& error);

    struct Connection;
    struct Account;
    struct State;
    // state.json's text read strictly (every field of its type and range, every text UTF-8, every
    // name one the server would take): false with the reason when it is not sound.
    static bool readState(const std::string& text, State& out, std::string& error);
    // The text of a state; empty when it cannot be written.
    static std::string stateText(const State& state);

private:
    enum class Channel { Login, Game };

    // The TCP side.
    struct Listener {
        int fd = -1;
        int port = 0;
        std::thread thread;
        Channel channel = Channel::Login;
    };
    struct Slot {
        std::thread thread;
        std::atomic<bool> done{false};
    };
    bool listen(Listener& l, Channel channel);
    void acceptLoop(Listener& l);
    // Answers "server full" on a connection over its channel's cap and closes it.
    void turnAway(int fd, Channel channel);
    void serve(int fd, Channel channel);
    // The connection's writer: its queue, in order, each frame once its time came.
    void writeLoop(Connection& c);
    // Closes the connection for good (its queue dropped, its reader woken) with a log line.
    void drop(Connection& c, const std::string& why);
    void reapFinished(bool all);
    // Waits `ms` or until the server stops; false when it stops.
    bool pause(int ms) const;

    // Answers of the two connections; each sends its answers through `c`.
    void onLoginMessage(Connection& c, uint16_t id, const std::vector<uint8_t>& body);
    void onGameMessage(const std::shared_ptr<Connection>& c, uint16_t id, const std::vector<uint8_t>& body);
    template <class Body>
    bool send(Connection& c, uint16_t id, Body& body);
    // Sends a frame through the faults of its message; the faults applied are added to `note`.
    bool sendFrame(Connection& c, uint16_t id, std::vector<uint8_t>& frame, std::string* note);

    // The HTTP side.
    void serveHttp();
    // The answer to a registration or an authentication; the log entry gets the account, the
    // result (-1 when the state could not be kept) and why a request was refused.
    std::string accountAnswer(bool create, const std::string& body, const std::string& peer, Entry& e);

    // State.
    bool loadState();
    // The text of one account's file (its record, its roles and last roles), with the mutex held;
    // empty when it cannot be written.
    std::string accountText(const std::string& uid) const;
    // Writes one account's file, with no lock but the account's own held: false when not kept.
    bool keepAccount(const std::string& uid, const std::string& text) const;
    // The lock that keeps one account's changes and its file's writes one at a time (taken before
    // the mutex); the uid must be of an account the server made.
    std::mutex& accountLock(const std::string& uid);
    std::filesystem::path accountFile(const std::string& uid) const;
    std::string newRandomHex() const;
    std::string accountName(const std::string& uid) const;

    bool takeFault(FaultKind kind, const std::string& what, Fault& out);
    void record(Entry e);

    Options options_;
    std::string error_;
    std::atomic<bool> stopping_{false};
    int wake_[2] = {-1, -1};  // written once by stop(); every wait of the server watches it

    std::unique_ptr<httplib::Server> http_;
    std::thread httpThread_;
    int port_ = 0, loginPort_ = 0, gamePort_ = 0;
    Listener login_, game_;
    std::mutex slotsMutex_;
    std::list<Slot> slots_;
    std::atomic<size_t> open_[2] = {0, 0};  // the connections of each channel being served

    mutable std::mutex mutex_;  // the records below, never held over a file write
    std::map<std::string, std::unique_ptr<std::mutex>> accountLocks_;  // by uid
    std::set<std::string> registering_;  // names whose registration is being written
    std::vector<Server> servers_;
    int32_t recommend_ = 0;
    std::string version_;
    std::atomic<int64_t> fixedTime_{-1};  // the fixed server time; -1: the system clock
    std::chrono::steady_clock::time_point madeAt_ = std::chrono::steady_clock::now();  // for clockFrom
    std::unique_ptr<GameWorld> world_;
    std::thread timedThread_;
    std::vector<std::unique_ptr<Account>> accounts_;
    std::map<std::string, Account*> accountsByName_, accountsByUid_;
    int64_t nextUid_ = 0;  // the uid of the next registration
    std::vector<Role> roles_;
    std::vector<Notice> notices_;
    std::map<std::pair<std::string, int32_t>, int32_t> lastRoles_;  // (uid, serverId) -> role id
    // Tokens and session keys, a few of each account (the newest last), each until its expiry.
    struct Secret {
        std::string value;
        int32_t roleId = 0;  // a session key's role
        std::chrono::steady_clock::time_point expires;
    };
    using Secrets = std::map<std::string, std::deque<Secret>>;  // by uid
    // Keeps a new secret of `uid`, the oldest of that account giving way past `most`.
    static void keepSecret(Secrets& all, const std::string& uid, Secret secret, size_t most);
    Secrets tokens_, keys_;
    // Wrong passwords of an account or from a peer address, and until when the next one waits.
    struct Guesses {
        int failures = 0;
        std::chrono::steady_clock::time_point waitUntil, last;
    };
    std::map<std::string, Guesses> guessesByAccount_, guessesByAddress_;
    // The milliseconds an authentication of `name` from `peer` must still wait (0: none).
    int64_t guessWait(const std::string& name, const std::string& peer);
    // Counts a wrong password; the wait it sets, in milliseconds.
    int64_t wrongPassword(const std::string& name, const std::string& peer);
    // The faults and the log have locks of their own: every request takes them, and none may
    // wait on the state's writes.
    mutable std::mutex faultsMutex_;
    std::vector<std::pair<Fault, int>> faults_;
    mutable std::mutex logMutex_;
    std::deque<Entry> log_;
};

}  // namespace rpg::tools
