#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Packet.h"

struct pollfd;

namespace rpg::engine {

// Result codes of a connect and codes of a close (docs/network.md keeps the table).
namespace TcpCode {
inline constexpr int Ok = 0;
inline constexpr int Refused = 1;       // nothing listens at the address
inline constexpr int Timeout = 2;       // the connect did not complete in time
inline constexpr int Unreachable = 3;   // no route to the network or host
inline constexpr int BadAddress = 4;    // not a numeric address, or a bad port
inline constexpr int PeerClosed = 5;    // the peer closed the connection
inline constexpr int Reset = 6;         // the peer reset the connection, or it broke during a send
inline constexpr int Oversize = 7;      // an arriving packet declared a length over the cap
inline constexpr int SendOverflow = 8;  // the send buffer would have grown over its cap
inline constexpr int SocketError = 9;   // any other failure of the socket
}  // namespace TcpCode
const char* tcpCodeName(int code);

// Settings of a connection. Tests lower them; docs/network.md explains each.
struct TcpOptions {
    int connectTimeoutMs = 10000;
    // The largest packet body (after the length prefix) either side may send: an arrival over it
    // closes the connection with Oversize, a send over it is refused.
    size_t maxPacketBytes = 4u << 20;
    // Bytes queued for sending that the peer has not taken yet; a send that would go over it closes
    // the connection with SendOverflow instead of letting memory grow without bound.
    size_t sendBufferCapBytes = 8u << 20;
    // Bytes read from the socket in one frame at the most, so one busy connection cannot hold a frame.
    size_t maxReadPerPoll = 4u << 20;
};

// The keyed stream transform of packet bodies: each byte is XORed with a key stream drawn from a
// 64-bit mixing generator seeded with the 32-bit seed. It keeps the bytes off the wire in the
// clear for a peer that shares the seed; it is framing, not security.
class StreamCipher {
public:
    explicit StreamCipher(uint32_t seed) : state_(seed) {}
    void apply(uint8_t* data, size_t size);

private:
    uint64_t state_;
    uint64_t block_ = 0;
    int used_ = 8;
};

// Splits the received byte stream into packet bodies: a 32-bit little-endian length, then that
// many bytes. Bodies are run through the receive transform when one is set.
class FrameDecoder {
public:
    enum class Result { NeedMore, Frame, Oversize };

    explicit FrameDecoder(size_t maxBody) : maxBody_(maxBody) {}
    // Room for at least `bytes` more bytes; commit what was written there.
    uint8_t* prepare(size_t bytes);
    void commit(size_t bytes) { end_ += bytes; }
    void append(const uint8_t* data, size_t size);
    // The next whole body, valid until the next call of any of these; Oversize leaves the length
    // that was declared in `declared`.
    Result next(const uint8_t*& body, size_t& size, uint64_t* declared = nullptr);
    size_t buffered() const { return end_ - head_; }
    void setTransform(std::optional<StreamCipher> cipher) { cipher_ = cipher; }
    void clear();

private:
    std::vector<uint8_t> buf_;
    size_t head_ = 0, end_ = 0;
    size_t maxBody_;
    std::optional<StreamCipher> cipher_;
};

// One non-blocking TCP connection, polled from the frame loop. Events (the connect result, a
// close, each whole packet) are handed out only while the engine polls, never from inside a call
// made on the connection, so a handler may connect, send, close or release the connection.
class TcpConnection {
public:
    using ConnectHandler = std::function<void(int code)>;
    using CloseHandler = std::function<void(int code)>;
    using RecvHandler = std::function<void(PacketReader& reader, size_t length)>;

    explicit TcpConnection(TcpOptions options = {});
    ~TcpConnection();
    TcpConnection(const TcpConnection&) = delete;
    TcpConnection& operator=(const TcpConnection&) = delete;

    void onConnect(ConnectHandler h) { onConnect_ = std::move(h); }
    void onClose(CloseHandler h) { onClose_ = std::move(h); }
    void onRecv(RecvHandler h) { onRecv_ = std::move(h); }

