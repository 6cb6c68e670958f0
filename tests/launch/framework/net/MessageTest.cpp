/*
 * Checks messages from their bytes up to their handlers, with no connection involved. The first
 * group packs fields into a byte buffer and reads them back, including texts and lists that break
 * their limits, and tests the factory that maps an id to one shared instance. The second group
 * hands messages straight to a NetDispatcher and looks at which handlers were called, through the
 * trace each handler keeps. Both rely on SetUp defining the message and handler classes before an
 * instance is made.
 */
#include <gtest/gtest.h>

#include "core/Hooks.h"
#include "engine/Packet.h"
#include "launch/framework/Event.h"
#include "launch/framework/net/AllTypesMessage.h"
#include "launch/framework/net/MessageBase.h"
#include "launch/framework/net/MessageHandler.h"
#include "launch/framework/net/NetDispatcher.h"
#include "support/FrameworkTest.h"

namespace rpg {
namespace {

using test::AllTypesMessage;

class MessageTest : public test::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // MessageBase is named as the parent class, and this has to come before any
        // AllTypesMessage::New().
        test::defineAgain<AllTypesMessage>("AllTypesMessage", MessageBase::Class());
    }
    MessageFactory& factory() { return *MessageFactory::getInstance(); }

    // Packs `m` after its id, the way the transport does, and gives the body.
    static std::vector<uint8_t> packed(MessageBase& m) {
        engine::PacketWriter w;
        NetPackWriter proxy;
        proxy.setWriter(&w);
        m.pack(proxy);
        // A failed write is reported here but does not stop the test; the caller still gets
        // whatever bytes were written.
        EXPECT_FALSE(w.failed()) << w.error();
        return w.bytes();
    }
    // Unpacks `bytes` into `m`; gives whether the packet read cleanly.
    static bool unpacked(MessageBase& m, const std::vector<uint8_t>& bytes, size_t size) {
        engine::PacketReader r(bytes.data(), size);
        NetPackReader proxy;
        proxy.setReader(&r);
        m.unpack(proxy);
        return !r.malformed();
    }
};

TEST_F(MessageTest, GetMessageHandsOutTheOneRegisteredInstance) {
    auto* m = AllTypesMessage::New(1025);
    factory().addMessage(m);
    EXPECT_EQ(GetMessage(1025), m);
    // Written through one lookup and read through the next: both give the same object, so a field
    // set by one user is seen by the others.
    GetMessageAs<AllTypesMessage>(1025)->level = 9;
    EXPECT_EQ(GetMessageAs<AllTypesMessage>(1025)->level, 9);
    EXPECT_EQ(GetMessage(1026), nullptr);

    // A second instance of the id replaces the first without a line.
    auto* replacement = AllTypesMessage::New(1025);
    // Cleared so that the empty log below speaks for the second addMessage alone.
    log().clearLines();
    factory().addMessage(replacement);
    EXPECT_EQ(GetMessage(1025), replacement);
    EXPECT_TRUE(log().lines().empty());
}

// Null and id 0 are both refused with an error line, and the list stays empty. New() without an
// argument leaves the id at 0.
TEST_F(MessageTest, NothingOrIdZeroIsNotRegistered) {
    factory().addMessage(nullptr);
    EXPECT_TRUE(log().contains(engine::LogLevel::Error, "MessageFactory.addMessage message == nill"));
    auto* none = AllTypesMessage::New();
    EXPECT_EQ(none->messageId, 0);
    factory().addMessage(none);
    EXPECT_TRUE(log().contains(engine::LogLevel::Error, "MessageFactory.addMessage message.messageId == 0"));
    EXPECT_TRUE(factory().messageList.empty());
    // The factory did not take it, so the test has to free it.
    Delete(none);
}

// Deleting a registered message without telling the factory must not leave a dangling pointer
// behind: a frame later the id gives null.
TEST_F(MessageTest, ARegisteredInstanceDeletedElsewhereIsNoLongerHandedOut) {
    auto* m = AllTypesMessage::New(7);
    factory().addMessage(m);
    Delete(m);
    frames(1, 16);
    EXPECT_EQ(GetMessage(7), nullptr);
}

