/*
 * Checks the chat strip on the main screen: which messages it takes, how it shows their last rows,
 * when it hides and what its links and voice messages set off. Accepted records go to msgList,
 * from which the rich text chatRd is filled and the band chatBg is sized. The tests read both the
 * list and the drawn rows, because a time-out empties the rows but keeps the list. Sound settings
 * and the blacklist live in shared singletons, so each test starts by resetting them; time passes
 * through frames(count, milliseconds).
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Colors.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/ChatMessages.h"
#include "game/logic/systems/FriendSystem.h"
#include "game/ui/Common/ChannelMrg.h"
#include "game/ui/Chat/ChatTraceFrame.h"
#include "game/ui/Chat/ChatWindowFixture.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

using namespace channelType;

const std::string kMark(1, LinkSign);

// The strip on the main screen of the game state, where the chat button shows it.
class ChatTraceFrameTest : public ChatWindowFixture {
protected:
    void SetUp() override {
        ChatWindowFixture::SetUp();
        GameSound::get().resetRecorder();
        GameSound::get().setAutoVoiceStatus(true);
        FriendSystem::getInstance()->setBlackList({});
    }
    // The window is looked up on each call, and the two helpers below go through it, so no pointer
    // is held across an unload and a reload.
    ChatTraceFrame* strip() { return window<ChatTraceFrame>("ChatTraceFrame"); }
    ui::RichDisplayer* rd() { return strip()->elem<ui::RichDisplayer>("chatRd"); }
    ui::Control* bg() { return strip()->elem("chatBg"); }
    std::vector<std::string> shownData() {
        std::vector<std::string> out;
        for (const Value& m : strip()->msgList) out.push_back(m["data"].toString());
        return out;
    }
    // Taps the newest link of the strip where the finger finds it.
    void tapLastLink() {
        // Guards the back() below, which needs at least one link.
        ASSERT_FALSE(rd()->links().empty());
        // A link that wraps over rows has several areas; the middle of its first one is enough to
        // hit it.
        const ui::Rect area = rd()->links().back().areas.front();
        const ui::Point at = rd()->localToScreen({(area.left + area.right) / 2, (area.top + area.bottom) / 2});
        ui::UiSystem::get().tap(at.x, at.y);
    }
};

TEST_F(ChatTraceFrameTest, TheStripKeepsTheLastFourMessagesAndShowsTheirLastFourRows) {
    ASSERT_TRUE(wm().isVisible("ChatTraceFrame"));
    EXPECT_FALSE(bg()->isVisible()) << "nothing shows before the first message";
    // The hero's own line comes as a real answer and shows the self name.
    deliverAnswer<G2C_CHANNEL_MSG>(opCodes::G2C_CHANNEL_MSG, [](G2C_CHANNEL_MSG& m) {
        m.channel = WORLD, m.roleId = kHero, m.name = "Hero", m.data = "m1";
    });
    ASSERT_TRUE(bg()->isVisible());
    // A line is the channel's caption, the sender, a colon and the text. For the hero the word for
    // oneself replaces the name that came with the answer.
    EXPECT_EQ(rd()->plainText(), Localize_cns("CHANNEL_WORLD") + Localize_cns("SELF") + Localize_cns("MAOHAO") + "m1");
    EXPECT_EQ(ui::colorText(rd()->rows()[0].runs.back().color), "navajowhite") << "the whole line";
    // With m1 these make six messages. The list holds four, so m1 and m2 fall out at the front.
    for (const char* d : {"m2", "m3", "m4", "m5", "m6"}) receive(message(TEAM, 20001, d));
    EXPECT_EQ(shownData(), (std::vector<std::string>{"m3", "m4", "m5", "m6"}));
    ASSERT_EQ(rd()->rowCount(), 4u);
    EXPECT_EQ(rd()->plainText().find("m1"), std::string::npos);
    const float four = rd()->allRowsHeight();
    // The band is 4 higher than the rows it holds, and the text area ends 1 short of them.
    EXPECT_FLOAT_EQ(bg()->height(), four + 4);
    EXPECT_FLOAT_EQ(rd()->height(), four - 1);
    snapshotIfRequested("ChatTraceFrame_fourMessages");

    // One long message of several rows pushes the older rows out of sight: the band stays four rows
    // high and shows the last ones.
    receive(message(FACTION, 20002, std::string(400, 'w')));
    const auto& rows = rd()->rows();
    ASSERT_GT(rows.size(), 6u);
    // Measured from the top of the fourth row from the end to the bottom of the last. With 8 rows
    // that is index 4 to index 7; the size check above keeps the index valid.
    const float lastFour = rows.back().y + rows.back().height - rows[rows.size() - 4].y;
    EXPECT_FLOAT_EQ(bg()->height(), lastFour + 4);
    EXPECT_GT(rd()->maxScroll(), 0);
    // Standing at the largest offset means that the newest rows are the ones in sight.
    EXPECT_FLOAT_EQ(rd()->scrollOffset(), rd()->maxScroll());
}

TEST_F(ChatTraceFrameTest, OnlyAcceptedMessagesRestartTheThreeMinutesAndTheListOutlivesTheTimeOut) {
    FriendSystem::getInstance()->setBlackList({30003});
    for (const char* d : {"a", "b", "c", "d"}) receive(message(WORLD, 20001, d));
    // 170 frames of 1,000 ms leave 10 s of the three minutes. Had one of the two ignored messages
    // restarted the clock, the strip would still show after those 10 s.
    frames(170, 1000);
    // Ignored messages (another channel, a blacklisted world sender) leave the clock alone.
    receive(message(SYSTEM, 0, "sys"));
    receive(message(WORLD, 30003, "black"));
    frames(10, 1000);
    EXPECT_FALSE(bg()->isVisible()) << "180 s after the last accepted message";
    EXPECT_TRUE(rd()->rows().empty());
    EXPECT_EQ(strip()->hideTimer, 0);
    EXPECT_EQ(shownData().size(), 4u);

    // The next message brings back the three before it; each accepted one restarts the time.
    receive(message(UNION, 20001, "e"));
    EXPECT_TRUE(bg()->isVisible());
    EXPECT_EQ(shownData(), (std::vector<std::string>{"b", "c", "d", "e"}));
    // The second round runs 170 s, takes a message, then runs 170 s more. At 340 s the strip still
    // shows, since the team message is just 170 s old, and it hides 10 s later.
    frames(170, 1000);
    // The sender is on the blacklist, but the Team channel does not look at it, so this message
    // counts as accepted.
    receive(message(TEAM, 30003, "team"));
    frames(170, 1000);
    EXPECT_TRUE(bg()->isVisible()) << "the team message restarted it";
    frames(10, 1000);
    EXPECT_FALSE(bg()->isVisible());
}

struct FilterCase {
    int channel;
    bool blacklisted;
    bool shown;
};

TEST_F(ChatTraceFrameTest, TheBlacklistHoldsForWorldLegionAndUnionButNeverForTheTeam) {
    FriendSystem::getInstance()->setBlackList({30003});
    // The last three channels are refused although their sender is not blacklisted, so the channel
    // itself decides there.
    const FilterCase cases[] = {
        {TEAM, true, true},      {WORLD, true, false},  {FACTION, true, false}, {UNION, true, false},
        {WORLD, false, true},    {SYSTEM, false, false}, {CHAT, false, false},  {SCHOOL, false, false},
    };
    for (const FilterCase& c : cases) {
        // Emptied for each case, so a size of 1 or 0 speaks for this message alone.
        strip()->msgList.clear();
        receive(message(c.channel, c.blacklisted ? 30003 : 20001, "x"));
        EXPECT_EQ(strip()->msgList.size(), c.shown ? 1u : 0u) << "channel " << c.channel << " black " << c.blacklisted;
    }
}

struct VoiceCase {
    const char* what;
    int channel;
    int64_t sender;
    bool autoVoice;
    std::string data;
    bool played;
};

// Auto-play needs four things together: the Team or Legion channel, another player as sender, the
// setting switched on and a numeric id. Each case that must stay silent breaks one of them, while
// the mark shows in all of them.
TEST_F(ChatTraceFrameTest, OthersTeamAndLegionVoiceAutoPlaysOnceAndEveryVoiceShowsTheMark) {
    const VoiceCase cases[] = {
        {"team, another player", TEAM, 20001, true, "7001", true},
        {"legion, another player", FACTION, 20001, true, "7002", true},
        {"world", WORLD, 20001, true, "7003", false},
        {"union", UNION, 20001, true, "7004", false},
        {"one's own", TEAM, kHero, true, "7005", false},
        {"auto-voice off", TEAM, 20001, false, "7006", false},
        {"an id that is no number", TEAM, 20001, true, "../voice.amr", false},
    };
    for (const VoiceCase& c : cases) {
        GameSound::get().resetRecorder();
        GameSound::get().setAutoVoiceStatus(c.autoVoice);
        const Value packet = with(message(c.channel, c.sender, c.data), "MsgType", 6);
        receive(packet);
        // The strip puts the voice mark in place of the id in its own copy. Changing the shared
        // record would take the id away from the other listeners.
        EXPECT_EQ(packet["data"].toString(), c.data) << c.what << ": the other listeners' record is untouched";
        EXPECT_EQ(strip()->msgList.back()["data"].toString(), Localize_cns("VOICE_MARK")) << c.what;
        const auto& plays = GameSound::get().records;
        // One start, one play and an empty list afterwards show that the voice was queued once and
        // then taken off the queue.
        EXPECT_EQ(GameSound::get().autoListStarts, c.played ? 1 : 0) << c.what;
        ASSERT_EQ(plays.size(), c.played ? 1u : 0u) << c.what << ": a message plays once";
        EXPECT_TRUE(GameSound::get().autoPlayList.empty()) << c.what;
        if (c.played) {
            // The number is parsed for played cases alone, whose data are digits; std::stoll would
            // throw on the path.
            EXPECT_EQ(plays.back().voiceId, std::stoll(c.data)) << c.what;
            EXPECT_TRUE(plays.back().autoPlay);
            EXPECT_EQ(plays.back().seconds, 6);
        }
    }
}

TEST_F(ChatTraceFrameTest, ASendersNameIsPlainTextAndOnlyTheMessagesLinksAreTaps) {
    // The name carries # codes and a complete marked link. All of it must show as typed, so the
    // name has to be escaped before the line is parsed.
    const std::string name = "Bo#brb" + kMark + "2;1;1;x" + kMark + "#red";
    receive(message(WORLD, 20001, "see " + kMark + "2;20001;77;Axe" + kMark, name));
    EXPECT_EQ(rd()->rowCount(), 1u) << "no line break from the name";
    EXPECT_EQ(rd()->plainText(), Localize_cns("CHANNEL_WORLD") + name + Localize_cns("MAOHAO") + "see Axe");
    // The link in the name must not count; the one that remains is the message's own, with id 77.
    ASSERT_EQ(rd()->links().size(), 1u);
    tapLastLink();
    const Value ask = lastSent(opCodes::C2G_CHANNEL_PET_ITEM);
    EXPECT_EQ(ask["playerId"].toInteger(), 20001);
    EXPECT_EQ(ask["uId"].toInteger(), 77);
    EXPECT_EQ(ask["rage"].toInteger(), 2);
    // A pet link asks with rage 1; a voice link asks nothing here.
    receive(message(WORLD, 20001, kMark + "3;20001;55;Cat" + kMark));
    tapLastLink();
    EXPECT_EQ(lastSent(opCodes::C2G_CHANNEL_PET_ITEM)["rage"].toInteger(), 1);
    // Both are cleared so that the empty send list below belongs to the voice link.
    clearSent();
    strip()->msgList.clear();
    receive(message(WORLD, 20001, kMark + "4;9;3;voice" + kMark));
    tapLastLink();
    EXPECT_TRUE(sent().empty());
    // The scripted world lines (sender 0) show under the names drawn for them.
    deliver(EventDefine::CHAT_RECV_CHANNEL_MSG_EX, Value::record({{"packet", message(WORLD, 0, "hello", "Drawn")}}));
    EXPECT_NE(rd()->plainText().find("Drawn" + Localize_cns("MAOHAO") + "hello"), std::string::npos);
}

TEST_F(ChatTraceFrameTest, TheStripFollowsTheNoticeBannerWhileShown) {
    // The banner goes up just before the strip is hidden. A hidden strip has no registration for
    // the banner's event, so on showing it must ask for the banner's state itself.
    ChannelMrg::getInstance()->setPublicNoticeIsOn(true);
    wm().hideWindow("MiniChatFrame");
    EXPECT_FALSE(wm().isVisible("ChatTraceFrame"));
    EXPECT_TRUE(registrationsOf(strip()).count(EventDefine::NOTICE_FRAME_SHOW) == 0);
    wm().showWindow("MiniChatFrame");
    ASSERT_TRUE(wm().isVisible("ChatTraceFrame"));
    EXPECT_FLOAT_EQ(strip()->getRootFrame()->y(), 127) << "shown while the banner is up";
    ChannelMrg::getInstance()->setPublicNoticeIsOn(false);
    deliver(EventDefine::NOTICE_FRAME_HIDE);
    // Five frames of 50 ms give the strip time to reach its new place before its y is read.
    frames(5, 50);
    EXPECT_FLOAT_EQ(strip()->getRootFrame()->y(), 64);
    deliver(EventDefine::NOTICE_FRAME_SHOW);
    frames(5, 50);
    EXPECT_FLOAT_EQ(strip()->getRootFrame()->y(), 127);
}

TEST_F(ChatTraceFrameTest, TheEndOfAStateEmptiesTheStripAndAReloadHearsEachMessageOnce) {
    receive(message(WORLD, 20001, "a"));
    deliver(EventDefine::PRECEDURE_DEACTIVE);
    EXPECT_TRUE(strip()->msgList.empty());
    EXPECT_FALSE(bg()->isVisible());
    EXPECT_TRUE(rd()->rows().empty());

    strip()->unLoadWnd();
    EXPECT_EQ(registrationsOf(strip()).count(EventDefine::CHAT_RECV_CHANNEL_MSG), 0u);
    EXPECT_EQ(timersOf(strip()), 0);
    // Sent while nothing listens, so it must be missing from the list after the reload.
    receive(message(WORLD, 20001, "unloaded"));
    strip()->loadWnd();
    receive(message(WORLD, 20001, "b"));
    // A registration left over from before the unload would hear the message as well and put "b"
    // in twice.
    EXPECT_EQ(shownData(), (std::vector<std::string>{"b"}));
}

TEST_F(ChatTraceFrameTest, ANameIsRightAlignedAtOneHundredTwentyPoints) {
    auto spacers = [](const std::string& text) {
        size_t n = 0;
        // Each spacer moves the name one point to the right, so their number is the width of the
        // padding.
        for (size_t at = text.find("#one_px_space"); at != std::string::npos; at = text.find("#one_px_space", at + 1)) ++n;
        return n;
    };
    auto* measure = strip()->elem<ui::RichDisplayer>("nameLengthTest");
    const std::string shortName = strip()->makeNameAlign("Al");
    // Cleared first, or the name measured a moment ago would add to the width.
    measure->clear();
    measure->addText(XmlConverter::parseText("#.Al", {.defalut_font = ChatTraceFrame::kFont}));
    const float w = measure->layoutWidth();
    ASSERT_GT(w, 0);
    // A name 30.5 points wide leaves 89.5, and the cast cuts that to 89 spacers.
    EXPECT_EQ(spacers(shortName), static_cast<size_t>(120 - w));
    EXPECT_TRUE(shortName.ends_with("Al" + Localize_cns("MAOHAO")));
    // Thirty wide letters pass 120 points, so the padding has to stop at zero and not turn
    // negative.
    EXPECT_EQ(spacers(strip()->makeNameAlign(std::string(30, 'W'))), 0u);
    // Measured again right after the long name, the short one must come out the same, so nothing
    // of the long name may stay in the measuring control.
    EXPECT_EQ(strip()->makeNameAlign("Al"), shortName) << "each name is measured alone";
    EXPECT_FALSE(measure->isVisible());
}

}  // namespace
}  // namespace rpg::test
