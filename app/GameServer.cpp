#include "GameServer.h"

#include <fcntl.h>
#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <nlohmann/json.hpp>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>

#include "UpdateServer.h"
#include "core/Text.h"
#include "game-server/Fields.h"
#include "game-server/ServerParts.h"
#include "game-server/Text.h"
#include "game-server/World.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/LoginWire.h"
#include "launch/framework/net/MessageFields.h"

namespace rpg::tools {

namespace fs = std::filesystem;
using namespace server_limits;
using secrets::randomHex;
using secrets::sameSecret;
using text::readText;

namespace {

using FaultKind = GameServer::FaultKind;

constexpr uint32_t kMaxFrameBytes = 4u << 20;
constexpr int kDigestBytes = 32;
constexpr int32_t kFirstRoleId = 10001;
constexpr int64_t kFirstUid = 100001;
constexpr int32_t kBodies[] = {18000, 18001};  // PetConfig entries of the avatars
constexpr size_t kRolesPerServer = 8;          // per account: more get SERVER_FULL
constexpr size_t kMaxLog = 4096;
constexpr size_t kMaxLingering = 256;  // connections turned away, waiting for their peer to close
constexpr const char* kStateFile = "state.json";      // the whole state, as older servers kept it
constexpr const char* kAccountsFolder = "accounts";   // UID.json: one account's records
constexpr int kTimedPumpMs = 100;  // how often the timed script looks at the clock

// ---- message names ----

const char* messageName(uint16_t id) {
#define RPG_NAME(name, subsystem, offset) \
    if (id == opCodes::name) return #name;
    RPG_GAME_OPCODE_LIST(RPG_NAME)
#undef RPG_NAME
#define RPG_NAME(name, subsystem, offset) \
    if (id == LoginOpcodes::name) return #name;
    RPG_LOGIN_OPCODE_LIST(RPG_NAME)
#undef RPG_NAME
    return nullptr;
}

const char* channelName(bool login) { return login ? "login" : "game"; }

// A uid as the server makes them, and as an account file is named: digits.
bool fitUid(const std::string& uid) {
    return !uid.empty() && uid.size() <= 20 && uid.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

// ---- secrets ----

namespace secrets {

std::string randomHex(int bytes) {
    std::vector<unsigned char> b(static_cast<size_t>(bytes));
    if (RAND_bytes(b.data(), bytes) != 1) return "";
    return text::hex(b.data(), b.size());
}

std::string digestOf(const std::string& password, const std::string& saltHex, int rounds) {
    std::vector<unsigned char> salt;
    unsigned char out[kDigestBytes];
    if (!text::unhex(saltHex, salt) ||
        PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(), static_cast<int>(salt.size()),
                          rounds, EVP_sha256(), kDigestBytes, out) != 1)
        return "";
    return text::hex(out, kDigestBytes);
}

bool sameSecret(const std::string& a, const std::string& b) {
    return !a.empty() && a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace secrets

namespace {

// ---- sockets ----

using Clock = std::chrono::steady_clock;
constexpr Clock::time_point kNever = Clock::time_point::max();

Clock::time_point after(int ms) { return Clock::now() + std::chrono::milliseconds(ms); }

// The milliseconds left until `t` for poll: -1 for never, 0 once it passed.
int msUntil(Clock::time_point t) {
    if (t == kNever) return -1;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(t - Clock::now()).count();
    return left <= 0 ? 0 : static_cast<int>(std::min<int64_t>(left, INT32_MAX));
}

// Waits until `fd` is ready for `events` or the wake pipe is written; false on the latter, on an
// error or when `ms` (when not -1) passes.
bool waitReady(int fd, short events, int wake, int ms = -1) {
    pollfd p[2] = {{fd, events, 0}, {wake, POLLIN, 0}};
    while (true) {
        int n = ::poll(p, 2, ms);
        if (n < 0 && errno == EINTR) continue;
        return n > 0 && !(p[1].revents & POLLIN) && (p[0].revents & (events | POLLHUP | POLLERR));
    }
}

enum class Io { Done, Closed, Late };

// Reads `n` bytes by `until`: Late when it passes first, Closed when the peer closes, the socket
// fails or the server stops.
Io readExact(int fd, uint8_t* p, size_t n, int wake, Clock::time_point until) {
    while (n > 0) {
        ssize_t got = ::recv(fd, p, n, 0);
        if (got > 0) {
            p += got;
            n -= static_cast<size_t>(got);
        } else if (got == 0) {
            return Io::Closed;
        } else if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) {
            const int ms = msUntil(until);
            if (ms == 0) return Io::Late;
            if (!waitReady(fd, POLLIN, wake, ms)) return msUntil(until) == 0 ? Io::Late : Io::Closed;
        } else {
            return Io::Closed;
        }
    }
    return Io::Done;
}

// Writes the bytes whole; false when the peer closed, the server stops or the peer takes no byte
// for `stallMs` (`stalled` then set).
bool writeAll(int fd, const uint8_t* p, size_t n, int wake, int stallMs, bool& stalled) {
    while (n > 0) {
        ssize_t put = ::send(fd, p, n, MSG_NOSIGNAL);
        if (put > 0) {
            p += put;
            n -= static_cast<size_t>(put);
        } else if (put < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
            const Clock::time_point until = after(stallMs);
            if (!waitReady(fd, POLLOUT, wake, stallMs)) {
                stalled = msUntil(until) == 0;
                return false;
            }
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

// ---- the log ----

std::string GameServer::Entry::line() const {
    std::string s = channel + " " + what + " " + std::to_string(result);
    if (!account.empty()) s += " account=" + account;
    if (!note.empty()) s += " [" + note + "]";
    // A path from a peer may hold any byte: a line that is not UTF-8 loses every byte past ASCII
    // rather than pass them on to whatever reads the log.
    const bool utf8 = isUtf8(s);
    for (char& c : s)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F || (!utf8 && static_cast<unsigned char>(c) >= 0x80)) c = '?';
    return s;
}

void GameServer::record(Entry e) {
    std::string line = e.line();
    {
        std::lock_guard lock(logMutex_);
        log_.push_back(std::move(e));
        if (log_.size() > kMaxLog) log_.pop_front();
    }
    if (options_.logSink) options_.logSink(line);
}

std::vector<GameServer::Entry> GameServer::log() const {
    std::lock_guard lock(logMutex_);
    return {log_.begin(), log_.end()};
}

void GameServer::clearLog() {
    std::lock_guard lock(logMutex_);
    log_.clear();
}

// ---- faults ----

void GameServer::addFault(const Fault& fault) {
    std::lock_guard lock(faultsMutex_);
    faults_.emplace_back(fault, fault.count);
}

void GameServer::clearFaults() {
    std::lock_guard lock(faultsMutex_);
    faults_.clear();
}

bool GameServer::takeFault(FaultKind kind, const std::string& what, Fault& out) {
    std::lock_guard lock(faultsMutex_);
    for (auto& [f, left] : faults_) {
        if (f.kind != kind || !takeFaultUse(f.what, f.count, left, what)) continue;
        out = f;
        return true;
    }
    return false;
}

GameServer::GameServer(Options options) : options_(std::move(options)) {
    version_ = options_.serverVersion;
    options_.passwordRounds = std::clamp(options_.passwordRounds, kMinRounds, kMaxRounds);
    GameWorld::Hooks hooks;
    hooks.send = [this](Connection& c, uint16_t id, std::vector<uint8_t>& frame, std::string* note) {
        return sendFrame(c, id, frame, note);
    };
    hooks.now = [this] { return serverNow(); };
    hooks.log = [this](Entry e) { record(std::move(e)); };
    world_ = std::make_unique<GameWorld>(std::move(hooks));
}

GameServer::~GameServer() { stop(); }

std::string GameServer::error() const {
    std::lock_guard lock(mutex_);
    return error_;
}

void GameServer::setServers(std::vector<Server> servers, int32_t recommend) {
    std::lock_guard lock(mutex_);
    servers_ = std::move(servers);
    recommend_ = recommend;
}

std::vector<GameServer::Server> GameServer::servers() const {
    std::lock_guard lock(mutex_);
    return servers_;
}

void GameServer::setServerVersion(const std::string& version) {
    std::lock_guard lock(mutex_);
    version_ = version;
}

void GameServer::setHero(HeroInfoUpdateBody hero) { world_->setHero(std::move(hero)); }

void GameServer::setServerTime(std::optional<uint32_t> seconds) { fixedTime_ = seconds ? int64_t{*seconds} : -1; }

uint32_t GameServer::serverNow() const {
    if (const int64_t fixed = fixedTime_; fixed >= 0) return static_cast<uint32_t>(fixed);
    if (options_.clockFrom > 0)
        return static_cast<uint32_t>(
            options_.clockFrom +
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - madeAt_).count());
    return static_cast<uint32_t>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
}

size_t GameServer::pumpTimed() { return world_->pumpTimed(); }

std::vector<int32_t> GameServer::rolesInGame() const { return world_->rolesInGame(); }

std::vector<GameServer::Role> GameServer::roles() const {
    std::lock_guard lock(mutex_);
    return roles_;
}

std::string GameServer::serverListJson() const {
    std::lock_guard lock(mutex_);
    int32_t recommend = recommend_;
    if (recommend == 0) {
        for (const auto& s : servers_)
            if (s.isNew && s.state != 4) {
                recommend = s.id;
                break;
            }
        if (recommend == 0 && !servers_.empty()) recommend = servers_[0].id;
    }
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& s : servers_)
        list.push_back({{"ServerID", s.id},
                        {"ServerName", s.name},
                        {"IsNew", s.isNew},
                        {"State", s.state},
                        {"Version", version_},
                        {"LoginIp", "127.0.0.1"},
                        {"LoginPort", loginPort_}});
    nlohmann::ordered_json j = {{"recommend", recommend}, {"servers", list}};
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string GameServer::accountName(const std::string& uid) const {
    auto it = accountsByUid_.find(uid);
    return it != accountsByUid_.end() ? it->second->name : "";
}

std::string GameServer::newRandomHex() const { return randomHex(16); }

void GameServer::keepSecret(Secrets& all, const std::string& uid, Secret secret, size_t most) {
    std::deque<Secret>& mine = all[uid];
    std::erase_if(mine, [](const Secret& s) { return s.expires <= Clock::now(); });
    mine.push_back(std::move(secret));
    while (mine.size() > std::max<size_t>(most, 1)) mine.pop_front();
}

// ---- state ----

std::string GameServer::State::check() const {
    for (size_t i = 0; i < accounts.size(); ++i) {
        const Account& a = accounts[i];
        const std::string at = "accounts[" + std::to_string(i) + "]: ";
        if (!fitName(a.name)) return at + "a name of 1 to 64 bytes of UTF-8";
        if (!fitUid(a.uid) || a.salt.empty() || a.digest.empty()) return at + "a uid of digits, a salt and a digest";
        if (a.rounds < 1 || a.rounds > kMaxRounds) return at + "rounds out of range";
    }
    for (size_t i = 0; i < roles.size(); ++i)
        if (!fitName(roles[i].name) || !fitUid(roles[i].uid))
            return "roles[" + std::to_string(i) + "]: a uid of digits and a name of 1 to 64 bytes of UTF-8";
    for (size_t i = 0; i < lastRoles.size(); ++i)
        if (!fitUid(lastRoles[i].uid)) return "lastRoles[" + std::to_string(i) + "]: a uid of digits";
    return "";
}

bool GameServer::readState(const std::string& text, State& out, std::string& error) {
    const Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        error = "not JSON";
        return false;
    }
    // A role of a state written before roles kept their creation time reads as made at 0: the
    // time is not known, and the load time would pass an old role off as a new one.
    State read;
    if (!fromJson(j, read, error)) return false;
    if (std::string why = read.check(); !why.empty()) {
        error = why;
        return false;
    }
    out = std::move(read);
    return true;
}

std::string GameServer::stateText(const State& state) {
    // The writer refuses a text that is not UTF-8 by throwing; nothing unchecked should reach it,
    // but a state it cannot write must fail the change that made it, not the server.
    try {
        return toJson(state).dump(1) + "\n";
    } catch (const std::exception&) {
        return "";
    }
}

fs::path GameServer::accountFile(const std::string& uid) const {
    return fs::path(options_.stateDir) / kAccountsFolder / (uid + ".json");
}

// Reads state.json (the whole state, as servers before the account files kept it) and then each
// account file over it; a state.json read is then written out as account files and set aside.
bool GameServer::loadState() {
    if (options_.stateDir.empty()) return true;
    const fs::path legacy = fs::path(options_.stateDir) / kStateFile;
    std::error_code ec;
    auto fail = [&](const fs::path& file, const std::string& why) {
        error_ = "state " + file.string() + ": " + why;
        return false;
    };
    // A later file's records replace an earlier one's of the same uid or role id.
    std::map<std::string, Account> accounts;
    std::map<int32_t, Role> roles;
    auto take = [&](State& state) {
        for (Account& a : state.accounts) accounts[a.uid] = std::move(a);
        for (Role& r : state.roles) roles[r.id] = std::move(r);
        for (const State::LastRole& l : state.lastRoles) lastRoles_[{l.uid, l.serverId}] = l.roleId;
    };
    // Each file is left as it is when it does not read: a server that went on would write over it.
    const bool hadLegacy = fs::exists(legacy, ec);
    if (hadLegacy) {
        std::string text, why;
        State state;
        if (!readText(legacy.string(), text)) why = "cannot be read";
        else readState(text, state, why);
        if (!why.empty()) return fail(legacy, why);
        take(state);
    }
    const fs::path folder = fs::path(options_.stateDir) / kAccountsFolder;
    if (fs::is_directory(folder, ec)) {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(folder, ec))
            if (entry.path().extension() == ".json" && fitUid(entry.path().stem().string())) files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            std::string text, why;
            State state;
            if (!readText(file.string(), text)) why = "cannot be read";
            else if (readState(text, state, why)) {
                // One account's records, all of the uid the file is named by.
                const std::string uid = file.stem().string();
                bool own = state.accounts.size() <= 1;
                for (const Account& a : state.accounts) own = own && a.uid == uid;
                for (const Role& r : state.roles) own = own && r.uid == uid;
                for (const State::LastRole& l : state.lastRoles) own = own && l.uid == uid;
                if (!own) why = "records of another uid than " + uid;
            }
            if (!why.empty()) return fail(file, why);
            take(state);
        }
    }
    for (auto& [uid, a] : accounts) accounts_.push_back(std::make_unique<Account>(std::move(a)));
    for (auto& [id, r] : roles) roles_.push_back(std::move(r));
    for (const auto& a : accounts_) {
        accountsByName_[a->name] = a.get();
        accountsByUid_[a->uid] = a.get();
        nextUid_ = std::max<int64_t>(nextUid_, std::strtoll(a->uid.c_str(), nullptr, 10) + 1);
    }
    if (!hadLegacy) return true;
    std::set<std::string> uids;
    for (const auto& a : accounts_) uids.insert(a->uid);
    for (const Role& r : roles_) uids.insert(r.uid);
    for (const auto& [k, id] : lastRoles_) uids.insert(k.first);
    for (const std::string& uid : uids)
        if (!keepAccount(uid, accountText(uid))) return fail(accountFile(uid), "cannot be written");
    const fs::path aside = legacy.string() + ".old";
    fs::rename(legacy, aside, ec);
    if (ec || !text::syncFolder(options_.stateDir)) return fail(legacy, "cannot be set aside as " + aside.string());
    return true;
}

std::string GameServer::accountText(const std::string& uid) const {
    if (options_.stateDir.empty()) return "{}";
    // Its callers undo their change when it fails, so it fails rather than throws (memory).
    try {
        State state;
        if (auto it = accountsByUid_.find(uid); it != accountsByUid_.end()) state.accounts.push_back(*it->second);
        for (const Role& r : roles_)
            if (r.uid == uid) state.roles.push_back(r);
        for (auto it = lastRoles_.lower_bound({uid, INT32_MIN}); it != lastRoles_.end() && it->first.first == uid; ++it)
            state.lastRoles.push_back({uid, it->first.second, it->second});
        return stateText(state);
    } catch (const std::exception&) {
        return "";
    }
}

// Writes the file whole beside it and renames it over it, so a crash leaves the old one; false,
// with nothing written, when it cannot be written or kept.
bool GameServer::keepAccount(const std::string& uid, const std::string& text) const {
    if (options_.stateDir.empty()) return true;
    try {
        return !text.empty() && text::writeAtomically(accountFile(uid).string(), text);
    } catch (const std::exception&) {
        return false;
    }
}

std::mutex& GameServer::accountLock(const std::string& uid) {
    std::lock_guard lock(mutex_);
    std::unique_ptr<std::mutex>& m = accountLocks_[uid];
    if (!m) m = std::make_unique<std::mutex>();
    return *m;
}

// ---- TCP ----

bool GameServer::pause(int ms) const {
    pollfd p{wake_[0], POLLIN, 0};
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (true) {
        auto left = std::chrono::ceil<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0) return true;
        int n = ::poll(&p, 1, static_cast<int>(left.count()));
        if (n > 0) return false;
    }
}

template <class Body>
bool GameServer::send(Connection& c, uint16_t id, Body& body) {
    std::string error;
    std::vector<uint8_t> bytes = frame(id, body, &error);
    if (bytes.empty()) {
        c.note += std::string(c.note.empty() ? "" : " ") + messageName(id) + " not sent: " + error;
        return false;
    }
    return sendFrame(c, id, bytes, &c.note);
}

bool GameServer::sendFrame(Connection& c, uint16_t id, std::vector<uint8_t>& bytes, std::string* note) {
    const char* name = messageName(id);
    auto noted = [&](const std::string& what) {
        if (note) *note += std::string(note->empty() ? "" : " ") + what + " " + name;
    };
    Fault f;
    if (takeFault(FaultKind::Malformed, name, f)) {
        if (id == LoginOpcodes::L2C_ROLE_LIST && bytes.size() >= 14) {
            // The role count follows the id and the result: it announces one item more than is sent.
            engine::PacketReader count(bytes.data() + 10, 4);
            engine::PacketWriter more;
            more.writeU32(count.readU32() + 1);
            std::memcpy(bytes.data() + 10, more.bytes().data(), 4);
        } else {
            bytes.resize(6 + (bytes.size() - 6) / 2);
        }
        noted("malformed");
    }
    Clock::time_point notBefore{};
    if (takeFault(FaultKind::Delay, name, f)) {
        notBefore = after(f.ms);
        noted("delay");
    }
    setLength(bytes);
    {
        std::lock_guard lock(c.write);
        if (c.closed) return false;
        // One frame always goes in, however large: the bound is on what waits behind it.
        if (c.queue.empty() || c.queuedBytes + bytes.size() <= options_.queueBytes) {
            c.queuedBytes += bytes.size();
            c.queue.push_back({std::move(bytes), notBefore});
            c.ready.notify_all();
            return true;
        }
    }
    drop(c, "over " + std::to_string(options_.queueBytes) + " bytes waiting to be read, dropped");
    return false;
}

void GameServer::drop(Connection& c, const std::string& why) {
    {
        std::lock_guard lock(c.write);
        if (c.closed) return;
        c.closed = true;
        c.queue.clear();
        c.queuedBytes = 0;
        // The line is in the log before the connection goes: whoever sees its role leave the game
        // finds why.
        if (!why.empty()) record({channelName(c.channel == Channel::Login), "connect", -1, c.logName, why});
        // Wakes its reader; the reader closes the socket once the writer has ended.
        ::shutdown(c.fd, SHUT_RDWR);
    }
    c.ready.notify_all();
}

void GameServer::writeLoop(Connection& c) {
    std::unique_lock lock(c.write);
    while (!c.closed) {
        if (c.queue.empty()) {
            if (c.finishing) break;
            c.ready.wait(lock);
            continue;
        }
        if (const Clock::time_point at = c.queue.front().notBefore; at > Clock::now()) {
            c.ready.wait_until(lock, at);
            continue;
        }
        std::vector<uint8_t> bytes = std::move(c.queue.front().bytes);
        c.queuedBytes -= bytes.size();
        c.queue.pop_front();
        lock.unlock();
        bool stalled = false;
        const bool sent = writeAll(c.fd, bytes.data(), bytes.size(), wake_[0], options_.writeStallMs, stalled);
        if (!sent)
            drop(c, stalled ? "read nothing for " + std::to_string(options_.writeStallMs) + " ms, dropped" : "");
        lock.lock();
    }
    c.closed = true;
}

void GameServer::onLoginMessage(Connection& c, uint16_t id, const std::vector<uint8_t>& frame) {
    std::string why;
    const char* name = messageName(id);
    Entry e{"login", name ? name : std::to_string(id), 0, c.account, ""};
    auto malformed = [&] {
        e.result = -1;
        e.note = "malformed, ignored: " + why;
        record(std::move(e));
    };
    if (id == LoginOpcodes::C2L_ACCOUNT_AUTH) {
        AccountAuthBody in;
        if (!unpack(frame.data(), frame.size(), in, why)) return malformed();
        RoleListBody out;
        out.result = loginResult::BAD_TOKEN;
        {
            std::lock_guard lock(mutex_);
            if (auto it = tokens_.find(in.uid); it != tokens_.end()) {
                std::erase_if(it->second, [](const Secret& t) { return t.expires <= Clock::now(); });
                for (const Secret& t : it->second)
                    if (sameSecret(in.token, t.value)) out.result = loginResult::OK;
                if (it->second.empty()) tokens_.erase(it);
            }
        }
        if (out.result == loginResult::OK) {
            // A token is only ever made for an account; a role of it still being written is done
            // (kept or undone) before the list is read.
            std::lock_guard mine(accountLock(in.uid));
            std::lock_guard lock(mutex_);
            c.uid = in.uid;
            c.serverId = in.serverId;
            c.account = accountName(c.uid);
            c.named(c.account);
            for (const auto& r : roles_)
                if (r.uid == c.uid && r.serverId == c.serverId) out.roles.push_back({r.id, r.name, r.level, r.body});
            auto last = lastRoles_.find({c.uid, c.serverId});
            out.lastRoleId = last != lastRoles_.end() ? last->second : 0;
        }
        send(c, LoginOpcodes::L2C_ROLE_LIST, out);
        e.result = out.result;
        e.account = c.account;
    } else if (id == LoginOpcodes::C2L_ROLE_CREATE) {
        RoleCreateBody in;
        if (!unpack(frame.data(), frame.size(), in, why)) return malformed();
        RoleCreateResultBody out;
        const uint32_t now = serverNow();
        if (c.uid.empty()) out.result = loginResult::NOT_AUTHED;
        else if (!fitName(in.name) || text::hasControls(in.name)) {
            // The name is neither kept nor echoed: the answer carries no role, the log line no name.
            out.result = loginResult::BAD_NAME;
            e.note = !isUtf8(in.name)       ? "refused: the name is not UTF-8"
                     : text::hasControls(in.name) ? "refused: a control character in the name"
                                                  : "refused: a name of 1 to 64 bytes";
        } else {
            // The account's file is written under its own lock only: the new role holds its id and
            // name in memory meanwhile, and goes again when the file cannot be written.
            std::lock_guard account(accountLock(c.uid));
            Role role;
            std::string text;
            {
                std::lock_guard lock(mutex_);
                int32_t next = kFirstRoleId;
                size_t mine = 0;
                for (const auto& r : roles_) {
                    next = std::max(next, r.id + 1);
                    if (r.serverId != c.serverId) continue;
                    if (r.name == in.name) out.result = loginResult::NAME_TAKEN;
                    if (r.uid == c.uid) ++mine;
                }
                if (out.result == loginResult::OK && mine >= kRolesPerServer) out.result = loginResult::SERVER_FULL;
                if (out.result == loginResult::OK) {
                    role = {next, c.uid, c.serverId, in.name, 1, kBodies[next % 2], now};
                    roles_.push_back(role);
                    text = accountText(c.uid);
                }
            }
            if (out.result == loginResult::OK) {
                if (keepAccount(c.uid, text)) {
                    out.role = {role.id, role.name, role.level, role.body};
                } else {
                    std::lock_guard lock(mutex_);
                    std::erase_if(roles_, [&](const Role& r) { return r.id == role.id; });
                    out.result = loginResult::NOT_KEPT;
                    e.note = "state not kept";
                }
            }
        }
        send(c, LoginOpcodes::L2C_ROLE_CREATE_RESULT, out);
        e.result = out.result;
    } else if (id == LoginOpcodes::C2L_ROLE_ENTER) {
        RoleEnterBody in;
        if (!unpack(frame.data(), frame.size(), in, why)) return malformed();
        RoleEnterAnswerBody out;
        out.roleId = in.roleId;
        if (c.uid.empty()) out.result = loginResult::NOT_AUTHED;
        else {
            std::lock_guard account(accountLock(c.uid));
            const auto where = std::make_pair(c.uid, c.serverId);
            std::optional<int32_t> before;
            std::string text;
            {
                std::lock_guard lock(mutex_);
                bool mine = std::any_of(roles_.begin(), roles_.end(), [&](const Role& r) {
                    return r.id == in.roleId && r.uid == c.uid && r.serverId == c.serverId;
                });
                std::string key = mine ? newRandomHex() : "";
                if (!mine) out.result = loginResult::NO_SUCH_ROLE;
                else if (key.empty()) {
                    out.result = loginResult::NOT_KEPT;
                    e.note = "no session key made";
                }
                else {
                    keepSecret(keys_, c.uid, {key, in.roleId, Clock::now() + std::chrono::seconds(options_.keyTtlSec)}, options_.keysPerAccount);
                    out.gameIp = "127.0.0.1";
                    out.gamePort = gamePort_;
                    out.sessionKey = key;
                    const auto kept = lastRoles_.find(where);
                    if (kept != lastRoles_.end()) before = kept->second;
                    lastRoles_[where] = in.roleId;
                    text = accountText(c.uid);
                }
            }
            // The entry goes on when the last role cannot be kept, but memory keeps what the file
            // holds (only this account's changes, which wait for its lock, touch it meanwhile).
            if (out.result == loginResult::OK && !keepAccount(c.uid, text)) {
                e.note = "last role not kept";
                std::lock_guard lock(mutex_);
                if (before) lastRoles_[where] = *before;
                else lastRoles_.erase(where);
            }
        }
        send(c, LoginOpcodes::L2C_ROLE_ENTER, out);
        e.result = out.result;
    } else {
        return record({"login", std::to_string(id), -1, c.account, "unknown message, ignored"});
    }
    if (!c.note.empty()) e.note += (e.note.empty() ? "" : " ") + c.note;
    record(std::move(e));
}

void GameServer::onGameMessage(const std::shared_ptr<Connection>& connection, uint16_t id,
                               const std::vector<uint8_t>& frame) {
    Connection& c = *connection;
    const char* name = messageName(id);
    if (id != opCodes::C2G_ENTER_GAME) {
        const std::string what = name ? name : std::to_string(id);
        if (!c.session) return record({"game", what, -1, c.account, "before the entry, ignored"});
        if (!world_->answer(*c.session, id, frame)) record({"game", what, -1, c.account, "unknown message, ignored"});
        return;
    }
    if (c.session) return record({"game", name, -1, c.account, "in the game already, ignored"});
    std::string why;
    EnterGameBody in;
    if (!unpack(frame.data(), frame.size(), in, why)) return record({"game", "C2G_ENTER_GAME", -1, c.account, "malformed, ignored: " + why});
    EnterGameAnswerBody out;
    out.roleId = in.roleId;
    out.result = loginResult::BAD_TOKEN;
    std::optional<Role> role;
    {
        std::lock_guard lock(mutex_);
        // A key is spent when it is shown, whether or not it opens the role.
        for (auto account = keys_.begin(); account != keys_.end();) {
            auto& mine = account->second;
            std::erase_if(mine, [](const Secret& k) { return k.expires <= Clock::now(); });
            auto it = std::find_if(mine.begin(), mine.end(), [&](const Secret& k) { return sameSecret(in.sessionKey, k.value); });
            if (it != mine.end()) {
                if (it->roleId == in.roleId)
                    for (const auto& r : roles_)
                        if (r.id == in.roleId && r.uid == account->first) role = r;
                c.account = accountName(account->first);
                c.named(c.account);
                mine.erase(it);
            }
            account = mine.empty() ? keys_.erase(account) : std::next(account);
        }
    }
    if (role) {
        out.result = loginResult::OK;
        out.roleCreateTime = role->createTime;
        ServerTimeBody time{serverNow()};
        HeroInfoUpdateBody hero = world_->heroOf(role->id, role->name, role->body, c.account);
        // The activities come before the entry answer: the client makes their objects as its game
        // state starts, which the entry answer begins.
        ActivityListBody activities = world_->activities().runningAt(time.serverTime);
        send(c, opCodes::G2C_SERVER_TIME, time);
        send(c, opCodes::G2C_HERO_INFO_UPDATE, hero);
        send(c, opCodes::G2C_ACTIVITY_LIST, activities);
    }
    send(c, opCodes::G2C_ENTER_GAME, out);
    record({"game", "C2G_ENTER_GAME", out.result, c.account, c.note});
    if (role) c.session = world_->enter(connection, role->id, role->name, role->body, c.account);
}

void GameServer::serve(int fd, Channel channel) {
    auto connection = std::make_shared<Connection>();
    Connection& c = *connection;
    c.fd = fd;
    c.channel = channel;
    const bool login = channel == Channel::Login;
    const char* ch = channelName(login);
    Fault f;
    if (takeFault(FaultKind::CloseAfter, ch, f)) c.closeAfter = f.messages;
    std::thread writer;
    try {
        writer = std::thread([this, &c] { writeLoop(c); });
    } catch (const std::exception& ex) {
        --open_[login ? 0 : 1];
        ::close(fd);
        return record({ch, "connect", -1, "", std::string("not served, closed: ") + ex.what()});
    }
    const Clock::time_point connected = Clock::now();
    Clock::time_point lastMessage = connected;
    const auto ms = [](int n) { return std::chrono::milliseconds(n); };
    while (!stopping_) {
        // A frame's first byte may wait: for a connection not yet in (the token, the entry) until
        // its deadline, for a login connection between messages until its idle time, for a role in
        // the game for ever (the client sends nothing while its player reads a window).
        const bool in = login ? !c.uid.empty() : c.session != nullptr;
        const Clock::time_point until = !in ? connected + ms(options_.helloMs)
                                        : login ? lastMessage + ms(options_.loginIdleMs)
                                                : kNever;
        uint8_t head[4];
        Io io = readExact(fd, head, 1, wake_[0], until);
        if (io == Io::Late) {
            const std::string what = in ? "silent for " + std::to_string(options_.loginIdleMs) + " ms"
                                     : std::string(login ? "no token" : "no entry") + " within " +
                                           std::to_string(options_.helloMs) + " ms";
            record({ch, "connect", -1, c.account, what + ", closed"});
            break;
        }
        if (io != Io::Done) break;
        // The rest of it comes in time, or the connection is closed.
        const Clock::time_point whole = Clock::now() + ms(options_.frameMs);
        std::vector<uint8_t> frame;
        io = readExact(fd, head + 1, 3, wake_[0], whole);
        if (io == Io::Done) {
            uint32_t length = engine::PacketReader(head, 4).readU32();
            if (length > kMaxFrameBytes) {
                record({ch, "frame", -1, c.account,
                        "packet of " + std::to_string(length) + " bytes over the cap of " +
                            std::to_string(kMaxFrameBytes) + ", closed"});
                break;
            }
            frame.resize(length);
            io = readExact(fd, frame.data(), length, wake_[0], whole);
        }
        if (io == Io::Late)
            record({ch, "frame", -1, c.account, "not whole within " + std::to_string(options_.frameMs) + " ms, closed"});
        if (io != Io::Done) break;
        lastMessage = Clock::now();
        const size_t length = frame.size();
        if (length < 2) {
            record({ch, "frame", -1, c.account, "short packet of " + std::to_string(length) + " bytes, ignored"});
            continue;
        }
        if (c.closeAfter == 0) {
            record({ch, "frame", -1, c.account, "close-after fault, closed"});
            break;
        }
        uint16_t id = static_cast<uint16_t>(frame[0] | frame[1] << 8);
        c.note.clear();
        // A handler that throws (memory, a thread that cannot start) has changed nothing it did not
        // undo; the message is dropped with its line and the connection goes on.
        try {
            if (login) onLoginMessage(c, id, frame);
            else onGameMessage(connection, id, frame);
        } catch (const std::exception& ex) {
            const char* name = messageName(id);
            record({ch, name ? name : std::to_string(id), -1, c.account, std::string("failed, dropped: ") + ex.what()});
        }
        if (c.closeAfter > 0 && ++c.answered >= c.closeAfter) {
            record({ch, "frame", -1, c.account, "close-after fault, closed"});
            break;
        }
    }
    if (c.session) world_->leave(c.session);
    c.session.reset();
    // What is queued still goes out (the answers before a close), then the writer ends.
    {
        std::lock_guard lock(c.write);
        c.finishing = true;
    }
    c.ready.notify_all();
    writer.join();
    // Counted out before the peer sees the end, so that it can connect again at once.
    --open_[login ? 0 : 1];
    ::shutdown(fd, SHUT_RDWR);
    ::close(fd);
}

bool GameServer::listen(Listener& l, Channel channel) {
    l.channel = channel;
    l.fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (l.fd < 0) return false;
    int one = 1;
    ::setsockopt(l.fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    if (::bind(l.fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(l.fd, SOMAXCONN) != 0 ||
        ::getsockname(l.fd, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
        ::close(l.fd);
        l.fd = -1;
        return false;
    }
    l.port = ntohs(a.sin_port);
    return true;
}

void GameServer::turnAway(int fd, Channel channel) {
    std::vector<uint8_t> bytes;
    if (channel == Channel::Login) {
        RoleListBody full;
        full.result = loginResult::SERVER_FULL;
        bytes = frame(LoginOpcodes::L2C_ROLE_LIST, full);
    } else {
        EnterGameAnswerBody full;
        full.result = loginResult::SERVER_FULL;
        bytes = frame(opCodes::G2C_ENTER_GAME, full);
    }
    // A new socket's buffer takes the small answer whole; the peer reads it before the end.
    (void)::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    ::shutdown(fd, SHUT_WR);
}

void GameServer::acceptLoop(Listener& l) {
    const bool login = l.channel == Channel::Login;
    const char* ch = channelName(login);
    const size_t cap = login ? options_.maxLoginConnections : options_.maxGameConnections;
    // Connections turned away stay open until their peer closes (or a second passes), so that what
    // the peer sent in the meantime does not make the close a reset that loses the answer.
    std::vector<std::pair<int, Clock::time_point>> lingering;
    auto sweep = [&](bool all) {
        std::erase_if(lingering, [&](const auto& x) {
            uint8_t sink[256];
            ssize_t got;
            while ((got = ::recv(x.first, sink, sizeof sink, MSG_DONTWAIT)) > 0) {
            }
            const bool ended = got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
            if (!all && !ended && Clock::now() < x.second) return false;
            ::close(x.first);
            return true;
        });
    };
    while (!stopping_) {
        if (!lingering.empty()) sweep(false);
        if (!waitReady(l.fd, POLLIN, wake_[0], lingering.empty() ? -1 : 50)) {
            if (stopping_) break;
            continue;
        }
        int fd = ::accept4(l.fd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) continue;
        reapFinished(false);
        Fault f;
        if (takeFault(FaultKind::Refuse, ch, f)) {
            ::close(fd);
            record({ch, "connect", -1, "", "refused by fault"});
            continue;
        }
        int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        if (options_.sendBufferBytes > 0)
            ::setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &options_.sendBufferBytes, sizeof options_.sendBufferBytes);
        std::atomic<size_t>& open = open_[login ? 0 : 1];
        if (open >= cap) {
            turnAway(fd, l.channel);
            if (lingering.size() < kMaxLingering) lingering.emplace_back(fd, after(1000));
            else ::close(fd);
            record({ch, "connect", loginResult::SERVER_FULL, "",
                    std::to_string(cap) + " connections open, answered server full"});
            continue;
        }
        Channel channel = l.channel;
        std::lock_guard lock(slotsMutex_);
        try {
            ++open;
            Slot& s = slots_.emplace_back();
            s.thread = std::thread([this, fd, channel, &s] {
                serve(fd, channel);
                s.done = true;
            });
        } catch (const std::exception& ex) {
            // No thread to serve it: the connection is closed and the listener goes on.
            if (!slots_.empty() && !slots_.back().thread.joinable()) slots_.pop_back();
            --open;
            ::close(fd);
            record({ch, "connect", -1, "", std::string("not served, closed: ") + ex.what()});
        }
    }
    sweep(true);
}

void GameServer::reapFinished(bool all) {
    std::lock_guard lock(slotsMutex_);
    for (auto it = slots_.begin(); it != slots_.end();) {
        if (all || it->done) {
            if (it->thread.joinable()) it->thread.join();
            it = slots_.erase(it);
        } else {
            ++it;
        }
    }
}

// ---- start and stop ----

bool GameServer::start() {
    if (http_) return true;
    auto fail = [this](const std::string& why) {
        {
            std::lock_guard lock(mutex_);
            if (!why.empty()) error_ = why;
        }
        stop();
        return false;
    };
    {
        std::lock_guard lock(mutex_);
        error_.clear();
        accounts_.clear();
        accountsByName_.clear();
        accountsByUid_.clear();
        nextUid_ = kFirstUid;
        roles_.clear();
        lastRoles_.clear();
        if (!loadState()) return false;
    }
    std::string error;
    std::vector<Server> list;
    if (!options_.serversFile.empty()) {
        if (!readServers(options_.serversFile, list, error)) return fail(error);
        setServers(std::move(list));
    }
    if (!options_.heroFile.empty()) {
        HeroInfoUpdateBody hero;
        if (!readHero(options_.heroFile, hero, error)) return fail(error);
        setHero(std::move(hero));
    }
    // The accounts whose roles enter with a hero of their own, beside the hero file's (the tours'
    // roles that need progress the first role has not made).
    if (!options_.dataDir.empty()) {
        const std::string samples = options_.dataDir + "/sample-roles.csv";
        std::map<std::string, HeroInfoUpdateBody> roles;
        if (std::filesystem::exists(samples) && !readSampleRoles(samples, roles, error)) return fail(error);
        world_->setAccountHeroes(std::move(roles));
    }
    if (!options_.noticesDir.empty()) {
        std::vector<Notice> notices;
        if (!readNotices(options_.noticesDir, notices, error)) return fail(error);
        setNotices(std::move(notices));
    }
    const uint32_t now = serverNow();
    const uint32_t timelineStart = now - std::min(now, options_.timelineFromSec);
    if (!world_->start(options_.dataDir, options_.stateDir, timelineStart, error)) return fail(error);
    if (::pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0) return fail("cannot make the wake pipe");
    stopping_ = false;
    http_ = std::make_unique<httplib::Server>();
    serveHttp();
    port_ = bindLoopback(*http_, options_.port);
    if (port_ <= 0) {
        port_ = 0;
        return fail("cannot listen on 127.0.0.1:" + std::to_string(options_.port));
    }
    if (!listen(login_, Channel::Login) || !listen(game_, Channel::Game)) return fail("cannot listen on 127.0.0.1");
    loginPort_ = login_.port;
    gamePort_ = game_.port;
    httpThread_ = std::thread([this] { http_->listen_after_bind(); });
    login_.thread = std::thread([this] { acceptLoop(login_); });
    game_.thread = std::thread([this] { acceptLoop(game_); });
    timedThread_ = std::thread([this] {
        while (pause(kTimedPumpMs)) {
            try {
                world_->pumpTimed();
            } catch (const std::exception& ex) {
                record({"game", "timed", -1, "", std::string("failed: ") + ex.what()});
            }
        }
    });
    // stop() does nothing to the HTTP loop until it runs, so a quick stop could otherwise hang the join.
    for (int i = 0; i < 5000 && !http_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

void GameServer::stop() {
    stopping_ = true;
    if (wake_[1] >= 0) {
        char x = 1;
        while (::write(wake_[1], &x, 1) < 0 && errno == EINTR) {
        }
    }
    if (http_) {
        if (httpThread_.joinable()) {
            http_->stop();
            httpThread_.join();
        }
        http_.reset();
    }
    if (timedThread_.joinable()) timedThread_.join();
    for (Listener* l : {&login_, &game_}) {
        if (l->thread.joinable()) l->thread.join();
        if (l->fd >= 0) ::close(l->fd);
        l->fd = -1;
    }
    reapFinished(true);
    for (int& fd : wake_) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
}

}  // namespace rpg::tools
