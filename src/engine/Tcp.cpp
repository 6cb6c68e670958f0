/*
 * Runs non-blocking TCP sessions that exchange length-prefixed packets, driven by a poll, a wait
 * and an end-of-frame callback. Outgoing bodies are framed, optionally numbered and ciphered in
 * sendBuf_, and flush() writes them from sendHead_ on. Incoming bytes go from recv into the
 * FrameDecoder, which deciphers one body at a time for the receive handler. Failures met while
 * starting a connect or sending are parked in pending_ for a later poll; those met while reading
 * are reported from the poll itself. session_ changes when a connection ends, so the read loop
 * notices that a handler closed or replaced it.
 */
#include "engine/Tcp.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "core/Retire.h"
#include "engine/Engine.h"
#include "engine/EngineBound.h"

namespace rpg::engine {

// The codes are plain ints, so the compiler won't point out a missing case: a new code needs its
// line here or it prints as "unknown".
const char* tcpCodeName(int code) {
    switch (code) {
        case TcpCode::Ok: return "ok";
        case TcpCode::Refused: return "refused";
        case TcpCode::Timeout: return "timeout";
        case TcpCode::Unreachable: return "unreachable";
        case TcpCode::BadAddress: return "bad address";
        case TcpCode::PeerClosed: return "closed by the peer";
        case TcpCode::Reset: return "reset";
        case TcpCode::Oversize: return "oversize packet";
        case TcpCode::SendOverflow: return "send buffer full";
        case TcpCode::SocketError: return "socket error";
    }
    return "unknown";
}

namespace {
int codeOfErrno(int err) {
    switch (err) {
        case ECONNREFUSED: return TcpCode::Refused;
        case ETIMEDOUT: return TcpCode::Timeout;
        case ENETUNREACH:
        case EHOSTUNREACH:
        case ENETDOWN: return TcpCode::Unreachable;
        case ECONNRESET:
        // EPIPE is what a send gets on a connection that is already broken; it counts as a reset,
        // like ECONNRESET.
        case EPIPE:
        case ECONNABORTED: return TcpCode::Reset;
        default: return TcpCode::SocketError;
    }
}

void storeU32(uint8_t* out, uint32_t v) {
    // Low byte first whatever the host's byte order, matching FrameDecoder::next(): 270 (0x10E) is
    // stored as 0E 01 00 00.
    for (int i = 0; i < 4; ++i) out[i] = static_cast<uint8_t>(v >> (8 * i));
}
}  // namespace

void StreamCipher::apply(uint8_t* data, size_t size) {
    for (size_t i = 0; i < size; ++i) {
        // used_ counts the bytes taken from block_, and 8 means it is spent, which is also the
        // starting state. The position carries over between calls: after a 3-byte body the next
        // one starts at byte 3 of the same block. Both ends must therefore transform the same
        // bytes in the same order.
        if (used_ == 8) {
            // splitmix64: one 64-bit block of key stream per step.
            state_ += 0x9E3779B97F4A7C15ull;
            uint64_t z = state_;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            block_ = z ^ (z >> 31);
            used_ = 0;
        }
        data[i] ^= static_cast<uint8_t>(block_ >> (8 * used_++));
    }
}

uint8_t* FrameDecoder::prepare(size_t bytes) {
    // With nothing unread, both offsets can go back to the front without moving a byte.
    if (head_ == end_) head_ = end_ = 0;
    // With a buffer of 100, head_ 60 and end_ 90, a request for 20 finds only 10 free. Moving the
    // 30 unread bytes to the front leaves 70 free, so no resize is needed. Either step can
    // invalidate body pointers given out by next().
    if (buf_.size() - end_ < bytes) {
        // Move the unread part to the front before growing.
        if (head_ > 0) {
            std::memmove(buf_.data(), buf_.data() + head_, end_ - head_);
            end_ -= head_;
            head_ = 0;
        }
        if (buf_.size() - end_ < bytes) buf_.resize(end_ + bytes);
    }
    return buf_.data() + end_;
}

void FrameDecoder::append(const uint8_t* data, size_t size) {
    if (size == 0) return;
    std::memcpy(prepare(size), data, size);
    commit(size);
}

FrameDecoder::Result FrameDecoder::next(const uint8_t*& body, size_t& size, uint64_t* declared) {
    // NeedMore consumes nothing, so the same header is simply read again once more bytes have
    // come.
    if (buffered() < 4) return Result::NeedMore;
    const uint8_t* p = buf_.data() + head_;
    uint32_t length = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                      static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
    // Checked as soon as the header is in, before waiting for the body, so a huge declared length
    // can't make the buffer grow to hold it. head_ stays put, so the stream can't continue past
    // this point.
    if (length > maxBody_) {
        if (declared) *declared = length;
        return Result::Oversize;
    }
    // The subtraction can't wrap, as at least 4 bytes are buffered. With 14 buffered and a length
    // of 16, only 10 body bytes are there and the call waits. A length of 0 passes and gives an
    // empty frame.
    if (buffered() - 4 < length) return Result::NeedMore;
    uint8_t* start = buf_.data() + head_ + 4;
    // Deciphers in place, and only for a whole body: a partial one would advance the key stream
    // and then be transformed again on the next try. The length prefix itself is never ciphered.
    if (cipher_) cipher_->apply(start, length);
    head_ += 4 + length;
    body = start;
    size = length;
    return Result::Frame;
}

void FrameDecoder::clear() {
    head_ = end_ = 0;
    buf_.clear();
    buf_.shrink_to_fit();
}

// The decoder takes the same packet cap that send() checks. The three callbacks capture this, so
// the object must stay at one address, which the deleted copy operations ensure.
TcpConnection::TcpConnection(TcpOptions options)
    : options_(options),
      decoder_(options.maxPacketBytes),
      stages_([this] { poll(); }, [this](std::vector<pollfd>& fds, int& timeoutMs) { waitOn(fds, timeoutMs); },
              [this] {
                  // Cleared so that a send made after this point is written at once instead of
                  // waiting for a flush that has already run.
                  gathering_ = false;
                  flushQueued();
              }) {}

TcpConnection::~TcpConnection() {
    flushQueued();
    shut();
}

void TcpConnection::release(std::unique_ptr<TcpConnection> connection) {
    if (!connection) return;
    connection->close();
    // From here on poll(), waitOn() and connect() do nothing, so the object stays inert until the
    // retired deleter frees it. Ownership passes to that deleter.
    connection->released_ = true;
    retireLater([c = connection.release()] { delete c; });
}

// Frees the socket and both buffers but leaves state_ and session_ to the caller. Resetting fd_
// makes a second call harmless.
void TcpConnection::shut() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    decoder_.clear();
    sendBuf_.clear();
    sendHead_ = 0;
}

