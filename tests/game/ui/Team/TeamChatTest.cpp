/*
 * Drives the team room's chat through the window itself. Incoming lines are delivered as
 * CHAT_RECV_CHANNEL_MSG events, the player's side comes as taps, typed text and a held touch, and
 * results are read back from the room's history, its controls, the sent messages and the GameSound
 * records. SetUp opens the room for a two-member team, so a test body starts with the chat ready.
 * Push-to-talk goes hold, slideUp, lift, in that order, because the last two work from the point
 * that hold stored.
 */
#include "engine/ui/RichText.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/TipServices.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/ui/Common/ChannelMrg.h"
#include "game/ui/Chat/ItemSelectFrame.h"
#include "game/logic/systems/FriendSystem.h"
#include "game/ui/Team/TeamFixture.h"

namespace rpg::test {

using namespace team_sample;

namespace {
constexpr const char* kHold = "TeamMemberFrame/voice_input_btn";

// Builds the event argument, with the message nested under "packet". MsgType carries a voice
// line's length in seconds and is set only above 0, so a typed line has no such field at all.
Value packet(int channel, const std::string& name, const std::string& data, int seconds = 0) {
    Value p = Value::record({{"channel", channel}, {"name", name}, {"data", data}});
    if (seconds > 0) p.set("MsgType", seconds);
    return Value::record({{"packet", p}});
}
}  // namespace

class TeamChatTest : public TeamTest {
protected:
    void SetUp() override {
        // The base set-up comes first, and the team is delivered before the room opens on it.
        // team(1, 2) puts the hero in seat 1 as captain and Ann in seat 2.
        TeamTest::SetUp();
        GameSound::get().resetRecorder();
        loadUiUtilModule();
        giveTeam(team(1, 2));
        openRoom(1);
    }
    void say(const std::string& name, const std::string& data, int seconds = 0, int channel = channelType::TEAM) {
        deliver(EventDefine::CHAT_RECV_CHANNEL_MSG, packet(channel, name, data, seconds));
    }
    // Rows count from 1. The result is null when the row does not exist or is no RichDisplayer, so
    // check it first where the row is in doubt.
    ui::RichDisplayer* text(int n) {
        return dynamic_cast<ui::RichDisplayer*>(control("TeamMemberFrame/teamMember_chatWindow" + std::to_string(n) + "_rd"));
    }
    ui::Edit* edit() { return dynamic_cast<ui::Edit*>(control("TeamMemberFrame/input_edit")); }
    // Presses the middle of the button and runs 11 frames of 50 ms, 550 ms in all, with the finger
    // still down. It returns false without touching when the button is missing; after true, the
    // caller ends the touch with lift.
    bool hold() {
        ui::Control* c = control(kHold);
        if (!c) return false;
        holdPoint_ = c->localToScreen({c->width() / 2, c->height() / 2});
        ui::UiSystem::get().touchDown(holdPoint_.x, holdPoint_.y);
        frames(11, 50);
        return true;
    }
    // The distance counts from the hold point, not from the last move, and screen y grows
    // downwards. slideUp(150) followed by slideUp(100) therefore brings the finger 50 points back
    // down.
    void slideUp(float up) { ui::UiSystem::get().touchMove(holdPoint_.x, holdPoint_.y - up); }
    void lift() { ui::UiSystem::get().touchUp(holdPoint_.x, holdPoint_.y); }
    ui::Point holdPoint_;
};

TEST_F(TeamChatTest, OnlyTheTeamChannelEntersTheHistory) {
    say("Ann", "hello");
    say("Ann", "world news", 0, channelType::WORLD);
    // The right channel alone is not enough: this packet has neither name nor data and must add no
    // line.
    deliver(EventDefine::CHAT_RECV_CHANNEL_MSG, Value::record({{"packet", Value::record({{"channel", channelType::TEAM}})}}));
    ASSERT_EQ(room()->chatHistory().size(), 1u);
    ASSERT_NE(text(1), nullptr);
    EXPECT_NE(text(1)->plainText().find("hello"), std::string::npos);
    EXPECT_EQ(control("TeamMemberFrame/teamMember_chatWindow2"), nullptr);
}

TEST_F(TeamChatTest, TheHistoryKeepsTheNewestLines) {
    for (size_t i = 0; i < TeamMemberFrame::kMaxChatLines + 5; ++i) say("Ann", "line " + std::to_string(i));
    ASSERT_EQ(room()->chatHistory().size(), TeamMemberFrame::kMaxChatLines);
    EXPECT_EQ(room()->chatHistory().front().get("heroSay").toString(), "line 5");
}

TEST_F(TeamChatTest, VoiceRowsWriteASpacerASecondOnTheSendersSide) {
    struct Case {
        const char* name;
        int seconds;
        bool iconFirst;
        int spacers;
    };
    // A second is worth one spacer up to 60, so 90 seconds still gives 60. Ann's lines start with
    // the icon; the hero's own line does not.
    const Case cases[] = {{"Ann", 3, true, 3}, {"Hero", 5, false, 5}, {"Ann", 90, true, 60}};
    int row = 0;
    for (const Case& c : cases) {
        say(c.name, "4242", c.seconds);
        ++row;
        const std::string markup = text(row)->markup();
        const std::string line = voiceLineText(4242, c.seconds, Localize_cns("CHAT_TYPE_VOICE"), !c.iconFirst);
        EXPECT_EQ(markup, XmlConverter::parseText(line, {.default_color = "black", .defalut_font = "ht_24_lc"}));
        size_t count = 0;
        // The search resumes one character past the last hit, so a spacer is counted once and the
        // loop moves on.
        for (size_t at = line.find("#little_space"); at != std::string::npos; at = line.find("#little_space", at + 1))
            ++count;
        EXPECT_EQ(count, static_cast<size_t>(c.spacers)) << c.seconds;
        // rfind from position 0 can match only at the start, which makes this a starts-with check.
        EXPECT_EQ(line.rfind("#VOICE_ICON_", 0) == 0, c.iconFirst);
    }
    EXPECT_FALSE(shown("TeamMemberFrame/teamMember_chatWindow2_name")) << "the hero's own line has no name";
    (void)tap("TeamMemberFrame/teamMember_chatWindow1_rd");
    EXPECT_EQ(GameSound::get().records.back().voiceId, 4242);
}

TEST_F(TeamChatTest, OtherPlayersNamesAreShownAsTyped) {
    say("#red<b>Eve", "hi");
    auto* name = dynamic_cast<ui::RichDisplayer*>(control("TeamMemberFrame/teamMember_chatWindow1_name"));
    ASSERT_NE(name, nullptr);
    // The colour code and the tag come back as plain characters, so the name was not parsed as
    // markup; the room adds only the colon.
    EXPECT_EQ(name->plainText(), "#red<b>Eve:");
    say("Ann", "hello");
    EXPECT_EQ(name->plainText(), "#red<b>Eve:") << "a redraw writes the name afresh";
}

// The hero leaving takes the lines with it: the next team's room shows none of them.
TEST_F(TeamChatTest, LeavingTheTeamClearsTheLinesForTheNextRoom) {
    say("Ann", "hello");
    say("Ann", "bye");
    ASSERT_TRUE(shown("TeamMemberFrame/teamMember_chatWindow2"));
    // The id is the hero's own, which makes this the hero's departure and not that of a teammate.
    deliverAnswer<G2C_TEAM_MEMBER_LEAVE>(opCodes::G2C_TEAM_MEMBER_LEAVE, [](G2C_TEAM_MEMBER_LEAVE& m) { m.playerID = kHero; });
    frames(10, 50);
    giveTeam(team(1, 2));
    openRoom(1);
    EXPECT_TRUE(room()->chatHistory().empty());
    for (const char* row : {"teamMember_chatWindow1", "teamMember_chatWindow2"})
        EXPECT_FALSE(shown(std::string("TeamMemberFrame/") + row)) << row;
}

// The empty send in the voice bar opens the link picker and brings the typing bar back.
TEST_F(TeamChatTest, AnEmptySendFromTheVoiceBarBringsTheTypingBarBack) {
    press("TeamMemberFrame/input_change_btn");
    ASSERT_TRUE(shown(kHold));
    ASSERT_FALSE(shown("TeamMemberFrame/editBG"));
    press("TeamMemberFrame/send_btn");
    EXPECT_TRUE(window<ItemSelectFrame>("ItemSelectFrame")->isVisible());
    window<ItemSelectFrame>("ItemSelectFrame")->popShowWnd();
    EXPECT_TRUE(shown("TeamMemberFrame/editBG"));
    EXPECT_FALSE(shown(kHold));
}

TEST_F(TeamChatTest, TheSendButtonShowsOrSendsAndRefusesBlanks) {
    EXPECT_EQ(title("TeamMemberFrame/send_btn"), Localize_cns("ZHANSHI"));
    press("TeamMemberFrame/send_btn");
    EXPECT_TRUE(window<ItemSelectFrame>("ItemSelectFrame")->isVisible()) << "an empty field opens the link picker";
    EXPECT_TRUE(room()->isVisible());
    window<ItemSelectFrame>("ItemSelectFrame")->popShowWnd();

    // Blanks count as text for the button's title, but the send refuses them with a tip.
    edit()->typeText("   ");
    EXPECT_EQ(title("TeamMemberFrame/send_btn"), Localize_cns("BUTTON_FASONG"));
    press("TeamMemberFrame/send_btn");
    EXPECT_EQ(sentCount(opCodes::C2G_CHANNEL_SEND), 0);
    ASSERT_FALSE(tagTexts().empty());
    EXPECT_EQ(tagTexts().back(), Localize_cns("CHAT_ERROR_NEIRONGBUNENGWEIKONG"));
    EXPECT_EQ(edit()->text(), "   ") << "the field keeps its text";

    // The refused blanks are still in the field, so they are cleared before typing; otherwise the
    // text would not be exactly "go#7".
    edit()->setText("");
    edit()->typeText("go");
    room()->gotSelectFace(7);
    EXPECT_EQ(edit()->text(), "go#7");
    press("TeamMemberFrame/send_btn");
    const Value sent = lastSent(opCodes::C2G_CHANNEL_SEND);
    EXPECT_EQ(sent.get("channel").toInteger(), channelType::TEAM);
    EXPECT_EQ(sent.get("data").toString(), "go#7");
    EXPECT_TRUE(edit()->text().empty());
    EXPECT_EQ(title("TeamMemberFrame/send_btn"), Localize_cns("ZHANSHI"));
}

TEST_F(TeamChatTest, LinksAskForTheirObjectOrPlayTheirVoice) {
    struct Case {
        const char* command;
        int rage;  // 0: nothing asked
    };
    // The first number picks the action: 2 asks with rage 2, 3 asks with rage 1, and 4 plays a
    // voice locally. Text of another shape asks nothing.
    const Case cases[] = {{"2;20002;55;Sword", 2}, {"3;20002;7;Fox", 1}, {"4;1001;4;Voice", 0}, {"not a link", 0}};
    for (const Case& c : cases) {
        clearSent();
        room()->onClickChatLink(Value::record({{"command", c.command}}));
        const Value ask = lastSent(opCodes::C2G_CHANNEL_PET_ITEM);
        EXPECT_EQ(ask.isNil(), c.rage == 0) << c.command;
        if (c.rage) {
            EXPECT_EQ(ask.get("rage").toInteger(), c.rage);
        }
    }
    ASSERT_FALSE(GameSound::get().records.empty());
    // The voice link "4;1001;4;Voice" gives id 1001 and 4 seconds. It is still the last record
    // after the malformed link, so that one played nothing.
    EXPECT_EQ(GameSound::get().records.back().voiceId, 1001);
    EXPECT_EQ(GameSound::get().records.back().seconds, 4);
}

TEST_F(TeamChatTest, PushToTalkSendsUnlessCancelledOrEmpty) {
    press("TeamMemberFrame/input_change_btn");
    EXPECT_TRUE(shown(kHold));
    EXPECT_FALSE(shown("TeamMemberFrame/editBG"));
    ASSERT_TRUE(hold());
    EXPECT_TRUE(shown("TeamMemberFrame/voice_input_wnd"));
    frames(40, 50);
    // Crossing the line does not cancel by itself. The finger goes to 150 and returns to 100
    // before the lift, so the recording is still sent.
    slideUp(150);
    slideUp(100);  // back below the 144-point line
    lift();
    ASSERT_EQ(sentCount(opCodes::C2G_CHANNEL_VOICE), 1);
    EXPECT_EQ(lastSent(opCodes::C2G_CHANNEL_VOICE).get("channel").toInteger(), channelType::TEAM);
    EXPECT_FALSE(shown("TeamMemberFrame/voice_input_wnd"));

    ASSERT_TRUE(hold());
    frames(20, 50);
    // One point above the line at the moment of lifting is enough to cancel.
    slideUp(145);
    lift();
    EXPECT_EQ(sentCount(opCodes::C2G_CHANNEL_VOICE), 1) << "cancelled above the line";

    // A recording of this room that ends with nothing in it.
    ASSERT_TRUE(hold());
    // The stop event carries the running recording's id, so it is the empty buffer and zero length
    // that keep it from being sent.
    deliver(EventDefine::SYSTEM_RECORD_STOP, Value::record({{"recordBuffer", ""}, {"size", 0}, {"recordTime", 0},
                                                            {"recordId", GameSound::get().recordingId()}}));
    EXPECT_EQ(sentCount(opCodes::C2G_CHANNEL_VOICE), 1) << "an empty recording";
    lift();
}

TEST_F(TeamChatTest, TheRecorderStoppingAtItsMaximumStillSends) {
    press("TeamMemberFrame/input_change_btn");
    ASSERT_TRUE(hold());
    // The frames cover the whole maximum plus 250 ms, on top of the 550 ms in hold, so the limit
    // is passed while the finger is still down.
    frames(static_cast<int>(GameSound::kMaxRecordMs / 50) + 5, 50);
    EXPECT_FALSE(shown("TeamMemberFrame/voice_input_wnd"));
    ASSERT_FALSE(tagTexts().empty());
    EXPECT_EQ(tagTexts().back(), Localize_cns("CHAT_VOICE_OVER_MAX_TIME"));
    // The message has gone out before the lift, so the limit itself triggers the send.
    EXPECT_EQ(sentCount(opCodes::C2G_CHANNEL_VOICE), 1);
    lift();
}

}  // namespace rpg::test
