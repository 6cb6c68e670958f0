/*
 * Drives the chat window and checks the rows it builds, what taps on them send or open, and which
 * typed texts the send button lets out. Messages come in as events, as records handed straight to
 * the window, or as decoded server answers; the checks then read the controls, the recorded sends
 * and the tip strip. Row helpers count from 1 and address the tab on show, so a test switches tabs
 * before it looks at another channel. The send tests reuse the row fixture and move the server
 * clock by hand, because sends are spaced by server time.
 */
#include <gtest/gtest.h>

#include "core/Hooks.h"
#include "game/logic/DataTables.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/ChatMessages.h"
#include "game/logic/systems/ClubSystem.h"
#include "game/logic/systems/FriendSystem.h"
#include "game/logic/systems/TeamSystem.h"
#include "game/ui/Activity/ActivityFrame.h"
#include "game/ui/Activity/BrokenHistory/BrokenHistroyFrame.h"
#include "game/ui/Common/ChannelMrg.h"
#include "game/ui/Chat/ChatWindowFixture.h"

namespace rpg::test {
namespace {

using channelType::SYSTEM;
using channelType::TEAM;
using channelType::WORLD;

// This byte stands on both sides of a link inside message data. Between the two marks lie fields
// split by semicolons, the link's type first and its label last.
const std::string kMark = "\x03";

// The length spacers a voice row's markup holds.
size_t spacersIn(const std::string& markup) {
    size_t n = 0;
    // The search goes on one character past each hit, so neighbouring spacers are counted one by
    // one; a markup without any gives 0.
    for (size_t at = markup.find("<space"); at != std::string::npos; at = markup.find("<space", at + 1)) ++n;
    return n;
}

class ChatRowsTest : public ChatWindowFixture {
protected:
    // The team is set before the window opens, so the tests that switch to the Team tab find one
    // from the start.
    void SetUp() override {
        ChatWindowFixture::SetUp();
        TeamSystem::getInstance()->setTeam(true);
        open();
    }
    // Taps a row's text area at its right end, past the last letter, where no link lies.
    void tapBesideText(int index) {
        // A missing row ends this helper alone, not the test that called it, since a gtest ASSERT
        // returns just from the function it stands in.
        ui::RichDisplayer* rd = text(index);
        ASSERT_NE(rd, nullptr);
        // The last column is width() - 1; a point at width() would already lie outside the area.
        const ui::Point at = rd->localToScreen({rd->width() - 1, rd->height() / 2});
        ui::UiSystem::get().tap(at.x, at.y);
    }
};

TEST_F(ChatRowsTest, OwnAndOthersRowsStandOnOppositeSides) {
    receive(message(WORLD, kHero, "mine", "Hero"));
    receive(message(WORLD, 20001, "yours", "Ann"));
    // Row 1 is the hero's, as rows follow the order of arrival. Its head stands on the right and
    // its name is hidden.
    EXPECT_FLOAT_EQ(part(1, "head")->x(), 490);
    EXPECT_FALSE(part(1, "name")->isVisible());
    // The own bubble is held by its right edge, so the check adds x and width; x alone would shift
    // with the bubble's width.
    ui::Control* own = part(1, "chat_bg");
    EXPECT_FLOAT_EQ(own->x() + own->width(), 500) << "the own bubble ends 500 from the row's left edge";
    EXPECT_FALSE(own->draws().front()->mirrored);
    EXPECT_FLOAT_EQ(part(2, "head")->x(), 2);
    ASSERT_TRUE(part(2, "name")->isVisible());
    EXPECT_EQ(part(2, "name")->title(), "Ann");
    EXPECT_FLOAT_EQ(part(2, "name")->x(), 120);
    EXPECT_FLOAT_EQ(part(2, "chat_bg")->x(), 110);
    EXPECT_TRUE(part(2, "chat_bg")->draws().front()->mirrored);
    EXPECT_FLOAT_EQ(row(2)->height(), 110) << "player rows are at least 110 high";
}

TEST_F(ChatRowsTest, ASystemRowHasNoHeadAndTheSystemCaption) {
    // The System tab has to be on show first, or row 1 would be looked up in another channel's
    // list.
    ASSERT_TRUE(tap("ChatInChannelFrame/channel1"));
    // The record carries neither sender nor name, so the caption checked below has to come from
    // the row itself.
    chat()->addPacketMsg(Value::record({{"channel", SYSTEM}, {"data", "notice"}}));
    EXPECT_FALSE(part(1, "head")->isVisible());
    EXPECT_FALSE(part(1, "vip_level")->isVisible());
    EXPECT_EQ(part(1, "name")->title(), Localize_cns("MSG_SYS"));
    EXPECT_FLOAT_EQ(part(1, "name")->x(), -260);
    // A system row may be lower than the 110 that player rows are held to.
    EXPECT_FLOAT_EQ(row(1)->height(), 45);
    EXPECT_FLOAT_EQ(part(1, "chat_bg")->x(), 85);
    EXPECT_EQ(part(1, "name")->font(), "ht_20_rc");

    // The same row made again for a player takes the player's name font back.
    ASSERT_TRUE(tap("ChatInChannelFrame/channel2"));
    receive(message(WORLD, 20001, "hi", "Ann"));
    ASSERT_EQ(part(1, "name")->title(), "Ann");
    EXPECT_EQ(part(1, "name")->font(), "ht_20_lc");
}

// The title needs two things at once, the Union channel and a factionID in the record; the second
// and third cases each take one of them away.
TEST_F(ChatRowsTest, OnTheUnionTabANameCarriesItsLegionsTitle) {
    ClubSystem::getInstance()->setHaveUnion(true);
    // Legion 7 gets its name before the first message arrives, since the row shows that name and
    // the record holds just the number.
    ClubSystem::getInstance()->setUnionFactionName(7, "Iron");
    // Built from the same localized pattern the window uses, so the check holds whatever the
    // wording of the table is.
    const std::string iron = format(Localize_cns("CHAT_UNION_FACTION_TITLE"), "Iron");
    struct Case {
        int channel;
        bool withLegion;
        std::string shown;
    } cases[] = {
        {channelType::UNION, true, iron + "Ann"},
        {channelType::UNION, false, "Ann"},
        {WORLD, true, "Ann"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.channel) + (c.withLegion ? " with a legion" : ""));
        ASSERT_TRUE(tap("ChatInChannelFrame/channel" + std::to_string(c.channel)));
        Value m = message(c.channel, 20001, "hi", "Ann");
        if (c.withLegion) m.set("factionID", 7);
        receive(m);
        // The first two cases share the Union tab, so the second message is row 2 there. The
        // channel's message count gives the newest row's number.
        const int last = static_cast<int>(chat()->channelMessage[c.channel].size());
        EXPECT_EQ(part(last, "name")->title(), c.shown);
    }
}

TEST_F(ChatRowsTest, SuperVipBubblesTakeTheirImagesAndAShortOneGrowsUpwards) {
    // Level 13 comes from a field of the record, so rows of different levels can stand in one
    // list.
    receive(with(message(WORLD, 20001, "hi"), "VipLevel", 13));
    ui::Control* bg = part(1, "chat_bg");
    EXPECT_EQ(bg->image(), "duiHuaWanJia02");
    EXPECT_TRUE(part(1, "chat_bg1")->isVisible()) << "the corner decoration";
    EXPECT_FALSE(part(1, "chat_bg2")->isVisible()) << "level 13 has no top decoration";
    const ChatInChannelFrame::SuperVipImage& vip13 = chat()->SuperVipImageConfig.at(13);
    // The image height may be unset, so it is checked before it is read.
    ASSERT_TRUE(vip13.bg_image.h);
    const float M = *vip13.bg_image.h;  // 80; the text is one row, so B = 54
    EXPECT_FLOAT_EQ(bg->height(), M);
    // With M = 80 the top lies at 25 - 80 + 54 = -1. The bottom, y plus height, is 25 + 54 = 79
    // whatever M is, so a taller image makes the bubble grow upwards.
    EXPECT_FLOAT_EQ(bg->y(), 25 - M + 54);
    EXPECT_FLOAT_EQ(bg->width(), *vip13.bg_image.w) << "no narrower than its bubble image";
    EXPECT_FLOAT_EQ(part(1, "chat_bg1")->x(), bg->width() - 10) << "others' corner at BW - S";
    EXPECT_EQ(part(1, "vip_level")->image(), "VIP13");

    receive(with(message(WORLD, kHero, "hi"), "VipLevel", 14));
    ui::Control* top = part(2, "chat_bg2");
    ASSERT_TRUE(top->isVisible());
    EXPECT_FLOAT_EQ(top->x(), 0);
    // An image h high placed at 1 - h ends at 1, so the decoration sits on the bubble's top edge
    // whatever its own height.
    EXPECT_FLOAT_EQ(top->y(), 1 - *chat()->SuperVipImageConfig.at(14).bg_image2.h);

    receive(with(message(WORLD, 20001, "hi"), "VipLevel", 15));
    EXPECT_EQ(part(3, "chat_bg")->image(), "duiHuaWanJia04");
    EXPECT_EQ(part(3, "chat_bg1")->image(), "duiHuaWanJia04_2");
    ASSERT_TRUE(part(3, "chat_bg2")->isVisible());
    EXPECT_EQ(part(3, "chat_bg2")->image(), "duiHuaWanJia04_Y") << "each level's own top decoration";
}

// World answers a tap by asking the server for the voice, while Team plays it at once. In both,
// the mark and the bubble beside it must act alike.
TEST_F(ChatRowsTest, AVoiceRowShowsItsSecondsAndItsTapFetchesOnWorldAndPlaysElsewhere) {
    // In a voice message MsgType holds the length in seconds and data holds the voice id as
    // digits, here 3 seconds and id 4242.
    receive(with(message(WORLD, 20001, "4242"), "MsgType", 3));
    const size_t spacers = spacersIn(text(1)->markup());
    // One spacer stands for each second here, so the row grows with the length up to the bound
    // checked in the next test.
    EXPECT_EQ(spacers, 3u);
    EXPECT_NE(text(1)->plainText().find("3\""), std::string::npos);
    // The id is kept under the row's name, as a number and not as the text that came in.
    EXPECT_EQ(chat()->saveVoiceList.at(ChatInChannelFrame::rowName(1)), 4242);
    ASSERT_TRUE(tapLink(1, 0));
    EXPECT_EQ(lastSent(opCodes::C2G_CHANNEL_GET_VOICE)["voiceID"].toInteger(), 4242);
    EXPECT_EQ(lastSent(opCodes::C2G_CHANNEL_GET_VOICE)["channel"].toInteger(), WORLD);
    // A fetch is just a request, so nothing may play yet.
    EXPECT_TRUE(GameSound::get().records.empty());
    // A tap on the bubble beside the voice mark does the same.
    clearSent();
    // The sends were cleared just before; otherwise lastSent would still find the request of the
    // first tap.
    tapBesideText(1);
    EXPECT_EQ(lastSent(opCodes::C2G_CHANNEL_GET_VOICE)["voiceID"].toInteger(), 4242);
    EXPECT_TRUE(GameSound::get().records.empty());

    // From here on row 1 means the first Team row, no longer the World one.
    ASSERT_TRUE(tap("ChatInChannelFrame/channel4"));
    receive(with(message(TEAM, 20001, "77"), "MsgType", 5));
    for (bool onTheMark : {true, false}) {
        SCOPED_TRACE(onTheMark ? "the mark" : "beside it");
        clearSent();
        // Plays and sends are both emptied for each round, so the single play and the zero fetches
        // below belong to this tap alone.
        GameSound::get().records.clear();
        if (onTheMark) {
            ASSERT_TRUE(tapLink(1, 0));
        } else {
            tapBesideText(1);
        }
        // This has to stop the test when no play was recorded, because the lines below read
        // records[0].
        ASSERT_EQ(GameSound::get().records.size(), 1u);
        EXPECT_EQ(GameSound::get().records[0].voiceId, 77);
        if (onTheMark) {
            EXPECT_EQ(GameSound::get().records[0].seconds, 5) << "the mark carries the length";
        }
        EXPECT_EQ(sentCount(opCodes::C2G_CHANNEL_GET_VOICE), 0);
    }
}

TEST_F(ChatRowsTest, VoiceRowsBoundTheirSpacersAndNeedANumberForAnId) {
    // A length of 5000 seconds would ask for 5000 spacers; the row stops at 60, so a sender's
    // number cannot blow up the layout, and the label still tells the real length.
    receive(with(message(WORLD, 20001, "9"), "MsgType", 5000));
    const size_t spacers = spacersIn(text(1)->markup());
    EXPECT_EQ(spacers, 60u);
    EXPECT_NE(text(1)->plainText().find("5000\""), std::string::npos) << "the label keeps the whole length";

    // Three texts that give no id: a path, a number of twenty digits that does not fit in 64 bits,
    // and nothing at all.
    for (const char* data : {"../voice.amr", "99999999999999999999", ""}) {
        SCOPED_TRACE(data);
        receive(with(message(WORLD, 20001, data), "MsgType", 3));
        const int last = static_cast<int>(chat()->channelMessage[WORLD].size());
        // No entry may be left for the row, or a tap on its bubble would find an id to fetch.
        EXPECT_EQ(chat()->saveVoiceList.count(ChatInChannelFrame::rowName(last)), 0u);
        EXPECT_TRUE(text(last)->links().empty()) << "no voice link";
        // Without an id the row falls back to the seven dots of an empty text and does not show
        // the raw data.
        EXPECT_EQ(text(last)->plainText(), ".......");
    }
}

TEST_F(ChatRowsTest, MessageTextsShowAsTypedAndEmptyOnesAsSevenDots) {
    // The text holds an opening tag, a stray closing tag and an entity. Each must come out letter
    // for letter, so the row has to escape it before it builds its own markup.
    const std::string typed = "<link cmd=x>tap</link> </text> &amp;";
    receive(message(WORLD, 20001, typed, "<b>Eve</b>"));
    EXPECT_EQ(text(1)->plainText(), typed);
    EXPECT_TRUE(text(1)->links().empty());
    EXPECT_EQ(part(1, "name")->title(), "<b>Eve</b>") << "names are label titles, never markup";
    receive(message(WORLD, 20001, ""));
    EXPECT_EQ(text(2)->plainText(), ".......");
}

TEST_F(ChatRowsTest, LinksShowTheirLabelWithBlanksAndReportThemWithDashes) {
    // A type 2 link names an item: the owner's player id, the item's id, then the label. The marks
    // and the ids do not show in the row.
    receive(message(WORLD, 20001, "look " + kMark + "2;20001;55;Old Blue Sword" + kMark));
    EXPECT_EQ(text(1)->plainText(), "look Old Blue Sword");
    ASSERT_EQ(text(1)->links().size(), 1u);
    // The command is what a tap hands back. The label's blanks are dashes there, while the shown
    // text keeps its blanks.
    EXPECT_EQ(text(1)->links()[0].command, "2;20001;55;Old-Blue-Sword");
}

// A message is bounded as the wire bounds one: a text or a name of 1,024 bytes shows, links and
// all; one byte more, or bytes that are not UTF-8, and the message is dropped whole with its Error
// line, whichever way it came (an event relayed with a record the server chose, a tip system line,
// the wire). A 1 MB text of 10,000 links took 0.6 s and 47 MB to lay out.
TEST_F(ChatRowsTest, AMessageBoundedAsTheWireBoundsOneShowsAndALongerOrNotUtf8OneIsDroppedWhole) {
    // One link takes 14 bytes, so 73 of them make 1,022 bytes and a 74th would pass the bound of
    // 1,024. The resize below fills the last two bytes with plain letters, which puts the text
    // exactly on the bound.
    const std::string link = kMark + "2;20001;55;x" + kMark;
    std::string links;
    while (links.size() + link.size() <= kChatTextMaxBytes) links += link;
    const size_t linkCount = links.size() / link.size();
    links.resize(kChatTextMaxBytes, 'a');
    const std::string over(kChatTextMaxBytes + 1, 'a');
    enum class Way { Event, TipLine, Wire };
    // The three bad byte runs break UTF-8 in different ways: C0 80 writes zero in two bytes, ED A0
    // 80 encodes the surrogate D800, and E4 BD lacks its third byte.
    struct Case {
        const char* what;
        Way way;
        std::string data, name;
        const char* errorLine;  // null: shown; else what the chat window (or the wire) says after its name
    } cases[] = {
        {"a text of links at the bound", Way::Event, links, "Ann", nullptr},
        {"a name at the bound", Way::Event, "hi", std::string(kChatTextMaxBytes, 'n'), nullptr},
        {"a text one byte over", Way::Event, over, "Ann",
         "chat message data of 1025 bytes over 1024, dropped"},
        {"a name one byte over", Way::Event, "hi", over, "chat message name of 1025 bytes over 1024, dropped"},
        {"a tip line of 1 MB", Way::TipLine, std::string(1 << 20, 'a'), "",
         "chat message data of 1048576 bytes over 1024, dropped"},
        {"an overlong zero in a text", Way::Event, "a\xC0\x80", "Ann",
         "chat message data is not valid UTF-8, dropped"},
        {"a surrogate in a name off the wire", Way::Wire, "hi", "\xED\xA0\x80",
         "chat message name is not valid UTF-8, dropped"},
        {"a cut character in a text off the wire", Way::Wire, "hi \xE4\xBD", "Ann",
         "chat message data is not valid UTF-8, dropped"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const int channel = k.way == Way::TipLine ? SYSTEM : WORLD;
        // Both counts are taken anew for each case, since the messages shown by earlier cases stay
        // in the lists.
        const size_t rows = chat()->channelMessage[channel].size();
        const size_t kept = ChannelMrg::getInstance()->getMsgPacket().size();
        // The error line is announced before the message goes in, because the drop logs it during
        // delivery.
        if (k.errorLine) expectErrorLine(k.errorLine);
        switch (k.way) {
        case Way::Event: receive(message(WORLD, 20001, k.data, k.name)); break;
        case Way::TipLine: Chat_AddChannelMsg(SYSTEM, k.data); break;
        case Way::Wire:
            deliverAnswer<G2C_CHANNEL_MSG>(opCodes::G2C_CHANNEL_MSG, [&](G2C_CHANNEL_MSG& m) {
                m.channel = WORLD, m.roleId = 20001, m.name = k.name, m.data = k.data;
            });
            break;
        }
        if (k.errorLine) {
            // The wire drops it before anyone hears of it; a record that came another way is
            // dropped by each listener that would keep it, naming itself.
            const std::string who = k.way == Way::Wire ? "G2C_CHANNEL_MSG " : "ChatInChannelFrame ";
            EXPECT_TRUE(logged(who + k.errorLine));
            // Dropped whole means that no row is left behind, not even one with a shortened text.
            EXPECT_EQ(chat()->channelMessage[channel].size(), rows);
            if (k.way != Way::TipLine) {
                EXPECT_EQ(ChannelMrg::getInstance()->getMsgPacket().size(), kept);
            }
            // A dropped message has no row, so the checks below are for shown ones.
            continue;
        }
        ASSERT_EQ(chat()->channelMessage[channel].size(), rows + 1);
        const int last = static_cast<int>(rows + 1);
        ASSERT_TRUE(text(last));
        // The text of links must keep all 73 of them at the bound; the name case must show none.
        EXPECT_EQ(text(last)->links().size(), k.data == links ? linkCount : 0u);
        EXPECT_EQ(part(last, "name")->title(), k.name);
    }
}

// ---- sending

class ChatSendTest : public ChatRowsTest {
protected:
    // Types a text and taps send; what the tip strip shows last ("" for none new).
    std::string send(const std::string& text) {
        // A refused text stays in the edit, so it is emptied first; otherwise the new text would
        // be typed behind the old one.
        edit()->setText("");
        edit()->typeText(text);
        const size_t before = sentCount(opCodes::C2G_CHANNEL_SEND);
        // The copy tells a new tip from one that was there before. When the strip is unchanged the
        // answer is "?", so an old tip cannot pass for the reply to this tap; a new tip stands at
        // the front.
        const std::vector<std::string> tipsBefore = tagTexts();
        EXPECT_TRUE(tap("ChatInChannelFrame/btn_send"));
        // The send count is looked at before the tips, so a text that went out counts as sent
        // whatever the strip shows.
        if (sentCount(opCodes::C2G_CHANNEL_SEND) > static_cast<int>(before)) return "sent";
        return tagTexts() == tipsBefore && !tipsBefore.empty() ? "?" : tagTexts().front();
    }
    // Waits add up over a test: calls with 0, 6 and 0 set the clock to 1,000,000, then 1,000,006
    // twice. A step therefore names the time since the step before it, not since the start.
    void later(int64_t seconds) { setServerTime(1'000'000 + (elapsed_ += seconds)); }
    int64_t elapsed_ = 0;
};

TEST_F(ChatSendTest, TheSendChecksInTheirOrder) {
    // Each of these characters takes three bytes, so 30 of them are 90 bytes, the same bound as 90
    // letters. The limit counts bytes, not characters.
    const std::string chinese30 = [] {
        std::string s;
        for (int i = 0; i < 30; ++i) s += "\xe4\xb8\xad";
        return s;
    }();
    struct Step {
        const char* what;
        int tab;
        std::string text;
        int64_t wait;
        std::string expect;  // "sent" or a tip key
    };
    // Steps build on each other, so their order matters. The 31 characters come 0 s after a send
    // and still get the length tip, so length is checked before the gap. The first "b" is refused
    // 5 s after the last send and passes at 6 s, as the refusal in between did not restart the
    // count.
    const Step steps[] = {
        {"90 bytes pass", WORLD, std::string(90, 'a'), 0, "sent"},
        {"91 bytes are refused", WORLD, std::string(91, 'a'), 6, "CHAT_ERROR_TOO_LONG"},
        {"30 Chinese characters pass", WORLD, chinese30, 0, "sent"},
        {"31 are refused", WORLD, chinese30 + "\xe4\xb8\xad", 0, "CHAT_ERROR_TOO_LONG"},
        {"5 s after the last send is too soon", WORLD, "b", 5, "CHANNEL_SEND_TOO_FAST"},
        {"a refusal does not move the gap", WORLD, "b", 1, "sent"},
        {"the same World text again", WORLD, "b", 6, "CHANNEL_SAME_CONTENT_TIPS"},
        {"Team repeats freely", TEAM, "b", 6, "sent"},
        {"Team again", TEAM, "b", 6, "sent"},
        {"Team does not change World's memory", WORLD, "b", 6, "CHANNEL_SAME_CONTENT_TIPS"},
        {"blanks", WORLD, "   ", 6, "CHAT_ERROR_NEIRONGBUNENGWEIKONG"},
    };
    // The window opens on World, so the first steps need no tab tap.
    int shownTab = WORLD;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.tab != shownTab) {
            shownTab = s.tab;
            ASSERT_TRUE(tap("ChatInChannelFrame/channel" + std::to_string(shownTab)));
        }
        later(s.wait);
        const std::string got = send(s.text);
        // send() returns the tip as shown, so the step's key is localized before the two are
        // compared.
        EXPECT_EQ(got, s.expect == "sent" ? "sent" : Localize_cns(s.expect));
    }
}

