/*
 * Drives the private chat window and the line store behind it with taps, typed text, server
 * messages and direct handler calls, and checks the rows drawn, the requests sent and the voices
 * played. Lines reach the store as own or as partners' lines; an open window draws a line of its
 * partner as the store announces it, and an opening draws the stored history. The friends are
 * filed before a conversation opens, since a partner's line needs a known contact. Rows are
 * numbered from 1 and pooled across partners. Slides, long presses and recordings advance with the
 * frames a test runs.
 */
#include <gtest/gtest.h>

#include "game/logic/DataTables.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/ChatMessages.h"
#include "game/logic/systems/FriendSystem.h"
#include "game/ui/Chat/ChatWindowFixture.h"
#include "game/ui/Chat/FriendChatFrame.h"
#include "game/ui/Common/PushToTalk.h"
#include "game/ui/Friend/FriendsFrame.h"
#include "launch/ui/UiUtil.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

constexpr int64_t kAnn = 20001, kBob = 20002;
constexpr const char* kHold = "FriendChatFrame/voice_input_btn";

// Private chat over the game state: two friends, Ann and Bob, and the window loaded.
class FriendChatTest : public ChatWindowFixture {
protected:
    void SetUp() override {
        ChatWindowFixture::SetUp();
        // A running client has the launcher's module forward the root window's release as an event.
        loadUiUtilModule();
        friends()->setFriendInfo(Value::record({{"roleId", kAnn}, {"roleName", "Ann"}, {"body", 2}, {"VipLevel", 3}}));
        friends()->setFriendInfo(Value::record({{"roleId", kBob}, {"roleName", "Bob"}, {"body", 3}}));
        pc()->loadWnd();
    }

    static FriendSystem* friends() { return FriendSystem::getInstance(); }
    FriendChatFrame* pc() { return window<FriendChatFrame>("FriendChatFrame"); }
    void openWith(int64_t id, const std::string& name) {
        pc()->showFriendChatFrame(id, name, 2);
        frames(6, 50);
    }
    // A line of a partner as the server delivers it: a chat message of the private channel.
    void receiveFrom(int64_t id, const std::string& name, const std::string& data, int seconds = 0, int vip = 0) {
        // The voice length travels in MsgType. A 0 on this route means a text, while an own line
        // given to addMessageInfo with MsgType 0 is a voice line of no length.
        deliverAnswer<G2C_CHANNEL_MSG>(opCodes::G2C_CHANNEL_MSG, [&](G2C_CHANNEL_MSG& m) {
            m.channel = channelType::CHAT, m.roleId = id, m.name = name, m.data = data, m.MsgType = seconds;
            m.VipLevel = vip;
        });
    }
    // `count` lines of Ann's, one a second from `from` on.
    void seed(int64_t id, int count, int64_t from = 100) {
        for (int i = 0; i < count; ++i)
            friends()->addReceivedMessage(Value::record(
                {{"roleId", id}, {"name", "x"}, {"data", "line " + std::to_string(i)}}));
        if (std::deque<Value>* lines = friends()->getFriendMessage(id))
            for (size_t i = 0; i < lines->size(); ++i) (*lines)[i].set("time", from + static_cast<int64_t>(i));
    }
    ui::Control* pcRow(int n) { return control("FriendChatFrame/" + FriendChatFrame::rowName(n)); }
    ui::Control* pcPart(int n, const std::string& name) { return pcRow(n) ? pcRow(n)->findDescendant(name) : nullptr; }
    ui::RichDisplayer* pcText(int n) { return dynamic_cast<ui::RichDisplayer*>(pcPart(n, "chat")); }
    ui::Edit* pcEdit() { return dynamic_cast<ui::Edit*>(control("FriendChatFrame/input_edit")); }
    ui::ScrollArea* list() { return dynamic_cast<ui::ScrollArea*>(control("FriendChatFrame/chat_list")); }
    // False for a hidden control and also for a name that finds none, so a negative check says
    // something only about a name known to exist.
    bool shown(const std::string& name) {
        ui::Control* c = control("FriendChatFrame/" + name);
        return c && c->isVisible();
    }
    int shownRows() {
        int n = 0;
        for (int i = 1; i <= pc()->totalWndNumber; ++i) n += pcRow(i)->isVisible();
        return n;
    }
    // Calls the window's change handler once the text is in the field, as the choice between
    // btn_send and btn_display depends on what the field holds.
    void type(const std::string& text) {
        pcEdit()->setText(text);
        pc()->onContentChanged();
    }
};

