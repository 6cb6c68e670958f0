/*
 * Tests two things the chat window runs on timers: the online question panel with its countdown,
 * and the scripted lines that turn up on the World channel. Server events are delivered by hand,
 * time moves only as the tests run frames, and random draws come from a set sequence, so each
 * outcome can be worked out beforehand. The question panel belongs to the System tab, and its
 * countdown runs from the question's arrival, even when the window is not open. The scripted lines
 * start after certain campaign events, come at minute ticks and are remembered per role. Counting
 * the chat window's timers shows whether either is still running.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/GameRandom.h"
#include "game/logic/OpCodes.h"
#include "game/logic/TableUtil.h"
#include "game/logic/messages/ChatMessages.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/Config.h"
#include "game/logic/systems/ServerClock.h"
#include "game/ui/Chat/ChatWindowFixture.h"
#include "launch/framework/Event.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

using channelType::SYSTEM;
using channelType::WORLD;

// Question 1 of the game's table.
const std::string kRight = "天柱峰", kWrong = "落霞岭";

class ChatQuizTest : public ChatWindowFixture {
protected:
    // The set sequence is shared by the whole game logic, so it is put back here or the next test
    // would draw from it.
    void TearDown() override {
        resetGameRandom();
        ChatWindowFixture::TearDown();
    }
    void ask(int64_t index) { deliver(EventDefine::ONLINE_QUESTION, Value::record({{"questionIndex", index}})); }
    ui::Control* panel() { return control("ChatInChannelFrame/onlineQuestionWnd"); }
    std::string remaining() { return control("ChatInChannelFrame/remainTime")->title(); }
    ui::CheckBox* option(const char* name) {
        return dynamic_cast<ui::CheckBox*>(control(std::string("ChatInChannelFrame/") + name));
    }
    // Gives an empty text when the control is missing or of another type, so a failed check prints
    // something instead of following a null pointer.
    std::string question() {
        auto* rd = dynamic_cast<ui::RichDisplayer*>(control("ChatInChannelFrame/questionContent"));
        return rd ? rd->plainText() : "";
    }
    // Frames of 100 ms until the server clock reads `seconds` (bounded).
    void runUntil(int64_t seconds) {
        // At most 2000 frames of 100 ms, or 200 seconds, so a clock that stands still can't hang
        // the run. The check after the loop fails then, and also if the clock has passed the
        // wanted second. A failure there leaves only this helper; the test itself goes on.
        for (int i = 0; i < 2000 && GetServerTime() < seconds; ++i) frames(1, 100);
        ASSERT_EQ(GetServerTime(), seconds);
    }
    static std::string left(const char* clock) { return Localize_cns("ANSWER_REMAIN_TIME") + clock; }
};

TEST_F(ChatQuizTest, TheCountdownReadsOneMinuteThenTwoSecondsAndHidesAtFiftyNine) {
    open();
    ASSERT_TRUE(tap("ChatInChannelFrame/channel1"));
    const int64_t t = GetServerTime();
    // The arrival and the first tick both draw the order: right answer on A both times.
    setGameRandomSequence({1, 1});
    ask(1);
    // One short frame is enough for the first tick, which draws the answers' order again; hence
    // two values in the sequence above.
    frames(1, 16);
    EXPECT_TRUE(panel()->isVisible());
    EXPECT_EQ(remaining(), left("01:00"));
    EXPECT_NE(question().find("这片大陆最高的山"), std::string::npos) << question();
    EXPECT_EQ(option("chooseA")->title(), "A. " + kRight);
    EXPECT_EQ(option("chooseB")->title(), "B. " + kWrong);
    snapshotIfRequested("ChatInChannelFrame_quiz");

    // The countdown is 60 less the seconds since arrival: 51 seconds in, 9 are left.
    runUntil(t + 51);
    EXPECT_EQ(remaining(), left("00:09"));
    runUntil(t + 58);
    EXPECT_EQ(remaining(), left("00:02"));
    EXPECT_TRUE(panel()->isVisible());
    // At 59 seconds the panel goes, so neither "00:01" nor "00:00" is left standing on it.
    runUntil(t + 59);
    EXPECT_FALSE(panel()->isVisible());
    EXPECT_EQ(timersOf(chat()), 0);
}

TEST_F(ChatQuizTest, AQuestionBeforeTheWindowWasOpenedShowsOnTheSystemTabWithItsRunningCountdown) {
    const int64_t t = GetServerTime();
    // A draw of 2 puts the right answer on B, where 1 puts it on A. Both draws are the same, so
    // the order can't change between arrival and first tick.
    setGameRandomSequence({2, 2});
    ask(1);
    runUntil(t + 10);
    open();
    EXPECT_FALSE(panel()->isVisible()) << "the World tab is current";
    ASSERT_TRUE(tap("ChatInChannelFrame/channel1"));
    frames(1, 16);
    EXPECT_TRUE(panel()->isVisible());
    // Ten seconds went by before the window was opened and they count: 60 - 10 = 50.
    EXPECT_EQ(remaining(), left("00:50"));
    EXPECT_EQ(option("chooseA")->title(), "A. " + kWrong);
    EXPECT_EQ(option("chooseB")->title(), "B. " + kRight);
    ASSERT_TRUE(tap("ChatInChannelFrame/channel2"));
    EXPECT_FALSE(panel()->isVisible());
}

TEST_F(ChatQuizTest, ChoosingAnOptionSendsItsTextOnWorldOnceWithEveryFieldSet) {
    open();
    ASSERT_TRUE(tap("ChatInChannelFrame/channel1"));
    setGameRandomSequence({1, 1});
    ask(1);
    frames(1, 16);
    // A private send left a partner's id in the shared record.
    GetMessageAs<C2G_CHANNEL_SEND>(opCodes::C2G_CHANNEL_SEND)->name = "20001";
    ASSERT_TRUE(tap("ChatInChannelFrame/chooseA"));
    ASSERT_EQ(sentCount(opCodes::C2G_CHANNEL_SEND), 1);
    const Value sent = lastSent(opCodes::C2G_CHANNEL_SEND);
    EXPECT_EQ(sent["channel"].toInteger(), WORLD);
    // The answer goes out without the "A. " that the option shows in front of it.
    EXPECT_EQ(sent["data"].toString(), kRight);
    // The message record is reused between sends, so a field left alone would still hold "20001".
    // The name must be emptied for each answer.
    EXPECT_EQ(sent["name"].toString(), "");
    EXPECT_TRUE(option("chooseA")->isChecked());
    EXPECT_FALSE(option("chooseA")->isEnabled());
    EXPECT_FALSE(option("chooseB")->isEnabled());
    // The results of these taps are not asserted, since the options are disabled by now; what
    // matters is that the number of sends stays at 1.
    tap("ChatInChannelFrame/chooseA");
    tap("ChatInChannelFrame/chooseB");
    EXPECT_EQ(sentCount(opCodes::C2G_CHANNEL_SEND), 1);
    frames(10, 100);
    EXPECT_TRUE(panel()->isVisible()) << "the panel stays until the countdown ends or is closed";

    // The next question enables and clears the options again; the countdown keeps its end.
    setGameRandomSequence({2});
    ask(2);
    EXPECT_TRUE(option("chooseA")->isEnabled());
    EXPECT_FALSE(option("chooseA")->isChecked());
    ASSERT_TRUE(tap("ChatInChannelFrame/chooseB"));
    // The draw of 2 puts the right answer on B again, so this is the right answer to question 2.
    // It goes out although question 1 was already answered: the limit of one send holds per
    // question.
    EXPECT_EQ(lastSent(opCodes::C2G_CHANNEL_SEND)["data"].toString(), "十二个");
    EXPECT_EQ(sentCount(opCodes::C2G_CHANNEL_SEND), 2);
}

TEST_F(ChatQuizTest, AfterTheCloseButtonOnlyTheNextQuestionShowsThePanel) {
    open();
    ASSERT_TRUE(tap("ChatInChannelFrame/channel1"));
    ask(1);
    frames(1, 16);
    ASSERT_TRUE(tap("ChatInChannelFrame/exit_btn"));
    EXPECT_FALSE(panel()->isVisible());
    EXPECT_EQ(timersOf(chat()), 0);
    // Changing tabs normally shows the panel again while a question runs, so leaving and coming
    // back checks that the close button's effect lasts.
    ASSERT_TRUE(tap("ChatInChannelFrame/channel2"));
    ASSERT_TRUE(tap("ChatInChannelFrame/channel1"));
    EXPECT_FALSE(panel()->isVisible());
    ask(3);
    frames(1, 16);
    EXPECT_TRUE(panel()->isVisible());
    EXPECT_EQ(remaining(), left("01:00"));
}

TEST_F(ChatQuizTest, AQuestionTheTableDoesNotHoldShowsNothing) {
    open();
    ASSERT_TRUE(tap("ChatInChannelFrame/channel1"));
    // No question has this index, so neither the panel nor a countdown timer may start.
    ask(999);
    frames(2, 16);
    EXPECT_FALSE(panel()->isVisible());
    EXPECT_EQ(timersOf(chat()), 0);
}

// ---- the scripted lines

class FakeChatTest : public ChatWindowFixture {
protected:
    void SetUp() override {
        ChatWindowFixture::SetUp();
        // Stage 1010 lies before 1025, the stage that ends the scripted lines, so a record list
        // delivered later may start them.
        CampaignSystem::getInstance()->setCurOpenCampaign(1010);
        // The handler is kept in a member because unregistering needs the same one again. It
        // captures the fixture, so it must be unregistered before the fixture goes away.
        heard_ = makeEventHandler([this](Object*, const Value& args) { fired_.push_back(args["packet"]); });
        RegisterEvent(EventDefine::CHAT_RECV_CHANNEL_MSG_EX, heard_, nullptr);
    }
    void TearDown() override {
        UnRegisterEvent(EventDefine::CHAT_RECV_CHANNEL_MSG_EX, heard_, nullptr);
        resetGameRandom();
        ChatWindowFixture::TearDown();
    }
    // A reference to the window's own list, so it grows as lines arrive; a line to be kept is
    // copied out.
    const std::vector<Value>& world() { return chat()->channelMessage[WORLD]; }
    // The history is stored as table text in the current role's settings. A role without one gets
    // "{}", an empty table of length 0.
    Value history() {
        return table_util::load(Config::getInstance()->getRoleSetting("string", "indexHistory", "{}").toString());
    }
    // Sixty frames of one second rather than one long frame, so timers tick as they would in play.
    void minute() { frames(60, 1000); }

    void finish(int64_t stage) { deliver(EventDefine::CAMPAIGN_FINISH, Value::record({{"campaignId", stage}})); }
    void recordList() { deliver(EventDefine::CAMPAIGN_RECORD_LIST); }

    EventHandler heard_;
    std::vector<Value> fired_;
};

TEST_F(FakeChatTest, LinesComeAtMinuteTicksTwoInThreeEachOncePerRole) {
    deliver(EventDefine::CAMPAIGN_RECORD_LIST);
    // Per tick: the chance (3 skips), then the line among those left, the look, the surname, the
    // given name.
    setGameRandomSequence({3, 1, 2, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    // Stops one second short of the first minute, so the next single frame is the one that makes
    // the first draw.
    frames(59, 1000);
    EXPECT_TRUE(world().empty()) << "no line before the first minute";
    frames(1, 1000);
    EXPECT_TRUE(world().empty()) << "a draw of 3 skips the minute";
    minute();
    ASSERT_EQ(world().size(), 1u);
    const Value line = world().back();
    // The draw of 2 takes the second of the three lines still unused. Each line that comes uses
    // five draws, while a skipped minute uses one.
    EXPECT_EQ(line["data"].toString(), "新手求带，谢谢大家！");
    EXPECT_EQ(line["roleId"].toInteger(), 0);
    EXPECT_EQ(line["body"].toInteger(), 18002) << "the third look of types 0 to 2";
    EXPECT_EQ(line["name"].toString(), "王子轩");
    ASSERT_EQ(fired_.size(), 1u);
    EXPECT_EQ(fired_.back()["data"].toString(), line["data"].toString());
    // Four more minutes, though just two lines are left: the first two bring them, using the last
    // ten draws, and the other two must add nothing.
    minute();
    minute();
    minute();
    minute();
    std::vector<std::string> seen;
    for (const Value& v : world()) seen.push_back(v["data"].toString());
    EXPECT_EQ(seen.size(), 3u) << "three lines, then the history covers the table";
    EXPECT_EQ(history().len(), 3u);

    // Another role on the same device has its own history.
    Config::getInstance()->setRole("10002");
    setGameRandomSequence({1});
    minute();
    EXPECT_EQ(world().size(), 4u);
    // The new role's history starts empty, so a line that the first role has already seen may come
    // again, and only that one is recorded.
    EXPECT_EQ(history().len(), 1u);
}

TEST_F(FakeChatTest, TappingAScriptedHeadTellsThePlayerIsOffline) {
    deliver(EventDefine::CAMPAIGN_RECORD_LIST);
    open();
    // Five draws are what one line takes: the chance, the line, the look, the surname and the
    // given name.
    setGameRandomSequence({1, 1, 1, 1, 1});
    minute();
    ASSERT_EQ(world().size(), 1u);
    ASSERT_TRUE(tap("ChatInChannelFrame/" + ChatInChannelFrame::rowName(1) + "/head"));
    EXPECT_EQ(tagTexts().front(), Localize_cns("THE_PLAYER_IS_OFFLINE"));
}

TEST_F(FakeChatTest, UnloadingTheFrameStopsTheLines) {
    open();
    finish(1001);
    // Confirms that finishing the stage did start the timer; without this the zero after unloading
    // would prove nothing.
    ASSERT_EQ(timersOf(chat()), 1);
    chat()->hideWnd();
    chat()->unLoadWnd();
    EXPECT_EQ(timersOf(chat()), 0);
    setGameRandomSequence({1, 1, 1, 1, 1});
    // 130 seconds span two minute ticks, and a draw of 1 would let a line through, so the empty
    // list can't be down to luck.
    frames(130, 1000);
    EXPECT_TRUE(world().empty());
}

TEST_F(FakeChatTest, StageTenTwentyFiveStopsTheLinesAndALaterSessionStartsNone) {
    // The start is held as a function so that it runs inside the loop, after the case before it
    // has been stopped.
    struct Case {
        const char* what;
        std::function<void()> start;
        bool running;
    };
    // The cases share one fixture and its campaign state. The last one moves the open campaign to
    // 1026, which is not put back, so a case added after it would start from there.
    const Case cases[] = {
        {"a stage before the last starts them", [this] { finish(1024); }, true},
        {"a stage outside the starters does not", [this] { finish(1100); }, false},
        {"the record list with the last stage cleared does not",
         [this] {
             CampaignSystem::getInstance()->setCurOpenCampaign(1026);
             recordList();
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.start();
        EXPECT_EQ(timersOf(chat()), c.running ? 1 : 0);
        // Finishing stage 1025 stops running lines and must leave the count at zero where none
        // were started. It also gives the next case a stopped timer to begin with.
        finish(1025);
        EXPECT_EQ(timersOf(chat()), 0);
        setGameRandomSequence({1});
        frames(130, 1000);
        EXPECT_TRUE(world().empty());
    }
}

}  // namespace
}  // namespace rpg::test
