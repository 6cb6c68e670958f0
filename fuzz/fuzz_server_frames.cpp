// Sends arbitrary bytes to the local game server over its two TCP connections, as a client would:
// the server runs in-process with its state kept in a folder, an account registered and one role
// made. Bit 0 of the first byte chooses the login connection (already authenticated) or the game
// connection (after a real entry with a fresh session key); bit 1 sends the rest as raw bytes, through
// the length prefixes and caps of the message reader, or as records of [request][length][body] that
// are framed here, so the bodies reach the handlers. The connection is then half-closed, and the
// server must answer what it can and close it in bounded time; a throw or a fault in any of its
// threads ends the process, which the fuzzer reports.
#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "GameServer.h"
#include "engine/Packet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/LoginWire.h"

namespace {

namespace fs = std::filesystem;
using rpg::tools::GameServer;
namespace op = rpg::opCodes;
namespace LoginOpcodes = rpg::LoginOpcodes;

constexpr int kWaitMs = 5000;  // longer than any answer takes; a server that waits more hangs
constexpr int kInputsPerServer = 2048;  // a fresh server and state now and then, so roles can be made again

// The requests the records name by a byte; a byte past them names a raw id from the body's first two.
const uint16_t kLoginRequests[] = {LoginOpcodes::C2L_ACCOUNT_AUTH, LoginOpcodes::C2L_ROLE_CREATE,
                                   LoginOpcodes::C2L_ROLE_ENTER};
const uint16_t kGameRequests[] = {op::C2G_ENTER_GAME,          op::C2G_ITEM_USE,           op::C2G_ITEM_USE_EX,
                                  op::C2G_EQUIP_IDENTIFY,      op::C2G_ITEM_TRADE_BUY,     op::C2G_PET_SET_EQUIP,
                                  op::C2G_PET_OFF_EQUIP,       op::C2G_PET_SOUL_FETE,      op::C2G_PET_BREAK_THROUGH,
                                  op::C2G_PET_ACTIVE_ADVANCE,  op::C2G_INTIMATE_GIFTS,     op::C2G_PET_ENTER_INTERACT,
                                  op::C2G_ENTER_PET_RECRUIT_HOOP, op::C2G_PET_RECRUIT_HOOP, op::C2G_PET_RECRUIT_HOOP_EX,
                                  op::C2G_CHANNEL_SEND,        op::C2G_CHANNEL_RECARD_SEND};

// A connection to the server; one that cannot be made ends the run. libFuzzer's timer can interrupt
// the connect, which then goes on by itself: the socket says when it is made.
int connectTo(int port) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<uint16_t>(port));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd < 0) std::abort();
    if (::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
        if (errno != EINTR) std::abort();
        int error = 0;
        socklen_t size = sizeof error;
        while (true) {
            pollfd w{fd, POLLOUT, 0};
            const int n = ::poll(&w, 1, kWaitMs);
            if (n > 0) break;
            if (n == 0 || errno != EINTR) std::abort();
        }
        if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0) std::abort();
    }
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    return fd;
}

void sendAll(int fd, const std::vector<uint8_t>& bytes) {
    for (size_t at = 0; at < bytes.size();) {
        ssize_t n = ::send(fd, bytes.data() + at, bytes.size() - at, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;  // the server may close on a frame over its cap
        at += static_cast<size_t>(n);
    }
}

// Waits until the socket can be read; a wait past kWaitMs is a hang. libFuzzer's timer for its
// -timeout interrupts the wait now and then, which is no answer.
void awaitReadable(int fd) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
    while (true) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        pollfd w{fd, POLLIN, 0};
        const int n = ::poll(&w, 1, static_cast<int>(std::max<int64_t>(left.count(), 0)));
        if (n > 0) return;
        if (n == 0 || errno != EINTR) std::abort();
    }
}

