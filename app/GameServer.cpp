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
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "UpdateServer.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/ItemWire.h"
#include "game/logic/messages/LoginWire.h"
#include "game/logic/messages/PetWire.h"
#include "launch/framework/net/MessageFields.h"

namespace rpg::tools {

namespace fs = std::filesystem;

// The account record of the state: the password only as a salted PBKDF2-HMAC-SHA256 digest.
struct GameServer::Account {
    std::string name, uid;
    std::string salt, digest;  // hex
    int rounds = 0;
};

// One client connection, on its own thread.
struct GameServer::Connection {
    int fd = -1;
    Channel channel = Channel::Login;
    std::string uid, account;  // once the token was accepted
    int32_t serverId = 0;
    int answered = 0;
    int closeAfter = -1;  // a CloseAfter fault's count, -1 when none
    std::string note;     // the faults applied to the answers of the message being handled
};

namespace {

using FaultKind = GameServer::FaultKind;

constexpr uint32_t kMaxFrameBytes = 4u << 20;
constexpr size_t kMaxFieldBytes = 64;
constexpr int kMinRounds = 10000;
constexpr int kMaxRounds = 10000000;
constexpr int kSaltBytes = 16;
constexpr const char* kNoticeListPath = "/vomk/common/get_notice_info.php";
constexpr const char* kNoticeDetailPath = "/vomk/common/get_notice_detail.php";
constexpr int kDigestBytes = 32;
constexpr int32_t kFirstRoleId = 10001;
constexpr int kFirstUid = 100001;
constexpr int32_t kBodies[] = {18000, 18001};  // PetConfig entries of the avatars
constexpr size_t kRolesPerServer = 8;          // per account: more get SERVER_FULL
constexpr size_t kMaxTokens = 1024;            // the oldest give way
constexpr size_t kMaxKeys = 256;
constexpr size_t kMaxLog = 4096;
constexpr size_t kMaxConnections = 64;
constexpr const char* kStateFile = "state.json";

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

// The bag every role finds at its entry, one answer per store (entries of ItemConfig): goods and a
// usable charm, materials, equipment of every quality with rolled words (one piece not identified),
// a legend piece, and the pieces worn by a pet and by the fairies.
std::vector<ItemStoreBody> sampleBag() {
    using N = std::vector<ItemNumberField>;
    using T = std::vector<ItemTableField>;
    const std::string words3 = "{wordTable={[1]={atk=70}, [2]={atk=80}, [3]={crit=90}}}";
    return {
        {1, {{1, 6001, 5, {}, {}}, {2, 6201, 1, N{{"statue", 1}}, {}}}},
        {2,
         {{11, 5001, 1, N{{"equip_quality", 101}, {"enhance_level", 3}, {"base_value", 100}},
           T{{"append_value1", "{[2]=12}"}, {"equip_build", "{wordTable={[1]={atk=12}}}"}}},
          {12, 5002, 1, N{{"equip_quality", 103}, {"enhance_level", 5}, {"equip_star", 2}, {"base_value", 390}},
           T{{"append_value1", "{[2]=70}"}, {"append_value2", "{[4]=80}"}, {"append_value3", "{[6]=0.05}"},
             {"equip_build", words3}, {"equip_gems", "{6101}"}}},
          {13, 5004, 1, N{{"equip_quality", 102}, {"take_effect", 1}}, {}},
          {14, 5101, 1, N{{"equip_quality", 104}, {"enhance_level", 8}, {"base_value", 240}}, {}}}},
        {4, {{21, 5102, 1, N{{"equip_quality", 104}, {"base_value", 450}}, {}}}},
        {5, {{31, 7001, 3, {}, {}}, {32, 7101, 4, {}, {}}}},
        {7, {{41, 9001, 1, N{{"equip_quality", 102}}, {}}, {42, 9002, 1, N{{"equip_quality", 102}}, {}}}},
    };
}

// The roster every role finds at its entry (entries of PetConfig, skills of SkillInfoConfig), and
// its campaign formation (BattleQueueType Campaign, 1).
PetListBody samplePets() {
    auto pet = [](int32_t id, int32_t entry, const char* name, double quality, double level, double force,
                  const char* skills) {
        PetRecordField p{id, entry, {}, {{"name", name}}, {{"skill_table", skills}, {"magicStoneActiveList", "{}"}}};
        const std::pair<const char*, double> numbers[] = {
            {"quality", quality}, {"level", level}, {"combateForce", force}, {"intimate", 260},
            {"maxIntimateRecord", 320}, {"lover", 0}, {"strength", 120}, {"intellect", 86}, {"agility", 95},
            {"power", 140}, {"max_hp", 5200}, {"attack", 640}, {"defence", 310}, {"def_through", 25},
            {"speed", 2}, {"critical", 12}, {"critical_dec", 8}, {"cri_att", 1.5}, {"cri_att_dec", 0.1234},
            {"hitrate", 95}, {"dodge", 6}, {"fire_add", 0.5}, {"fire_sub", 0.5}, {"debuff_hit", 10},
            {"debuff_dec", 4}};
        for (const auto& [field, value] : numbers) p.numbers.push_back({field, value});
        return p;
    };
    return {{pet(501, 301, "Fox", 2, 32, 4210, "{[1]={[2001]=1, [2002]=1, [2003]=1, [2004]=1}}"),
             pet(502, 18000, "Wanderer", 1, 30, 2980, "{[1]={[2101]=1, [2102]=1}}"),
             pet(503, 18006, "Violet Sprite", 4, 35, 6120, "{[1]={[2601]=1, [2602]=1, [2603]=1, [2604]=1}}")}};
}
CampaignArrayBody sampleFormation() { return {1, {18000, 301, 0, 0, 0, 0}}; }

// ---- secrets ----

std::string hex(const unsigned char* p, size_t n) {
    static const char* digits = "0123456789abcdef";
    std::string s;
    for (size_t i = 0; i < n; ++i) {
        s += digits[p[i] >> 4];
        s += digits[p[i] & 15];
    }
    return s;
}

bool unhex(const std::string& s, std::vector<unsigned char>& out) {
    if (s.size() % 2) return false;
    out.clear();
    for (size_t i = 0; i < s.size(); i += 2) {
        unsigned v = 0;
        auto [end, ec] = std::from_chars(s.data() + i, s.data() + i + 2, v, 16);
        if (ec != std::errc() || end != s.data() + i + 2) return false;
        out.push_back(static_cast<unsigned char>(v));
    }
    return true;
}

// Random bytes from the system's source as hex; empty when the source fails.
std::string randomHex(int bytes) {
    std::vector<unsigned char> b(static_cast<size_t>(bytes));
    if (RAND_bytes(b.data(), bytes) != 1) return "";
    return hex(b.data(), b.size());
}

// The PBKDF2-HMAC-SHA256 digest of the password, hex; empty when it cannot be made.
std::string digestOf(const std::string& password, const std::string& saltHex, int rounds) {
    std::vector<unsigned char> salt;
    unsigned char out[kDigestBytes];
    if (!unhex(saltHex, salt) ||
        PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(), static_cast<int>(salt.size()),
                          rounds, EVP_sha256(), kDigestBytes, out) != 1)
        return "";
    return hex(out, kDigestBytes);
}

// Compared without an early exit, so the time taken says nothing of where they differ.
bool sameSecret(const std::string& a, const std::string& b) {
    return !a.empty() && a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

// ---- text ----

bool validUtf8(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
        i += n;
    }
    return true;
}

// Percent-decoding of a form value ("+" is a space); false for a broken escape.
bool formDecode(const std::string& in, std::string& out) {
    out.clear();
    for (size_t i = 0; i < in.size(); ++i) {
        if (in[i] == '+') {
            out += ' ';
        } else if (in[i] == '%') {
            std::vector<unsigned char> b;
            if (i + 3 > in.size() || !unhex(in.substr(i + 1, 2), b)) return false;
            out += static_cast<char>(b[0]);
            i += 2;
        } else {
            out += in[i];
        }
    }
    return true;
}

// The fields of an application/x-www-form-urlencoded body (the first of a repeated name).
bool parseForm(const std::string& body, std::map<std::string, std::string>& out) {
    std::istringstream in(body);
    std::string pair;
    while (std::getline(in, pair, '&')) {
        if (pair.empty()) continue;
        size_t eq = pair.find('=');
        std::string name, value;
        if (!formDecode(pair.substr(0, eq), name)) return false;
        if (eq != std::string::npos && !formDecode(pair.substr(eq + 1), value)) return false;
        out.emplace(name, value);
    }
    return true;
}

// Rows of a CSV text (cells quoted with '"' when they hold a separator).
std::vector<std::vector<std::string>> parseCsv(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string cell;
    bool quoted = false, any = false;
    size_t i = text.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') cell += text[++i];
            else if (c == '"') quoted = false;
            else cell += c;
        } else if (c == '"') {
            quoted = any = true;
        } else if (c == ',') {
            row.push_back(std::move(cell));
            cell.clear();
            any = true;
        } else if (c == '\n' || c == '\r') {
            if (any || !cell.empty()) {
                row.push_back(std::move(cell));
                rows.push_back(std::move(row));
            }
            row.clear();
            cell.clear();
            any = false;
        } else {
            cell += c;
            any = true;
        }
    }
    if (any || !cell.empty()) {
        row.push_back(std::move(cell));
        rows.push_back(std::move(row));
    }
    return rows;
}

