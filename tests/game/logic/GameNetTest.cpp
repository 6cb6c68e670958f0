#include <gtest/gtest.h>

#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/TableUtil.h"
#include "game/logic/messages/ServerEvent.h"
#include "game/logic/messages/LoginMessages.h"
#include "game/logic/messages/ServiceRequests.h"
#include "launch/framework/Event.h"
#include "support/GameTest.h"
#include "support/LoopbackPeer.h"

namespace rpg {
namespace {

class GameNetTest : public test::GameTest {
protected:
    void listen(const char* event) {
        handler = makeEventHandler([this](Object*, const Value& args) { fired.push_back(args); });
        RegisterEvent(event, handler, nullptr);
        listened = event;
    }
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
    EXPECT_EQ(sent()[2].channel, NetChannel::Login);
    EXPECT_EQ(sent()[2].classname, "C2L_ROLE_CREATE");
    EXPECT_EQ(lastSent(LoginOpcodes::C2L_ROLE_CREATE)["name"], Value("新角色"));
    EXPECT_TRUE(lastSent(opCodes::C2G_FACTIONMAP_QUERY).isTable());
    EXPECT_TRUE(lastSent(opCodes::C2G_ACTIVE_DUIHUAN_SELECT).isNil());
}

TEST_F(GameNetTest, SendingNothingIsAnErrorLine) {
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
    deliverServerEvent(EventDefine::PET_ENTER_HOOP, Value(), NetChannel::Login);
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_EQ(fired[0]["quality"], Value(3));
    EXPECT_EQ(fired[0]["petToShow"][2], Value(102));
    EXPECT_TRUE(fired[1].isNil());
    // Straight delivery reaches the same handlers.
    deliver(EventDefine::PET_ENTER_HOOP, Value::record({{"quality", 5}}));
    EXPECT_EQ(fired.back()["quality"], Value(5));
}

TEST_F(GameNetTest, GenericAnswerWithAnUnknownEventOrACodeRecordIsDropped) {
    listen(EventDefine::PET_ENTER_HOOP);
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

TEST_F(GameNetTest, RequestsAndAnswersTravelOverARealConnection) {
    test::LoopbackPeer peer;
    auto* game = GameNetDispatcher::getInstance();
    game->setEnable(true);
    ASSERT_TRUE(game->connect("127.0.0.1", peer.port()));
    ASSERT_TRUE(eng().pumpUntil([&] { return game->isConnect(); }));
    ASSERT_TRUE(peer.accept());

    auto* exchange = GetMessageAs<C2G_ACTIVE_DUIHUAN_SELECT>(opCodes::C2G_ACTIVE_DUIHUAN_SELECT);
    exchange->index = 3;
    SendGameMessage(exchange);
    std::vector<uint8_t> body = peer.readFrame();
    EXPECT_EQ(body, test::bodyOf(opCodes::C2G_ACTIVE_DUIHUAN_SELECT, [](engine::PacketWriter& w) { w.writeI32(3); }));

    listen(EventDefine::JINGSHI_CHANGE_LIST_UPDATA);
    std::string record = table_util::save(Value::record({{"left", 7}}));
    peer.sendFrame(test::bodyOf(opCodes::G2C_FIRE_EVENT, [&](engine::PacketWriter& w) {
        w.writeString1024(EventDefine::JINGSHI_CHANGE_LIST_UPDATA);
        w.writeString64k(record);
    }));
    ASSERT_TRUE(eng().pumpUntil([&] { return !fired.empty(); }));
    EXPECT_EQ(fired[0]["left"], Value(7));

    // The game connection's loss is announced.
    listened = nullptr;
    UnRegisterEvent(EventDefine::JINGSHI_CHANGE_LIST_UPDATA, handler, nullptr);
    fired.clear();
    listen(EventDefine::GAME_DISCONNECT);
    peer.closeClient();
    ASSERT_TRUE(eng().pumpUntil([&] { return !fired.empty(); }));
    EXPECT_TRUE(fired[0]["code"].isInteger());
}

}  // namespace
}  // namespace rpg
