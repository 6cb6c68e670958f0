#pragma once
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "GameServer.h"
#include "engine/Packet.h"

namespace rpg::tools {

// A blocking loopback connection with the framing and the same body records as the server; every
// receive is bounded by the socket's receive timeout.
class Wire {
public:
    explicit Wire(int port, int timeoutMs = 30000) {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        timeval tv{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(static_cast<uint16_t>(port));
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0;
    }
    ~Wire() { ::close(fd_); }
    bool connected() const { return connected_; }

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
};


}  // namespace rpg::tools
