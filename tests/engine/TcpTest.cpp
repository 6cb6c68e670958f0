/*
 * Runs TCP connections against a loopback peer over real sockets, while the engine clock is
 * stepped by hand. A packet travels as a four-byte little-endian length followed by its body, and
 * connection events arrive through handlers as the engine's frames run. The fixture's handlers
 * collect connect codes, close codes and packet bodies, and the tests pump frames until the
 * expected ones turn up. The cases cover framing, failures, size caps, encryption, gathered sends
 * and releasing a connection from its own handler.
 */
#include "engine/Tcp.h"

#include <gtest/gtest.h>

#include "support/EngineTest.h"
#include "support/LoopbackPeer.h"

namespace rpg::engine {
namespace {

using test::Bytes;
using test::frameOf;

class TcpTest : public test::EngineTest {
protected:
    // The handlers write into the fixture's vectors, so all connections of a test share them; they
    // also capture the fixture, which must outlive the connection's use of them.
    std::unique_ptr<TcpConnection> makeConnection(TcpOptions options = {}) {
        auto c = std::make_unique<TcpConnection>(options);
        c->onConnect([this](int code) { connects.push_back(code); });
        c->onClose([this](int code) { closes.push_back(code); });
        c->onRecv([this](PacketReader& r, size_t n) {
            Bytes body(n);
            r.readRaw(body.data(), n);
            received.push_back(body);
        });
        return c;
    }
    // Connects to the peer and takes the connection on its side.
    std::unique_ptr<TcpConnection> connected(TcpOptions options = {}) {
        // Call this only while no connect event has been recorded. An earlier one would end the
        // wait at once and break the check that exactly one Ok arrived.
        auto c = makeConnection(options);
        EXPECT_TRUE(c->connect("127.0.0.1", peer.port()));
        EXPECT_TRUE(eng().pumpUntil([&] { return !connects.empty(); }, test::kWaitMs));
        EXPECT_EQ(connects, std::vector<int>{TcpCode::Ok});
        EXPECT_TRUE(peer.accept());
        return c;
    }
    bool awaitPackets(size_t n) {
        // The count is the total since the test began, not the number of new packets.
        return eng().pumpUntil([&] { return received.size() >= n; }, test::kWaitMs);
    }
    bool awaitClose() {
        return eng().pumpUntil([&] { return !closes.empty(); }, test::kWaitMs);
    }