void TcpConnection::close() {
    flushQueued();
    shut();
    state_ = State::Closed;
    // Comes after flushQueued(), whose failure may have parked a close event; dropping it here is
    // what keeps close() silent.
    pending_.reset();
    ++session_;
}

bool TcpConnection::connect(const std::string& ip, int port) {
    close();
    if (released_) return false;
    sockaddr_storage addr{};
    socklen_t len = 0;
    // Both pointers view the same zeroed storage; the family that parses decides which layout is
    // filled in and which length goes to connect().
    auto* v4 = reinterpret_cast<sockaddr_in*>(&addr);
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&addr);
    bool numeric = false;
    if (::inet_pton(AF_INET, ip.c_str(), &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        v4->sin_port = htons(static_cast<uint16_t>(port));
        len = sizeof(sockaddr_in);
        numeric = true;
    } else if (::inet_pton(AF_INET6, ip.c_str(), &v6->sin6_addr) == 1) {
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(static_cast<uint16_t>(port));
        len = sizeof(sockaddr_in6);
        numeric = true;
    }
    if (!numeric || port <= 0 || port > 65535) {
        logNetLine(LogLevel::Error, "TcpConnection.connect " + ip + ":" + std::to_string(port) +
                                        (numeric ? " has a bad port" : " is not a numeric address (names are not looked up)"));
        failLater(true, TcpCode::BadAddress);
        return false;
    }
    fd_ = ::socket(addr.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd_ < 0) {
        failLater(true, codeOfErrno(errno));
        return false;
    }
    // Turns off Nagle's algorithm, so the kernel doesn't hold back small writes; joining small
    // packets is left to the gathering in send().
    int one = 1;
    ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    state_ = State::Connecting;
    connectDeadline_ = engine().nowMicros() + static_cast<int64_t>(options_.connectTimeoutMs) * 1000;
    // EINPROGRESS is the normal result for a non-blocking socket: pollConnecting() finds out how
    // the attempt ended.
    if (::connect(fd_, reinterpret_cast<sockaddr*>(&addr), len) != 0 && errno != EINPROGRESS) {
        failLater(true, codeOfErrno(errno));
        return false;
    }
    // Even a connect that completed at once is reported from the poll, like every other event.
    return true;
}

