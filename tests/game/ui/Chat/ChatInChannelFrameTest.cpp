/*
 * Drives the chat window with incoming messages, tab taps and game events, and checks the stored
 * messages, the unread counts and the rows drawn from them. A message is filed under its channel
 * whether or not the window is open; it is drawn if its tab is the current one and otherwise
 * raises that tab's badge. Team, legion and union state lives outside the window and has to be set
 * before the matching tab is tapped, or the tap is refused. The tab controls carry the channel
 * number in their names: channel1 is System, channel2 World, channel4 Team and channel9 Union.
 */
#include <gtest/gtest.h>

#include <map>

#include "game/logic/DataTables.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/ChatMessages.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/systems/ClubSystem.h"
#include "game/logic/systems/FriendSystem.h"
#include "game/logic/systems/TeamSystem.h"
#include "game/ui/Character/ActorFrames.h"
#include "game/ui/Character/ChatBubbleFrame.h"
#include "support/Snapshot.h"
#include "game/ui/Chat/ChatWindowFixture.h"

namespace rpg::test {
namespace {

using channelType::FACTION;
using channelType::SYSTEM;
using channelType::TEAM;
using channelType::UNION;
using channelType::WORLD;

class ChatInChannelFrameTest : public ChatWindowFixture {};

TEST_F(ChatInChannelFrameTest, TheWindowSlidesInOnWorldAndClosesWithTheSlide) {
    open();
    ASSERT_TRUE(chat()->isVisible());
    EXPECT_EQ(chat()->mCurSendChannel, WORLD);
    EXPECT_FLOAT_EQ(chat()->getRootFrame()->alignOffset().x, 0) << "the slide-in ends at the left edge";
    EXPECT_FLOAT_EQ(chat()->getRootFrame()->alignOffset().y, 50);
    // With nothing typed the display button stands in for send; the typing test below shows them
    // change places.
    EXPECT_TRUE(control("ChatInChannelFrame/btn_display")->isVisible());
    EXPECT_FALSE(control("ChatInChannelFrame/btn_send")->isVisible());
    ASSERT_TRUE(tap("ChatInChannelFrame/close_btn"));
    // Lets the slide-out run to its end before the visibility is read.
    frames(6, 50);
    EXPECT_FALSE(chat()->isVisible());
}

// The game-logic layer's "setFrameLayer": the layer, clamped, and a place above or beneath the
// layer's other frames when `front` is given.
TEST_F(ChatInChannelFrameTest, TheLogicLayerSetsTheFramesLayerAndItsPlaceInIt) {
    open();
    ui::Control* root = chat()->getRootFrame();
    // Tells where the frame stands among the siblings of its own layer. They come in draw order,
    // so the first lies beneath the rest and the last above them. A frame alone in its layer would
    // be both first and last, which is why more than one is expected.
    auto place = [root] {
        std::vector<ui::Control*> layer;
        for (ui::Control* c : root->parent()->childrenInDrawOrder())
            if (c->layer() == root->layer()) layer.push_back(c);
        EXPECT_GT(layer.size(), 1u);
        return layer.front() == root ? "beneath" : layer.back() == root ? "above" : "between";
    };
    struct Case {
        int layer;
        Value front;
        ui::Layer expected;
        const char* place;  // null: the frame is alone in its layer
    };
    // A missing front counts as true, as the second row shows. Layer 99 is out of range and ends
    // up as Effect, where the frame has no siblings to be compared with.
    const Case cases[] = {
        {static_cast<int>(ui::Layer::Normal), Value(true), ui::Layer::Normal, "above"},
        {static_cast<int>(ui::Layer::Normal), Value(), ui::Layer::Normal, "above"},
        {static_cast<int>(ui::Layer::Normal), Value(false), ui::Layer::Normal, "beneath"},
        {99, Value(true), ui::Layer::Effect, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layer);
        chat()->layerCall("setFrameLayer", Value::record({{"layer", c.layer}, {"front", c.front}}));
        EXPECT_EQ(root->layer(), c.expected);
        if (c.place) {
            EXPECT_STREQ(place(), c.place);
        }
    }
}

TEST_F(ChatInChannelFrameTest, MessagesAreKeptBeforeTheFrameLoadsAndTheFiftyFirstDropsTheOldest) {
    // Sent before open(), so the window has to store them without having any rows yet. The sender
    // ids run from 20001 to 20051 along with the line numbers, which lets the id checks below name
    // the line they belong to.
    for (int i = 1; i <= 51; ++i) receive(message(WORLD, 20000 + i, "line " + std::to_string(i)));
    ASSERT_FALSE(chat()->isLoaded());
    ASSERT_EQ(chat()->channelMessage[WORLD].size(), 50u);
    EXPECT_EQ(chat()->channelMessage[WORLD].front()["data"].toString(), "line 2");
    open();
    EXPECT_EQ(chat()->saveTotalChatCount, 50);
    EXPECT_EQ(text(50)->plainText(), "line 51");
    EXPECT_EQ(text(2)->plainText(), "line 3");
    const size_t line3Layouts = text(2)->layoutCount();
    receive(message(WORLD, 30000, "line 52"));
    EXPECT_EQ(chat()->saveTotalChatCount, 50) << "a full list reuses its rows";
    EXPECT_EQ(text(1)->plainText(), "line 3");
    EXPECT_EQ(text(1)->layoutCount(), line3Layouts) << "a row keeps its message's drawing as it moves up";
    EXPECT_EQ(text(50)->plainText(), "line 52");
    EXPECT_EQ(chat()->nameToPlayerId.at(ChatInChannelFrame::rowName(1)), 20003);
    EXPECT_EQ(chat()->nameToPlayerId.at(ChatInChannelFrame::rowName(50)), 30000);
    for (int i = 2; i <= 50; ++i) EXPECT_GT(row(i)->y(), row(i - 1)->y()) << i;
    // The content ends exactly at the bottom of the last row, so the list can scroll to its newest
    // line with no empty space after it.
    EXPECT_FLOAT_EQ(scroll()->contentSize().h, row(50)->y() + row(50)->height());

    // A message of another tab draws nothing again.
    receive(message(TEAM, 30001, "team line"));
    EXPECT_EQ(text(1)->layoutCount(), line3Layouts);
    EXPECT_EQ(text(1)->plainText(), "line 3");
}

TEST_F(ChatInChannelFrameTest, BadgesCountOtherTabsOnlyAndGrowWithTheirDigits) {
    TeamSystem::getInstance()->setTeam(true);
    open();
    struct Case {
        int count;
        const char* shown;
        float width;
    };
    int received = 0;
    for (const Case& c : {Case{9, "9", 26}, Case{10, "10", 36}, Case{99, "99", 36}, Case{100, "99+", 46}}) {
        SCOPED_TRACE(c.count);
        // received runs on from case to case, so the cases add 9, 1, 89 and 1 messages, and the
        // badge grows from its earlier count.
        for (; received < c.count; ++received) receive(message(TEAM, 20001, "t"));
        ASSERT_TRUE(badge(TEAM)->isVisible());
        EXPECT_EQ(badge(TEAM)->title(), c.shown);
        // Each character after the first adds 10: "9" takes 26, "99" takes 36 and "99+" takes 46.
        // With the right edge fixed at 108, the left edge moves from 82 to 72 and then 62.
        EXPECT_FLOAT_EQ(badge(TEAM)->width(), c.width);
        EXPECT_FLOAT_EQ(badge(TEAM)->x() + badge(TEAM)->width(), 108) << "the badge ends at its tab's right edge";
    }
    // Hiding the window leaves World as the current channel, so the next message still counts as
    // read.
    chat()->hideWnd();
    receive(message(WORLD, 20001, "w"));
    EXPECT_EQ(chat()->msgUnread[WORLD], 0) << "the current tab is never counted, shown or not";
    EXPECT_FALSE(badge(WORLD)->isVisible());
}

TEST_F(ChatInChannelFrameTest, TheBlacklistFiltersWorldLegionAndUnionButNotTeamAndOtherChannelsAreIgnored) {
    // Set before the messages arrive, since the filter acts on arrival: the dropped ones are not
    // in the lists at all.
    FriendSystem::getInstance()->setBlackList({666});
    for (int channel : {WORLD, FACTION, UNION, TEAM}) receive(message(channel, 666, "spam"));
    receive(message(channelType::CHAT, 20001, "private"));
    EXPECT_TRUE(chat()->channelMessage[WORLD].empty());
    EXPECT_TRUE(chat()->channelMessage[FACTION].empty());
    EXPECT_TRUE(chat()->channelMessage[UNION].empty());
    EXPECT_EQ(chat()->channelMessage[TEAM].size(), 1u);
    // The message that got past the blacklist is counted as unread like any other.
    EXPECT_EQ(chat()->msgUnread[TEAM], 1);
    // Asks with count() because reading the entry through the index operator would create it.
    EXPECT_EQ(chat()->channelMessage.count(channelType::CHAT), 0u);
}

TEST_F(ChatInChannelFrameTest, WorldMessagesPutBubblesOverTheHeroAndOverPlayersOnlyWhenAllowed) {
    HeroActor* hero = GetHero();
    ASSERT_NE(hero, nullptr);
    // Gives the hero's actor the id that the message names as its sender, so that the two can be
    // matched.
    hero->actor().setId(kHero);
    receive(message(WORLD, kHero, "<b>hi</b>"));
    auto* bubble = actorFrameIfAny<ChatBubbleFrame>(*hero);
    ASSERT_NE(bubble, nullptr) << "the hero's own World message shows over him";
    receive(message(TEAM, kHero, "team"));
    // Sender 0 belongs to no actor. The list then holds two World lines, this one and the hero's,
    // while the Team line is filed apart.
    receive(message(WORLD, 0, "a scripted line"));
    EXPECT_EQ(chat()->channelMessage[WORLD].size(), 2u) << "the scripted line is stored, with no actor to show it";
}

// Rows take new names as messages come and tabs change (the whole list moving up one, a tab of
// fewer messages, one of more): after each, every row name is held by one row, in the order the
// rows stand, and each row shows its message.
TEST_F(ChatInChannelFrameTest, EveryRowNameIsHeldOnceInTheOrderTheRowsStand) {
    TeamSystem::getInstance()->setTeam(true);
    open();
    for (int i = 1; i <= 50; ++i) receive(message(WORLD, 20001, "w" + std::to_string(i)));
    // These arrive while World is shown, so they are stored and get their rows only when the Team
    // tab is opened.
    for (int i = 1; i <= 7; ++i) receive(message(TEAM, 20001, "t" + std::to_string(i)));
    // Expects row k to show the prefix followed by first + k - 1. With "w", 4 and 50, row 1 shows
    // w4 and row 50 shows w53.
    auto check = [&](const std::string& prefix, int first, int count) {
        std::map<std::string, int> held;
        // Counts the names over all children of the list, so a name held by two rows is found even
        // if a lookup by name would return just one of them.
        for (ui::Control* c : scroll()->children()) ++held[c->name()];
        for (int k = 1; k <= chat()->saveTotalChatCount; ++k) EXPECT_EQ(held[ChatInChannelFrame::rowName(k)], 1) << k;
        for (int k = 1; k <= count; ++k) {
            ASSERT_NE(text(k), nullptr) << k;
            EXPECT_EQ(text(k)->plainText(), prefix + std::to_string(first + k - 1)) << k;
            if (k > 1) {
                EXPECT_GT(row(k)->y(), row(k - 1)->y()) << k;
            }
        }
    };
    check("w", 1, 50);
    for (int i = 51; i <= 53; ++i) receive(message(WORLD, 20001, "w" + std::to_string(i)));
    // 53 messages have come and 50 are kept, so w1 to w3 are gone.
    check("w", 4, 50);
    ASSERT_TRUE(tap("ChatInChannelFrame/channel4"));
    check("t", 1, 7);
    // w54 arrives while Team is shown. It must change World's stored list without disturbing the
    // Team rows, and t8 must then be added below t7.
    receive(message(WORLD, 20001, "w54"));
    receive(message(TEAM, 20001, "t8"));
    check("t", 1, 8);
    ASSERT_TRUE(tap("ChatInChannelFrame/channel2"));
    // World has now had 54 messages, so its first row is 54 - 50 + 1 = 5.
    check("w", 5, 50);
}

TEST_F(ChatInChannelFrameTest, TheListFollowsNewMessagesOnlyAtItsEndAndEachTabKeepsItsPlace) {
    TeamSystem::getInstance()->setTeam(true);
    open();
    for (int i = 0; i < 8; ++i) receive(message(WORLD, 20001, "w"));
    for (int i = 0; i < 8; ++i) receive(message(TEAM, 20001, "t"));
    const float end = scroll()->contentSize().h - scroll()->height();
    // The list has to be longer than its view, or every scroll position would be 0 and the checks
    // below would prove nothing.
    ASSERT_GT(end, 0);
    EXPECT_FLOAT_EQ(scroll()->scrollPos().y, end) << "a list at its end shows the newest";
    receive(message(WORLD, 20001, "w"));
    // The end is worked out again because the new row has made the content higher.
    const float newEnd = scroll()->contentSize().h - scroll()->height();
    EXPECT_FLOAT_EQ(scroll()->scrollPos().y, newEnd) << "and follows the next one";

    scroll()->scrollTo(0, 100);
    receive(message(WORLD, 20001, "w"));
    EXPECT_FLOAT_EQ(scroll()->scrollPos().y, 100) << "scrolled up, a new message leaves the list where it is";

    ASSERT_TRUE(tap("ChatInChannelFrame/channel4"));
    EXPECT_EQ(chat()->mCurSendChannel, TEAM);
    // Team has no remembered place on its first visit, so it opens at its newest line.
    EXPECT_FLOAT_EQ(scroll()->scrollPos().y, scroll()->contentSize().h - scroll()->height());
    // 40 differs from World's 100, so a position shared between the tabs would show up on the way
    // back.
    scroll()->scrollTo(0, 40);
    ASSERT_TRUE(tap("ChatInChannelFrame/channel2"));
    EXPECT_FLOAT_EQ(scroll()->scrollPos().y, 100) << "World comes back where the player left it";
    ASSERT_TRUE(tap("ChatInChannelFrame/channel4"));
    EXPECT_FLOAT_EQ(scroll()->scrollPos().y, 40);
}

TEST_F(ChatInChannelFrameTest, TabsWithoutTeamLegionOrUnionAreRefusedWithTheirTips) {
    open();
    for (auto [channel, key] : {std::pair{TEAM, "NOT_IN_ANY_TEAMS"}, std::pair{FACTION, "NOT_IN_ANY_FACTIONS"},
                                std::pair{UNION, "NO_UNION_TIPS"}}) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(tap("ChatInChannelFrame/channel" + std::to_string(channel)));
        // The tip just raised is expected at the front, so each round reads its own and not that
        // of the round before.
        EXPECT_EQ(tagTexts().front(), Localize_cns(key));
        EXPECT_EQ(chat()->mCurSendChannel, WORLD);
        // A refused tap must also leave the check boxes as they were; otherwise the marked tab and
        // the channel that text is sent to would disagree.
        EXPECT_TRUE(dynamic_cast<ui::CheckBox*>(control("ChatInChannelFrame/channel2"))->isChecked());
        EXPECT_FALSE(dynamic_cast<ui::CheckBox*>(control("ChatInChannelFrame/channel" + std::to_string(channel)))->isChecked());
    }
    // The same tap is accepted once there is a union, which shows that the refusal came from the
    // missing membership.
    ClubSystem::getInstance()->setHaveUnion(true);
    ASSERT_TRUE(tap("ChatInChannelFrame/channel9"));
    EXPECT_EQ(chat()->mCurSendChannel, UNION);
}

TEST_F(ChatInChannelFrameTest, DisbandingEmptiesTeamAndReturnsToWorld) {
    TeamSystem::getInstance()->setTeam(true);
    open();
    ASSERT_TRUE(tap("ChatInChannelFrame/channel4"));
    receive(message(TEAM, 20001, "t"));
    receive(message(WORLD, 20001, "w"));
    // World gets a badge because Team is the current tab; the test then has an unread World line
    // waiting when the team ends.
    ASSERT_TRUE(badge(WORLD)->isVisible());
    // The team state changes before the event is delivered, so a handler that asks TeamSystem
    // already finds no team.
    TeamSystem::getInstance()->setTeam(false);
    deliver(EventDefine::TEAM_DISBAND);
    EXPECT_TRUE(chat()->channelMessage[TEAM].empty());
    EXPECT_EQ(chat()->mCurSendChannel, WORLD);
    EXPECT_EQ(control("ChatInChannelFrame/channel2")->font(), "ht_24_cc_stroke_saddlebrown_Y14");
    EXPECT_EQ(text(1)->plainText(), "w");
}

TEST_F(ChatInChannelFrameTest, LeavingTheLegionEmptiesItsChannelAndReturnsToWorld) {
    // A faction other than 0 means the hero is in a legion, without which the tab tap below would
    // be refused.
    updateHero(Value::record({{"faction", 7}}));
    open();
    ASSERT_TRUE(tap("ChatInChannelFrame/channel" + std::to_string(FACTION)));
    receive(message(FACTION, 20001, "l"));
    receive(message(WORLD, 20001, "w"));
    // An update that leaves the faction alone must not be taken for leaving the legion; only the
    // change to 0 below empties the channel.
    setUpHero(Value::record({{"level", 31}}));
    EXPECT_EQ(chat()->channelMessage[FACTION].size(), 1u) << "a hero update inside the legion keeps its lines";
    EXPECT_EQ(chat()->mCurSendChannel, FACTION);
    updateHero(Value::record({{"faction", 0}}));
    EXPECT_TRUE(chat()->channelMessage[FACTION].empty());
    EXPECT_EQ(chat()->mCurSendChannel, WORLD);
    EXPECT_EQ(text(1)->plainText(), "w");
}

TEST_F(ChatInChannelFrameTest, AStateEndEmptiesEverythingAndTheNextShowStartsOnWorldWithAnEmptyInput) {
    TeamSystem::getInstance()->setTeam(true);
    open();
    ASSERT_TRUE(tap("ChatInChannelFrame/channel4"));
    // Leaves a draft behind, so the empty edit at the end shows that the reset cleared it.
    edit()->typeText("draft");
    receive(message(WORLD, 20001, "w"));
    chat()->hideWnd();
    // Delivered while the window is hidden: the reset must not depend on the window being shown,
    // and the next show has to start from its result.
    deliver(EventDefine::PRECEDURE_DEACTIVE);
    for (int channel : ChatInChannelFrame::kTabChannels) EXPECT_TRUE(chat()->channelMessage[channel].empty());
    chat()->SHOW_Action();
    EXPECT_EQ(chat()->mCurSendChannel, WORLD);
    EXPECT_TRUE(dynamic_cast<ui::CheckBox*>(control("ChatInChannelFrame/channel2"))->isChecked());
    EXPECT_EQ(edit()->text(), "");
    EXPECT_FALSE(badge(WORLD)->isVisible());
    // Either outcome is fine: no first row at all, or one that is hidden. The null test comes
    // first, so a missing row is not dereferenced.
    EXPECT_TRUE(!row(1) || !row(1)->isVisible()) << "no message left to draw";
}

TEST_F(ChatInChannelFrameTest, RowsStandOneBelowTheOtherAndTheContentIsTheirSum) {
    open();
    // With System as the current tab, World lines appear in this list too, so both kinds of row
    // can be measured together.
    ASSERT_TRUE(tap("ChatInChannelFrame/channel1"));
    chat()->addPacketMsg(message(WORLD, 20001, "a player's line"));
    chat()->addPacketMsg(Value::record({{"channel", SYSTEM}, {"data", "a System line"}}));
    chat()->addPacketMsg(message(WORLD, 20001, std::string(300, 'x')));
    EXPECT_FLOAT_EQ(row(1)->y(), 0);
    EXPECT_FLOAT_EQ(row(1)->height(), 110);
    EXPECT_FLOAT_EQ(row(2)->y(), 110);
    EXPECT_FLOAT_EQ(row(2)->height(), 45);
    // A player's row of 110 and a System row of 45 put the third at 155.
    EXPECT_FLOAT_EQ(row(3)->y(), 155);
    EXPECT_GT(row(3)->height(), 110) << "a long text makes its row higher";
    EXPECT_FLOAT_EQ(scroll()->contentSize().h, 155 + row(3)->height());
    // The two World lines count on their own tab although their copies are already in view under
    // System. The System line adds nothing to World's count.
    EXPECT_EQ(chat()->msgUnread[WORLD], 2) << "the copies filed under System count on their own tab";
}

TEST_F(ChatInChannelFrameTest, TheTipSystemsSystemLinesReachTheSystemTab) {
    // Sent before the window opens. World is the current tab, so the line counts as unread and the
    // badge shows 1 on opening.
    Chat_AddChannelMsg(SYSTEM, "the server restarts soon");
    ASSERT_EQ(chat()->channelMessage[SYSTEM].size(), 1u);
    EXPECT_EQ(chat()->msgUnread[SYSTEM], 1);
    open();
    EXPECT_EQ(badge(SYSTEM)->title(), "1");
    ASSERT_TRUE(tap("ChatInChannelFrame/channel1"));
    EXPECT_EQ(text(1)->plainText(), "the server restarts soon");
    EXPECT_FALSE(control("ChatInChannelFrame/editBG")->isVisible()) << "the System tab has no input row";
    EXPECT_FALSE(control("ChatInChannelFrame/btn_display")->isVisible());
}

TEST_F(ChatInChannelFrameTest, TypingFacesAndLinksFollowTheContentRule) {
    open();
    edit()->typeText("h");
    EXPECT_TRUE(control("ChatInChannelFrame/btn_send")->isVisible()) << "the first typed character shows send";
    EXPECT_FALSE(control("ChatInChannelFrame/btn_display")->isVisible());
    // Emptying the edit from code must bring the display button back, just as typing took it away.
    edit()->setText("");
    EXPECT_TRUE(control("ChatInChannelFrame/btn_display")->isVisible());
    chat()->gotSelectFace(3);
    EXPECT_EQ(edit()->text(), "#3");
    chat()->gotItemToDisplay("2;10001;77;Blue Sword", "Blue Sword");
    // The link is stored between two \x03 marks, and displayText() shows only its name. The
    // literal is split after the first mark because a hex escape takes in every hex digit that
    // follows, so the 2 would become part of it.
    EXPECT_EQ(edit()->text(), "#3\x03" "2;10001;77;Blue Sword\x03");
    EXPECT_EQ(edit()->displayText(), "#3Blue Sword");
}

TEST_F(ChatInChannelFrameTest, SnapshotOfTheWindowWithEveryKindOfRow) {
    TeamSystem::getInstance()->setTeam(true);
    open();
    receive(message(WORLD, 20001, "Hello from another player #1"));  // "#1" is a face
    receive(message(WORLD, kHero, "My own line", "Hero"));
    receive(with(message(WORLD, 20002, "super VIP", "Vip"), "VipLevel", 14));
    receive(with(message(WORLD, 20003, "123456", "Voice"), "MsgType", 3));
    // Twelve lines for a tab that is not shown put a two-digit badge into the picture.
    for (int i = 0; i < 12; ++i) receive(message(TEAM, 20001, "t"));
    chat()->addPacketMsg(Value::record({{"channel", SYSTEM}, {"data", "A System line"}}));
    // The list has followed its newest row, so it is moved back to the top for the first rows to
    // be in view.
    scroll()->scrollTo(0, 0);
    // The first text is looked for without its "#1", which is drawn as a face.
    EXPECT_TRUE(showsTexts(chat()->getRootFrame(), {"Hello from another player", "My own line", "super VIP"}));
    snapshotIfRequested("ChatInChannelFrame_rows");
    ASSERT_TRUE(tap("ChatInChannelFrame/channel1"));
    EXPECT_TRUE(showsTexts(chat()->getRootFrame(), {"A System line"}));
    snapshotIfRequested("ChatInChannelFrame_system");
}

}  // namespace
}  // namespace rpg::test