TEST_F(MessageTest, EveryFieldTypeGoesOutAndComesBack) {
    auto* sent = AllTypesMessage::New(1);
    // Every field is moved off its default, so one that pack or unpack skipped would still hold
    // the default in `got` and fail the comparison. The two floating values, 1.5 and -2.25, are
    // exact in binary, so comparing with == is sound.
    test::fillAllTypes(*sent);
    auto bytes = packed(*sent);
    auto* got = AllTypesMessage::New(1);
    ASSERT_TRUE(unpacked(*got, bytes, bytes.size()));
    EXPECT_TRUE(test::sameFields(*sent, *got));
    Delete(sent);
    Delete(got);
}

TEST_F(MessageTest, WireFormsAreLittleEndianWithLengthPrefixedTexts) {
    engine::PacketWriter w;
    NetPackWriter p;
    p.setWriter(&w);
    p.WriteUShort(1025);
    p.WriteInt(7);
    p.WriteBool(true);
    p.WriteString1024("ab");
    p.WriteString64k("c");
    p.WriteDouble(1.0);
    // Piece by piece: 1025 is 0x0401, so 01 04; the number 7 takes four bytes; true is 1; "ab" has
    // a two-byte length and "c" a four-byte one; 1.0 is 0x3FF0000000000000, so its bytes end in F0
    // 3F.
    const std::vector<uint8_t> want{0x01, 0x04, 7, 0, 0, 0, 1, 2, 0, 'a', 'b', 1, 0, 0, 0, 'c',
                                    0, 0, 0, 0, 0, 0, 0xF0, 0x3F};
    EXPECT_EQ(w.bytes(), want);
}

TEST_F(MessageTest, TextsOverTheirLimitAreNotWrittenAndNotRead) {
    struct Case {
        bool longForm;
        size_t size;
        bool fits;
    };
    // Both forms are tried at their limit and one byte past it: 1024 and 1025 for the short form,
    // 65536 and 65537 for the long one.
    for (const Case& c : {Case{false, 1024, true}, Case{false, 1025, false}, Case{true, 65536, true},
                          Case{true, 65537, false}}) {
        SCOPED_TRACE(c.size);
        std::string text(c.size, 't');
        engine::PacketWriter w;
        c.longForm ? w.writeString64k(text) : w.writeString1024(text);
        EXPECT_EQ(w.failed(), !c.fits);
        // The same length declared by a peer, with the bytes there.
        engine::PacketWriter raw;
        // The length is written by hand, because the text writers refuse these sizes. 1025 still
        // fits in the two-byte prefix, so the reader sees the real number and must refuse it by
        // its limit, not for lack of bytes.
        c.longForm ? raw.writeU32(static_cast<uint32_t>(c.size)) : raw.writeU16(static_cast<uint16_t>(c.size));
        raw.writeRaw(text.data(), text.size());
        engine::PacketReader r(raw.bytes().data(), raw.size());
        std::string read = c.longForm ? r.readString64k() : r.readString1024();
        EXPECT_EQ(r.malformed(), !c.fits);
        // A refused text reads as empty, not as a shortened one.
        EXPECT_EQ(read.size(), c.fits ? c.size : 0u);
    }
}

// Unpacking is all or nothing: fields that were read well before the cut must not reach the
// message either.
TEST_F(MessageTest, ATruncatedBodyLeavesEveryFieldAsItWas) {
    auto* source = AllTypesMessage::New(1);
    test::fillAllTypes(*source);
    auto bytes = packed(*source);
    auto* target = AllTypesMessage::New(1);
    // These values differ from both the defaults and the source, so an overwrite and a reset would
    // both show.
    target->title = "kept";
    target->pets = {{1, "old"}};
    // Every cut short of the whole body is malformed and changes nothing.
    for (size_t cut = 0; cut < bytes.size(); cut += 7) {
        SCOPED_TRACE(cut);
        EXPECT_FALSE(unpacked(*target, bytes, cut));
        EXPECT_EQ(target->title, "kept");
        EXPECT_EQ(target->pets, (std::vector<test::PetEntry>{{1, "old"}}));
        EXPECT_EQ(target->level, 0);
    }
    // The same target then takes the whole body, so the failed tries left nothing that hinders a
    // good one.
    EXPECT_TRUE(unpacked(*target, bytes, bytes.size()));
    EXPECT_TRUE(test::sameFields(*source, *target));
    Delete(source);
    Delete(target);
}