void TcpConnection::failLater(bool isConnect, int code) {
    // The callers turn errno into a code before the call, so the close in shut() can't overwrite
    // it.
    shut();
    state_ = State::Closed;
    ++session_;
    // An event already waiting is kept, so the first failure is the one reported.
    if (!pending_) pending_ = Pending{isConnect, code};
}

void TcpConnection::setEncrypt(bool encrypt, bool decrypt) {
    // A cipher is created only when its direction goes from off to on. Repeating setEncrypt(true,
    // true) keeps the key streams where they are, while switching off and on again starts them
    // from the seeds.
    bool startSend = encrypt && !encrypt_;
    bool startRecv = decrypt && !decrypt_;
    encrypt_ = encrypt;
    decrypt_ = decrypt;
    if (!encrypt_) sendCipher_.reset();
    else if (startSend) sendCipher_ = StreamCipher(encryptSeed_);
    if (!decrypt_) decoder_.setTransform(std::nullopt);
    else if (startRecv) decoder_.setTransform(StreamCipher(decryptSeed_));
}

void TcpConnection::setSeed(uint32_t encryptSeed, uint32_t decryptSeed) {
    encryptSeed_ = encryptSeed;
    decryptSeed_ = decryptSeed;
    restartCiphers();
}

void TcpConnection::restartCiphers() {
    // A direction that is off only has its seed stored; setEncrypt() uses it when the direction is
    // switched on.
    if (encrypt_) sendCipher_ = StreamCipher(encryptSeed_);
    if (decrypt_) decoder_.setTransform(StreamCipher(decryptSeed_));
}

void TcpConnection::setSendSerialNumber(uint32_t first) {
    serialOn_ = true;
    nextSerial_ = first;
}

bool TcpConnection::send(const uint8_t* body, size_t size) {
    if (state_ != State::Connected) {
        logNetLine(LogLevel::Error, "TcpConnection.send while not connected: packet of " + std::to_string(size) +
                                        " bytes not sent");
        return false;
    }
    // The serial number counts as part of the body, for the cap as well as for the length prefix.
    // A 10-byte packet with a serial declares 14 and takes 18 bytes in the queue.
    size_t bodySize = size + (serialOn_ ? 4 : 0);
    if (bodySize > options_.maxPacketBytes) {
        logNetLine(LogLevel::Error, "TcpConnection.send packet of " + std::to_string(bodySize) +
                                        " bytes over the cap of " + std::to_string(options_.maxPacketBytes) +
                                        ", not sent");
        return false;
    }
    bool gather = gathering();
    // Gathered bytes would already be on their way had they not waited for the end of the frame, so
    // they are written before the cap is checked.
    if (gather && queuedBytes() + 4 + bodySize > options_.sendBufferCapBytes && !flush()) return false;
    // Tested again because flush() may have written only part of the queue. Unlike a packet over
    // the size cap, which is merely refused, this ends the connection.
    if (queuedBytes() + 4 + bodySize > options_.sendBufferCapBytes) {
        logNetLine(LogLevel::Error, "TcpConnection.send buffer full (" + std::to_string(queuedBytes()) +
                                        " bytes waiting), connection closed");
        failLater(false, TcpCode::SendOverflow);
        return false;
    }
    if (sendHead_ == sendBuf_.size()) sendBuf_.clear(), sendHead_ = 0;
    uint8_t head[8];
    storeU32(head, static_cast<uint32_t>(bodySize));
    // The number advances only after all checks have passed, so a refused packet leaves no gap in
    // the sequence.
    if (serialOn_) storeU32(head + 4, nextSerial_++);
    // Skips the length prefix, which the receiver must read before it can decipher; the serial
    // number and the body are transformed.
    size_t start = sendBuf_.size() + 4;
    sendBuf_.reserve((serialOn_ ? 8 : 4) + size);
    sendBuf_.writeRaw(head, serialOn_ ? 8 : 4);
    sendBuf_.writeRaw(body, size);
    if (sendCipher_) sendCipher_->apply(sendBuf_.data() + start, bodySize);
    if (gather && queuedBytes() < kGatherBytes) return true;
    return flush();
}

PacketWriter& TcpConnection::beginPacked() {
    if (sendHead_ == sendBuf_.size()) sendBuf_.clear(), sendHead_ = 0;
    // Remembered as an offset, not a pointer, because the buffer may move while the body is being
    // packed.
    packedAt_ = sendBuf_.size();
    sendBuf_.cutTo(packedAt_);
    // The length and the serial number, written once the body's size is known.
    sendBuf_.writeU32(0);
    if (serialOn_) sendBuf_.writeU32(0);
    return sendBuf_;
}