bool readText(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

// A table read by its heading row: the cell of a named column, or the empty text.
struct CsvTable {
    std::vector<std::vector<std::string>> rows;
    std::map<std::string, size_t> columns;
    bool read(const std::string& path, std::string& error) {
        std::string text;
        if (!readText(path, text)) {
            error = "cannot read " + path;
            return false;
        }
        rows = parseCsv(text);
        if (rows.empty()) {
            error = path + " has no heading";
            return false;
        }
        for (size_t i = 0; i < rows[0].size(); ++i) columns[rows[0][i]] = i;
        return true;
    }
    std::string cell(size_t row, const std::string& column) const {
        auto it = columns.find(column);
        return it != columns.end() && it->second < rows[row].size() ? rows[row][it->second] : std::string();
    }
};

template <class T>
bool parseNumber(const std::string& s, T& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && !s.empty();
}

// ---- sockets ----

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

bool readExact(int fd, uint8_t* p, size_t n, int wake) {
    while (n > 0) {
        ssize_t got = ::recv(fd, p, n, 0);
        if (got > 0) {
            p += got;
            n -= static_cast<size_t>(got);
        } else if (got == 0) {
            return false;
        } else if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) {
            if (!waitReady(fd, POLLIN, wake)) return false;
        } else {
            return false;
        }
    }
    return true;
}