// Reads n bytes, or fails at the end of the stream.
bool readExact(int fd, uint8_t* p, size_t n) {
    while (n > 0) {
        awaitReadable(fd);
        ssize_t got = ::recv(fd, p, n, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        p += got;
        n -= static_cast<size_t>(got);
    }
    return true;
}

// The next frame of the given id (others skipped), or nothing when the stream ends first.
template <class Body>
std::optional<Body> expect(int fd, uint16_t id) {
    while (true) {
        uint8_t head[4];
        if (!readExact(fd, head, 4)) return std::nullopt;
        std::vector<uint8_t> frame(rpg::engine::PacketReader(head, 4).readU32());
        if (!readExact(fd, frame.data(), frame.size())) return std::nullopt;
        if (frame.size() < 2 || rpg::engine::PacketReader(frame.data(), 2).readU16() != id) continue;
        Body out;
        std::string why;
        if (!GameServer::unpack(frame.data(), frame.size(), out, why)) std::abort();
        return out;
    }
}

// Everything the server still sends, until it closes.
void drain(int fd) {
    uint8_t buf[4096];
    while (true) {
        awaitReadable(fd);
        const ssize_t got = ::recv(fd, buf, sizeof buf, 0);
        if (got == 0 || (got < 0 && errno != EINTR)) return;
    }
}

struct Rig {
    std::string dir;
    std::unique_ptr<GameServer> server;
    std::string uid, token;
    int32_t roleId = 0;
    int login = -1;  // authenticated on server 1
    int inputs = 0;

    void start() {
        if (login >= 0) ::close(login);
        server.reset();
        if (dir.empty()) dir = (fs::exists("/dev/shm") ? "/dev/shm" : "/tmp") + std::string("/fuzz-server-frames-") +
                               std::to_string(::getpid());
        fs::remove_all(dir);
        GameServer::Options o;
        o.stateDir = dir;
        o.serversFile = RPG_DATA_DIR "/game-server/servers.csv";
        o.heroFile = RPG_DATA_DIR "/game-server/hero.csv";
        o.noticesDir = RPG_DATA_DIR "/game-server/notices";
        o.dataDir = RPG_DATA_DIR "/game-server";
        server = std::make_unique<GameServer>(o);
        server->setServerTime(1700000000);
        if (!server->start()) std::abort();
        httplib::Client http("127.0.0.1", server->port());
        auto r = http.Post("/account/register", "account=fuzz&password=pw", "application/x-www-form-urlencoded");
        if (!r) std::abort();
        auto j = nlohmann::json::parse(r->body);
        uid = j.at("uid").get<std::string>();
        token = j.at("token").get<std::string>();
        login = connectTo(server->loginPort());
        rpg::AccountAuthBody auth{uid, token, 1};
        sendAll(login, GameServer::frame(LoginOpcodes::C2L_ACCOUNT_AUTH, auth));
        if (!expect<rpg::RoleListBody>(login, LoginOpcodes::L2C_ROLE_LIST)) std::abort();
        rpg::RoleCreateBody create{"Knight"};
        sendAll(login, GameServer::frame(LoginOpcodes::C2L_ROLE_CREATE, create));
        auto made = expect<rpg::RoleCreateResultBody>(login, LoginOpcodes::L2C_ROLE_CREATE_RESULT);
        if (!made || made->result != 0) std::abort();
        roleId = made->role.id;
        inputs = 0;
    }
};

Rig* g_rig = nullptr;

Rig& rig() {
    if (!g_rig) {
        g_rig = new Rig;
        g_rig->start();
        // The server stops before the process ends, so its threads end and the check for leaks at
        // the exit finds no connection still held by one of them.
        std::atexit([] {
            if (g_rig->login >= 0) ::close(g_rig->login);
            g_rig->server.reset();
        });
    }
    return *g_rig;
}

// Records [request][length][body] framed as the client frames them.
std::vector<uint8_t> framed(const uint8_t* p, size_t n, const uint16_t* ids, size_t idCount) {
    std::vector<uint8_t> out;
    size_t i = 0;
    while (i + 2 <= n) {
        const uint8_t pick = p[i], len = p[i + 1];
        i += 2;
        const size_t take = std::min<size_t>(len, n - i);
        const uint8_t* body = p + i;
        size_t bodyLen = take;
        uint16_t id = 0;
        if (pick < idCount * 8) {
            id = ids[pick % idCount];
        } else if (take >= 2) {
            id = static_cast<uint16_t>(body[0] | body[1] << 8);
            body += 2;
            bodyLen -= 2;
        }
        rpg::engine::PacketWriter w;
        w.writeU32(static_cast<uint32_t>(2 + bodyLen));
        w.writeU16(id);
        w.writeRaw(body, bodyLen);
        out.insert(out.end(), w.bytes().begin(), w.bytes().end());
        i += take;
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    Rig& r = rig();
    if (++r.inputs > kInputsPerServer) r.start();
    const bool game = data[0] & 1, raw = data[0] & 2;
    const uint8_t* rest = data + 1;
    const size_t n = size - 1;
    int fd = -1;
    if (game) {
        rpg::RoleEnterBody enter{r.roleId};
        sendAll(r.login, GameServer::frame(LoginOpcodes::C2L_ROLE_ENTER, enter));
        auto way = expect<rpg::RoleEnterAnswerBody>(r.login, LoginOpcodes::L2C_ROLE_ENTER);
        if (!way || way->result != 0) std::abort();
        fd = connectTo(r.server->gamePort());
        rpg::EnterGameBody in{r.roleId, way->sessionKey};
        sendAll(fd, GameServer::frame(op::C2G_ENTER_GAME, in));
    } else {
        fd = connectTo(r.server->loginPort());
        rpg::AccountAuthBody auth{r.uid, r.token, 1};
        sendAll(fd, GameServer::frame(LoginOpcodes::C2L_ACCOUNT_AUTH, auth));
    }
    if (raw) sendAll(fd, std::vector<uint8_t>(rest, rest + n));
    else if (game) sendAll(fd, framed(rest, n, kGameRequests, std::size(kGameRequests)));
    else sendAll(fd, framed(rest, n, kLoginRequests, std::size(kLoginRequests)));
    ::shutdown(fd, SHUT_WR);
    drain(fd);
    ::close(fd);
    return 0;
}