// The count claims over four billion numbers while four bytes follow. It has to be refused before
// the list grows, or a tiny packet could ask for gigabytes.
TEST_F(MessageTest, AListCountIsCheckedAgainstTheBytesLeft) {
    engine::PacketWriter w;
    w.writeU32(0xFFFFFFFF);  // a count no packet can hold
    w.writeI32(1);
    engine::PacketReader r(w.bytes().data(), w.size());
    NetPackReader proxy;
    proxy.setReader(&r);
    std::vector<int32_t> list;
    // The visitor is used directly, since packing a real list could not produce this count.
    netfields::ReadVisitor v{proxy};
    v("list", list);
    EXPECT_TRUE(r.malformed());
    EXPECT_TRUE(list.empty());
    // Once malformed, every read gives zero.
    EXPECT_EQ(r.readI32(), 0);
}

TEST_F(MessageTest, DumpPrintsEveryFieldByNameInDebugRunsOnly) {
    auto* m = AllTypesMessage::New(1025);
    m->text = "ab";
    m->pets = {{11, "cat"}};
    m->dump();
    EXPECT_TRUE(log().lines().empty());
    GAME_DEBUG = true;
    m->dump();
    EXPECT_TRUE(logged("======dump message:AllTypesMessage begin======"));
    EXPECT_TRUE(logged("messageId = 1025"));
    EXPECT_TRUE(logged("text = ab"));
    // Fields of a list entry are indented below the list; the eight spaces are part of what is
    // checked.
    EXPECT_TRUE(logged("        name = cat"));
    EXPECT_TRUE(logged("======dump message:AllTypesMessage end======"));
    EXPECT_FALSE(logged("isdump"));
    log().clearLines();
    // The message's own switch silences it even while debug output is on.
    m->isdump = false;
    m->dump();
    EXPECT_TRUE(log().lines().empty());
    Delete(m);
}

// A handler class that records what reaches it.
class RecordingHandler : public MessageHandler {
    RPG_CLASS(RecordingHandler)
public:
    // Not an override: it is reached through the function registered for an id, unlike the two
    // connection events below.
    void onArrival(NetDispatcher* d, MessageBase* m) { trace.push_back("arrival " + std::to_string(m->messageId)); }
    void onTcpConnect(NetDispatcher*, MessageBase* m) override { trace.push_back("connect"); }
    void onTcpClose(NetDispatcher*, MessageBase* m) override { trace.push_back("close"); }
    std::vector<std::string> trace;
};

class DispatchTest : public MessageTest {
protected:
    void SetUp() override {
        MessageTest::SetUp();
        test::defineAgain<RecordingHandler>("RecordingHandler", MessageHandler::Class());
        dispatcher = NetDispatcher::New();
        first = RecordingHandler::New();
        second = RecordingHandler::New();
        // Both handlers accept 1025 and only `second` accepts 1026, which lets the tests tell a
        // shared id from one with a single taker.
        first->register_(1025, &RecordingHandler::onArrival, first);
        second->register_(1025, &RecordingHandler::onArrival, second);
        second->register_(1026, &RecordingHandler::onArrival, second);
        dispatcher->addMessageHandle(first);
        dispatcher->addMessageHandle(second);
        // `first` is added a second time on purpose; the connection test expects it to get each
        // event once all the same.
        dispatcher->addMessageHandle(first);
        message = AllTypesMessage::New(1025);
        factory().addMessage(message);
    }
    void TearDown() override {
        // The dispatcher goes first, as it was given pointers to both handlers.
        Delete(dispatcher);
        Delete(first);
        Delete(second);
        MessageTest::TearDown();
    }
    NetDispatcher* dispatcher = nullptr;
    RecordingHandler* first = nullptr;
    RecordingHandler* second = nullptr;
    AllTypesMessage* message = nullptr;
};