bool writeAll(int fd, const uint8_t* p, size_t n, int wake) {
    while (n > 0) {
        ssize_t put = ::send(fd, p, n, MSG_NOSIGNAL);
        if (put > 0) {
            p += put;
            n -= static_cast<size_t>(put);
        } else if (put < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
            if (!waitReady(fd, POLLOUT, wake)) return false;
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
    for (char& c : s)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    return s;
}

void GameServer::record(Entry e) {
    std::string line = e.line();
    std::function<void(const std::string&)> sink;
    {
        std::lock_guard lock(mutex_);
        log_.push_back(std::move(e));
        if (log_.size() > kMaxLog) log_.erase(log_.begin());
        sink = options_.logSink;
    }
    if (sink) sink(line);
}

std::vector<GameServer::Entry> GameServer::log() const {
    std::lock_guard lock(mutex_);
    return log_;
}

void GameServer::clearLog() {
    std::lock_guard lock(mutex_);
    log_.clear();
}

// ---- faults ----

void GameServer::addFault(const Fault& fault) {
    std::lock_guard lock(mutex_);
    faults_.emplace_back(fault, fault.count);
}

void GameServer::clearFaults() {
    std::lock_guard lock(mutex_);
    faults_.clear();
}

bool GameServer::takeFault(FaultKind kind, const std::string& what, Fault& out) {
    std::lock_guard lock(mutex_);
    for (auto& [f, left] : faults_) {
        if (f.kind != kind || !takeFaultUse(f.what, f.count, left, what)) continue;
        out = f;
        return true;
    }
    return false;
}

// ---- data ----

bool GameServer::readServers(const std::string& path, std::vector<Server>& out, std::string& error) {
    CsvTable t;
    if (!t.read(path, error)) return false;
    out.clear();
    for (size_t i = 1; i < t.rows.size(); ++i) {
        Server s;
        std::string isNew = t.cell(i, "IsNew");
        s.name = t.cell(i, "ServerName");
        if (!parseNumber(t.cell(i, "ServerID"), s.id) || !parseNumber(t.cell(i, "State"), s.state) || s.name.empty() ||
            !validUtf8(s.name)) {
            error = path + ":" + std::to_string(i + 1) + ": a server needs ServerID, ServerName (UTF-8) and State";
            return false;
        }
        s.isNew = isNew == "1" || isNew == "true";
        out.push_back(std::move(s));
    }
    return true;
}

namespace {
bool validNoticeId(const std::string& id) {
    return !id.empty() && id.size() <= kMaxFieldBytes && std::all_of(id.begin(), id.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '-' || c == '_';
    });
}

// A detail text fits between the answer's quotes as it stands: no control character, and every quote
// behind a backslash.
bool fitsBetweenQuotes(const std::string& text) {
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == '"') return false;
        if (c == '\\' && ++i >= text.size()) return false;  // a last backslash would take the closing quote
        if (static_cast<unsigned char>(text[i]) < 0x20) return false;
    }
    return true;
}
}  // namespace

