#pragma once
// Loopback peers for the networking tests: a TCP peer that the test drives step by step, and an
// HTTP server with a few fixed routes. Both listen on 127.0.0.1 with ephemeral ports; writes and
// the HTTP server run on their own threads, so the client side is driven by pumping frames.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/Packet.h"

namespace rpg::test {

using Bytes = std::vector<uint8_t>;

// A frame as the engine's framing puts it on the wire: a 32-bit little-endian length, the body.
inline Bytes frameOf(const Bytes& body) {
    Bytes out(4 + body.size());
    auto n = static_cast<uint32_t>(body.size());
    for (size_t i = 0; i < 4; ++i) out[i] = static_cast<uint8_t>(n >> (8 * i));
    std::copy(body.begin(), body.end(), out.begin() + 4);
    return out;
}

// A packet body as NetWork writes it: the 16-bit id, then whatever `fill` writes.
template <class Fill>
Bytes bodyOf(uint16_t id, Fill fill) {
    engine::PacketWriter w;
    w.writeU16(id);
    fill(w);
    return w.bytes();
}
inline Bytes bodyOf(uint16_t id) {
    return bodyOf(id, [](engine::PacketWriter&) {});
}

inline Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// A port on 127.0.0.1 that nothing listens on.
inline int closedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(fd);
    return ntohs(a.sin_port);
}

class LoopbackPeer {
public:
    LoopbackPeer() {
        listen_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        int one = 1;
        ::setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listen_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(listen_, SOMAXCONN);
        socklen_t len = sizeof a;
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        writer_ = std::thread([this] { writeLoop(); });
    }
    ~LoopbackPeer() {
        {
            std::lock_guard<std::mutex> lock(mu_);
            stop_ = true;
        }
        cv_.notify_all();
        writer_.join();
        if (client_ >= 0) ::close(client_);
        if (listen_ >= 0) ::close(listen_);
    }
    LoopbackPeer(const LoopbackPeer&) = delete;
    LoopbackPeer& operator=(const LoopbackPeer&) = delete;

    int port() const { return port_; }

    // Takes the client's connection (the kernel completed it already; this only picks it up).
    bool accept(int timeoutMs = 30000) {
        pollfd p{listen_, POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) <= 0) return false;
        client_ = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
        return client_ >= 0;
    }

    // Queued to the writer thread and written in order, so a large write cannot block the test.
    void send(Bytes bytes) {
        {
            std::lock_guard<std::mutex> lock(mu_);
            queue_.push_back(std::move(bytes));
        }
        cv_.notify_all();
    }
    void sendFrame(const Bytes& body) { send(frameOf(body)); }

    // Waits until every queued write has gone out.
    void waitWritten() {
        std::unique_lock<std::mutex> lock(mu_);
        cv_.wait(lock, [this] { return queue_.empty() && !writing_; });
    }

    // Closes the client connection once every queued write has gone out. With `reset`, the close
    // throws away what the client sent and resets the connection.
    void closeClient(bool reset = false) {
        waitWritten();
        if (client_ < 0) return;
        if (reset) {
            linger l{1, 0};
            ::setsockopt(client_, SOL_SOCKET, SO_LINGER, &l, sizeof l);
        }
        ::close(client_);
        client_ = -1;
    }

    // Exactly `n` bytes from the client, or fewer when it closed or the time ran out.
    Bytes read(size_t n, int timeoutMs = 30000) {
        Bytes out;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (out.size() < n && client_ >= 0) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) break;
            pollfd p{client_, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
            uint8_t buf[65536];
            ssize_t got = ::recv(client_, buf, std::min(sizeof buf, n - out.size()), 0);
            if (got <= 0) break;
            out.insert(out.end(), buf, buf + got);
        }
        return out;
    }
    // One frame's body from the client (empty when none came).
    Bytes readFrame(int timeoutMs = 30000) {
        Bytes prefix = read(4, timeoutMs);
        if (prefix.size() < 4) return {};
        uint32_t n = prefix[0] | prefix[1] << 8 | prefix[2] << 16 | static_cast<uint32_t>(prefix[3]) << 24;
        return read(n, timeoutMs);
    }

private:
    void writeLoop() {
        std::unique_lock<std::mutex> lock(mu_);
        for (;;) {
            cv_.wait(lock, [this] { return stop_ || !queue_.empty(); });
            if (stop_) return;
            Bytes bytes = std::move(queue_.front());
            queue_.pop_front();
            writing_ = true;
            int fd = client_;
            lock.unlock();
            size_t done = 0;
            while (fd >= 0 && done < bytes.size()) {
                ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
                if (n <= 0) break;
                done += static_cast<size_t>(n);
            }
            lock.lock();
            writing_ = false;
            cv_.notify_all();
        }
    }

    int listen_ = -1;
    int client_ = -1;
    int port_ = 0;
    std::thread writer_;
    std::mutex mu_;
    std::condition_variable cv_;
    std::deque<Bytes> queue_;
    bool writing_ = false;
    bool stop_ = false;
};

}  // namespace rpg::test
