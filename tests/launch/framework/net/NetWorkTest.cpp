/*
 * Runs NetWork and NetDispatcher over a real TCP connection to a peer on the same machine. The
 * tests send through the network object and read the raw frames at the peer, or let the peer send
 * frames and pump the engine until a listener or handler has recorded them. The registered
 * instance of an id is filled again by each good arrival, so the recorders copy what they want to
 * keep. Also covered are bad packets, handlers that throw, closing from inside an arrival, and the
 * traffic counts.
 */
#include <gtest/gtest.h>

#include "core/Hooks.h"
#include "core/ScriptError.h"
#include "engine/ErrorReporter.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/net/AllTypesMessage.h"
#include "launch/framework/net/NetDispatcher.h"
#include "launch/framework/net/NetWork.h"
#include "support/FrameworkTest.h"
#include "support/LoopbackPeer.h"

namespace rpg {
namespace {

using test::Bytes;
using test::bodyOf;
using test::frameOf;
using test::SmallMessage;

// Two bytes of id, four of number, two of text length, then the text: 8 bytes plus the length of
// `name`.
Bytes smallBody(int32_t n, const std::string& name) {
    return bodyOf(1025, [&](engine::PacketWriter& w) {
        w.writeI32(n);
        w.writeString1024(name);
    });
}

class RecordingListener : public TcpListener {
    RPG_CLASS(RecordingListener)
public:
    void onTcpConnect(MessageBase* m) override {
        auto* c = dynamic_cast<TcpConnectMessage*>(m);
        // A failed ASSERT returns from this callback only; the test itself runs on and then fails.
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->messageId, 0);
        connects.emplace_back(c->success, c->code);
    }
    void onTcpClose(MessageBase* m) override {
        auto* c = dynamic_cast<TcpCloseMessage*>(m);
        ASSERT_NE(c, nullptr);
        closes.push_back(c->code);
    }
    // The id is recorded before `onRecv` runs, so an arrival counts even when the hook throws. The
    // name is copied because the next arrival overwrites the same instance.
    void onTcpRecv(MessageBase* m) override {
        arrivals.push_back(m->messageId);
        if (auto* s = dynamic_cast<SmallMessage*>(m)) names.push_back(s->name);
        if (onRecv) onRecv(m);
    }
    std::vector<std::pair<bool, int>> connects;
    std::vector<int> closes;
    std::vector<int> arrivals;
    std::vector<std::string> names;
    std::function<void(MessageBase*)> onRecv;
};

class NetWorkTest : public test::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        test::defineAgain<SmallMessage>("SmallMessage", MessageBase::Class());
        // Each class is defined before its first instance, and the messages are registered before
        // any data can arrive, since arrivals are looked up by id.
        test::defineAgain<test::AllTypesMessage>("AllTypesMessage", MessageBase::Class());
        test::defineAgain<RecordingListener>("RecordingListener", TcpListener::Class());
        small = SmallMessage::New(1025);
        all = test::AllTypesMessage::New(2000);
        MessageFactory::getInstance()->addMessage(small);
        MessageFactory::getInstance()->addMessage(all);
        listener = RecordingListener::New();
        net = NetSystem::getInstance()->createNetWork();
        net->setListener(listener);
    }
    void TearDown() override {
        Delete(listener);
        // A global switch that one test turns on; it is put back here so that it does not leak
        // into the next test.
        NET_STAT = false;
        FrameworkTest::TearDown();
    }
    // Connecting can finish before accept() is called, because the system completes the handshake
    // for a listening socket. A failed ASSERT leaves only this helper, not the test that called
    // it.
    void connectToPeer() {
        ASSERT_TRUE(net->connect("127.0.0.1", peer.port()));
        ASSERT_TRUE(eng().pumpUntil([&] { return !listener->connects.empty(); }, test::kWaitMs));
        ASSERT_TRUE(peer.accept());
        ASSERT_TRUE(net->isConnect());
    }
    bool awaitArrivals(size_t n) {
        return eng().pumpUntil([&] { return listener->arrivals.size() >= n; }, test::kWaitMs);
    }

    test::LoopbackPeer peer;
    SmallMessage* small = nullptr;
    test::AllTypesMessage* all = nullptr;
    RecordingListener* listener = nullptr;
    NetWork* net = nullptr;
};