// Own lines are filed under the partner's id. A line counts as voice by the presence of msgType
// and not by its value, and both spellings accepted on input end up as msgType.
TEST_F(FriendChatTest, StoreFilesLinesByPartnerAndKeepsTheVoiceLengthUnderOneSpelling) {
    struct Case {
        const char* what;
        Value line;
        bool voice;
        int64_t seconds;
    };
    const Case cases[] = {
        {"text", Value::record({{"fromFriendId", kAnn}, {"data", "hi"}}), false, 0},
        {"MsgType spelling", Value::record({{"fromFriendId", kAnn}, {"data", "7"}, {"MsgType", 4}}), true, 4},
        {"msgType spelling", Value::record({{"fromFriendId", kAnn}, {"data", "7"}, {"msgType", 5}}), true, 5},
        {"length 0", Value::record({{"fromFriendId", kAnn}, {"data", "7"}, {"MsgType", 0}}), true, 0},
    };
    for (const Case& c : cases) {
        friends()->clearState();
        friends()->addMessageInfo(c.line);
        std::deque<Value>* lines = friends()->getFriendMessage(kAnn);
        ASSERT_TRUE(lines && lines->size() == 1) << c.what;
        const Value stored = lines->back();
        EXPECT_TRUE(stored["isSelfSend"].asBool()) << c.what;
        // Both this check and the next are needed: a text and a voice line of length 0 read as 0
        // through toInteger, and isNil is what tells them apart.
        EXPECT_EQ(!stored["msgType"].isNil(), c.voice) << c.what;
        EXPECT_EQ(stored["msgType"].toInteger(), c.seconds) << c.what;
        EXPECT_TRUE(stored["MsgType"].isNil()) << c.what << ": one spelling kept";
        EXPECT_EQ(friends()->getFriendMsgCount(kAnn), 0) << c.what << ": own lines are never unread";
    }
    EXPECT_EQ(friends()->getFriendMessage(kBob), nullptr);
}

// Id 30003 is not among the friends filed in SetUp, so receiving its line has to create the chat
// contact that the window needs to draw the partner's rows.
TEST_F(FriendChatTest, ReceivedLinesCountUnreadMakeContactsAndDropTheHerosEcho) {
    receiveFrom(30003, "Cid", "hello", 6);
    receiveFrom(30003, "Cid", "again");
    // This line carries the hero's own id as its sender. Filing it would make a conversation with
    // id 10001, so getFriendMessage(kHero) staying null shows that it is dropped.
    receiveFrom(kHero, "Hero", "my own line back");
    ASSERT_NE(friends()->getFriendMessage(30003), nullptr);
    EXPECT_EQ(friends()->getFriendMessage(30003)->size(), 2u);
    EXPECT_EQ(friends()->getFriendMessage(30003)->front()["msgType"].toInteger(), 6);
    EXPECT_FALSE(friends()->getFriendMessage(30003)->front()["isSelfSend"].asBool());
    EXPECT_EQ(friends()->getFriendMsgCount(30003), 2);
    EXPECT_EQ(friends()->getChatStranger(30003)["roleName"].toString(), "Cid");
    EXPECT_EQ(friends()->getFriendMessage(kHero), nullptr);
    openWith(30003, "Cid");
    EXPECT_EQ(friends()->getFriendMsgCount(30003), 0) << "opening zeroes the unread count";
    EXPECT_EQ(shownRows(), 2);
}