bool GameServer::readNotices(const std::string& dir, std::vector<Notice>& out, std::string& error) {
    CsvTable t;
    const std::string path = dir + "/notices.csv";
    if (!t.read(path, error)) return false;
    out.clear();
    for (size_t i = 1; i < t.rows.size(); ++i) {
        Notice n;
        n.id = t.cell(i, "id"), n.title = t.cell(i, "title"), n.url = t.cell(i, "url");
        const std::string at = path + ":" + std::to_string(i + 1) + ": ";
        if (!validNoticeId(n.id) || !parseNumber(t.cell(i, "important"), n.important) || !validUtf8(n.title)) {
            error = at + "a notice needs an id (letters, digits, - and _), important and a UTF-8 title";
            return false;
        }
        if (readText(dir + "/" + n.id + ".txt", n.txt)) {
            while (!n.txt.empty() && (n.txt.back() == '\n' || n.txt.back() == '\r')) n.txt.pop_back();
            if (!fitsBetweenQuotes(n.txt) || !validUtf8(n.txt)) {
                error = at + n.id + ".txt holds a control character, a bare quote or a backslash at its end";
                return false;
            }
        }
        out.push_back(std::move(n));
    }
    return true;
}

void GameServer::setNotices(std::vector<Notice> notices) {
    std::lock_guard lock(mutex_);
    notices_ = std::move(notices);
}

std::string GameServer::noticeListJson() const {
    std::lock_guard lock(mutex_);
    nlohmann::json list = nlohmann::json::array();
    for (const Notice& n : notices_) {
        int64_t number = 0;
        nlohmann::json id = n.id;
        if (n.id.size() < 16 && (n.id == "0" || n.id[0] != '0') && parseNumber(n.id, number)) id = number;
        list.push_back(nlohmann::json::array({id, n.important, n.title}));
    }
    return list.dump();
}

std::optional<std::string> GameServer::noticeDetailJson(const std::string& id) const {
    std::lock_guard lock(mutex_);
    for (const Notice& n : notices_)
        if (n.id == id) return "{\"txt\":\"" + n.txt + "\",\"url\":" + nlohmann::json(n.url).dump() + "}";
    return std::nullopt;
}

bool GameServer::readHero(const std::string& path, HeroInfoUpdateBody& out, std::string& error) {
    CsvTable t;
    if (!t.read(path, error)) return false;
    out = HeroInfoUpdateBody{};
    for (size_t i = 1; i < t.rows.size(); ++i) {
        std::string kind = t.cell(i, "kind"), name = t.cell(i, "name"), value = t.cell(i, "value");
        std::string at = path + ":" + std::to_string(i + 1) + ": ";
        if (kind == "text") {
            out.texts.push_back({name, value});
            continue;
        }
        if (kind == "number") {
            char* end = nullptr;
            double v = std::strtod(value.c_str(), &end);
            if (value.empty() || !end || *end) {
                error = at + "not a number: " + value;
                return false;
            }
            out.numbers.push_back({name, v});
            continue;
        }
        if (kind == "record") {  // value: whole numbers separated by spaces
            HeroSaveRecordField r;
            std::istringstream in(value);
            std::string n;
            int32_t v = 0;
            if (!parseNumber(name, r.key)) {
                error = at + "a record key is a whole number";
                return false;
            }
            while (in >> n) {
                if (!parseNumber(n, v)) {
                    error = at + "not a whole number: " + n;
                    return false;
                }
                r.values.push_back(v);
            }
            out.saveRecords.push_back(std::move(r));
            continue;
        }
        error = at + "kind is number, text or record";
        return false;
    }
    return true;
}