TEST_F(NetWorkTest, ASendIsTheIdThenTheFieldsAndABadOneSendsNothing) {
    connectToPeer();
    GAME_DEBUG = true;
    small->n = 7;
    small->name = "ab";
    net->sendPacket(small);
    // 1025 as 01 04, 7 in four bytes, then the length 2 and the two letters.
    EXPECT_EQ(peer.readFrame(), (Bytes{0x01, 0x04, 7, 0, 0, 0, 2, 0, 'a', 'b'}));
    EXPECT_TRUE(logged("[send==>]:SmallMessage code:1025"));
    EXPECT_TRUE(logged("======dump message:SmallMessage begin======"));

    // Made without an id, so it has 0, which is refused before anything is packed for the peer.
    auto* none = SmallMessage::New();
    net->sendPacket(none);
    EXPECT_TRUE(log().contains(engine::LogLevel::Error, "NetWork.sendPacket meesageId ==0"));
    Delete(none);
    // One byte over the 1024 that the text form allows. The id and number come before the text, so
    // the packet must be thrown away as a whole and not sent half written.
    small->name = std::string(1025, 'x');
    net->sendPacket(small);
    EXPECT_TRUE(logged("NetWork.sendPacket SmallMessage code:1025 not sent: text of 1025 bytes over String1024 (1024)"));
    // Neither reached the wire: the next frame is the next good send.
    small->n = 8;
    small->name = "";
    net->sendPacket(small);
    EXPECT_EQ(peer.readFrame(), (Bytes{0x01, 0x04, 8, 0, 0, 0, 0, 0}));
}

TEST_F(NetWorkTest, ArrivalsAreReadIntoTheRegisteredInstanceAndBadOnesDropped) {
    connectToPeer();
    GAME_DEBUG = true;
    small->name = "before";
    Bytes bigList = bodyOf(2000, [](engine::PacketWriter& w) {
        auto* m = test::AllTypesMessage::New();
        // 17500 numbers of four bytes are 70000 bytes, past the 65536 of 64k.
        m->ids.assign(17500, 3);
        NetPackWriter p;
        p.setWriter(&w);
        m->pack(p);
        Delete(m);
    });
    peer.send(test::concat({
        frameOf(bodyOf(4000)),                                             // no record has this id
        frameOf({0x01}),                                                   // too short for an id
        frameOf(bodyOf(1025, [](engine::PacketWriter& w) { w.writeI32(9); })),  // the text is missing
        frameOf(smallBody(5, "ok")),
        frameOf(bigList),
    }));
    // Frames of one connection arrive in order and the big list is last, so once two arrivals are
    // in, the three bad frames have been dealt with too.
    ASSERT_TRUE(awaitArrivals(2));
    EXPECT_EQ(listener->arrivals, (std::vector<int>{1025, 2000}));
    // The name "before" is not in the list: the malformed packet was not delivered with old
    // contents.
    EXPECT_EQ(listener->names, std::vector<std::string>{"ok"});
    EXPECT_EQ(all->ids.size(), 17500u);
    EXPECT_TRUE(log().contains(engine::LogLevel::Error, "NetWork._onRecv message code:4000 not exsit"));
    EXPECT_TRUE(logged("NetWork._onRecv packet of 1 bytes has no message id, dropped"));
    // The 6 bytes are the id and the number, without any text length.
    EXPECT_TRUE(logged("NetWork._onRecv message SmallMessage code:1025 msglen:6 malformed, dropped"));
    // A body over 64k is logged as an error sign but still delivered, unlike the malformed ones.
    EXPECT_TRUE(logged("NetWork._onRecv msg_len:" + std::to_string(bigList.size()) + "  more than 64k"));
    EXPECT_TRUE(logged("[recv<==]: SmallMessage code:1025   msglen:10"));
    EXPECT_TRUE(logged("name = ok"));
    const auto* section = eng().profiler()->section("rpg_NetWork_SmallMessage");
    ASSERT_NE(section, nullptr);
    // Of the two packets with id 1025, only the one that was delivered is counted.
    EXPECT_EQ(section->calls, 1);
    // Bad packets cost only themselves; the connection stays up.
    EXPECT_TRUE(net->isConnect());
}

TEST_F(NetWorkTest, WithNetStatOnArrivalsAreCountedEvenWithoutAListener) {
    connectToPeer();
    NET_STAT = true;
    net->setListener(nullptr);
    // The fixed part is 8 bytes, so texts of 2 and 22 letters give bodies of exactly 10 and 30.
    Bytes ten = smallBody(1, "ab"), thirty = smallBody(2, std::string(22, 'c'));
    ASSERT_EQ(ten.size(), 10u);
    ASSERT_EQ(thirty.size(), 30u);
    peer.send(test::concat({frameOf(ten), frameOf(thirty)}));
    // Without a listener there are no arrivals to wait for, so the wait is on the statistics.
    // count() comes first because operator[] would add an empty entry.
    ASSERT_TRUE(eng().pumpUntil([&] { return g_NetStatList.count(1025) && g_NetStatList[1025].times == 2; }, test::kWaitMs));
    const NetStatRecord& r = g_NetStatList.at(1025);
    EXPECT_EQ(r.code, 1025);
    EXPECT_EQ(r.name, "SmallMessage");
    // Lengths add up over the arrivals of an id: 10 + 30.
    EXPECT_EQ(r.len, 40);
    // The message is still unpacked when nobody listens; 2 is the number from the second packet.
    EXPECT_EQ(small->n, 2);
    EXPECT_TRUE(listener->arrivals.empty());
}