// With a bound of M lines, M + 5 go in, numbered 0 to M + 4. The store drops from the front, so 5
// is the oldest left and M + 4 the newest.
TEST_F(FriendChatTest, AFloodKeepsTheNewestLinesOfThePartnerOnly) {
    const int over = static_cast<int>(FriendSystem::kMaxFriendMessages) + 5;
    for (int i = 0; i < over; ++i)
        friends()->addReceivedMessage(Value::record({{"roleId", kAnn}, {"name", "Ann"}, {"data", std::to_string(i)}}));
    std::deque<Value>* lines = friends()->getFriendMessage(kAnn);
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->size(), FriendSystem::kMaxFriendMessages);
    EXPECT_EQ(lines->front()["data"].toString(), "5") << "the five oldest went";
    EXPECT_EQ(lines->back()["data"].toString(), std::to_string(over - 1));
    openWith(kAnn, "Ann");
    EXPECT_EQ(pc()->totalWndNumber, static_cast<int>(FriendSystem::kMaxFriendMessages));
    EXPECT_FLOAT_EQ(list()->contentSize().h, FriendSystem::kMaxFriendMessages * FriendChatFrame::kRowPitch);

    // A flood while the window stays open: the rows stop at their bound and the screen is drawn
    // anew from the store.
    const int room = FriendChatFrame::kMaxRows - pc()->chatIndex;
    // The loop runs room + 1 times. The first room lines use up the rows from chatIndex to
    // kMaxRows; the one after them finds no free row, so the window starts again from the store
    // and chatIndex falls back to kMaxFriendMessages.
    for (int i = 0; i <= room; ++i)
        friends()->addReceivedMessage(Value::record({{"roleId", kAnn}, {"name", "Ann"}, {"data", "more"}}));
    EXPECT_EQ(pc()->totalWndNumber, FriendChatFrame::kMaxRows);
    EXPECT_EQ(pc()->chatIndex, static_cast<int>(FriendSystem::kMaxFriendMessages));
    EXPECT_EQ(shownRows(), static_cast<int>(FriendSystem::kMaxFriendMessages));
}

// The screen of a new partner takes over the rows of the last one. Rows beyond the new partner's
// lines are hidden and kept, and the scroll height follows the lines shown, not the pool.
TEST_F(FriendChatTest, PartnerAThenBReusesTheRowsAndIgnoresOtherPartners) {
    openWith(kBob, "Bob");
    EXPECT_EQ(pc()->totalWndNumber, 0);
    EXPECT_FLOAT_EQ(list()->contentSize().h, 0) << "a partner with no lines";
    ASSERT_TRUE(tap("FriendChatFrame/close_btn"));
    frames(6, 50);

    seed(kAnn, 12);
    seed(kBob, 3);
    openWith(kAnn, "Ann");
    EXPECT_EQ(shownRows(), 12);
    EXPECT_FLOAT_EQ(pcRow(12)->y(), 11 * FriendChatFrame::kRowPitch);
    ASSERT_TRUE(tap("FriendChatFrame/close_btn"));
    frames(6, 50);

    openWith(kBob, "Bob");
    EXPECT_EQ(pc()->totalWndNumber, 12) << "rows are pooled";
    EXPECT_EQ(shownRows(), 3);
    EXPECT_EQ(pcPart(1, "name")->title(), "Bob");
    EXPECT_FLOAT_EQ(list()->contentSize().h, 3 * FriendChatFrame::kRowPitch);

    receiveFrom(kAnn, "Ann", "not for this screen");
    EXPECT_EQ(shownRows(), 3) << "another partner's line changes nothing";
    receiveFrom(kBob, "Bob", "next");
    EXPECT_TRUE(pcRow(4)->isVisible());
    EXPECT_EQ(pcText(4)->plainText(), "next");
    EXPECT_EQ(shownRows(), 4);
    EXPECT_FLOAT_EQ(list()->contentSize().h, 4 * FriendChatFrame::kRowPitch);
}