void TcpConnection::cancelPacked() { sendBuf_.cutTo(packedAt_); }

bool TcpConnection::endPacked() {
    const size_t headSize = serialOn_ ? 8 : 4;
    const size_t bodyAt = packedAt_ + headSize;
    // With packedAt_ 100, a serial number and a buffer of 118 bytes, the body starts at 108, so
    // size is 10 and bodySize 14.
    const size_t size = sendBuf_.size() - bodyAt;
    const size_t bodySize = size + (serialOn_ ? 4 : 0);
    // Anything but a plain queued send (not connected, over a cap, a flush first) goes the way of
    // send(), with a copy of the body, so its checks and errors stay in one place.
    bool plain = state_ == State::Connected && bodySize <= options_.maxPacketBytes &&
                 packedAt_ - sendHead_ + 4 + bodySize <= options_.sendBufferCapBytes;
    if (!plain) {
        std::vector<uint8_t> body(sendBuf_.data() + bodyAt, sendBuf_.data() + sendBuf_.size());
        // The frame is cut off the queue before send() appends its own, or the body would be there
        // twice. The copy is needed because send() writes into this same buffer.
        sendBuf_.cutTo(packedAt_);
        return send(body.data(), body.size());
    }
    uint8_t* head = sendBuf_.data() + packedAt_;
    storeU32(head, static_cast<uint32_t>(bodySize));
    if (serialOn_) storeU32(head + 4, nextSerial_++);
    if (sendCipher_) sendCipher_->apply(head + 4, bodySize);
    if (gathering() && queuedBytes() < kGatherBytes) return true;
    return flush();
}

bool TcpConnection::gathering() const {
    // The frame count guards against an engine replaced in the middle of a frame, whose end never
    // comes for this connection.
    return gathering_ && engine().frameCount() == gatherFrame_;
}

void TcpConnection::flushQueued() {
    if (state_ == State::Connected && queuedBytes() > 0) flush();
}

bool TcpConnection::flush() {
    // A send may take only part of the data, so the loop goes on until the queue is empty or the
    // socket is full. On EAGAIN the rest stays queued, and waitOn() then asks for POLLOUT.
    while (sendHead_ < sendBuf_.size()) {
        ssize_t n = ::send(fd_, sendBuf_.data() + sendHead_, sendBuf_.size() - sendHead_, MSG_NOSIGNAL);
        if (n > 0) {
            sendHead_ += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        failLater(false, codeOfErrno(errno));
        return false;
    }
    if (sendHead_ == sendBuf_.size()) {
        sendBuf_.clear();
        // Compacts only when more than 64 KiB, and more than half of the buffer, has been sent. At
        // 100000 of 150000 the front is dropped; at 70000 of 200000 it stays. Each move thus
        // shifts fewer bytes than were sent since the last one.
        sendHead_ = 0;
    } else if (sendHead_ > (1u << 16) && sendHead_ * 2 > sendBuf_.size()) {
        sendBuf_.dropFront(sendHead_);
        sendHead_ = 0;
    }
    return true;
}

void TcpConnection::closeWith(int code) {
    shut();
    state_ = State::Closed;
    ++session_;
    // Called last, with the state already final, so the handler may connect again without having
    // its new session overwritten.
    if (onClose_) onClose_(code);
}

void TcpConnection::poll() {
    if (released_) return;
    // Set before any handler runs, so that sends made by handlers are gathered too.
    gathering_ = true;
    gatherFrame_ = engine().frameCount();
    if (pending_) {
        Pending p = *pending_;
        // Cleared before the handler runs: a handler that reconnects and fails at once parks a new
        // event, which a later reset would erase.
        pending_.reset();
        if (p.isConnect) {
            if (onConnect_) onConnect_(p.code);
        } else if (onClose_) {
            onClose_(p.code);
        }
        return;
    }
    if (state_ == State::Connecting) pollConnecting();
    else if (state_ == State::Connected) pollConnected();
}

void TcpConnection::pollConnecting() {
    pollfd p{fd_, POLLOUT, 0};
    int ready = ::poll(&p, 1, 0);
    // No result yet, so only the deadline can end the attempt; until then each poll just looks
    // again without blocking.
    if (ready <= 0) {
        if (engine().nowMicros() < connectDeadline_) return;
        shut();
        state_ = State::Closed;
        ++session_;
        if (onConnect_) onConnect_(TcpCode::Timeout);
        return;
    }
    int err = 0;
    socklen_t len = sizeof err;
    // Readiness only says that the attempt has ended. SO_ERROR tells whether it succeeded, with 0
    // meaning connected.
    if (::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &err, &len) != 0) err = errno;
    if (err != 0) {
        shut();
        state_ = State::Closed;
        ++session_;
        if (onConnect_) onConnect_(codeOfErrno(err));
        return;
    }
    state_ = State::Connected;
    if (onConnect_) onConnect_(TcpCode::Ok);
}