    // Starts connecting to a numeric IPv4 or IPv6 address (a name would need a lookup that blocks
    // the frame). Any earlier connection is closed first, without an event. The result arrives as
    // the connect event; false when it failed at once (the event still follows).
    bool connect(const std::string& ip, int port);
    // Closes at once; no close event follows, and nothing buffered is delivered.
    void close();
    bool isConnected() const { return state_ == State::Connected; }
    bool isConnecting() const { return state_ == State::Connecting; }

    // Frames, transforms and queues one packet body. A send made during a frame in which the
    // connection was polled waits for the end of that frame (or until kGatherBytes wait) and goes
    // out with the frame's other sends, so a frame's small messages share segments; any other send
    // is written at once. Sending while not connected, or a body over the cap, is an error line and
    // sends nothing.
    bool send(const uint8_t* body, size_t size);
    bool send(const PacketWriter& packet) { return send(packet.bytes().data(), packet.size()); }
    // Packs one body straight into the send queue: the caller writes it through the writer that
    // beginPacked() gives, then either sends it with endPacked() (as send() would, with the same
    // checks and errors) or drops it with cancelPacked(). Nothing else may be sent in between.
    PacketWriter& beginPacked();
    bool endPacked();
    void cancelPacked();

    // The stream transform per direction, its two seeds (each restarts its key stream), and the
    // send serial number: once set, each packet sent carries it ahead of its body, counting up.
    void setEncrypt(bool encrypt, bool decrypt);
    void setSeed(uint32_t encryptSeed, uint32_t decryptSeed);
    void setSendSerialNumber(uint32_t first);

    // Gathered sends go out once this many bytes wait, without waiting for the end of the frame.
    static constexpr size_t kGatherBytes = 64 * 1024;

    const TcpOptions& options() const { return options_; }
    size_t queuedBytes() const { return sendBuf_.size() - sendHead_; }

    // Closes the connection now and frees it after the current frame, so a handler of its own
    // event may release it.
    static void release(std::unique_ptr<TcpConnection> connection);

private:
    enum class State { Idle, Connecting, Connected, Closed };
    struct Pending {
        bool isConnect;
        int code;
    };

    void poll();
    void waitOn(std::vector<::pollfd>& fds, int& timeoutMs);
    void pollConnecting();
    void pollConnected();
    // Hands out every whole packet buffered; false when the connection closed or changed meanwhile.
    bool handOutPackets(uint64_t session);
    bool flush();
    // Writes what waits while the connection is up; a close drops only what the socket refuses.
    void flushQueued();
    // Whether this send is made during the frame whose poll reached this connection.
    bool gathering() const;
    void shut();
    // A failure found outside the poll: the socket closes now, the event waits for the poll.
    void failLater(bool isConnect, int code);
    void closeWith(int code);
    void restartCiphers();

    TcpOptions options_;
    ConnectHandler onConnect_;
    CloseHandler onClose_;
    RecvHandler onRecv_;
    int fd_ = -1;
    State state_ = State::Idle;
    // Changes with every connect and close, so a poll can tell that a handler replaced the session.
    uint64_t session_ = 0;
    int64_t connectDeadline_ = 0;
    std::optional<Pending> pending_;
    FrameDecoder decoder_;
    // The send queue: framed packets, written from sendHead_ on. A body packs straight into it,
    // its frame starting at packedAt_.
    PacketWriter sendBuf_;
    size_t sendHead_ = 0;
    size_t packedAt_ = 0;
    bool encrypt_ = false, decrypt_ = false;
    uint32_t encryptSeed_ = 0, decryptSeed_ = 0;
    std::optional<StreamCipher> sendCipher_;
    bool serialOn_ = false;
    uint32_t nextSerial_ = 0;
    bool released_ = false;
    // Set by this connection's poll, cleared at the end of the frame once the gathered sends went.
    bool gathering_ = false;
    uint64_t gatherFrame_ = 0;
    PolledStages stages_;
};

// The platform network system: the settings new connections get, for the life of the engine.
class TcpSystem {
public:
    TcpOptions options;
    std::unique_ptr<TcpConnection> createConnection() const { return std::make_unique<TcpConnection>(options); }
};
TcpSystem& tcpSystem();

}  // namespace rpg::engine
