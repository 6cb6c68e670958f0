#pragma once
#include <netinet/in.h>
#include "TestPaths.h"
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "GameServer.h"
#include "engine/Packet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/GameWire.h"
#include "game/logic/messages/LoginWire.h"

namespace rpg::tools {

// A frame as a Wire hands it: its id and its body.
using Frame = std::pair<uint16_t, std::vector<uint8_t>>;

// A body read with the checked unpack; a body that does not read cleanly fails the test.
template <class Body>
Body bodyOf(const std::vector<uint8_t>& body) {
    Body b;
    std::string why;
    EXPECT_TRUE(GameServer::unpack(body.data(), body.size(), b, why)) << why;
    return b;
}
template <class Body>
Body bodyOf(const Frame& frame) {
    return bodyOf<Body>(frame.second);
}

// A blocking loopback connection with the framing and the same body records as the server; every
// receive is bounded by the socket's receive timeout.
class Wire {
public:
    // `receiveBuffer` (bytes, 0: the system's) is set before the connection is made: the window the
    // connection agrees on follows from it, and the system no longer grows it by itself.
    explicit Wire(int port, int timeoutMs = 30000, int receiveBuffer = 0) {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        timeval tv{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        if (receiveBuffer > 0)
            receiveBufferSet_ = ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer) == 0;
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(static_cast<uint16_t>(port));
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0;
    }
    ~Wire() { ::close(fd_); }
    bool connected() const { return connected_; }
    bool receiveBufferSet() const { return receiveBufferSet_; }

    bool sendRaw(const std::vector<uint8_t>& bytes) {
        return ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }
    bool sendFrame(const std::vector<uint8_t>& body) {
        engine::PacketWriter w;
        w.writeU32(static_cast<uint32_t>(body.size()));
        w.writeRaw(body.data(), body.size());
        return sendRaw(w.bytes());
    }
    template <class Body>
    bool send(uint16_t id, Body body) {
        return sendRaw(GameServer::frame(id, body));
    }
    // The next frame's body; nullopt when the peer closed or nothing came in time.
    std::optional<std::vector<uint8_t>> receive() {
        uint8_t head[4];
        if (!readExact(head, 4)) return std::nullopt;
        std::vector<uint8_t> body(engine::PacketReader(head, 4).readU32());
        if (!readExact(body.data(), body.size())) return std::nullopt;
        return body;
    }
    // The next frame's id and whole frame (the id first); id 0 when nothing came in time.
    std::pair<uint16_t, std::vector<uint8_t>> next() {
        auto frame = receive();
        if (!frame || frame->size() < 2) return {0, {}};
        return {engine::PacketReader(frame->data(), 2).readU16(), std::move(*frame)};
    }
    // Whether the peer closes without sending anything more.
    bool closedByPeer() {
        uint8_t b;
        return ::recv(fd_, &b, 1, 0) == 0;
    }
    // Reads the next frame as `id` with the checked unpack: "" when it read cleanly, else why not.
    template <class Body>
    std::string expect(uint16_t id, Body& out) {
        auto frame = receive();
        if (!frame || frame->size() < 2) return "no frame";
        if (engine::PacketReader(frame->data(), 2).readU16() != id) return "another message";
        std::string why;
        return GameServer::unpack(frame->data(), frame->size(), out, why) ? "" : "malformed";
    }

private:
    bool readExact(uint8_t* p, size_t n) {
        while (n > 0) {
            ssize_t got = ::recv(fd_, p, n, 0);
            if (got <= 0) return false;
            p += got;
            n -= static_cast<size_t>(got);
        }
        return true;
    }
    int fd_ = -1;
    bool connected_ = false;
    bool receiveBufferSet_ = false;
};

// A role on its game connection, right after its C2G_ENTER_GAME went out.
struct EnteredRole {
    std::unique_ptr<Wire> game;
    int32_t roleId = 0;
};

// An account and a role of that name (registered, or signed in when taken; the role made on its
// first entry), entered in the game over the server's HTTP, login and game ports, each receive on
// its game connection bounded by `timeoutMs`. The entry's answers are left to the caller.
inline EnteredRole enterRole(GameServer& server, const std::string& name, int timeoutMs = 30000) {
    EnteredRole p;
    httplib::Client http("127.0.0.1", server.port());
    const std::string form = "account=" + name + "&password=pw" + name;
    auto r = http.Post("/account/register", form, "application/x-www-form-urlencoded");
    if (r && nlohmann::json::parse(r->body).value("result", -1) != 0)
        r = http.Post("/account/auth", form, "application/x-www-form-urlencoded");
    EXPECT_TRUE(r);
    if (!r) return p;
    auto j = nlohmann::json::parse(r->body);
    Wire login(server.loginPort());
    EXPECT_TRUE(login.send(LoginOpcodes::C2L_ACCOUNT_AUTH, AccountAuthBody{j.value("uid", ""), j.value("token", ""), 1}));
    RoleListBody list;
    EXPECT_EQ(login.expect(LoginOpcodes::L2C_ROLE_LIST, list), "");
    if (list.roles.empty()) {
        RoleCreateResultBody made;
        EXPECT_TRUE(login.send(LoginOpcodes::C2L_ROLE_CREATE, RoleCreateBody{name}));
        EXPECT_EQ(login.expect(LoginOpcodes::L2C_ROLE_CREATE_RESULT, made), "");
        p.roleId = made.role.id;
    } else {
        p.roleId = list.roles[0].id;
    }
    RoleEnterAnswerBody way;
    EXPECT_TRUE(login.send(LoginOpcodes::C2L_ROLE_ENTER, RoleEnterBody{p.roleId}));
    EXPECT_EQ(login.expect(LoginOpcodes::L2C_ROLE_ENTER, way), "");
    p.game = std::make_unique<Wire>(server.gamePort(), timeoutMs);
    EXPECT_TRUE(p.game->send(opCodes::C2G_ENTER_GAME, EnterGameBody{p.roleId, way.sessionKey}));
    return p;
}

// A game server on the data folder `dataDir` with its state in `stateDir`, at the server time given.
inline std::unique_ptr<GameServer> startSampleServer(const std::string& dataDir, const std::string& stateDir,
                                                     uint32_t time) {
    GameServer::Options o;
    o.stateDir = stateDir;
    o.serversFile = RPG_DATA_DIR "/game-server/servers.csv";
    o.heroFile = dataDir + "/hero.csv";
    o.dataDir = dataDir;
    auto server = std::make_unique<GameServer>(o);
    server->setServerTime(time);
    EXPECT_TRUE(server->start()) << server->error();
    return server;
}

}  // namespace rpg::tools