TEST_F(DispatchTest, AnArrivalGoesToExactlyOneHandlerThatAcceptsIt) {
    dispatcher->onTcpRecv(message);
    // Either handler may take 1025, so the traces are added up instead of naming the one that got
    // it.
    EXPECT_EQ(first->trace.size() + second->trace.size(), 1u);
    auto* other = AllTypesMessage::New(1026);
    dispatcher->onTcpRecv(other);
    EXPECT_EQ(second->trace.back(), "arrival 1026");
    auto* nobody = AllTypesMessage::New(4000);
    dispatcher->onTcpRecv(nobody);
    // Id 4000 has no handler and is dropped, so the total stays at the two earlier arrivals.
    EXPECT_EQ(first->trace.size() + second->trace.size(), 2u);
    Delete(other);
    Delete(nobody);
}

TEST_F(DispatchTest, ConnectionEventsReachEveryHandlerOnce) {
    auto* m = TcpConnectMessage::New(0);
    // One message serves both events, as the handlers here record the call and do not look inside.
    dispatcher->onTcpConnect(m);
    dispatcher->onTcpClose(m);
    EXPECT_EQ(first->trace, (std::vector<std::string>{"connect", "close"}));
    EXPECT_EQ(second->trace, (std::vector<std::string>{"connect", "close"}));
    dispatcher->removeMessageHandle(first);
    dispatcher->onTcpClose(m);
    // The removed handler stays at its two events while the other one goes on to three.
    EXPECT_EQ(first->trace.size(), 2u);
    EXPECT_EQ(second->trace.size(), 3u);
    Delete(m);
}

TEST_F(DispatchTest, FireEventMessagesFireGetMessageAfterTheirHandler) {
    std::vector<std::string> order;
    auto fired = makeEventHandler([&](Object*, const Value& record) {
        order.push_back("event " + record["classname"].toString() + " " + record["messageId"].toString());
        // The event carries the message itself, not a copy.
        EXPECT_EQ(record["message"].object(), message);
    });
    RegisterEvent("GET_MESSAGE", fired, nullptr);
    auto note = [&](Object*, NetDispatcher*, MessageBase*) { order.push_back("handler"); };
    first->register_(1025, MessageHandleFn::closure(note, engine::uniqueId()), nullptr);
    // With `second` gone, 1025 can go only to `first`, whose new function writes to `order`.
    dispatcher->removeMessageHandle(second);

    dispatcher->onTcpRecv(message);
    // A message does not fire the event by default; the flag has to be set on the instance.
    EXPECT_EQ(order, std::vector<std::string>{"handler"});
    message->fireEvent = true;
    dispatcher->onTcpRecv(message);
    EXPECT_EQ(order, (std::vector<std::string>{"handler", "handler", "event AllTypesMessage 1025"}));
    // The handler refers to locals of this test, so it must not stay registered after they are
    // gone. The same `fired` is passed as at registration.
    UnRegisterEvent("GET_MESSAGE", fired, nullptr);
}

TEST_F(DispatchTest, AHandlerWhoseOwnerIsGoneIsNotCalled) {
    auto* owner = RecordingHandler::New();
    // The handler holding the registration lives on; the object its function would be called on
    // does not. The arrival must end in a log line, not in a call on freed memory.
    first->register_(1025, &RecordingHandler::onArrival, owner);
    dispatcher->removeMessageHandle(second);
    Delete(owner);
    frames(1, 16);
    dispatcher->onTcpRecv(message);
    EXPECT_TRUE(logged("MessageHandler.acceptMessage the owner of the handler of message 1025 is gone"));
}

}  // namespace
}  // namespace rpg