void TcpConnection::pollConnected() {
    if (!flush()) return;  // the close event follows on the next poll
    // The frame's wait saw nothing arrive: what comes meanwhile wakes the next wait at once.
    if (engine().waitFoundQuiet(fd_)) return;
    bool eof = false;
    int readError = 0;
    size_t readNow = 0;
    // The value before any handler runs, which handOutPackets() compares with session_ after each
    // packet.
    uint64_t session = session_;
    while (readNow < options_.maxReadPerPoll) {
        // Reads at most 64 KiB at a time and never past the frame's limit: with the default of 4
        // MiB, 64 full reads end the loop. What is left stays in the socket for a later poll.
        size_t room = std::min<size_t>(64 * 1024, options_.maxReadPerPoll - readNow);
        ssize_t n = ::recv(fd_, decoder_.prepare(room), room, 0);
        if (n > 0) {
            decoder_.commit(static_cast<size_t>(n));
            readNow += static_cast<size_t>(n);
            // Each read is handed out before the next, so the buffer stays small and warm.
            if (!handOutPackets(session)) return;
            continue;
        }
        if (n == 0) eof = true;
        else if (errno == EINTR) continue;
        else if (errno != EAGAIN && errno != EWOULDBLOCK) readError = errno;
        break;
    }
    // Packets that arrived whole were handed on even when the peer closed right after them.
    if (readError) {
        closeWith(codeOfErrno(readError));
    } else if (eof) {
        if (decoder_.buffered() > 0)
            logNetLine(LogLevel::Error, "TcpConnection closed by the peer inside a packet (" +
                                            std::to_string(decoder_.buffered()) + " bytes of it received)");
        closeWith(TcpCode::PeerClosed);
    }
}

bool TcpConnection::handOutPackets(uint64_t session) {
    for (;;) {
        const uint8_t* body = nullptr;
        size_t size = 0;
        uint64_t declared = 0;
        // Deciphering happens here, one body at a time, so a handler that changes the seeds or the
        // cipher affects the very next packet even if its bytes are already buffered.
        auto r = decoder_.next(body, size, &declared);
        if (r == FrameDecoder::Result::NeedMore) return true;
        if (r == FrameDecoder::Result::Oversize) {
            logNetLine(LogLevel::Error, "TcpConnection closed: packet of " + std::to_string(declared) +
                                            " bytes over the cap of " + std::to_string(options_.maxPacketBytes));
            // The decoder can't step over the oversize body to find the next header, so closing is
            // the only way on.
            closeWith(TcpCode::Oversize);
            return false;
        }
        PacketReader reader(body, size);
        if (onRecv_) onRecv_(reader, size);
        // A handler closed, released or reconnected the connection: what is left is not ours.
        if (session != session_ || released_) return false;
    }
}

void TcpConnection::waitOn(std::vector<pollfd>& fds, int& timeoutMs) {
    if (released_) return;
    if (pending_) {
        // Keeps the engine from sleeping while an event is ready to be delivered.
        timeoutMs = 0;
        return;
    }
    if (fd_ < 0) return;
    short events = POLLIN;
    // POLLOUT is asked for only when there is something to learn or to write. An idle connected
    // socket is nearly always writable and would wake each wait at once.
    if (state_ == State::Connecting || queuedBytes() > 0) events |= POLLOUT;
    fds.push_back(pollfd{fd_, events, 0});
    if (state_ == State::Connecting) {
        // The + 1 rounds up so the wait doesn't end just before the deadline: 2500 microseconds
        // left gives 3 ms. A deadline well past goes negative and is clamped to 0, and a shorter
        // timeout already set is kept.
        int64_t left = (connectDeadline_ - engine().nowMicros()) / 1000 + 1;
        timeoutMs = static_cast<int>(std::clamp<int64_t>(left, 0, timeoutMs));
    }
}

// Each connection copies the options when it is created, so changing them here affects later
// connections only.
TcpSystem& tcpSystem() {
    static EngineBound<TcpSystem> bound;
    return bound.get();
}

}  // namespace rpg::engine