// The history is sorted by time when it is drawn. The line received first is given time 50 and the
// later one time 10, so arrival and time disagree and the later one must take row 1.
TEST_F(FriendChatTest, HistoryIsDrawnOldestFirstAtEveryOpeningNotAtAStackShow) {
    friends()->addReceivedMessage(Value::record({{"roleId", kAnn}, {"name", "Ann"}, {"data", "second"}}));
    friends()->addReceivedMessage(Value::record({{"roleId", kAnn}, {"name", "Ann"}, {"data", "first"}}));
    friends()->getFriendMessage(kAnn)->front().set("time", 50);
    friends()->getFriendMessage(kAnn)->back().set("time", 10);
    openWith(kAnn, "Ann");
    EXPECT_EQ(pcText(1)->plainText(), "first");
    EXPECT_EQ(pcText(2)->plainText(), "second");
    EXPECT_FALSE(pc()->needToInit);
    pc()->hideWnd();
    pc()->showWnd();  // the show stack bringing it back: no new opening, nothing drawn anew
    EXPECT_EQ(pc()->chatIndex, 2);
    EXPECT_EQ(pcText(2)->plainText(), "second");
}

// A text goes out with the partner's id in the name field. No server answer is delivered here:
// sending files the own line in the store, and the store's event makes the window draw it.
TEST_F(FriendChatTest, TextSendNamesThePartnerByIdAndTheStoreAnnouncesTheOwnLine) {
    openWith(kAnn, "Ann");
    const std::string thirty(30 * 3, 'x');
    std::string chinese;
    for (int i = 0; i < 30; ++i) chinese += "\xe4\xbd\xa0";  // 30 characters of 3 bytes: 90 bytes
    struct Case {
        std::string text;
        const char* tip;
    };
    // The limit counts bytes, not characters: 30 characters of 3 bytes make 90 and pass, and one
    // more letter makes 91 and is refused. Spaces alone are treated as empty.
    const Case refused[] = {{"   ", "CHAT_ERROR_NEIRONGBUNENGWEIKONG"}, {chinese + "a", "CHAT_ERROR_TOO_LONG"}};
    for (const Case& c : refused) {
        type(c.text);
        ASSERT_TRUE(tap("FriendChatFrame/btn_send")) << c.tip;
        EXPECT_EQ(tagTips().back(), Localize_cns(c.tip));
        EXPECT_EQ(pcEdit()->text(), c.text) << "the field keeps its text";
    }
    EXPECT_EQ(sentCount(opCodes::C2G_CHANNEL_SEND), 0);

    type(chinese);
    EXPECT_TRUE(shown("btn_send"));
    EXPECT_FALSE(shown("btn_display"));
    ASSERT_TRUE(tap("FriendChatFrame/btn_send"));
    const Value sent = lastSent(opCodes::C2G_CHANNEL_SEND);
    EXPECT_EQ(sent["channel"].toInteger(), channelType::CHAT);
    EXPECT_EQ(sent["data"].toString(), chinese);
    EXPECT_EQ(sent["name"].toString(), std::to_string(kAnn)) << "the id, not the name";
    EXPECT_EQ(pcEdit()->text(), "");
    EXPECT_TRUE(shown("btn_display"));
    EXPECT_FALSE(shown("btn_send"));

    ASSERT_TRUE(pcRow(1) && pcRow(1)->isVisible()) << "the store's announcement drew the own line";
    EXPECT_EQ(pcPart(1, "chat_bg")->image(), "duiHuaZiJi01");
    EXPECT_FALSE(pcPart(1, "name")->isVisible());
    // An own line is laid out from the right. The head stands at 515 and the bubble's right edge
    // meets it there, so a wider text moves the bubble's left edge, and the text with it.
    EXPECT_FLOAT_EQ(pcPart(1, "head")->x(), 515);
    EXPECT_FLOAT_EQ(pcPart(1, "head_bg")->x(), 505);
    ui::Control* bubble = pcPart(1, "chat_bg");
    EXPECT_FLOAT_EQ(bubble->x() + bubble->width(), 515);
    EXPECT_FLOAT_EQ(pcText(1)->x(), bubble->x() + 10);
}