TEST_F(NetWorkTest, AnErrorInAHandlerEndsThatArrivalOnly) {
    connectToPeer();
    listener->onRecv = [](MessageBase*) { throw ScriptError("boom"); };
    peer.send(test::concat({frameOf(smallBody(1, "a")), frameOf(smallBody(2, "b"))}));
    ASSERT_TRUE(awaitArrivals(2));
    // One line per packet: the first error did not keep the second packet from its handler.
    EXPECT_EQ(log().count("NetWork.onTcpRecv: boom"), 2u);
    // The timing section must be closed on the way out of a throwing handler too, or later
    // measurements would nest inside it.
    EXPECT_EQ(eng().profiler()->section("rpg_NetWork_SmallMessage")->open, 0);
}

TEST_F(NetWorkTest, ClosingTheConnectionFromItsOwnArrivalDeliversNothingMore) {
    connectToPeer();
    // The network object is closed while it is still in the middle of delivering, with two more
    // packets sent in the same batch.
    listener->onRecv = [&](MessageBase*) { NetSystem::getInstance()->closeNetWork(net); };
    peer.send(test::concat({frameOf(smallBody(1, "a")), frameOf(smallBody(2, "b")), frameOf(smallBody(3, "c"))}));
    ASSERT_TRUE(awaitArrivals(1));
    // Further frames give the other two packets the chance to be delivered wrongly before the
    // count is checked.
    frames(3, 16);
    EXPECT_EQ(listener->arrivals.size(), 1u);
    EXPECT_TRUE(NetSystem::getInstance()->mNetWorkList.empty());
    EXPECT_TRUE(logged("NetSystem.closeNetWork\tNetWork"));
    // Closing from our own side does not report a close to the listener.
    EXPECT_TRUE(listener->closes.empty());
    // The platform connection is gone: the peer sees the end of the stream.
    EXPECT_TRUE(peer.read(1, 2000).empty());
}

TEST_F(NetWorkTest, RepliesSentFromArrivalsGoOutEvenWhenTheLastOneClosesTheConnection) {
    connectToPeer();
    listener->onRecv = [&](MessageBase*) {
        // `small` is the instance the arrival was just read into, so 1 becomes 101. The next
        // arrival overwrites it, so each reply has to be packed during sendPacket and not later.
        small->n += 100;
        net->sendPacket(small);
        // 103 is the third reply (3 + 100). The close follows its send directly, and the reply
        // must still get out before the stream ends.
        if (small->n == 103) NetSystem::getInstance()->closeNetWork(net);
    };
    peer.send(test::concat({frameOf(smallBody(1, "a")), frameOf(smallBody(2, "b")), frameOf(smallBody(3, "c"))}));
    ASSERT_TRUE(awaitArrivals(3));
    EXPECT_EQ(peer.readFrame(), smallBody(101, "a"));
    EXPECT_EQ(peer.readFrame(), smallBody(102, "b"));
    EXPECT_EQ(peer.readFrame(), smallBody(103, "c"));
    EXPECT_TRUE(peer.read(1, 2000).empty());
}

TEST_F(NetWorkTest, TheConnectionsSettingsReachTheWire) {
    connectToPeer();
    net->setSendSerialNumber(5);
    net->sendPacket(small);
    Bytes body = peer.readFrame();
    ASSERT_GE(body.size(), 6u);
    // With a serial number set, it goes in front of the id as four bytes, low byte first: 5, then
    // 1025 as 01 04.
    EXPECT_EQ(Bytes(body.begin(), body.begin() + 6), (Bytes{5, 0, 0, 0, 0x01, 0x04}));
    net->setSeed(3, 4);
    net->setEncrypt(true, false);
    net->sendPacket(small);
    EXPECT_NE(peer.readFrame(), body);
}

