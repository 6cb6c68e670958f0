/*
 * Drives the message layer from both ends: requests go out through SendGameMessage and
 * SendLoginMessage and are read back from the recorded list, while answers come in through
 * deliverServerEvent, deliverAnswer or a loopback peer on a real socket. GameNetTest collects the
 * payloads of one event, so its tests judge what arrives. GameNetWaitTest collects the names of
 * three events instead, because there the order of the wait's begin, the answer and the wait's end
 * is the result. Both fixtures take their handlers off before the base teardown runs, since those
 * handlers write into the fixture's own members.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/TableUtil.h"
#include "game/logic/messages/EquipMessages.h"
#include "game/logic/messages/MagicStoneMessages.h"
#include "game/logic/messages/QuestMessages.h"
#include "game/logic/messages/ServerEvent.h"
#include "game/logic/messages/LoginMessages.h"
#include "game/logic/messages/ServiceRequests.h"
#include "game/logic/systems/PetSystem.h"
#include "launch/framework/Event.h"
#include "support/GameTest.h"
#include "support/LoopbackPeer.h"

namespace rpg {
namespace {

class GameNetTest : public test::GameTest {
protected:
    // There is room for one event at a time: a second call overwrites handler and listened, and
    // TearDown would then know just the newer pair. A test that changes its event must unregister
    // the first one itself beforehand.
    void listen(const char* event) {
        handler = makeEventHandler([this](Object*, const Value& args) { fired.push_back(args); });
        RegisterEvent(event, handler, nullptr);
        listened = event;
    }
    // The handler captures this, so it has to be unregistered while the fixture still exists. A
    // test that never called listen has a null listened and nothing to take off.
    void TearDown() override {
        if (listened) UnRegisterEvent(listened, handler, nullptr);
        GameTest::TearDown();
    }
    EventHandler handler;
    const char* listened = nullptr;
    std::vector<Value> fired;
};

TEST_F(GameNetTest, EveryRequestIsRecordedWithItsFieldsAsSent) {
    auto* card = GetMessageAs<C2G_PLAYER_GET_CARD>(opCodes::C2G_PLAYER_GET_CARD);
    ASSERT_NE(card, nullptr);
    card->playerName = "10001";
    SendGameMessage(card);
    // The same message object is changed and sent again on purpose. A record that merely pointed
    // at the message would show "20002" for both sends, and the check of sent()[0] would fail.
    card->playerName = "20002";
    SendGameMessage(card);
    auto* role = GetMessageAs<C2L_ROLE_CREATE>(LoginOpcodes::C2L_ROLE_CREATE);
    role->name = "新角色";
    SendLoginMessage(role);
    SendGameMessage(GetMessage(opCodes::C2G_FACTIONMAP_QUERY));

    ASSERT_EQ(sent().size(), 4u);
    EXPECT_EQ(sentCount(opCodes::C2G_PLAYER_GET_CARD), 2);
    EXPECT_EQ(sent()[0].fields["playerName"], Value("10001")) << "the record keeps the fields of each send";
    EXPECT_EQ(lastSent(opCodes::C2G_PLAYER_GET_CARD)["playerName"], Value("20002"));
    // Index 2 is the role request, after the two card requests, and it is the one send of the four
    // that went through SendLoginMessage.
    EXPECT_EQ(sent()[2].channel, NetChannel::Login);
    EXPECT_EQ(sent()[2].classname, "C2L_ROLE_CREATE");
    EXPECT_EQ(lastSent(LoginOpcodes::C2L_ROLE_CREATE)["name"], Value("新角色"));
    // A request without fields still leaves a table, whereas an id that was never sent gives nil
    // on the next line. The difference lets a test tell an empty request from none.
    EXPECT_TRUE(lastSent(opCodes::C2G_FACTIONMAP_QUERY).isTable());
    EXPECT_TRUE(lastSent(opCodes::C2G_ACTIVE_DUIHUAN_SELECT).isNil());
}

TEST_F(GameNetTest, TheDeveloperHelpersRequestsKeepTheirIdsClassesAndFields) {
    auto* record = GetMessageAs<C2G_ROLE_NEWBIE_SETTING_RECORD>(opCodes::C2G_ROLE_NEWBIE_SETTING_RECORD);
    auto* jump = GetMessageAs<C2G_TASK_GUIDE_JUMP>(opCodes::C2G_TASK_GUIDE_JUMP);
    auto* active = GetMessageAs<C2G_MAGIC_STONE_ACTIVE>(opCodes::C2G_MAGIC_STONE_ACTIVE);
    auto* enhance = GetMessageAs<C2G_EQUIP_ALL_ENHANCE>(opCodes::C2G_EQUIP_ALL_ENHANCE);
    auto* ability = GetMessageAs<C2G_EQUIP_ITEM_BASE_ABILITY>(opCodes::C2G_EQUIP_ITEM_BASE_ABILITY);
    auto* star = GetMessageAs<C2G_EQUIP_ADD_STAR>(opCodes::C2G_EQUIP_ADD_STAR);
    auto* stone = GetMessageAs<C2G_EQUIP_SET_STONE>(opCodes::C2G_EQUIP_SET_STONE);
    // Checks the seven pointers together before a field is written through them, because a missing
    // message class would otherwise crash the test instead of failing it.
    ASSERT_TRUE(record && jump && active && enhance && ability && star && stone);
    record->errantry = 0x2A;
    jump->npcEntry = 3001;
    active->ItemId = 9001, active->PetId = 18034;
    enhance->itemUID = 71;
    ability->itemUID = 72;
    star->itemId = 73;
    stone->equipId = 74, stone->stoneId = 75, stone->stonePos = 3;

    using W = engine::PacketWriter;
    // The ids are written as plain numbers and not through opCodes, so renumbering a constant
    // fails here even though sender and constant would still agree with each other.
    struct Case {
        MessageBase* message;
        int id;  // as the server knows it
        const char* classname;
        test::Bytes body;
    };
    // The order of the write calls is the order on the wire, and the widths count too. The last
    // row expects 74 and 75 as 64-bit values and then the position 3 as a 32-bit one; swapping or
    // widening a field changes the bytes.
    const Case cases[] = {
        {record, 1290, "C2G_ROLE_NEWBIE_SETTING_RECORD", test::bodyOf(1290, [](W& w) { w.writeI64(0x2A); })},
        {jump, 1291, "C2G_TASK_GUIDE_JUMP", test::bodyOf(1291, [](W& w) { w.writeI64(3001); })},
        {active, 990, "C2G_MAGIC_STONE_ACTIVE", test::bodyOf(990, [](W& w) { w.writeI64(9001), w.writeI64(18034); })},
        {enhance, 590, "C2G_EQUIP_ALL_ENHANCE", test::bodyOf(590, [](W& w) { w.writeI64(71); })},
        {ability, 591, "C2G_EQUIP_ITEM_BASE_ABILITY", test::bodyOf(591, [](W& w) { w.writeI64(72); })},
        {star, 592, "C2G_EQUIP_ADD_STAR", test::bodyOf(592, [](W& w) { w.writeI64(73); })},
        {stone, 593, "C2G_EQUIP_SET_STONE",
         test::bodyOf(593, [](W& w) { w.writeI64(74), w.writeI64(75), w.writeI32(3); })},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.message->messageId, c.id) << c.classname;
        EXPECT_EQ(c.message->classname(), c.classname);
        EXPECT_EQ(packedBytes(*c.message), c.body) << c.classname;
    }
}

TEST_F(GameNetTest, SendingNothingIsAnErrorLine) {
    // No message is made for 4242, so this send meets the same nil check as the explicit nullptr
    // below.
    SendGameMessage(GetMessage(4242));
    SendLoginMessage(nullptr);
    EXPECT_TRUE(sent().empty());
    expectErrorLine("SendGameMessage message == nil");
    expectErrorLine("SendLoginMessage message == nil");
}

TEST_F(GameNetTest, GenericAnswerFiresItsEventWithItsRecordOnEitherConnection) {
    listen(EventDefine::PET_ENTER_HOOP);
    Value record = Value::record({{"quality", 3}, {"petToShow", Value::list({101, 102})}});
    deliverServerEvent(EventDefine::PET_ENTER_HOOP, record);
    // A nil record still fires the event, and coming in on the login connection makes no
    // difference; the handler simply receives nil.
    deliverServerEvent(EventDefine::PET_ENTER_HOOP, Value(), NetChannel::Login);
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_EQ(fired[0]["quality"], Value(3));
    // List entries count from 1, so index 2 of {101, 102} is 102.
    EXPECT_EQ(fired[0]["petToShow"][2], Value(102));
    EXPECT_TRUE(fired[1].isNil());
    // Straight delivery reaches the same handlers.
    deliver(EventDefine::PET_ENTER_HOOP, Value::record({{"quality", 5}}));
    EXPECT_EQ(fired.back()["quality"], Value(5));
}

TEST_F(GameNetTest, GenericAnswerWithAnUnknownEventOrACodeRecordIsDropped) {
    listen(EventDefine::PET_ENTER_HOOP);
    // The name is the one fault here, as "{}" is an acceptable record. The listener hears
    // PET_ENTER_HOOP alone, so the error line is what proves this drop; the second answer has a
    // known name and a refused record, and fired staying empty speaks for that one.
    deliverAnswer<ServerEventMessage>(opCodes::G2C_FIRE_EVENT, [](ServerEventMessage& m) {
        m.eventName = "NOT_IN_THE_CATALOGUE";
        m.record = "{}";
    });
    expectErrorLine("ServerEventMessage event \"NOT_IN_THE_CATALOGUE\" is not defined, dropped");
    deliverAnswer<ServerEventMessage>(opCodes::G2C_FIRE_EVENT, [](ServerEventMessage& m) {
        m.eventName = EventDefine::PET_ENTER_HOOP;
        m.record = "{quality=os.execute('rm -rf /')}";
    });
    expectErrorLine("ServerEventMessage PET_ENTER_HOOP record refused, dropped: a call or function");
    EXPECT_TRUE(fired.empty());
}

// The server's invite list becomes the pet layer's invite result before the pet screens hear of it;
// one that is no map of pet entries changes nothing and fires nothing.
TEST_F(GameNetTest, TheInviteListIsTheLayersInviteResultOnceItIsSound) {
    // Keys and targets are both taken as Value, so the same helper can build the malformed lists
    // below, with a text key or a fractional target.
    auto list = [](std::initializer_list<std::pair<Value, Value>> pairs) {
        Value v = Value::table();
        for (const auto& [entry, target] : pairs) v.set(entry, target);
        return v;
    };
    listen(EventDefine::PET_INVITE_LIST_UPDATE);
    deliverServerEvent(EventDefine::PET_INVITE_LIST_UPDATE, list({{301, 18000}, {18000, 18006}}));
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(PetSystem::getInstance()->getInviteResult().get(301).toInteger(), 18000);
    EXPECT_EQ(PetSystem::getInstance()->getInviteResult().get(18000).toInteger(), 18006);
    // One fault per case: a target of 0, a target given as text, a key that is text, a target that
    // is not whole, and a value that is no table at all.
    for (const Value& bad : {list({{301, 0}}), list({{301, "18000"}}), list({{"fox", 18000}}), list({{301, 1.5}}), Value(3)}) {
        expectErrorLine("PET_INVITE_LIST_UPDATE: the invite list is no map of pet entries, dropped");
        deliverServerEvent(EventDefine::PET_INVITE_LIST_UPDATE, bad);
    }
    EXPECT_EQ(fired.size(), 1u);
    // A refused list leaves the earlier result in place: 301 still leads to 18000 after five bad
    // deliveries.
    EXPECT_EQ(PetSystem::getInstance()->getInviteResult().get(301).toInteger(), 18000);
    // An empty table counts as a sound list, unlike the 3 above. It replaces the earlier result
    // and does not merge with it, which is why 301 is gone afterwards.
    deliverServerEvent(EventDefine::PET_INVITE_LIST_UPDATE, Value::table());
    EXPECT_TRUE(PetSystem::getInstance()->getInviteResult().get(301).isNil()) << "an empty list invites nothing";
}

TEST_F(GameNetTest, RequestsAndAnswersTravelOverARealConnection) {
    test::LoopbackPeer peer;
    auto* game = GameNetDispatcher::getInstance();
    game->setEnable(true);
    ASSERT_TRUE(game->connect("127.0.0.1", peer.port()));
    // A true result from connect does not yet mean connected; the engine has to be pumped until
    // isConnect agrees, or until kWaitMs has passed.
    ASSERT_TRUE(eng().pumpUntil([&] { return game->isConnect(); }, test::kWaitMs));
    ASSERT_TRUE(peer.accept());

    auto* exchange = GetMessageAs<C2G_ACTIVE_DUIHUAN_SELECT>(opCodes::C2G_ACTIVE_DUIHUAN_SELECT);
    exchange->index = 3;
    SendGameMessage(exchange);
    std::vector<uint8_t> body = peer.readFrame();
    EXPECT_EQ(body, test::bodyOf(opCodes::C2G_ACTIVE_DUIHUAN_SELECT, [](engine::PacketWriter& w) { w.writeI32(3); }));

    listen(EventDefine::JINGSHI_CHANGE_LIST_UPDATA);
    // The record travels as text, so the table is saved to a string first and written after the
    // event's name. The two strings must keep this order to be read back properly.
    std::string record = table_util::save(Value::record({{"count", 7}, {"cost", 20}}));
    peer.sendFrame(test::bodyOf(opCodes::G2C_FIRE_EVENT, [&](engine::PacketWriter& w) {
        w.writeString1024(EventDefine::JINGSHI_CHANGE_LIST_UPDATA);
        w.writeString64k(record);
    }));
    ASSERT_TRUE(eng().pumpUntil([&] { return !fired.empty(); }, test::kWaitMs));
    EXPECT_EQ(fired[0]["count"], Value(7));

    // The game connection's loss is announced.
    listened = nullptr;
    // This has to happen while handler still holds the old registration, because the listen call
    // below overwrites it.
    UnRegisterEvent(EventDefine::JINGSHI_CHANGE_LIST_UPDATA, handler, nullptr);
    // Without this the wait below would end at once on the payload left from the earlier event.
    fired.clear();
    listen(EventDefine::GAME_DISCONNECT);
    peer.closeClient();
    ASSERT_TRUE(eng().pumpUntil([&] { return !fired.empty(); }, test::kWaitMs));
    EXPECT_TRUE(fired[0]["code"].isInteger());
}

// The wait the send flag holds: what fires, in what order, as requests and answers pass.
class GameNetWaitTest : public test::GameTest {
protected:
    // One handler is made per event, and each captures its own event name by value, as the loop
    // variable changes on every pass.
    void SetUp() override {
        GameTest::SetUp();
        for (const char* event : {EventDefine::MSG_WAIT_BEGIN, EventDefine::MSG_WAIT_END, EventDefine::PET_ENTER_HOOP}) {
            handlers.push_back(makeEventHandler([this, event](Object*, const Value&) {
                seen.push_back(event);
                // Runs after the name has been noted, so whatever onAnswer sets off appears behind
                // the answer in seen. The comparison goes through std::string to match the text
                // and not the pointer.
                if (event == std::string(EventDefine::PET_ENTER_HOOP) && onAnswer) onAnswer();
            }));
            RegisterEvent(event, handlers.back(), nullptr);
            events.push_back(event);
        }
    }
    void TearDown() override {
        // handlers and events are filled side by side in SetUp, so equal indexes belong together.
        for (size_t i = 0; i < events.size(); ++i) UnRegisterEvent(events[i], handlers[i], nullptr);
        GameTest::TearDown();
    }
    void answer() { deliverServerEvent(EventDefine::PET_ENTER_HOOP, Value()); }
    MessageBase* query() { return GetMessage(opCodes::C2G_FACTIONMAP_QUERY); }

    std::vector<EventHandler> handlers;
    std::vector<const char*> events;
    std::vector<std::string> seen;
    // Empty unless a test fills it; it runs inside the handling of the answer, before the
    // dispatcher gets control back.
    std::function<void()> onAnswer;
};

const std::string kBegin = EventDefine::MSG_WAIT_BEGIN, kEnd = EventDefine::MSG_WAIT_END,
                  kAnswer = EventDefine::PET_ENTER_HOOP;

TEST_F(GameNetWaitTest, TheFlagHoldsTheWaitUntilTheNextAnswerHasBeenHandled) {
    struct Case {
        const char* what;
        bool flag;
        // Covers the send and the first answer; the loop appends one more kAnswer for the second.
        // With the flag set the full sequence is begin, answer, end, answer.
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"no flag: no wait", false, {kAnswer}},
        {"the flag: the wait ends after the answer's own handling", true, {kBegin, kAnswer, kEnd}},
    };
    for (const auto& c : cases) {
        seen.clear();
        SendGameMessage(query(), c.flag);
        EXPECT_EQ(GameNetDispatcher::getInstance()->isWaiting(), c.flag) << c.what;
        answer();
        answer();  // a second answer ends nothing more
        std::vector<std::string> expected = c.expected;
        expected.push_back(kAnswer);
        EXPECT_EQ(seen, expected) << c.what;
        EXPECT_FALSE(GameNetDispatcher::getInstance()->isWaiting()) << c.what;
    }
    // The flag changes nothing of what is sent.
    EXPECT_EQ(sentCount(opCodes::C2G_FACTIONMAP_QUERY), 2);

    // Two waited sends are one wait; nothing to send is no wait.
    seen.clear();
    SendGameMessage(query(), true);
    SendGameMessage(query(), true);
    SendGameMessage(nullptr, true);
    expectErrorLine("SendGameMessage message == nil");
    answer();
    // Begin fires for each flagged send but the single answer brings a single end, so a listener
    // must not count begins against ends. The nullptr send adds no begin.
    EXPECT_EQ(seen, (std::vector<std::string>{kBegin, kBegin, kAnswer, kEnd}));
}

TEST_F(GameNetWaitTest, AWaitBegunWhileAnAnswerIsHandledWaitsForTheNextAnswer) {
    onAnswer = [this] {
        onAnswer = nullptr;
        SendGameMessage(query(), true);
    };
    SendGameMessage(query(), true);
    answer();
    // The second begin was fired from within the answer's handling. No end follows it, because the
    // answer being handled must not close a wait that started during it.
    EXPECT_EQ(seen, (std::vector<std::string>{kBegin, kAnswer, kBegin}));
    EXPECT_TRUE(GameNetDispatcher::getInstance()->isWaiting());
    answer();
    EXPECT_EQ(seen, (std::vector<std::string>{kBegin, kAnswer, kBegin, kAnswer, kEnd}));
}

TEST_F(GameNetWaitTest, AClosedConnectionEndsTheWait) {
    test::LoopbackPeer peer;
    auto* game = GameNetDispatcher::getInstance();
    game->setEnable(true);
    ASSERT_TRUE(game->connect("127.0.0.1", peer.port()));
    ASSERT_TRUE(eng().pumpUntil([&] { return game->isConnect(); }, test::kWaitMs));
    ASSERT_TRUE(peer.accept());

    SendGameMessage(query(), true);
    // Reading the frame first shows that the request really left before the connection is closed.
    // The query has no fields, so its body is built from the id alone.
    EXPECT_EQ(peer.readFrame(), test::bodyOf(opCodes::C2G_FACTIONMAP_QUERY));
    peer.closeClient();
    // The begin is already in seen from the flagged send, so a size of 2 means that one further
    // event has come. It is the end, with no answer in between.
    ASSERT_TRUE(eng().pumpUntil([&] { return seen.size() == 2; }, test::kWaitMs));
    EXPECT_EQ(seen, (std::vector<std::string>{kBegin, kEnd}));
    EXPECT_FALSE(game->isWaiting());
}

}  // namespace
}  // namespace rpg