// The sizes build on one another. The text area is the measured height plus 10 but at least 50,
// the bubble is 4 higher than the area, and the row is 100 plus whatever the area has over 50.
TEST_F(FriendChatTest, BubblesTakeTheirSizesFromTheMeasuredText) {
    openWith(kAnn, "Ann");
    receiveFrom(kAnn, "Ann", "ok", 0, 3);
    ui::RichDisplayer* text = pcText(1);
    EXPECT_FLOAT_EQ(text->height(), 50) << "a short text's area is at least 50 high";
    EXPECT_FLOAT_EQ(pcPart(1, "chat_bg")->height(), 54);
    EXPECT_FLOAT_EQ(pcPart(1, "chat_bg")->width(), 84) << "the minimum bubble width";
    EXPECT_FLOAT_EQ(pcRow(1)->height(), 100);
    EXPECT_EQ(pcPart(1, "chat_bg")->image(), "duiHuaWanJia01");
    EXPECT_EQ(pcPart(1, "name")->title(), "Ann");
    EXPECT_FLOAT_EQ(pcPart(1, "chat_bg")->x(), 111);
    EXPECT_FLOAT_EQ(text->x(), 145);
    EXPECT_EQ(pcPart(1, "vip_level")->image(), "VIP3");

    receiveFrom(kAnn, "Ann", "one#brtwo#brthree#brfour");
    text = pcText(2);
    const float rows = text->allRowsHeight();
    // Guards the formulas below, which hold once the text outgrows the minimum. With measured rows
    // of 96, say, the area is 106, the bubble 110 and the row 156.
    ASSERT_GT(rows + 10, 50);
    const float excess = rows + 10 - 50;
    EXPECT_FLOAT_EQ(text->height(), rows + 10);
    EXPECT_FLOAT_EQ(text->width(), text->layoutWidth() + 5);
    EXPECT_FLOAT_EQ(pcPart(2, "chat_bg")->height(), rows + 14);
    EXPECT_FLOAT_EQ(pcRow(2)->height(), 100 + excess);
    EXPECT_FLOAT_EQ(pcRow(2)->y(), FriendChatFrame::kRowPitch) << "rows stand at a fixed pitch";
}

// The data of a voice line is the voice id as text. Rows 2 and 3 are own lines put straight into
// the store; they appear because the window is open on Ann.
TEST_F(FriendChatTest, VoiceRowsPutTheIconBesideTheHeadAndPlayTheLocalCopy) {
    openWith(kAnn, "Ann");
    receiveFrom(kAnn, "Ann", "77", 3);
    friends()->addMessageInfo(Value::record({{"fromFriendId", kAnn}, {"data", "78"}, {"MsgType", 0}}));
    friends()->addMessageInfo(Value::record({{"fromFriendId", kAnn}, {"data", "79"}, {"MsgType", 100}}));
    const std::string label = Localize_cns("CHAT_TYPE_VOICE");
    struct Case {
        int row;
        int64_t id, seconds;
        size_t spacers;
        bool iconFirst;  // a partner's line: the icon stands on the side of the head
    };
    // Spacers widen a voice line with its length, up to a bound of 60: 3 seconds give 3, 0 give
    // none and 100 give 60. Own lines put the seconds mark before the icon.
    const Case cases[] = {{1, 77, 3, 3, true}, {2, 78, 0, 0, false}, {3, 79, 100, 60, false}};
    for (const Case& c : cases) {
        ui::RichDisplayer* text = pcText(c.row);
        const std::string payload = std::to_string(channelOption::VOICE) + ";" + std::to_string(c.id) + ";" +
                                    std::to_string(c.seconds) + ";" + label;
        ASSERT_FALSE(text->links().empty()) << c.row;
        // The command joins kind, id, seconds and label with semicolons, so row 1 carries 77 and
        // 3. A tap on whichever link of the row therefore asks for the same voice.
        for (const auto& link : text->links()) EXPECT_EQ(link.command, payload) << c.row;
        const std::vector<ui::RichItem> items = ui::parseRichMarkup(text->markup()).items;
        size_t spacers = 0, icon = items.size(), mark = items.size();
        for (size_t i = 0; i < items.size(); ++i) {
            spacers += items[i].kind == ui::RichItem::Space;
            if (items[i].kind == ui::RichItem::Image && icon == items.size()) icon = i;
            if (items[i].kind == ui::RichItem::Text && items[i].text == std::to_string(c.seconds) + "\"") mark = i;
        }
        EXPECT_EQ(spacers, c.spacers) << c.row;
        ASSERT_LT(icon, items.size()) << c.row;
        ASSERT_LT(mark, items.size()) << c.row;
        EXPECT_EQ(icon < mark, c.iconFirst) << c.row;
        // The window keeps the voice id by row number, which lets a tap on the bubble find it
        // without a link.
        EXPECT_EQ(pc()->saveVoiceList.at(c.row), c.id);
    }

    // A link tap plays the id with its length; a tap on the bubble's text plays the id alone.
    GameSound::get().records.clear();
    pc()->onClickHyperLink(Value::record({{"command", pcText(1)->links().front().command}}));
    pc()->onClickContent(Value::record({{"window", Value(static_cast<Object*>(pcText(3)))}}));
    ASSERT_EQ(GameSound::get().records.size(), 2u);
    EXPECT_EQ(GameSound::get().records[0].voiceId, 77);
    EXPECT_FALSE(GameSound::get().records[0].autoPlay);
    EXPECT_EQ(GameSound::get().records[0].seconds, 3);
    EXPECT_EQ(GameSound::get().records[1].voiceId, 79);
    EXPECT_EQ(GameSound::get().records[1].seconds, 0);
}