TEST_F(ChatSendTest, ASentTextSetsEveryFieldAndIsFilteredEvenWhenRefused) {
    // The outgoing record is one shared object, so fields of an earlier send are still in it. A
    // channel send has to overwrite all four that matter, and the name planted here would give a
    // missed one away.
    auto* shared = GetMessageAs<C2G_CHANNEL_SEND>(opCodes::C2G_CHANNEL_SEND);
    shared->name = "30007";  // what a private send left in the shared record
    ASSERT_EQ(send("hello"), "sent");
    const Value fields = lastSent(opCodes::C2G_CHANNEL_SEND);
    EXPECT_EQ(fields["channel"].toInteger(), WORLD);
    EXPECT_EQ(fields["data"].toString(), "hello");
    EXPECT_EQ(fields["name"].toString(), "") << "a channel send never carries a private partner's id";
    EXPECT_EQ(edit()->text(), "");
    EXPECT_TRUE(chat()->channelMessage[WORLD].empty()) << "the text shows only when the server sends it back";

    later(2);
    // Two seconds after "hello" the gap refuses the text, yet "admin" has already become five
    // stars, so the filter runs on refused texts too.
    EXPECT_EQ(send("hi admin"), Localize_cns("CHANNEL_SEND_TOO_FAST"));
    EXPECT_EQ(edit()->text(), "hi *****") << "the filtered text stays in the edit";
}

