// The TCP receive loop over a real loopback socket: a peer writes the input's bytes and closes, and
// the connection's receive handler closes or releases the connection in the middle of the loop, with
// whole packets still buffered behind the one it handles. Nothing may crash, hang or read freed
// memory, and a connection closed by its handler hands out nothing more, not even a close event.
// Input: a flags byte (bits 0-3: the packet whose handler acts, 0 for none; bits 4-5: the handler
// closes, releases, sends a reply and closes, or only reads; bit 6: the peer resets instead of
// closing; bit 7: the receive transform is on), a byte that sets how much one poll reads, then the
// bytes the peer writes.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "FuzzEngine.h"
#include "engine/Engine.h"
#include "engine/Tcp.h"

namespace {

int g_listen = -1;
int g_port = 0;

int listenOnLoopback() {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, 8) != 0) std::abort();
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    g_port = ntohs(a.sin_port);
    return fd;
}

int acceptPeer() {
    pollfd p{g_listen, POLLIN, 0};
    if (::poll(&p, 1, 20000) <= 0) return -1;
    return ::accept4(g_listen, nullptr, nullptr, SOCK_CLOEXEC);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    rpg::fuzz::startFuzzEngine("fuzz_tcp", false);
    g_listen = listenOnLoopback();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace rpg::engine;
    if (size < 2) return 0;
    const int actAt = data[0] & 15;
    const int action = (data[0] >> 4) & 3;
    const bool reset = data[0] & 64;
    const bool decrypt = data[0] & 128;
    TcpOptions options;
    options.maxPacketBytes = 512;
    options.maxReadPerPoll = 1 + data[1] * 4u;
    data += 2;
    size -= 2;

    auto conn = std::make_unique<TcpConnection>(options);
    TcpConnection* raw = conn.get();
    int connects = 0, closes = 0, packets = 0, afterAct = 0;
    bool acted = false;
    conn->onConnect([&](int) { ++connects; });
    conn->onClose([&](int) {
        ++closes;
        if (acted) ++afterAct;
    });
    conn->onRecv([&](PacketReader& reader, size_t) {
        if (acted) ++afterAct;
        ++packets;
        while (reader.remaining() > 0) reader.readU8();
        if (packets != actAt) return;
        acted = true;
        switch (action) {
        case 0: raw->close(); break;
        case 1: TcpConnection::release(std::move(conn)); break;
        case 2: {
            const uint8_t reply[] = {1, 2, 3};
            raw->send(reply, sizeof reply);
            raw->close();
            break;
        }
        default: acted = false; break;
        }
    });
    if (decrypt) {
        conn->setEncrypt(false, true);
        conn->setSeed(0, 0x5eed);
    }
    if (!conn->connect("127.0.0.1", g_port)) std::abort();
    int peer = acceptPeer();
    if (peer < 0 || !engine().pumpUntil([&] { return connects > 0; }, 20000)) std::abort();

    size_t written = 0;
    while (written < size) {
        ssize_t n = ::send(peer, data + written, size - written, MSG_NOSIGNAL);
        if (n <= 0) break;
        written += static_cast<size_t>(n);
    }
    if (reset) {
        linger l{1, 0};
        ::setsockopt(peer, SOL_SOCKET, SO_LINGER, &l, sizeof l);
    }
    ::close(peer);

    // The peer closed, so a connection its handler left open ends with a close event.
    if (!engine().pumpUntil([&] { return closes > 0 || acted; }, 20000)) std::abort();
    for (int i = 0; i < 3; ++i) engine().frame();
    if (closes > 1 || afterAct > 0) std::abort();
    if (!acted && closes != 1) std::abort();
    conn.reset();
    engine().frame();
    engine().log().clearLines();
    return 0;
}