// The tapped row is the hero's own, and still the card asked for is Ann's. The request takes the
// id of the open partner, as text, and not the sender of the line.
TEST_F(FriendChatTest, EveryHeadOpensThePartnersCard) {
    openWith(kAnn, "Ann");
    type("mine");
    ASSERT_TRUE(tap("FriendChatFrame/btn_send"));
    ASSERT_TRUE(pcRow(1) && pcRow(1)->isVisible());
    pc()->onClickHead(Value::record({{"window", Value(static_cast<Object*>(pcPart(1, "head")))}}));
    EXPECT_EQ(lastSent(opCodes::C2G_PLAYER_GET_CARD)["playerName"].toString(), std::to_string(kAnn));
}

TEST_F(FriendChatTest, TheCloseCallbackHoldsForOpeningsAfterTheFriendsHub) {
    auto* hub = window<FriendsFrame>("FriendsFrame");
    hub->loadWnd();
    std::vector<Object*> refreshed;
    // A card's opening before the hub ever opened the chat: no callback.
    receiveFrom(kAnn, "Ann", "hi");
    openWith(kAnn, "Ann");
    EXPECT_TRUE(pc()->getRootFrame()->isModal()) << "nothing beneath takes a tap";
    // A line that arrives while the window is open still counts as unread, so the count is 1 again
    // after the opening set it to 0.
    receiveFrom(kAnn, "Ann", "while open");
    ASSERT_TRUE(tap("FriendChatFrame/close_btn"));
    frames(1, 2);  // sliding out, the button still on the screen
    ASSERT_TRUE(tap("FriendChatFrame/close_btn"));
    frames(4, 50);
    EXPECT_FALSE(pc()->isVisible()) << "a second tap does not start the 200 ms slide over";
    EXPECT_EQ(friends()->getFriendMsgCount(kAnn), 1) << "without the hub's flag the close leaves the count";

    pc()->setUseCloseFunc(true);
    // The callback gets the hub back as its argument. Flag and callback are set once and serve
    // both openings below, although the second one does not come from the hub.
    pc()->setSuperFrame(hub, [&](Object* frame) { refreshed.push_back(frame); });
    openWith(kBob, "Bob");
    ASSERT_TRUE(tap("FriendChatFrame/close_btn"));
    frames(6, 50);
    // Later, from a player card:
    openWith(kAnn, "Ann");
    receiveFrom(kAnn, "Ann", "again");
    ASSERT_TRUE(tap("FriendChatFrame/close_btn"));
    // Read before the frames that finish the slide: the count is cleared and the callback run at
    // the tap, while the hiding waits for the end of the slide.
    EXPECT_EQ(friends()->getFriendMsgCount(kAnn), 0);
    ASSERT_EQ(refreshed.size(), 2u);
    EXPECT_EQ(refreshed.back(), hub);
    frames(6, 50);
    EXPECT_FALSE(pc()->isVisible()) << "hidden at the end of the slide-out";
}