GameServer::GameServer(Options options) : options_(std::move(options)) {
    version_ = options_.serverVersion;
    options_.passwordRounds = std::clamp(options_.passwordRounds, kMinRounds, kMaxRounds);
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

void GameServer::setHero(HeroInfoUpdateBody hero) {
    std::lock_guard lock(mutex_);
    hero_ = std::move(hero);
}

void GameServer::setServerTime(std::optional<uint32_t> seconds) {
    std::lock_guard lock(mutex_);
    time_ = seconds;
}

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
    for (const auto& a : accounts_)
        if (a->uid == uid) return a->name;
    return "";
}

std::string GameServer::newRandomHex() const { return randomHex(16); }

// ---- state ----

bool GameServer::loadState() {
    if (options_.stateDir.empty()) return true;
    fs::path file = fs::path(options_.stateDir) / kStateFile;
    std::error_code ec;
    if (!fs::exists(file, ec)) return true;
    std::string text;
    std::string where = "state " + file.string() + ": ";
    if (!readText(file.string(), text)) {
        error_ = where + "cannot be read";
        return false;
    }
    try {
        auto j = nlohmann::json::parse(text);
        for (const auto& a : j.at("accounts")) {
            auto acc = std::make_unique<Account>();
            acc->name = a.at("name").get<std::string>();
            acc->uid = a.at("uid").get<std::string>();
            acc->salt = a.at("salt").get<std::string>();
            acc->digest = a.at("digest").get<std::string>();
            acc->rounds = a.at("rounds").get<int>();
            if (acc->rounds < 1 || acc->rounds > kMaxRounds) throw std::runtime_error("rounds out of range");
            accounts_.push_back(std::move(acc));
        }
        for (const auto& r : j.at("roles"))
            roles_.push_back({r.at("id").get<int32_t>(), r.at("uid").get<std::string>(), r.at("serverId").get<int32_t>(),
                              r.at("name").get<std::string>(), r.at("level").get<int32_t>(),
                              r.at("body").get<int32_t>()});
        for (const auto& l : j.at("lastRoles"))
            lastRoles_[{l.at("uid").get<std::string>(), l.at("serverId").get<int32_t>()}] = l.at("roleId").get<int32_t>();
    } catch (const std::exception& e) {
        // The file is left as it is: a server that went on would write its empty state over it.
        error_ = where + e.what();
        accounts_.clear();
        roles_.clear();
        lastRoles_.clear();
        return false;
    }
    return true;
}

// Written whole beside the file and renamed over it, so a crash leaves the old state. Called with
// the mutex held.
bool GameServer::saveState() {
    if (options_.stateDir.empty()) return true;
    nlohmann::ordered_json accounts = nlohmann::ordered_json::array(), roles = nlohmann::ordered_json::array(),
                           last = nlohmann::ordered_json::array();
    for (const auto& a : accounts_)
        accounts.push_back(
            {{"name", a->name}, {"uid", a->uid}, {"salt", a->salt}, {"digest", a->digest}, {"rounds", a->rounds}});
    for (const auto& r : roles_)
        roles.push_back({{"id", r.id},
                         {"uid", r.uid},
                         {"serverId", r.serverId},
                         {"name", r.name},
                         {"level", r.level},
                         {"body", r.body}});
    for (const auto& [k, id] : lastRoles_) last.push_back({{"uid", k.first}, {"serverId", k.second}, {"roleId", id}});
    std::string text = nlohmann::ordered_json{{"accounts", accounts}, {"roles", roles}, {"lastRoles", last}}.dump(1) + "\n";

    std::error_code ec;
    fs::create_directories(options_.stateDir, ec);
    fs::path file = fs::path(options_.stateDir) / kStateFile;
    std::string tmp = file.string() + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    bool ok = true;
    for (size_t at = 0; ok && at < text.size();) {
        ssize_t n = ::write(fd, text.data() + at, text.size() - at);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) at += static_cast<size_t>(n);
    }
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = std::rename(tmp.c_str(), file.c_str()) == 0;
    if (!ok) std::remove(tmp.c_str());
    return ok;
}

// ---- HTTP ----