// A handler class that records the connection events it is given.
class ConnectionHandler : public MessageHandler {
    RPG_CLASS(ConnectionHandler)
public:
    void onTcpConnect(NetDispatcher* d, MessageBase* m) override {
        auto* c = static_cast<TcpConnectMessage*>(m);
        trace.push_back("connect " + std::string(c->success ? "true " : "false ") + std::to_string(c->code));
    }
    void onTcpClose(NetDispatcher* d, MessageBase* m) override {
        trace.push_back("close " + std::to_string(static_cast<TcpCloseMessage*>(m)->code));
    }
    void onSmall(NetDispatcher* d, MessageBase* m) { trace.push_back("small " + static_cast<SmallMessage*>(m)->name); }
    std::vector<std::string> trace;
};

class DispatcherNetTest : public NetWorkTest {
protected:
    void SetUp() override {
        NetWorkTest::SetUp();
        test::defineAgain<ConnectionHandler>("ConnectionHandler", MessageHandler::Class());
        dispatcher = NetDispatcher::New();
        // The loop variable is a reference to the pointer, so the new handlers are stored in the
        // array itself.
        for (auto*& h : handlers) {
            h = ConnectionHandler::New();
            dispatcher->addMessageHandle(h);
        }
        // Only the first handler takes messages with id 1025; the second sees connection events
        // alone, which makes it a clean counter to wait on.
        handlers[0]->register_(1025, &ConnectionHandler::onSmall, handlers[0]);
    }
    void TearDown() override {
        // As with the listener, the object that calls goes before the ones it calls.
        Delete(dispatcher);
        for (auto* h : handlers) Delete(h);
        NetWorkTest::TearDown();
    }
    NetDispatcher* dispatcher = nullptr;
    ConnectionHandler* handlers[2] = {};
};

TEST_F(DispatcherNetTest, ConnectAndCloseReachEveryHandlerWithTheirCodes) {
    // Nothing listens on this port, so the first try is refused. The same dispatcher must then be
    // able to connect again.
    dispatcher->connect("127.0.0.1", test::closedPort());
    ASSERT_TRUE(eng().pumpUntil([&] { return !handlers[1]->trace.empty(); }, test::kWaitMs));
    dispatcher->connect("127.0.0.1", peer.port());
    ASSERT_TRUE(eng().pumpUntil([&] { return handlers[1]->trace.size() == 2; }, test::kWaitMs));
    // The connect event can come before this call; accepting is needed for the peer to send and
    // close.
    ASSERT_TRUE(peer.accept());
    EXPECT_TRUE(dispatcher->isConnect());
    peer.sendFrame(smallBody(1, "hi"));
    peer.closeClient();
    // The third event of the second handler is the close, as it has no function for the message
    // sent just before.
    ASSERT_TRUE(eng().pumpUntil([&] { return handlers[1]->trace.size() == 3; }, test::kWaitMs));
    const std::string refused = "connect false " + std::to_string(engine::TcpCode::Refused);
    const std::string closed = "close " + std::to_string(engine::TcpCode::PeerClosed);
    // The message sent right before the peer closed is still delivered, and ahead of the close.
    EXPECT_EQ(handlers[0]->trace, (std::vector<std::string>{refused, "connect true 0", "small hi", closed}));
    EXPECT_EQ(handlers[1]->trace, (std::vector<std::string>{refused, "connect true 0", closed}));
    EXPECT_FALSE(dispatcher->isConnect());
}

TEST_F(DispatcherNetTest, ADisabledDispatcherSendsNothing) {
    dispatcher->connect("127.0.0.1", peer.port());
    ASSERT_TRUE(eng().pumpUntil([&] { return dispatcher->isConnect(); }, test::kWaitMs));
    ASSERT_TRUE(peer.accept());
    dispatcher->setEnable(false);
    small->n = 1;
    dispatcher->sendPacket(small);
    dispatcher->setEnable(true);
    small->n = 2;
    dispatcher->sendPacket(small);
    Bytes body = peer.readFrame();
    ASSERT_GE(body.size(), 3u);
    // After the two id bytes comes the low byte of `n`. The first frame the peer sees has 2 there,
    // so the send with 1 was dropped and not held back until the dispatcher was enabled again.
    EXPECT_EQ(body[2], 2);
    EXPECT_FALSE(logged("NetWork"));
}

TEST_F(DispatcherNetTest, DeletingTheDispatcherClosesItsConnection) {
    // Kept to search the list with; after the dispatcher is deleted the pointer is compared but
    // not followed.
    NetWork* own = dispatcher->getNetWork();
    auto& list = NetSystem::getInstance()->mNetWorkList;
    ASSERT_NE(std::find(list.begin(), list.end(), own), list.end());
    Delete(dispatcher);
    // TearDown deletes this member as well, so it is cleared to avoid deleting the same object
    // twice.
    dispatcher = nullptr;
    EXPECT_EQ(std::find(list.begin(), list.end(), own), list.end());
    frames(1, 16);
}

}  // namespace
}  // namespace rpg
