/*
 * Plays through the quiz window: a question arrives, a paper scroll may hold back the answer time,
 * the player picks a side or uses a skill, and a banner shows the result. Server events are
 * delivered by hand, and the effects are read from the window's controls, the requests sent and
 * the walks ordered from the hero. Timing matters throughout, as a question with 20 seconds or
 * more left starts with the scroll, while the shorter ones used by most tests open the boxes at
 * once. The window must be hidden and shown again to start a fresh round within one test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <tuple>
#include <string>
#include <vector>

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiTest.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameRandom.h"
#include "game/logic/OpCodes.h"
#include "game/logic/systems/TimedActivities.h"
#include "game/ui/Activity/Question/AnswerQuestionFrame.h"
#include "game/ui/Activity/MapEventFixture.h"
#include "game/ui/Chat/ChatInChannelFrame.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

std::string quizText(const char* key) { return Localize_cns(key); }

class AnswerQuestionTest : public MapEventTest {
protected:
    AnswerQuestionFrame* hud() { return window<AnswerQuestionFrame>("AnswerQuestionFrame"); }
    // The time sent is a moment on the server clock, not a duration, so the seconds left are added
    // to the present. The 3 is the number the window prints as questions remaining. By default the
    // left answer is the correct one.
    void question(int64_t secondsLeft, int64_t index = 1, const char* left = "12", const char* right = "9",
                  const char* correct = "12") {
        deliver(EventDefine::ACTIVITY_QUESTION,
                Value::record({{"questionIndex", 3}, {"questionTime", kNow + secondsLeft}, {"index", index},
                               {"leftAnswer", left}, {"rightAnswer", right}, {"correctAnswer", correct}}));
    }
    // The last two numbers are the uses granted for the follow and double skills; 0 keeps the
    // matching icon disabled.
    void info(int64_t score, int64_t follow, int64_t doubles) {
        deliver(EventDefine::ACTIVITY_QUESTION_INFO,
                Value::record({{"score", score}, {"followTimes", follow}, {"doubleScoreTimes", doubles}}));
    }
    void show() {
        hud()->showWnd();
        frames(1, 8);
    }
    // Runs the paper scroll to its end (8 ms frames: every step of it ends on a frame).
    void scrollThrough() { frames(700, 8); }
    ui::Control* part(const std::string& name) { return ui::testing::find("AnswerQuestionFrame")->findDescendant(name); }
    bool enabled(const std::string& name) { return part(name)->isEnabled(); }
    // The named part must be a rich text control, as the cast is not checked.
    std::string rich(const std::string& name) { return dynamic_cast<ui::RichDisplayer*>(part(name))->plainText(); }
    bool open() { return enabled("chooseA") && enabled("chooseB"); }
    // Picks the walk orders out of the hero's recorded calls, in the order given, so other calls
    // do not disturb the counts.
    std::vector<std::string> walks() {
        std::vector<std::string> out;
        for (const std::string& c : heroCalls())
            if (c.rfind("wantToGoByCell", 0) == 0) out.push_back(c);
        return out;
    }
    // A failed assertion leaves only this helper and not the calling test, which goes on with its
    // next line.
    void pick(const char* box) { ASSERT_TRUE(tap("AnswerQuestionFrame/" + std::string(box))); }
    // Sides of the answers sent, oldest first: 0 is box A, 1 is box B.
    std::vector<int64_t> sides() {
        std::vector<int64_t> out;
        for (const SentRequest& r : sent())
            if (r.id == opCodes::C2G_WORLDQUESTION_ANSWER) out.push_back(r.fields["side"].toInteger());
        return out;
    }
    void result(int correct) { deliver(EventDefine::ACTIVITY_QUESTION_RESULT, Value::record({{"isCorrect", correct}})); }
};

TEST_F(AnswerQuestionTest, ShownBeforeAnyQuestionItFillsNothingAndClosesAtOnce) {
    show();
    EXPECT_TRUE(part("npcQuestionBg")->isVisible()) << "the empty bubble shows";
    EXPECT_EQ(rich("npcQuestionText"), "");
    EXPECT_FALSE(open());
    EXPECT_FALSE(enabled("doubleScoreIcon"));
    EXPECT_FALSE(enabled("followIcon"));
    EXPECT_FALSE(part("remainTime")->isVisible());
    EXPECT_FALSE(hud()->countdownRuns());
    EXPECT_TRUE(walks().empty()) << "the show walks nobody";
}

TEST_F(AnswerQuestionTest, ThePaperScrollHoldsTheAnswerTime5504MsOrOpensItAtOnce) {
    // With 25 seconds left the scroll plays before the boxes open; the 19 seconds used further
    // down skip it.
    question(25);
    info(0, 1, 1);
    show();
    EXPECT_TRUE(part("reelRightFrame")->isVisible());
    EXPECT_NE(rich("reelText").find("天空之塔"), std::string::npos);
    frames(150, 8);
    snapshotIfRequested("AnswerQuestionFrame_scroll", nullptr);
    frames(536, 8);
    // One frame from show() and 150 + 536 here make 687 frames of 8 ms, or 5,496 ms. The scroll
    // ends with the following frame, at 5,504 ms.
    EXPECT_FALSE(open()) << "5,496 ms in";
    frames(3, 8);
    EXPECT_TRUE(open()) << "5,512 ms in";
    EXPECT_TRUE(hud()->countdownRuns());
    EXPECT_EQ(part("remainTime")->title(), quizText("ANSWER_REMAIN_TIME") + "20") << "5 of its 25 s went to the scroll";
    EXPECT_TRUE(enabled("doubleScoreIcon"));
    snapshotIfRequested("AnswerQuestionFrame_open", nullptr);
    hud()->hideWnd();

    question(19);
    show();
    EXPECT_TRUE(open()) << "under 20 s left the answer time opens at once";
    EXPECT_EQ(part("remainQuestions")->title(), quizText("REMAIN_QUESTIONS") + "3");
    EXPECT_EQ(part("chooseA")->title(), "A. 12");
    // Moves the clock to the exact end of the question, when no time is left.
    setServerTime(kNow + 19);
    frames(1, 100);
    EXPECT_FALSE(open()) << "time out";
    EXPECT_FALSE(part("remainTime")->isVisible());
    EXPECT_FALSE(hud()->countdownRuns());
}

TEST_F(AnswerQuestionTest, PickingASideWalksAndSendsAndSwitchingSendsAgain) {
    // Scattering needs a second player on the map; alone, the hero would go to a fixed cell.
    addPlayer(21);
    question(15);
    show();
    // Each pick uses four draws, two for each axis: the distance first, then the direction, with 1
    // for plus and 0 for minus. So 2, 1, 1, 0 moves A by +2 and -1, and 1, 0, 2, 1 moves B by -1
    // and +2.
    setGameRandomSequence({2, 1, 1, 0, 1, 0, 2, 1});
    pick("chooseA");
    pick("chooseB");
    EXPECT_EQ(sides(), (std::vector<int64_t>{0, 1}));
    EXPECT_EQ(walks(), (std::vector<std::string>{"wantToGoByCell 10 31", "wantToGoByCell 31 34"}))
        << "A (8, 32) moved by +2 and -1, B (32, 32) by -1 and +2";
    pick("chooseB");
    EXPECT_EQ(sides().size(), 2u) << "the box already chosen sends nothing";
}

TEST_F(AnswerQuestionTest, APickStopsTheCameraFollowingTheHero) {
    MapSystem::getInstance()->enterMap(50014, 60, 60, 30, 30);
    // The camera is tied to the hero first, otherwise it would stand still with or without the
    // pick.
    SceneManager::getInstance()->cameraLinkActor(GetHero());
    question(15);
    show();
    // Ten seconds for the camera to settle, so that later movement could only come from the hero
    // walking.
    frames(20, 500);
    pick("chooseA");
    const float x = scene::Scene::get().camera().x, y = scene::Scene::get().camera().y;
    frames(20, 500);
    // Proves that the hero was sent off; without a walk an unmoved camera would show nothing.
    EXPECT_NE(walks().size(), 0u);
    EXPECT_FLOAT_EQ(scene::Scene::get().camera().x, x) << "the hero walks off with the camera left where it was";
    EXPECT_FLOAT_EQ(scene::Scene::get().camera().y, y);
}

TEST_F(AnswerQuestionTest, TheChatButtonShowsTheChannelChat) {
    show();
    auto* chat = window<ChatInChannelFrame>("ChatInChannelFrame");
    // The chat window may not exist yet, so either null or hidden is accepted before the tap. It
    // is looked up again afterwards for the same reason.
    ASSERT_FALSE(chat && chat->isVisible());
    ASSERT_TRUE(tap("AnswerQuestionFrame/chat_btn"));
    frames(10, 50);
    chat = window<ChatInChannelFrame>("ChatInChannelFrame");
    ASSERT_NE(chat, nullptr);
    EXPECT_TRUE(chat->isVisible());
}

TEST_F(AnswerQuestionTest, ScatterStaysWithinTwoCellsAndNeverZeroAndAloneThereIsNone) {
    show();
    question(15);
    clearSent();
    frames(700, 8);
    // alone
    pick("chooseB");
    // Without company the cell is fixed: one step from B's centre (32, 32), and one step from A's
    // centre (8, 32) below.
    EXPECT_EQ(walks().back(), "wantToGoByCell 31 31");
    pick("chooseA");
    EXPECT_EQ(walks().back(), "wantToGoByCell 9 31");
    // with another player, free draws
    addPlayer(21);
    for (int i = 0; i < 20; ++i) {
        // Starts with B because A was chosen last, and then alternates. Tapping the box already
        // chosen orders no walk, and the check would read the previous one.
        pick(i % 2 ? "chooseA" : "chooseB");
        const std::string walk = walks().back();
        int x = 0, y = 0;
        ASSERT_EQ(std::sscanf(walk.c_str(), "wantToGoByCell %d %d", &x, &y), 2);
        const int cx = i % 2 ? 8 : 32;
        // A distance of 0 is ruled out on both axes, so the hero never stands on the centre line
        // of the box in either direction.
        EXPECT_TRUE(std::abs(x - cx) >= 1 && std::abs(x - cx) <= 2) << walk;
        EXPECT_TRUE(std::abs(y - 32) >= 1 && std::abs(y - 32) <= 2) << walk;
    }
}

TEST_F(AnswerQuestionTest, FollowChoosesTheRightBoxAndKeepsBothBoxesShut) {
    // The right answer is always 9. A correct answer of 12 therefore matches the left box, side 0,
    // and a correct answer of 9 the right box, side 1.
    for (auto [left, correct, side, box] : std::vector<std::tuple<const char*, const char*, int64_t, const char*>>{
             {"12", "12", 0, "chooseA"}, {"12", "9", 1, "chooseB"}}) {
        SCOPED_TRACE(box);
        clearSent();
        info(0, 1, 0);
        question(15, 1, left, "9", correct);
        show();
        ASSERT_TRUE(tap("AnswerQuestionFrame/followIcon"));
        EXPECT_EQ(lastSent(opCodes::C2G_WORLDQUESTION_SKILL)["skillToUse"], Value("follow"));
        EXPECT_EQ(sides(), std::vector<int64_t>{side});
        EXPECT_TRUE(static_cast<ui::CheckBox*>(part(box))->isChecked());
        EXPECT_FALSE(enabled("chooseA"));
        EXPECT_FALSE(enabled("chooseB"));
        EXPECT_FALSE(enabled("followIcon"));
        EXPECT_EQ(lastTip(), quizText("FOLLOW_OTHERS"));
        // Closes the round, so that the second case starts with the boxes and the follow icon
        // reset by a new show.
        hud()->hideWnd();
    }
}

TEST_F(AnswerQuestionTest, ASkillCountOfZeroKeepsTheSkillOff) {
    info(0, 0, 0);
    question(15);
    show();
    EXPECT_TRUE(open());
    EXPECT_FALSE(enabled("doubleScoreIcon"));
    EXPECT_FALSE(enabled("followIcon"));
    EXPECT_EQ(part("doubleScoreCount")->image(), "x0");
    // The icons are disabled and cannot be tapped, so the handlers are called directly to show
    // that they check the count themselves.
    hud()->onClickDouble(Value());
    hud()->onClickFollow(Value());
    EXPECT_EQ(sentCount(opCodes::C2G_WORLDQUESTION_SKILL), 0);
}

TEST_F(AnswerQuestionTest, ResultsScoreOneThreeOrSixAfterDouble) {
    info(0, 0, 2);
    question(15);
    show();
    ASSERT_TRUE(tap("AnswerQuestionFrame/doubleScoreIcon"));
    EXPECT_EQ(lastSent(opCodes::C2G_WORLDQUESTION_SKILL)["skillToUse"], Value("double"));
    EXPECT_TRUE(part("chooseA_light")->isVisible());
    // Two uses were granted, yet the icon shuts after one press.
    EXPECT_FALSE(enabled("doubleScoreIcon"));
    struct Step {
        int correct;
        const char* key;
        const char* plus;
    };
    // A correct answer scores 3 and a wrong one 1. The double turns the first result into 6 and is
    // used up by it, so the second correct answer is back to 3.
    for (const Step& s : {Step{1, "ANSWER_CORRECT", "+6"}, Step{1, "ANSWER_CORRECT", "+3"}, Step{0, "ANSWER_WRONG", "+1"}}) {
        result(s.correct);
        EXPECT_EQ(part("answerResultFrame")->title(), quizText(s.key) + s.plus);
        // 2.1 seconds, enough for the banner to finish before the next result arrives.
        frames(21, 100);
        EXPECT_FALSE(part("answerResultFrame")->isVisible());
    }
}

TEST_F(AnswerQuestionTest, AQuestionDuringTheBannerWaitsForItsEnd) {
    question(15);
    show();
    // Counted before the result, so that a walk ordered too early would show in the first
    // comparison.
    const size_t walked = walks().size();
    result(1);
    question(30, 2);
    EXPECT_EQ(walks().size(), walked) << "held back while the banner rises";
    frames(21, 100);
    EXPECT_EQ(walks().size(), walked + 1) << "presented at the banner's end";
    // Column 20 lies midway between the boxes at 8 and 32, so the hero waits between the two
    // sides.
    EXPECT_EQ(walks().back(), "wantToGoByCell 20 24");
    EXPECT_TRUE(part("reelRightFrame")->isVisible());
}

TEST_F(AnswerQuestionTest, AHideDuringTheBannerWalksNobody) {
    question(15);
    show();
    result(0);
    hud()->hideWnd();
    // Counted after the hide, then followed by three seconds, longer than the banner lasts. Had
    // its end step survived the hide, a walk would be added here.
    const size_t walked = walks().size();
    frames(30, 100);
    EXPECT_EQ(walks().size(), walked);
    EXPECT_EQ(timersOf(hud()), 0);
}

TEST_F(AnswerQuestionTest, LeavingAsksAndYesLeavesTheQuiz) {
    auto* quiz = GetActivityAs<AnswerQuestionActivity>(ActivityDefine::AnswerQuestion);
    show();
    // Forgets what showing the window recorded, so the list below holds just the effect of
    // leaving.
    quiz->clearCalls();
    ASSERT_TRUE(tap("AnswerQuestionFrame/leave_btn"));
    // The leave button only opens a question; the quiz is told to stop after this answer.
    ASSERT_TRUE(tap("ConfirmFrame/wnd/ok"));
    frames(5, 50);
    EXPECT_EQ(quiz->calls(), std::vector<std::string>{"beginStop"});
}

}  // namespace
}  // namespace rpg::test
