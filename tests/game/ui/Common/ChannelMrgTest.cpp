/*
 * Checks the chat rules on their own and the manager that holds the channels. The send checks run
 * on rule objects made in the test, with the hero's level and power set beforehand and links built
 * by the same functions that the chat uses. The interval tests move the server clock by hand, and
 * since a rule counts from its construction, the clock has to be set before the rule is made. The
 * manager is a singleton reached through mgr(); its message store is filled by firing the receive
 * event and emptied by firing the one for a state's end.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Format.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/ui/Common/ChannelMrg.h"
#include "launch/framework/Event.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}
// The payload is type, player id, target id and label joined by semicolons, and chatLinkText puts
// the markers around it. The argument k changes just the target id: itemLink(1) is item 101 of
// player 7.
std::string itemLink(int k) { return chatLinkText(makeChatLinkPayload(channelOption::ITEM, 7, 100 + k, "sword")); }
std::string petLink(int k) { return chatLinkText(makeChatLinkPayload(channelOption::PET, 7, 200 + k, "cat")); }

class ChannelMrgTest : public WindowTest {
protected:
    void SetUp() override {
        // Level 40 and power 100 lie above the world rule's limits of 30 and 6. With school 0 and
        // faction 3, the channel state checked further down has SCHOOL off and FACTION on.
        WindowTest::SetUp();
        setUpHero(Value::record({{"level", 40}, {"power", 100}, {"school", 0}, {"faction", 3}}));
    }
    ChannelMrg& mgr() { return *ChannelMrg::getInstance(); }
};

TEST_F(ChannelMrgTest, TheSendChecksAnswerInOrderWithTheFirstFailure) {
    setServerTime(1000);
    ChannelTeam team;
    ChannelWorld world;
    struct Case {
        const char* what;
        std::string text;
        bool ok;
        std::string key;
    } cases[] = {
        {"60 ASCII", std::string(60, 'a'), true, ""},
        {"61 ASCII", std::string(61, 'a'), false, "CHAT_ERROR_ZIFUSHANGXIAN"},
        {"30 Chinese", repeat("字", 30), true, ""},
        {"31 Chinese", repeat("字", 31), false, "CHAT_ERROR_ZIFUSHANGXIAN"},
        {"a and 29 Chinese", "a" + repeat("字", 29), true, ""},
        {"3 items", itemLink(1) + itemLink(2) + itemLink(3), true, ""},
        {"4 items", itemLink(1) + itemLink(2) + itemLink(3) + itemLink(4), false, "CHAT_ERROR_WUPINSHANGXIAN"},
        {"2 pets", petLink(1) + petLink(2), true, ""},
        {"3 pets", petLink(1) + petLink(2) + petLink(3), false, "CHAT_ERROR_CHONGWUSHANGXIAN"},
        {"1 item 3 pets", itemLink(1) + petLink(1) + petLink(2) + petLink(3), false, "CHAT_ERROR_CHONGWUSHANGXIAN"},
    };
    for (const Case& c : cases) {
        SendCheck check = team.checkSendCondition(c.text);
        EXPECT_EQ(check.ok, c.ok) << c.what;
        if (!c.ok) {
            // The message carries the limit that was broken: a width of 60, 3 items or 2 pets.
            const int limit = c.key == "CHAT_ERROR_ZIFUSHANGXIAN" ? 60 : c.key == "CHAT_ERROR_WUPINSHANGXIAN" ? 3 : 2;
            EXPECT_EQ(check.msg, format(Localize_cns(c.key), limit)) << c.what;
        }
    }
    // An ASCII letter is 1 wide and a Chinese character 2, so this text is 1 + 29 * 2 = 59, while
    // 30 Chinese characters reach the limit of 60 exactly.
    EXPECT_DOUBLE_EQ(chatTextWidth("a" + repeat("字", 29)), 59);

    // The world rule: the level first (before the length), then the stamina.
    setUpHero(Value::record({{"level", 29}}));
    // This text is too long as well, so getting the level message shows which check ran first.
    SendCheck low = world.checkSendCondition(std::string(61, 'a'));
    EXPECT_FALSE(low.ok);
    EXPECT_EQ(low.msg, format(Localize_cns("CHAT_ERROR_DENGJI"), 30));
    setUpHero(Value::record({{"level", 30}, {"power", 5}}));
    EXPECT_EQ(world.checkSendCondition("hi").msg, format(Localize_cns("CHAT_ERROR_POWER_ENERGY"), 6, 6));
    // Exactly 6 is enough, as the check refuses only less than the cost. updateHero changes the
    // power and leaves the level at 30.
    updateHero(Value::record({{"power", 6}}));
    EXPECT_TRUE(world.checkSendCondition("hi").ok);
}

TEST_F(ChannelMrgTest, AnUnpairedMarkerEndsTheCountAndOtherShapesCountNothing) {
    const std::string open(1, LinkSign);
    // The stray marker pairs with the next link's opening one (no link between them), which leaves
    // that link's closing marker unpaired: the count ends there.
    EXPECT_EQ(countChatLinks(itemLink(1) + open + "x" + itemLink(2))[channelOption::ITEM], 1);
    // Here the two stray markers pair with each other around text that is no link. That pair
    // counts nothing, the markers after it pair correctly, and the second item is counted.
    EXPECT_EQ(countChatLinks(itemLink(1) + open + "no link" + open + itemLink(2))[channelOption::ITEM], 2);
    EXPECT_EQ(countChatLinks(itemLink(1) + open + "2;7;1")[channelOption::ITEM], 1);
    ChannelTeam team;
    // Nine item links add nothing to the voice count, as links are counted by type. The next line
    // passes its own limit of 1, so two items are too many although the usual limit is 3.
    EXPECT_FALSE(team.isExceedLinkCount(channelOption::VOICE, repeat(itemLink(1), 9)));
    EXPECT_TRUE(team.isExceedLinkCount(channelOption::ITEM, itemLink(1) + itemLink(2), 1));
}

TEST_F(ChannelMrgTest, TheIntervalCountsFromTheRulesMaking) {
    setServerTime(5000);
    ChannelWorld world;
    // True means the wait is still on. The false at 5060 also starts the next wait, which is why
    // 5119 is blocked again and 5120 is free.
    setServerTime(5059);
    EXPECT_TRUE(world.getTimeInterval());
    setServerTime(5060);
    EXPECT_FALSE(world.getTimeInterval());
    setServerTime(5119);
    EXPECT_TRUE(world.getTimeInterval());
    setServerTime(5120);
    EXPECT_FALSE(world.getTimeInterval());
    ChannelNearBy nearby;
    // Asked twice at the same second, this rule has no wait to start.
    EXPECT_FALSE(nearby.getTimeInterval());
    EXPECT_FALSE(nearby.getTimeInterval());
    // The team, legion and private rules wait 5 s, the school one 20 s.
    setServerTime(6000);
    ChannelTeam team;
    ChannelFaction faction;
    ChannelChat chat;
    ChannelSchool school;
    const std::pair<ChannelConBase*, int64_t> waits[] = {{&team, 5}, {&faction, 5}, {&chat, 5}, {&school, 20}};
    for (const auto& [rule, seconds] : waits) {
        // Each pass sets the clock back to the rule's own last blocked second, 6004 or 6019. This
        // works because each rule keeps its own start of 6000.
        setServerTime(6000 + seconds - 1);
        EXPECT_TRUE(rule->getTimeInterval()) << rule->channelType;
        setServerTime(6000 + seconds);
        EXPECT_FALSE(rule->getTimeInterval()) << rule->channelType;
    }
}

TEST_F(ChannelMrgTest, FiveRecordsNewestFirstAndTheCurrentChannel) {
    // The error line is announced before the call that logs it. With no channel chosen yet, the
    // first read falls back to NEARBY.
    expectErrorLine("ChannelMrg.setCurChannel channel:0");
    EXPECT_EQ(mgr().getCurChannel(), channelType::NEARBY);
    EXPECT_EQ(mgr().getCurChannel(), channelType::NEARBY);
    expectErrorLine("ChannelMrg.setCurChannel channel:1");
    mgr().setCurChannel(channelType::SYSTEM);
    // SYSTEM is refused as the current channel, and the one set before stays.
    EXPECT_EQ(mgr().getCurChannel(), channelType::NEARBY);
    mgr().setCurChannel(channelType::TEAM);
    // Six records go into a list of five, so t1, the oldest, drops out. The records belong to the
    // current channel, hence the empty list of WORLD.
    for (int i = 1; i <= 6; ++i) mgr().setCurChannelRecord("t" + std::to_string(i));
    EXPECT_EQ(mgr().getCurChannelRecord(), (std::vector<std::string>{"t6", "t5", "t4", "t3", "t2"}));
    EXPECT_TRUE(mgr().getChannel(channelType::WORLD)->getRecordMessage().empty());
    auto state = mgr().getChannelState();
    EXPECT_EQ(state.size(), 6u);
    EXPECT_FALSE(state[channelType::SCHOOL]);
    EXPECT_TRUE(state[channelType::FACTION]);
}

TEST_F(ChannelMrgTest, TenMessagesAreStoredAsCopiesAndEmptiedAtAStatesEnd) {
    for (int i = 1; i <= 11; ++i) {
        Value packet = Value::record({{"channel", channelType::WORLD}, {"data", "m" + std::to_string(i)}});
        FireEvent(EventDefine::CHAT_RECV_CHANNEL_MSG, Value::record({{"packet", packet}}));
        // Changed after the event was fired: a store that shared the packet would show "changed"
        // instead of m2 and m11 below. Eleven messages for ten places push out m1.
        packet.set("data", "changed");
    }
    ASSERT_EQ(mgr().getMsgPacket().size(), 10u);
    EXPECT_EQ(mgr().getMsgPacket().front().get("packet").get("data").toString(), "m2");
    EXPECT_EQ(mgr().getMsgPacket().back().get("packet").get("data").toString(), "m11");
    FireEvent(EventDefine::PRECEDURE_DEACTIVE, Value::record({{"state", 1}}));
    EXPECT_TRUE(mgr().getMsgPacket().empty());
    mgr().setPublicNoticeIsOn(true);
    EXPECT_TRUE(mgr().IsPublicNoticeOn());
}

TEST_F(ChannelMrgTest, LinksReadBackWithBlanksAsDashesAndLabelsNeverHoldAMarker) {
    const std::string payload = makeChatLinkPayload(channelOption::ITEM, 7, 42, std::string("big ") + LinkSign + "axe;x");
    // The marker is taken out of the label, since it would end the link early. The semicolon may
    // stay, because the label is everything after the third one.
    EXPECT_EQ(payload, "2;7;42;big axe;x");
    std::optional<XmlLink> shown = ContentParseLinkHandler(payload);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->name, "big axe;x");
    EXPECT_EQ(shown->link, "2;7;42;big-axe;x");
    std::optional<ChatLink> tapped = readChatLink(shown->link);
    ASSERT_TRUE(tapped);
    EXPECT_EQ(tapped->type, channelOption::ITEM);
    EXPECT_EQ(tapped->playerId, 7);
    EXPECT_EQ(tapped->targetId, 42);
    // The player id is too large for a 64-bit integer, and the next link has an empty label; both
    // give no link instead of a partly filled one.
    EXPECT_FALSE(readChatLink("2;99999999999999999999;1;x"));
    EXPECT_FALSE(readChatLink("2;7;1;"));
}

}  // namespace
}  // namespace rpg::test