// The answer to a registration or an authentication; `result` -1 when the state could not be kept
// (answered with 500).
std::string GameServer::accountAnswer(bool create, const std::string& body, std::string& account, int& result) {
    std::map<std::string, std::string> form;
    auto refuse = [&](int code) {
        result = code;
        return nlohmann::json{{"result", code}}.dump();
    };
    if (!parseForm(body, form) || !form.count("account") || !form.count("password")) return refuse(4);
    const std::string& name = form["account"];
    const std::string& password = form["password"];
    if (name.empty() || password.empty() || name.size() > kMaxFieldBytes || password.size() > kMaxFieldBytes ||
        !validUtf8(name))
        return refuse(4);
    account = name;

    std::string uid;
    if (create) {
        std::string salt = randomHex(kSaltBytes);
        std::string digest = salt.empty() ? "" : digestOf(password, salt, options_.passwordRounds);
        if (digest.empty()) return refuse(-1);
        std::lock_guard lock(mutex_);
        for (const auto& a : accounts_)
            if (a->name == name) return refuse(2);
        int next = kFirstUid;
        for (const auto& a : accounts_) next = std::max(next, std::atoi(a->uid.c_str()) + 1);
        auto acc = std::make_unique<Account>(Account{name, std::to_string(next), salt, digest, options_.passwordRounds});
        uid = acc->uid;
        accounts_.push_back(std::move(acc));
        if (!saveState()) {
            accounts_.pop_back();
            return refuse(-1);
        }
    } else {
        Account known;
        {
            std::lock_guard lock(mutex_);
            auto it = std::find_if(accounts_.begin(), accounts_.end(), [&](const auto& a) { return a->name == name; });
            if (it == accounts_.end()) return refuse(1);
            known = **it;
        }
        if (!sameSecret(digestOf(password, known.salt, known.rounds), known.digest)) return refuse(3);
        uid = known.uid;
    }
    std::string token = newRandomHex();
    if (token.empty()) return refuse(-1);
    {
        std::lock_guard lock(mutex_);
        tokens_.emplace_back(token, uid);
        if (tokens_.size() > kMaxTokens) tokens_.erase(tokens_.begin());
    }
    result = 0;
    return nlohmann::ordered_json{{"result", 0}, {"uid", uid}, {"token", token}}.dump();
}