    test::LoopbackPeer peer;
    std::vector<int> connects, closes;
    std::vector<Bytes> received;
};

TEST_F(TcpTest, PacketsGoOutFramedAndComeBackWhole) {
    auto c = connected();
    const Bytes body{1, 2, 3, 4, 5};
    EXPECT_TRUE(c->send(body.data(), body.size()));
    Bytes echoed = peer.readFrame();
    EXPECT_EQ(echoed, body);
    peer.sendFrame(echoed);
    ASSERT_TRUE(awaitPackets(1));
    EXPECT_EQ(received[0], body);
}

TEST_F(TcpTest, SplitAndCoalescedFramesArriveAsTheirPackets) {
    auto c = connected();
    const Bytes a{'a'}, b{'b', 'b'}, empty{}, d(3000, 'd');
    // Two frames and an empty one in one write, then one frame cut into three writes.
    peer.send(test::concat({frameOf(a), frameOf(b), frameOf(empty)}));
    Bytes cut = frameOf(d);
    // Two bytes are only half of the length field, so the receiver cannot yet know how long the
    // packet is.
    peer.send(Bytes(cut.begin(), cut.begin() + 2));
    peer.waitWritten();
    // The empty frame counts as a packet too, which makes three.
    ASSERT_TRUE(awaitPackets(3));
    frames(2, 16);
    peer.send(Bytes(cut.begin() + 2, cut.begin() + 1000));
    peer.waitWritten();
    frames(2, 16);
    // The length is complete by now but the body is not, so nothing more may be delivered.
    EXPECT_EQ(received.size(), 3u);
    peer.send(Bytes(cut.begin() + 1000, cut.end()));
    ASSERT_TRUE(awaitPackets(4));
    EXPECT_EQ(received, (std::vector<Bytes>{a, b, empty, d}));
}

TEST_F(TcpTest, ConnectFailuresComeAsTheConnectEvent) {
    auto refused = makeConnection();
    // The attempt itself starts, so connect returns true; the refusal is reported only by a later
    // poll.
    EXPECT_TRUE(refused->connect("127.0.0.1", test::closedPort()));
    EXPECT_TRUE(connects.empty());
    ASSERT_TRUE(eng().pumpUntil([&] { return !connects.empty(); }, test::kWaitMs));
    EXPECT_EQ(connects.back(), TcpCode::Refused);

    // A name would need a lookup that blocks the frame: refused with a line, reported on the poll.
    auto named = makeConnection();
    EXPECT_FALSE(named->connect("localhost", peer.port()));
    EXPECT_TRUE(logged("TcpConnection.connect localhost:"));
    EXPECT_TRUE(logged("is not a numeric address"));
    frames(1, 16);
    EXPECT_EQ(connects.back(), TcpCode::BadAddress);
    EXPECT_FALSE(named->isConnected());

    auto badPort = makeConnection();
    // The address is valid here, but 70000 is above 65535, the highest port.
    EXPECT_FALSE(badPort->connect("::1", 70000));
    frames(1, 16);
    EXPECT_EQ(connects.back(), TcpCode::BadAddress);
    EXPECT_TRUE(closes.empty());
}

TEST_F(TcpTest, AConnectThatHangsTimesOutOnTheEngineClock) {
    // A listener whose queue is full drops further handshakes, so the connect never completes.
    int full = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, so the kernel picks a free one at bind and getsockname reads it back.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(full, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    ::listen(full, 0);
    socklen_t len = sizeof a;
    ::getsockname(full, reinterpret_cast<sockaddr*>(&a), &len);
    std::vector<int> fillers;
    for (int i = 0; i < 3; ++i) {
        // The fillers are non-blocking because some of these connects may never finish and would
        // otherwise hang the test.
        int f = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        ::connect(f, reinterpret_cast<sockaddr*>(&a), sizeof a);
        fillers.push_back(f);
    }
    TcpOptions options;
    options.connectTimeoutMs = 200;
    auto c = makeConnection(options);
    c->connect("127.0.0.1", ntohs(a.sin_port));
    // The engine clock decides: 100 ms is within the limit of 200, and another 150 makes 250,
    // which is past it. No real waiting is involved.
    frames(1, 100);
    EXPECT_TRUE(connects.empty());
    frames(1, 150);
    EXPECT_EQ(connects, std::vector<int>{TcpCode::Timeout});
    for (int f : fillers) ::close(f);
    ::close(full);
}

TEST_F(TcpTest, APeerThatClosesGivesPeerClosedAfterWhatArrivedWhole) {
    auto c = connected();
    peer.sendFrame({7});
    peer.closeClient();
    ASSERT_TRUE(awaitClose());
    // The packet and the end of the stream may be read in the same poll; the packet must still be
    // delivered.
    EXPECT_EQ(received, std::vector<Bytes>{{7}});
    EXPECT_EQ(closes, std::vector<int>{TcpCode::PeerClosed});
    EXPECT_FALSE(c->isConnected());
}

TEST_F(TcpTest, APeerThatClosesInsideAPacketDropsTheHalfPacket) {
    auto c = connected();
    Bytes f = frameOf(Bytes(100, 'x'));
    peer.send(Bytes(f.begin(), f.begin() + 50));
    peer.closeClient();
    ASSERT_TRUE(awaitClose());
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(closes, std::vector<int>{TcpCode::PeerClosed});
    // The whole frame is 104 bytes, and the 50 reported include the four of the length field.
    EXPECT_TRUE(logged("TcpConnection closed by the peer inside a packet (50 bytes of it received)"));
}

TEST_F(TcpTest, APacketOverTheCapClosesTheConnection) {
    TcpOptions options;
    options.maxPacketBytes = 1024;
    auto c = connected(options);
    // Only the length arrives: the connection closes without waiting for the body.
    peer.send({0x88, 0x13, 0, 0});
    ASSERT_TRUE(awaitClose());
    EXPECT_EQ(closes, std::vector<int>{TcpCode::Oversize});
    EXPECT_TRUE(logged("TcpConnection closed: packet of 5000 bytes over the cap of 1024"));
}

TEST_F(TcpTest, SendsThatCannotGoOutAreErrorLines) {
    TcpOptions options;
    options.maxPacketBytes = 1024;
    auto c = makeConnection(options);
    const Bytes small{1};
    EXPECT_FALSE(c->send(small.data(), small.size()));
    EXPECT_TRUE(logged("TcpConnection.send while not connected: packet of 1 bytes not sent"));

    c = connected(options);
    // One byte over the cap. A packet too large to send is only refused and the connection stays
    // open, whereas one announced by the peer closes it.
    const Bytes big(1025, 0);
    EXPECT_FALSE(c->send(big.data(), big.size()));
    EXPECT_TRUE(logged("TcpConnection.send packet of 1025 bytes over the cap of 1024, not sent"));
    EXPECT_TRUE(c->isConnected());
}

TEST_F(TcpTest, APeerThatResetsDuringSendsEndsTheConnectionNotTheProcess) {
    auto c = connected();
    peer.closeClient(/*reset=*/true);
    const Bytes chunk(16 * 1024, 'z');
    // A reset shows up only after some traffic, so sends are repeated until the close event comes.
    // The connection is checked first because it may already have ended.
    ASSERT_TRUE(eng().pumpUntil([&] {
        if (c->isConnected()) c->send(chunk.data(), chunk.size());
        return !closes.empty();
    }, test::kWaitMs));
    // Which code appears depends on what the kernel reports first, so both are accepted.
    EXPECT_TRUE(closes[0] == TcpCode::Reset || closes[0] == TcpCode::PeerClosed) << closes[0];
}

TEST_F(TcpTest, ASendBufferOverItsCapClosesTheConnection) {
    TcpOptions options;
    options.sendBufferCapBytes = 256 * 1024;
    auto c = connected(options);
    // The peer reads nothing: the kernel's buffers fill, then ours.
    const Bytes chunk(64 * 1024, 's');
    // The bound keeps the loop finite: 2000 chunks of 64 KiB are 125 MiB, far above the 256 KiB
    // cap.
    int sent = 0;
    while (sent < 2000 && c->send(chunk.data(), chunk.size())) ++sent;
    EXPECT_LT(sent, 2000);
    EXPECT_TRUE(logged("TcpConnection.send buffer full"));
    // The failed send already logged the overflow; the close event is awaited separately, as
    // frames run.
    ASSERT_TRUE(awaitClose());
    EXPECT_EQ(closes, std::vector<int>{TcpCode::SendOverflow});
}

TEST_F(TcpTest, EncryptionAndSerialNumbersFollowTheDocumentedFraming) {
    auto c = connected();
    // The first seed is for sending and the second for receiving, so the peer's ciphers below use
    // 7 and 9 the same way round.
    c->setSeed(7, 9);
    c->setEncrypt(true, true);
    c->setSendSerialNumber(100);
    const Bytes first{'h', 'i'}, second{'y', 'o', '!'};
    c->send(first.data(), first.size());
    c->send(second.data(), second.size());

    // The peer undoes the transform with the client's send seed; the stream runs across packets.
    StreamCipher fromClient(7);
    for (uint32_t serial : {100u, 101u}) {
        Bytes body = peer.readFrame();
        ASSERT_GE(body.size(), 4u);
        fromClient.apply(body.data(), body.size());
        // The serial comes first in the body, least significant byte first. The top byte is cast
        // because shifting it as an int could reach the sign bit.
        uint32_t got = body[0] | body[1] << 8 | body[2] << 16 | static_cast<uint32_t>(body[3]) << 24;
        EXPECT_EQ(got, serial);
        // The serial starts at 100 and grows by one with each packet sent.
        EXPECT_EQ(Bytes(body.begin() + 4, body.end()), serial == 100 ? first : second);
    }
    // Packets from the peer carry no serial number, so their bodies arrive exactly as they were
    // before encryption.
    StreamCipher toClient(9);
    for (Bytes body : {Bytes{1, 2, 3}, Bytes{4, 5}}) {
        toClient.apply(body.data(), body.size());
        peer.sendFrame(body);
    }
    ASSERT_TRUE(awaitPackets(2));
    EXPECT_EQ(received, (std::vector<Bytes>{{1, 2, 3}, {4, 5}}));
}

TEST_F(TcpTest, SendsMadeDuringAFrameLeaveTogetherAtItsEndOrOnceTheGatherLimitWaits) {
    auto c = connected();
    // The body alone is as large as the gather limit, so queuing its frame is sure to reach it.
    const Bytes a{1}, b{2, 2}, big(TcpConnection::kGatherBytes, 'g');
    size_t waitingInFrame = 0;
    Bytes arrivedInFrame;
    // A stage added after the connection runs after its poll, as the game's handlers do.
    int stage = eng().addPoller([&] {
        c->send(a.data(), a.size());
        c->send(b.data(), b.size());
        waitingInFrame = c->queuedBytes();
    });
    frames(1, 16);
    eng().removeStage(stage);
    // What waits is counted with the length fields: 5 bytes for the first packet and 6 for the
    // second.
    EXPECT_EQ(waitingInFrame, frameOf(a).size() + frameOf(b).size());
    EXPECT_EQ(c->queuedBytes(), 0u);
    EXPECT_EQ(peer.readFrame(), a);
    EXPECT_EQ(peer.readFrame(), b);

    // Reaching the limit writes what waits at once, within the frame.
    stage = eng().addPoller([&] {
        c->send(a.data(), a.size());
        c->send(big.data(), big.size());
        // Reading here, before the frame ends, proves the early write: the small packet queued
        // first goes out too, ahead of the big one.
        arrivedInFrame = peer.read(frameOf(a).size());
    });
    frames(1, 16);
    eng().removeStage(stage);
    EXPECT_EQ(arrivedInFrame, frameOf(a));
    EXPECT_EQ(peer.readFrame(), big);
}

TEST_F(TcpTest, ACloseInTheFrameOfASendStillSendsIt) {
    auto c = connected();
    const Bytes last{9, 9};
    int stage = eng().addPoller([&] {
        // The stage stays registered after the close, so a further run must not send on the closed
        // connection.
        if (!c->isConnected()) return;
        c->send(last.data(), last.size());
        c->close();
    });
    frames(1, 16);
    eng().removeStage(stage);
    EXPECT_EQ(peer.readFrame(), last);
    // Then the end of the stream, and no close event for a close the owner made.
    EXPECT_TRUE(peer.read(1, 2000).empty());
    frames(1, 16);
    EXPECT_TRUE(closes.empty());
}

TEST_F(TcpTest, AReceiveHandlerMayReleaseItsConnectionWithPacketsStillBuffered) {
    std::unique_ptr<TcpConnection> c = connected();
    int calls = 0;
    // This replaces the fixture's handler, so packets are counted here instead of being collected.
    c->onRecv([&](PacketReader&, size_t) {
        ++calls;
        // The connection is still running its receive loop, so ownership goes to release instead
        // of the object being destroyed under its own call.
        TcpConnection::release(std::move(c));
    });
    peer.send(test::concat({frameOf({1}), frameOf({2}), frameOf({3})}));
    ASSERT_TRUE(eng().pumpUntil([&] { return calls > 0; }, test::kWaitMs));
    frames(3, 16);
    // The other two packets may already be buffered, but after the release they must not reach the
    // handler.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(closes.empty());
}

TEST(StreamCipher, IsItsOwnInverseAndDependsOnTheSeed) {
    Bytes plain(37);
    for (size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<uint8_t>(i);
    Bytes a = plain, b = plain;
    // Each temporary cipher starts its stream from the seed, so both copies are transformed from
    // the first byte on.
    StreamCipher(1).apply(a.data(), a.size());
    StreamCipher(2).apply(b.data(), b.size());
    EXPECT_NE(a, plain);
    EXPECT_NE(a, b);
    // Applying it in pieces gives the same stream as one go.
    StreamCipher pieces(1);
    pieces.apply(a.data(), 5);
    pieces.apply(a.data() + 5, a.size() - 5);
    EXPECT_EQ(a, plain);
}

}  // namespace
}  // namespace rpg::engine