TEST_F(FriendChatTest, TheInputModeSurvivesReopeningAndTheLinkPickerSwitchesToText) {
    openWith(kAnn, "Ann");
    EXPECT_TRUE(shown("input_edit"));
    EXPECT_FALSE(shown("voice_input_btn"));
    ASSERT_TRUE(tap("FriendChatFrame/input_change_btn"));
    EXPECT_TRUE(shown("voice_input_btn"));
    EXPECT_FALSE(shown("input_edit"));
    EXPECT_FALSE(shown("biaoQing"));
    EXPECT_EQ(control("FriendChatFrame/input_change_btn")->image(), "anNiu_jianPan");
    ASSERT_TRUE(tap("FriendChatFrame/close_btn"));
    frames(6, 50);
    openWith(kBob, "Bob");
    EXPECT_TRUE(shown("voice_input_btn")) << "voice mode kept";

    GameSound::get().records.clear();
    ASSERT_TRUE(tap("FriendChatFrame/voice_input_btn"));
    EXPECT_TRUE(GameSound::get().records.empty()) << "a plain tap plays nothing";
    EXPECT_EQ(sentCount(opCodes::C2G_CHANNEL_VOICE), 0);

    ASSERT_TRUE(tap("FriendChatFrame/btn_display"));
    EXPECT_TRUE(window<BaseWnd>("ItemSelectFrame")->isVisible());
    EXPECT_TRUE(shown("input_edit")) << "the link picker puts the bar back to text";
    EXPECT_EQ(control("FriendChatFrame/input_change_btn")->image(), "anNiu_luYin");
}

TEST_F(FriendChatTest, ALineOfAnUnknownSenderHidesTheWindow) {
    friends()->addMessageInfo(Value::record({{"fromFriendId", 40004}, {"data", "own line"}}));
    friends()->addReceivedMessage(Value::record({{"roleId", 40004}, {"name", "Dee"}, {"data", "hi"}}));
    friends()->clearState();  // the contact is forgotten, the lines are put back by hand below
    friends()->addMessageInfo(Value::record({{"fromFriendId", 40004}, {"data", "own line"}}));
    // Pushed straight into the list that addMessageInfo has just created, because
    // addReceivedMessage would make the contact for 40004 again and the missing contact is the
    // point of the test.
    friends()->getFriendMessage(40004)->push_back(
        Value::record({{"fromFriendId", 40004}, {"data", "partner line"}, {"time", 5}}));
    expectErrorLine("no friend or chat contact 40004");
    openWith(40004, "Dee");
    EXPECT_FALSE(pc()->isVisible());
    EXPECT_FALSE(wm().isVisible("FriendChatFrame"));
    EXPECT_FALSE(pc()->mRootFrame->isModal());
}