TEST_F(ChatSendTest, WithTheDebugFlagTheSameWorldTextGoesTwice) {
    // The flag is global to the test program, so its old value is put back at the end for the
    // tests that follow.
    const bool saved = GAME_DEBUG;
    GAME_DEBUG = true;
    EXPECT_EQ(send("again"), "sent");
    // Six seconds clear the gap, which leaves the repeat check as the one thing that could refuse
    // the text.
    later(6);
    EXPECT_EQ(send("again"), "sent");
    GAME_DEBUG = saved;
}

// ---- taps

TEST_F(ChatRowsTest, ChatLinkTapsActByTheirType) {
    struct Case {
        const char* what;
        std::string payload;
        int rage;  // 0: no C2G_CHANNEL_PET_ITEM
    };
    const Case cases[] = {
        {"item", "2;20001;55;Sword", 2},
        {"pet", "3;20001;66;Cat", 1},
        {"player", "5;20001;20001;Ann", 0},
        {"ids past 64 bits", "2;99999999999999999999;55;Sword", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, the request of the item and pet cases would still be counted in the cases
        // that must send nothing.
        clearSent();
        receive(message(WORLD, 20001, kMark + c.payload + kMark));
        const int last = static_cast<int>(chat()->channelMessage[WORLD].size());
        ASSERT_TRUE(tapLink(last));
        // Two kinds end here: a player link, which asks for no item or pet, and an id too long for
        // 64 bits, which must not go out as some other number.
        if (!c.rage) {
            EXPECT_EQ(sentCount(opCodes::C2G_CHANNEL_PET_ITEM), 0);
            continue;
        }
        const Value fields = lastSent(opCodes::C2G_CHANNEL_PET_ITEM);
        EXPECT_EQ(fields["playerId"].toInteger(), 20001);
        // The id comes from the link's third field, 55 for the item and 66 for the pet.
        EXPECT_EQ(fields["uId"].toInteger(), c.rage == 2 ? 55 : 66);
        EXPECT_EQ(fields["rage"].toInteger(), c.rage);
    }
}

TEST_F(ChatRowsTest, BroadcastLinksJumpByWindowIndexUnlessLockedOrInBattle) {
    ASSERT_TRUE(tap("ChatInChannelFrame/channel1"));
    auto jump = [&](int index) {
        // A jump that works hides the chat, so the next one has to show it again and let 6 frames
        // of 50 ms pass before tapping.
        if (!chat()->isVisible()) chat()->SHOW_Action(), frames(6, 50);
        ASSERT_TRUE(tap("ChatInChannelFrame/channel1"));
        // A broadcast link has type 7, then the index of the window to open, then its label.
        chat()->addPacketMsg(Value::record({{"channel", SYSTEM},
                                            {"data", "go " + kMark + "7;" + std::to_string(index) + ";there" + kMark}}));
        ASSERT_TRUE(tapLink(static_cast<int>(chat()->channelMessage[SYSTEM].size())));
    };
    jump(wndToJump::QRENA);
    EXPECT_TRUE(chat()->isVisible()) << "a locked arena does nothing";
    // The function is opened before the battle starts, so the battle alone can be what stops the
    // next jump.
    setFuncOpen(GuideFuncDefine::FIELD_FUNC_HUNDUN, true);
    setFight(true);
    jump(wndToJump::MESS_WORLD);
    EXPECT_TRUE(chat()->isVisible()) << "nothing during a battle";
    setFight(false);
    // The same link as a moment ago now works, as nothing but the battle flag has changed.
    jump(wndToJump::MESS_WORLD);
    EXPECT_FALSE(chat()->isVisible());
    EXPECT_TRUE(window<BrokenHistroyFrame>("BrokenHistroyFrame")->isVisible());
    jump(wndToJump::FINAL_DRAGON);
    EXPECT_FALSE(chat()->isVisible());
    EXPECT_EQ(window<ActivityFrame>("ActivityFrame")->wndIndex, "FinalBossWindow");
    EXPECT_TRUE(control("ActivityFrame/finalBossPanel")->isShown()) << "the host shows the boss page";
    jump(wndToJump::PET_RECRUIT);
    EXPECT_TRUE(chat()->isVisible()) << "the recruit jump waits for the server";
    EXPECT_EQ(sentCount(opCodes::C2G_ENTER_PET_RECRUIT_HOOP), 1);
    // The server's answer arrives here as an event; the chat gives way to the recruit window at
    // this point and not at the tap.
    deliver(EventDefine::PET_ENTER_HOOP, Value::record({{"quality", 4}, {"turnCost", 10}, {"freeHoopCount", 1},
                                                       {"petToShow", Value::list({18001})}, {"freeBattleCount", 2}}));
    EXPECT_FALSE(chat()->isVisible());
    EXPECT_TRUE(wm().isVisible("SelectPetToChallengeFrame"));
}

TEST_F(ChatRowsTest, HeadTapsTellSelfAndOfflineAndOtherwiseLookThePlayerUp) {
    receive(message(WORLD, kHero, "me"));
    // Sender 0 marks a scripted line with no player behind it, so its head leads to the offline
    // tip.
    receive(message(WORLD, 0, "scripted"));
    receive(message(WORLD, 20001, "other"));
    for (auto [index, key] : {std::pair{1, "CHAT_SEARCH_SELF"}, std::pair{2, "THE_PLAYER_IS_OFFLINE"}}) {
        // The tap lands where the head is on the screen, so the row is scrolled into view first.
        scroll()->scrollTo(0, row(index)->y());
        ASSERT_TRUE(ui::testing::tap(part(index, "head")));
        EXPECT_EQ(tagTexts().front(), Localize_cns(key));
    }
    scroll()->scrollTo(0, row(3)->y());
    ASSERT_TRUE(ui::testing::tap(part(3, "head")));
    // One single search also proves that the taps on the first two heads looked nobody up.
    EXPECT_EQ(FriendSystem::getInstance()->searches(), (std::vector<std::string>{"20001"}));
}

// ---- end to end

TEST_F(ChatSendTest, AWorldTextGoesOutComesBackAsARealMessageAndAnItemLinkInItAsksForTheItem) {
    edit()->typeText("see my sword ");
    // The item's link goes behind the typed words. Its payload names the hero's id 10001 and the
    // item's id 77, and both must survive the whole round trip.
    chat()->gotItemToDisplay("2;10001;77;Blue Sword", "Blue Sword");
    ASSERT_TRUE(tap("ChatInChannelFrame/btn_send"));
    const Value out = lastSent(opCodes::C2G_CHANNEL_SEND);
    ASSERT_EQ(out["data"].toString(), "see my sword " + kMark + "2;10001;77;Blue Sword" + kMark);
    // The server's echo is played by hand with the very data that was sent, because the window
    // adds no row of its own on sending.
    deliverAnswer<G2C_CHANNEL_MSG>(opCodes::G2C_CHANNEL_MSG, [&](G2C_CHANNEL_MSG& m) {
        m.channel = WORLD, m.roleId = kHero, m.name = "Hero", m.data = out["data"].toString();
    });
    ASSERT_EQ(chat()->channelMessage[WORLD].size(), 1u);
    EXPECT_EQ(text(1)->plainText(), "see my sword Blue Sword");
    // A message for another tab comes between, so the World row must still hold its link when it
    // is tapped below.
    deliverAnswer<G2C_CHANNEL_MSG>(opCodes::G2C_CHANNEL_MSG, [](G2C_CHANNEL_MSG& m) {
        m.channel = TEAM, m.roleId = 20001, m.name = "Ann", m.data = "team line";
    });
    EXPECT_EQ(badge(TEAM)->title(), "1") << "unread on the other tab";
    ASSERT_TRUE(tapLink(1));
    const Value ask = lastSent(opCodes::C2G_CHANNEL_PET_ITEM);
    EXPECT_EQ(ask["playerId"].toInteger(), kHero);
    EXPECT_EQ(ask["uId"].toInteger(), 77);
    EXPECT_EQ(ask["rage"].toInteger(), 2);
}

TEST_F(ChatSendTest, AMalformedChannelMessageIsDroppedWhole) {
    expectErrorLine("G2C_CHANNEL_MSG");
    deliverAnswer<G2C_CHANNEL_MSG>(opCodes::G2C_CHANNEL_MSG, [](G2C_CHANNEL_MSG& m) {
        // A negative MsgType makes the answer invalid. The channel, sender and text are in order,
        // yet none of them may reach the list.
        m.channel = WORLD, m.roleId = 20001, m.data = "x", m.MsgType = -3;
    });
    EXPECT_TRUE(chat()->channelMessage[WORLD].empty());
}

}  // namespace
}  // namespace rpg::test