void GameServer::serveHttp() {
    auto& s = *http_;
    s.set_keep_alive_timeout(1);
    s.set_tcp_nodelay(true);
    s.set_payload_max_length(64 * 1024);
    // Every answer goes through here: the faults of its path, the JSON, the log line.
    auto reply = [this](const httplib::Request& req, httplib::Response& res,
                        const std::function<std::string(std::string&, int&)>& make) {
        Entry e{"http", req.path, 0, "", ""};
        Fault f;
        if (takeFault(FaultKind::Status, req.path, f)) {
            res.status = f.status;
            res.set_content("fault\n", "text/plain");
            e.result = f.status;
            e.note = "status";
            return record(std::move(e));
        }
        std::string json = make(e.account, e.result);
        if (e.result < 0) {
            res.status = 500;
            e.result = 500;
            e.note = "state not kept";
        } else if (e.result >= 400) {
            res.status = e.result;
        }
        if (takeFault(FaultKind::Malformed, req.path, f)) {
            json.resize(json.size() / 2);
            e.note = "malformed";
        }
        if (takeFault(FaultKind::Delay, req.path, f)) {
            pause(f.ms);
            e.note += e.note.empty() ? "delay" : " delay";
        }
        res.set_content(json, "application/json");
        record(std::move(e));
    };
    auto account = [this, reply](bool create) {
        return [this, reply, create](const httplib::Request& req, httplib::Response& res) {
            reply(req, res, [&](std::string& name, int& result) {
                std::string type = req.get_header_value("Content-Type");
                if (!type.empty() && type.rfind("application/x-www-form-urlencoded", 0) != 0) {
                    result = 4;
                    return nlohmann::json{{"result", 4}}.dump();
                }
                return accountAnswer(create, req.body, name, result);
            });
        };
    };
    s.Post("/account/register", account(true));
    s.Post("/account/auth", account(false));
    s.Get("/serverlist", [this, reply](const httplib::Request& req, httplib::Response& res) {
        reply(req, res, [this](std::string&, int&) { return serverListJson(); });
    });
    s.Get(kNoticeListPath, [this, reply](const httplib::Request& req, httplib::Response& res) {
        reply(req, res, [this](std::string&, int&) { return noticeListJson(); });
    });
    s.Get(kNoticeDetailPath, [this, reply](const httplib::Request& req, httplib::Response& res) {
        reply(req, res, [this, &req](std::string&, int& result) {
            std::optional<std::string> detail = noticeDetailJson(req.get_param_value("id"));
            if (!detail) result = 404;
            return detail.value_or("{}");
        });
    });
    auto notFound = [this](const httplib::Request& req, httplib::Response& res) {
        res.status = 404;
        res.set_content("not found\n", "text/plain");
        record({"http", req.path, 404, "", ""});
    };
    s.Get(R"(.*)", notFound);
    s.Post(R"(.*)", notFound);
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
    const char* name = messageName(id);
    if (bytes.empty()) {
        c.note += std::string(c.note.empty() ? "" : " ") + name + " not sent: " + error;
        return false;
    }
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
        c.note += std::string(c.note.empty() ? "" : " ") + "malformed " + name;
    }
    if (takeFault(FaultKind::Delay, name, f)) {
        if (!pause(f.ms)) return false;
        c.note += std::string(c.note.empty() ? "" : " ") + "delay " + name;
    }
    setLength(bytes);
    return writeAll(c.fd, bytes.data(), bytes.size(), wake_[0]);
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
            for (const auto& [token, uid] : tokens_)
                if (sameSecret(in.token, token) && uid == in.uid) out.result = loginResult::OK;
            if (out.result == loginResult::OK) {
                c.uid = in.uid;
                c.serverId = in.serverId;
                c.account = accountName(c.uid);
                for (const auto& r : roles_)
                    if (r.uid == c.uid && r.serverId == c.serverId) out.roles.push_back({r.id, r.name, r.level, r.body});
                auto last = lastRoles_.find({c.uid, c.serverId});
                out.lastRoleId = last != lastRoles_.end() ? last->second : 0;
            }
        }
        send(c, LoginOpcodes::L2C_ROLE_LIST, out);
        e.result = out.result;
        e.account = c.account;
    } else if (id == LoginOpcodes::C2L_ROLE_CREATE) {
        RoleCreateBody in;
        if (!unpack(frame.data(), frame.size(), in, why)) return malformed();
        RoleCreateResultBody out;
        if (c.uid.empty()) out.result = loginResult::NOT_AUTHED;
        else if (in.name.empty() || in.name.size() > kMaxFieldBytes || !validUtf8(in.name)) out.result = loginResult::BAD_NAME;
        else {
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
                Role role{next, c.uid, c.serverId, in.name, 1, kBodies[next % 2]};
                roles_.push_back(role);
                if (saveState()) {
                    out.role = {role.id, role.name, role.level, role.body};
                } else {
                    roles_.pop_back();
                    out.result = loginResult::SERVER_FULL;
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
            std::lock_guard lock(mutex_);
            bool mine = std::any_of(roles_.begin(), roles_.end(), [&](const Role& r) {
                return r.id == in.roleId && r.uid == c.uid && r.serverId == c.serverId;
            });
            std::string key = mine ? newRandomHex() : "";
            if (!mine) out.result = loginResult::NO_SUCH_ROLE;
            else if (key.empty()) out.result = loginResult::SERVER_FULL;
            else {
                keys_.push_back({key, c.uid, in.roleId});
                if (keys_.size() > kMaxKeys) keys_.erase(keys_.begin());
                out.gameIp = "127.0.0.1";
                out.gamePort = gamePort_;
                out.sessionKey = key;
                lastRoles_[{c.uid, c.serverId}] = in.roleId;
                if (!saveState()) e.note = "last role not kept";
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

void GameServer::onGameMessage(Connection& c, uint16_t id, const std::vector<uint8_t>& frame) {
    if (id != opCodes::C2G_ENTER_GAME) return record({"game", std::to_string(id), -1, c.account, "unknown message, ignored"});
    std::string why;
    EnterGameBody in;
    if (!unpack(frame.data(), frame.size(), in, why)) return record({"game", "C2G_ENTER_GAME", -1, c.account, "malformed, ignored: " + why});
    EnterGameAnswerBody out;
    out.roleId = in.roleId;
    out.result = loginResult::BAD_TOKEN;
    ServerTimeBody time;
    HeroInfoUpdateBody hero;
    {
        std::lock_guard lock(mutex_);
        // A key is spent when it is shown, whether or not it opens the role.
        auto it = std::find_if(keys_.begin(), keys_.end(), [&](const SessionKey& k) { return sameSecret(in.sessionKey, k.key); });
        const Role* role = nullptr;
        if (it != keys_.end()) {
            if (it->roleId == in.roleId)
                for (const auto& r : roles_)
                    if (r.id == in.roleId && r.uid == it->uid) role = &r;
            c.account = accountName(it->uid);
            keys_.erase(it);
        }
        if (role) {
            out.result = loginResult::OK;
            time.serverTime = time_ ? *time_
                                    : static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::seconds>(
                                                                std::chrono::system_clock::now().time_since_epoch())
                                                                .count());
            hero = hero_;
            std::erase_if(hero.numbers, [](const HeroNumberField& f) { return f.name == "id"; });
            std::erase_if(hero.texts, [](const HeroTextField& f) { return f.name == "name"; });
            hero.numbers.insert(hero.numbers.begin(), HeroNumberField{"id", static_cast<double>(role->id)});
            hero.texts.insert(hero.texts.begin(), HeroTextField{"name", role->name});
        }
    }
    if (out.result == loginResult::OK) {
        send(c, opCodes::G2C_SERVER_TIME, time);
        send(c, opCodes::G2C_HERO_INFO_UPDATE, hero);
    }
    send(c, opCodes::G2C_ENTER_GAME, out);
    if (out.result == loginResult::OK)
        for (ItemStoreBody& store : sampleBag()) send(c, opCodes::G2C_ITEM_STORE, store);
    if (out.result == loginResult::OK) {
        PetListBody pets = samplePets();
        send(c, opCodes::G2C_PET_LIST, pets);
        CampaignArrayBody formation = sampleFormation();
        send(c, opCodes::G2C_CAMPAIGN_ARRAY, formation);
    }
    record({"game", "C2G_ENTER_GAME", out.result, c.account, c.note});
}

void GameServer::serve(int fd, Channel channel) {
    Connection c;
    c.fd = fd;
    c.channel = channel;
    const char* ch = channelName(channel == Channel::Login);
    Fault f;
    if (takeFault(FaultKind::CloseAfter, ch, f)) c.closeAfter = f.messages;
    while (!stopping_) {
        uint8_t head[4];
        if (!readExact(fd, head, 4, wake_[0])) break;
        uint32_t length = engine::PacketReader(head, 4).readU32();
        if (length > kMaxFrameBytes) {
            record({ch, "frame", -1, c.account,
                    "packet of " + std::to_string(length) + " bytes over the cap of " + std::to_string(kMaxFrameBytes) +
                        ", closed"});
            break;
        }
        std::vector<uint8_t> frame(length);
        if (!readExact(fd, frame.data(), length, wake_[0])) break;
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
        if (channel == Channel::Login) onLoginMessage(c, id, frame);
        else onGameMessage(c, id, frame);
        if (c.closeAfter > 0 && ++c.answered >= c.closeAfter) {
            record({ch, "frame", -1, c.account, "close-after fault, closed"});
            break;
        }
    }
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

void GameServer::acceptLoop(Listener& l) {
    const char* ch = channelName(l.channel == Channel::Login);
    while (!stopping_) {
        if (!waitReady(l.fd, POLLIN, wake_[0])) {
            if (stopping_) break;
            continue;
        }
        int fd = ::accept4(l.fd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) continue;
        reapFinished(false);
        Fault f;
        bool refuse = takeFault(FaultKind::Refuse, ch, f);
        std::lock_guard lock(slotsMutex_);
        if (refuse || slots_.size() >= kMaxConnections) {
            ::close(fd);
            record({ch, "connect", -1, "", refuse ? "refused by fault" : "too many connections, refused"});
            continue;
        }
        int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        Slot& s = slots_.emplace_back();
        Channel channel = l.channel;
        s.thread = std::thread([this, fd, channel, &s] {
            serve(fd, channel);
            s.done = true;
        });
    }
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
    if (!options_.noticesDir.empty()) {
        std::vector<Notice> notices;
        if (!readNotices(options_.noticesDir, notices, error)) return fail(error);
        setNotices(std::move(notices));
    }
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