// The player's story: private chat opened, the voice control held, the recorder's stop, the request
// sent once (the chat window shown too), the own line announced and drawn; then the partner answers.
TEST_F(FriendChatTest, EndToEndAVoiceLineGoesOutOnceAndBothSidesAreDrawn) {
    // Both windows hear the recorder's stop event, so a single request at the end shows that the
    // chat window leaves the recording to private chat.
    open();  // the chat window is shown as well
    openWith(kAnn, "Ann");
    ASSERT_TRUE(tap("FriendChatFrame/input_change_btn"));
    ASSERT_TRUE(hold(kHold));
    ASSERT_TRUE(pc()->voice().overlayShown());
    EXPECT_EQ(control(kHold)->image(), "yuYin_pressed");
    EXPECT_TRUE(control("FriendChatFrame/voice_input_wnd")->isVisible());
    snapshotIfRequested("FriendChatFrame_recording");
    // The hold has already recorded 50 ms, so 2050 ms are recorded in all and reported as 3
    // seconds, rounded up. The checks below compare the values with one another, not with a fixed
    // number.
    frames(40, 50);  // two seconds of talk
    slideUp(144);    // exactly at the cancel line: still sent
    EXPECT_FALSE(pc()->voice().cancelArmed());
    lift();

    ASSERT_EQ(sentCount(opCodes::C2G_CHANNEL_VOICE), 1) << "sent once, by the private chat";
    const Value voice = lastSent(opCodes::C2G_CHANNEL_VOICE);
    EXPECT_EQ(voice["channel"].toInteger(), channelType::CHAT);
    EXPECT_EQ(voice["name"].toString(), "Ann") << "the name, not the id";
    EXPECT_GT(voice["recordSize"].toInteger(), 0);
    EXPECT_EQ(static_cast<int64_t>(voice["recordBuffer"].toString().size()), voice["recordSize"].toInteger());
    EXPECT_FALSE(pc()->voice().overlayShown());
    EXPECT_EQ(control(kHold)->image(), "yuYin_default");

    std::deque<Value>* lines = friends()->getFriendMessage(kAnn);
    ASSERT_TRUE(lines && lines->size() == 1);
    // The own line refers to the client's own copy of the recording, so a tap can play it without
    // fetching anything from the server.
    const int64_t localId = lines->back()["data"].toInteger();
    EXPECT_TRUE(GameSound::get().hasRecord(localId)) << "the id is a recording of the client";
    EXPECT_EQ(lines->back()["msgType"].toInteger(), voice["recordTime"].toInteger());
    ASSERT_TRUE(pcRow(1) && pcRow(1)->isVisible()) << "the store's announcement drew it";
    EXPECT_EQ(pcPart(1, "chat_bg")->image(), "duiHuaZiJi01");
    EXPECT_EQ(pc()->saveVoiceList.at(1), localId);
    pc()->onClickContent(Value::record({{"window", Value(static_cast<Object*>(pcText(1)))}}));
    EXPECT_EQ(GameSound::get().lastPlayed(), localId);

    receiveFrom(kAnn, "Ann", "4242", 2);
    ASSERT_TRUE(pcRow(2) && pcRow(2)->isVisible());
    EXPECT_EQ(pcPart(2, "chat_bg")->image(), "duiHuaWanJia01");
    EXPECT_EQ(pc()->saveVoiceList.at(2), 4242);
    EXPECT_NE(pcText(2)->plainText().find("2\""), std::string::npos);
    snapshotIfRequested("FriendChatFrame_conversation");
    EXPECT_EQ(sentCount(opCodes::C2G_CHANNEL_VOICE), 1);
}

TEST_F(FriendChatTest, ACancelledEmptyOrPartnerlessRecordingSendsNothing) {
    openWith(kAnn, "Ann");
    ASSERT_TRUE(tap("FriendChatFrame/input_change_btn"));
    ASSERT_TRUE(hold(kHold));
    frames(20, 50);
    slideUp(145);
    EXPECT_TRUE(pc()->voice().cancelArmed());
    lift();
    deliver(EventDefine::SYSTEM_RECORD_STOP, Value::record({{"recordBuffer", ""}, {"size", 0}, {"recordTime", 0}}));
    EXPECT_EQ(sentCount(opCodes::C2G_CHANNEL_VOICE), 0);

    // A voice request names the partner by name, where a text uses the id, so with an empty name
    // the window logs an error and drops the recording. Voice mode is still on from above, so the
    // control can be held at once.
    openWith(kBob, "");
    expectErrorLine("without a partner name");
    ASSERT_TRUE(hold(kHold));
    frames(20, 50);
    lift();
    EXPECT_EQ(sentCount(opCodes::C2G_CHANNEL_VOICE), 0);
    EXPECT_EQ(friends()->getFriendMessage(kAnn), nullptr);
    EXPECT_EQ(friends()->getFriendMessage(kBob), nullptr);
}

}  // namespace
}  // namespace rpg::test
