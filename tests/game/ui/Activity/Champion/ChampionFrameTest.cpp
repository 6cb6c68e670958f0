/*
 * Tests the arena window itself: the podium opening, the cooldown, the row of opponents, the
 * counts, and the way from the main screen to a battle request. Records arrive through record() as
 * server answers, the tests move time with frames() and setServerTime(), and then read controls,
 * sent requests and the logged animation events. The opening blocks the buttons, so tests of the
 * later behaviour call openAndSettle() first. Opening and slide run on frame time, the cooldown on
 * the server clock.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/systems/Champion.h"
#include "game/ui/Activity/Champion/ChampionEnemyFrame.h"
#include "game/ui/Activity/Champion/ChampionTipsFrame.h"
#include "game/ui/Campaign/EmbattleFrame.h"
#include "support/Snapshot.h"
#include "game/ui/Activity/Champion/ChampionFixture.h"

namespace rpg::test {
namespace {

// These are the controls that the opening switches off and its end switches on again.
constexpr const char* kButtons[] = {"return",  "main_rank_btn",         "main_record_btn",  "main_store_btn",
                                    "tips_bg", "main_show_defence_btn", "main_next_fighter"};

class ChampionFrameTest : public ChampionTest {
protected:
    // One enabled button is enough for true, so a false result means that all of them are off.
    bool buttonsEnabled() {
        for (const char* b : kButtons)
            if (part(b)->isEnabled()) return true;
        return false;
    }
    float topY() { return part("top_wnd")->alignOffset().y; }
    ChampionEnemyFrame* card() { return window<ChampionEnemyFrame>("ChampionEnemyFrame"); }
    ChampionTipsFrame* tips() { return window<ChampionTipsFrame>("ChampionTipsFrame"); }
    // Opponent places are numbered from 1, from the lowest rank up.
    std::string placeName(int n) { return part("enemy_window_" + std::to_string(n) + "_name")->title(); }
};

// ---- the podium opening

TEST_F(ChampionFrameTest, TheOpeningWaitsThenSlidesTheSceneUpWithTheButtonsOff) {
    arena();
    // Rank 12 is outside the best five, so this record does not cut the opening short.
    record(12, four());
    arena()->showWnd();
    EXPECT_EQ(animationStates, std::vector<bool>{true});
    // The wait lasts 2000 ms: 39 frames of 50 ms stop just short of it and the next one ends it.
    frames(39, 50);
    EXPECT_TRUE(part("click_wnd")->isVisible()) << "still waiting at 1950 ms";
    EXPECT_FALSE(buttonsEnabled());
    EXPECT_FALSE(arena()->canClick);
    frames(1, 50);
    EXPECT_FALSE(part("click_wnd")->isVisible()) << "the slide starts at 2000 ms";
    // At the start of the 1500 ms slide and in its middle (give or take a frame): every part stands
    // where the share of time gone puts it.
    for (int steps : {0, 15}) {
        // The first round measures the very start of the slide. The second adds 15 * 50 = 750 ms,
        // half of the 1500 ms.
        frames(steps, 50);
        // The share of the slide that is done, taken from the top part, which moves from 40 to
        // -300. Half way it stands at -130, so p = 170 / 340 = 0.5.
        const float p = (40 - topY()) / 340;
        EXPECT_NEAR(p, steps == 0 ? 0.0 : 0.5, steps == 0 ? 0.001 : 0.04) << steps;
        // The other parts hang on the top one. Half way the floor stands at -130 + 360 = 230, its
        // background is 185.5 high and the main part begins at 415.5. At the end this gives -300 +
        // 360 + 0 = 60, the place checked after the slide.
        EXPECT_NEAR(part("floor_wnd")->y(), topY() + 360, 0.5);
        EXPECT_NEAR(part("floor_bg")->size().h, (1 - p) * 371, 0.5);
        EXPECT_NEAR(part("main_wnd")->y(), topY() + 360 + (1 - p) * 371, 0.5);
        EXPECT_NEAR(part("top_seat")->y(), 215 - 25 * p, 0.5);
        EXPECT_FALSE(buttonsEnabled()) << "nothing works until the slide ends";
    }
    // Together with the 750 ms above this makes 1550 ms, just past the end of the slide.
    frames(16, 50);
    EXPECT_FALSE(part("top_wnd")->isVisible());
    EXPECT_EQ(part("main_wnd")->y(), 60);
    EXPECT_EQ(part("floor_bg")->size().h, 0);
    EXPECT_EQ(part("top_seat")->y(), 190);
    EXPECT_TRUE(part("return")->isEnabled());
    EXPECT_TRUE(part("main_next_fighter")->isEnabled());
    EXPECT_TRUE(arena()->canClick);
    EXPECT_EQ(animationStates, (std::vector<bool>{true, false}));
    EXPECT_TRUE(drawsAPicture("ChampionFrame_opponents"));

    arena()->hideWnd();
    openAndSettle();
    EXPECT_FALSE(part("top_wnd")->isVisible()) << "a later show finds the opening done";
    EXPECT_TRUE(part("return")->isEnabled());
    // The log has not grown, so the second show sent no animation events at all.
    EXPECT_EQ(animationStates.size(), 2u);
}

TEST_F(ChampionFrameTest, ATapHalfASecondInStartsTheSlideAtOnce) {
    arena()->showWnd();
    frames(10, 50);
    // The tap comes 500 ms into the wait and skips the rest of it. The slide keeps its full 1500
    // ms and the buttons stay off until it is over.
    ASSERT_TRUE(tap("ChampionFrame/click_wnd").ok);
    EXPECT_FALSE(part("click_wnd")->isVisible());
    frames(15, 50);
    EXPECT_NEAR(topY(), -130, 1.5) << "half way 750 ms after the tap";
    EXPECT_FALSE(part("return")->isEnabled());
    frames(16, 50);
    EXPECT_TRUE(part("return")->isEnabled());
}

TEST_F(ChampionFrameTest, ARecordOfTheBestFiveCutsTheOpeningAndALowerRankSeesItAll) {
    struct Case {
        int32_t rank;
        int waitFrames;  // into the opening when the record comes
        bool cut;
    };
    // Ranks 5 and 6 are the two sides of the limit. Five frames fall into the wait, while 50
    // frames are 2500 ms, 500 ms into the slide, so the cut is tried in both phases.
    for (const Case& c : {Case{3, 5, true}, Case{3, 50, true}, Case{5, 5, true}, Case{6, 5, false}, Case{6, 50, false}}) {
        SCOPED_TRACE("rank " + std::to_string(c.rank) + " after " + std::to_string(c.waitFrames) + " frames");
        arena()->hideWnd();
        // The window plays its opening once, so it has to be reloaded for each case to start from
        // the beginning.
        wm().reloadWindow("ChampionFrame");
        animationStates.clear();
        arena()->showWnd();
        frames(c.waitFrames, 50);
        record(c.rank, four());
        EXPECT_EQ(!part("top_wnd")->isVisible(), c.cut);
        EXPECT_EQ(part("return")->isEnabled(), c.cut);
        EXPECT_FALSE(part("click_wnd")->isVisible() && c.cut);
        if (c.cut) {
            EXPECT_EQ(part("main_wnd")->y(), 60);
        }
        // A cut opening still reports its end, which gives the events true and false. Whoever
        // waits for the end of the animation is not left hanging.
        EXPECT_EQ(animationStates.size(), c.cut ? 2u : 1u);
        frames(80, 50);
        EXPECT_TRUE(part("return")->isEnabled());
    }
}

TEST_F(ChampionFrameTest, TheTopFiveStandOnThePodiumAndGoWithTheOpening) {
    arena()->showWnd();
    Value list = Value::table();
    // Just three players come for five places, so the fourth place must stay hidden.
    for (int i = 1; i <= 3; ++i)
        list.push(Value::record({{"id", i}, {"name", "P" + std::to_string(i)}, {"level", 40}, {"body", 301},
                                 {"force", 9000}, {"rank", i}}));
    deliver(EventDefine::CHAMPION_TOP_RANK, Value::record({{"enemyList", list}}));
    EXPECT_EQ(arena()->podiumFigures(), 3);
    EXPECT_TRUE(part("top_place_3")->isVisible());
    EXPECT_FALSE(part("top_place_4")->isVisible());
    EXPECT_EQ(part("top_place_1_name")->title(), "Lv.40 P1");
    frames(5, 50);
    EXPECT_TRUE(showsTexts(part("top_wnd"), {"Lv.40 P3"}));
    EXPECT_TRUE(drawsAPicture("ChampionFrame_podium"));
    // With the 5 frames above this makes 4000 ms, past the 3500 ms of the opening.
    frames(75, 50);
    EXPECT_EQ(arena()->podiumFigures(), 0) << "deleted at the end of the opening";
    // The same list comes again after the opening and must not build figures on a podium that is
    // no longer shown.
    deliver(EventDefine::CHAMPION_TOP_RANK, Value::record({{"enemyList", list}}));
    EXPECT_EQ(arena()->podiumFigures(), 0) << "built once: the handler is gone";
}

// ---- the cooldown

TEST_F(ChampionFrameTest, TheCooldownCountsDownOnTheServerClockAndStops) {
    openAndSettle();
    // The clock is set once more after the opening, so that the 120 seconds count from kNow
    // exactly.
    setServerTime(kNow);
    record(12, four(), 5, 120);
    EXPECT_TRUE(arena()->isTicking());
    struct Case {
        int64_t at;
        const char* shows;
    };
    for (const Case& c : {Case{0, "02:00"}, Case{1, "01:59"}, Case{60, "01:00"}, Case{119, "00:01"}}) {
        // The time left is worked out from the server clock and not by counting ticks: at 119 of
        // 120 seconds one tick is enough to show 00:01.
        setServerTime(kNow + c.at);
        frames(1, 100);
        EXPECT_NE(richText("ChampionFrame/main_time_tips").find(c.shows), std::string::npos) << c.at;
        EXPECT_FALSE(arena()->canChallenge);
    }
    // At the very second of the end the cooldown is over: the line turns to the ready text,
    // challenges are allowed and the tick stops itself.
    setServerTime(kNow + 120);
    frames(1, 100);
    EXPECT_EQ(richText("ChampionFrame/main_time_tips"), Localize_cns("CHAMPION_TIPS_TEXT"));
    EXPECT_TRUE(arena()->canChallenge);
    EXPECT_FALSE(arena()->isTicking());

    setServerTime(kNow);
    // Minutes are not carried into hours: 3725 = 62 * 60 + 5 shows as 62:05.
    record(12, four(), 5, 3725);
    EXPECT_NE(richText("ChampionFrame/main_time_tips").find("62:05"), std::string::npos);
    record(12, four(), 0, 3725);
    EXPECT_FALSE(part("main_time_tips")->isVisible()) << "a cooldown with no challenges left hides the line";
    // With neither challenges nor a cooldown the line comes back, and there is nothing to tick
    // for.
    record(12, four(), 0, 0);
    EXPECT_TRUE(part("main_time_tips")->isVisible());
    EXPECT_FALSE(arena()->isTicking());
}

TEST_F(ChampionFrameTest, ATapDuringTheCooldownAsksAndTheEndClosesTheDialogEvenHidden) {
    openAndSettle();
    setServerTime(kNow);
    record(12, four(), 5, 120);
    ASSERT_TRUE(tap("ChampionFrame/enemy_window_2_btn").ok);
    ASSERT_TRUE(tips()->isVisible());
    // During the cooldown the tap leads to the question about clearing it, not to the opponent's
    // card.
    EXPECT_EQ(tips()->wndType, 1);
    // The arena's tick passes the time left on to the dialog, so one frame is needed before the
    // text can be read.
    frames(1, 100);
    EXPECT_NE(dynamic_cast<ui::RichDisplayer*>(tips()->mElemList["tip_test_1"])->plainText().find("02:00"), std::string::npos);
    // The tick has to outlive the hide, or the dialog would go on offering to clear a cooldown
    // that has ended.
    arena()->hideWnd();
    setServerTime(kNow + 120);
    frames(1, 100);
    EXPECT_FALSE(tips()->isVisible()) << "closed by the tick of a hidden window";
    EXPECT_FALSE(arena()->isTicking());
}

// ---- the opponents

TEST_F(ChampionFrameTest, SixOfferedShowTheFourLowestRanksInOrder) {
    openAndSettle();
    // The letters follow the ranks: A is 30 and F is 35. Sorted, the places read A to D, while E
    // and F are left out.
    record(40, {player("F", 35), player("A", 30), player("D", 33), player("B", 31), player("E", 34), player("C", 32)});
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(placeName(n), "Lv.30 " + std::string(1, static_cast<char>('A' + n - 1)));
    EXPECT_EQ(arena()->enemyModels(), 4);
    // A shorter list hides the places it does not fill and removes their models, which drops the
    // count from four to two.
    record(40, {player("B", 31), player("A", 30)});
    EXPECT_TRUE(part("enemy_window_2")->isVisible());
    EXPECT_FALSE(part("enemy_window_3")->isVisible());
    EXPECT_EQ(arena()->enemyModels(), 2);
    EXPECT_EQ(arena()->getMyChampionRank().value_or(0), 40);
    const float twoDigits = part("main_my_rank_tips")->x();
    record(4000, {player("B", 31)});
    // The label is centred on a fixed point, so the four digits of 4000 must begin further left
    // than the two of 40.
    EXPECT_LT(part("main_my_rank_tips")->x(), twoDigits) << "a longer rank keeps its middle";
}

TEST_F(ChampionFrameTest, NextOpponentsSendsOncePerPauseAndAgainAfterAShow) {
    openAndSettle();
    // Later counts are compared with this one, so requests sent during the opening do not matter.
    const int before = sentCount(opCodes::C2G_FIGHT_CHAMPION_REFRESH);
    ASSERT_TRUE(tap("ChampionFrame/main_next_fighter").ok);
    // One second is still inside the pause, so the second tap floats a tip and sends nothing.
    frames(10, 100);
    ASSERT_TRUE(tap("ChampionFrame/main_next_fighter").ok);
    EXPECT_EQ(sentCount(opCodes::C2G_FIGHT_CHAMPION_REFRESH), before + 1);
    EXPECT_EQ(tagTexts().front(), Localize_cns("CHAMPION_TIP_TOO_FAST"));
    arena()->hideWnd();
    openAndSettle();
    ASSERT_TRUE(tap("ChampionFrame/main_next_fighter").ok);
    EXPECT_EQ(sentCount(opCodes::C2G_FIGHT_CHAMPION_REFRESH), before + 2);
}

TEST_F(ChampionFrameTest, RefusedTapsAndTheRememberedPlace) {
    openAndSettle();
    // Place 2 carries the hero's own name. Its rank and id differ in no way that matters from the
    // other opponents, so the name is what gets the tap refused.
    record(40, {player("Ann", 30), player("Hero", 31), player("Cid", 32)}, 5);
    ASSERT_TRUE(tap("ChampionFrame/enemy_window_2_btn").ok);
    EXPECT_EQ(tagTexts().front(), Localize_cns("CHAMPION_TIPS_NO_SELF"));
    EXPECT_FALSE(card()->isVisible());

    // No challenges left: the tapped place is remembered and a later reset opens the card then there.
    for (int place : {1, 3}) {
        record(40, {player("Ann", 30), player("Bob", 31), player("Cid", 32)}, 0);
        ASSERT_TRUE(tap("ChampionFrame/enemy_window_" + std::to_string(place) + "_btn").ok);
        EXPECT_EQ(tagTexts().front(), Localize_cns("CHAMPION_NO_FIGHT_COUNTER"));
        EXPECT_EQ(arena()->saveClickNum.value_or(0), place);
        EXPECT_FALSE(card()->isVisible());
        // Other players now stand in the same ranks. The card must show who stands in the
        // remembered place today, Dan or Fay, and not the player who was tapped.
        record(40, {player("Dan", 30), player("Eve", 31), player("Fay", 32)}, 0);
        arena()->onResetWnd();
        ASSERT_TRUE(card()->isVisible()) << place;
        EXPECT_EQ(card()->getEnemyInfo().get("name").toString(), place == 1 ? "Dan" : "Fay");
        // The place is used once. If it stayed, the next reset would open the card again.
        EXPECT_FALSE(arena()->saveClickNum);
        card()->hideWnd();
    }
}

TEST_F(ChampionFrameTest, CountsAloneLeaveRankAndOpponents) {
    openAndSettle();
    record(40, four(), 5);
    deliverAnswer<G2C_FIGHT_CHAMPION_COUNT>(opCodes::G2C_FIGHT_CHAMPION_COUNT,
                                            [](G2C_FIGHT_CHAMPION_COUNT& m) { m.times = 9, m.maxTimes = 12, m.time = 0; });
    EXPECT_NE(richText("ChampionFrame/main_count_tips").find("9/12"), std::string::npos);
    EXPECT_EQ(arena()->getMyChampionRank().value_or(0), 40);
    EXPECT_EQ(placeName(1), "Lv.30 Ann");
}

TEST_F(ChampionFrameTest, MalformedRecordsAreDroppedWhole) {
    openAndSettle();
    record(40, four());
    struct Case {
        const char* why;
        std::function<void(G2C_FIGHT_CHAMPION_INFO&)> spoil;
    };
    // Each entry breaks a single field of an otherwise good record, so a case that passes shows
    // that this field alone is enough to reject it.
    const Case cases[] = {
        {"queue holds 5 slots", [](G2C_FIGHT_CHAMPION_INFO& m) { m.enemyList[0].queue.pop_back(); }},
        {"rank 0 is out of range", [](G2C_FIGHT_CHAMPION_INFO& m) { m.enemyList[1].rank = 0; }},
        {"times -1", [](G2C_FIGHT_CHAMPION_INFO& m) { m.times = -1; }},
        {"time -5", [](G2C_FIGHT_CHAMPION_INFO& m) { m.time = -5; }},
    };
    for (const Case& c : cases) {
        expectErrorLine("G2C_FIGHT_CHAMPION_INFO");
        deliverAnswer<G2C_FIGHT_CHAMPION_INFO>(opCodes::G2C_FIGHT_CHAMPION_INFO, [&](G2C_FIGHT_CHAMPION_INFO& m) {
            // The rest of the record is valid and differs from what is on screen. Had any of it
            // been applied, the rank would read 3 and place 1 would read Zed.
            m.rank = 3, m.times = 5, m.maxTimes = 10, m.time = 0;
            m.enemyList = {player("Zed", 1), player("Yan", 2)};
            c.spoil(m);
        });
        EXPECT_EQ(arena()->getMyChampionRank().value_or(0), 40) << c.why;
        EXPECT_EQ(placeName(1), "Lv.30 Ann") << c.why;
    }
}

// ---- from the main screen to the battle request

TEST_F(ChampionFrameTest, FromTheMainScreenToTheChallengeAndTheNewRecord) {
    // The war button and the arena on the map sit behind separate functions, so both are opened
    // before the walk begins.
    setFuncOpen(GuideFuncDefine::FIELD_FUNC_ZHENGZHAN, true);
    setFuncOpen(GuideFuncDefine::FIELD_FUNC_JINGJICHANG, true);
    deliver("HERO_ENTER_GAME");
    const auto bar = tap("MainMenuFrame/war_btn");
    ASSERT_TRUE(bar.ok) << bar.reason;
    frames(3, 100);
    ASSERT_TRUE(tap("WorldMapFrame/Jingjichang").ok);
    ASSERT_TRUE(arena()->isVisible());
    // The info may be asked for more than once on the way in, but the top list for the podium
    // exactly once.
    EXPECT_GE(sentCount(opCodes::C2G_FIGHT_CHAMPION_INFO), 1);
    EXPECT_EQ(sentCount(opCodes::C2G_FIGHT_CHAMPION_TOP_RANK), 1);
    record(40, four());
    // The opening has to run to its end, because rank 40 does not cut it and the opponents come
    // after it.
    frames(80, 50);
    ASSERT_TRUE(tap("ChampionFrame/enemy_window_1_btn").ok);
    ASSERT_TRUE(card()->isVisible());
    ASSERT_TRUE(tap("ChampionEnemyFrame/enemy_frame_fight").ok);
    EXPECT_FALSE(card()->isVisible());
    auto* editor = window<EmbattleFrame>("EmbattleFrame");
    ASSERT_TRUE(editor->isVisible());
    // Confirming the line-up stands for the player's last step, and this is what releases the
    // request.
    editor->onSetFightArray(Value());
    frames(5, 100);
    EXPECT_EQ(sentCount(opCodes::C2G_FIGHT_CHAMPION_BATTLE), 1);
    const Value sent = lastSent(opCodes::C2G_FIGHT_CHAMPION_BATTLE);
    EXPECT_EQ(sent.get("rank").toInteger(), 30);
    EXPECT_EQ(sent.get("name").toString(), "Ann");

    // The record after the won fight puts the hero on rank 30, the rank that was challenged, with
    // two new opponents. The third place, filled before, has to be hidden.
    record(30, {player("Zed", 26), player("Yan", 27)});
    EXPECT_NE(richText("ChampionFrame/main_count_tips").find("5/10"), std::string::npos);
    EXPECT_EQ(arena()->getMyChampionRank().value_or(0), 30);
    EXPECT_EQ(placeName(1), "Lv.30 Zed");
    EXPECT_FALSE(part("enemy_window_3")->isVisible());
}

TEST_F(ChampionFrameTest, TheArenaStaysLoadedAndFollowsRecordsBeforeItsFirstShow) {
    // Fetching the window does not build its controls, but it already listens to the server. A
    // record that comes now has to be kept without touching a control.
    ChampionFrame* w = arena();
    record(12, four(), 5, 60);
    EXPECT_FALSE(w->isLoaded());
    EXPECT_TRUE(w->isTicking()) << "the cooldown tick runs before any control exists";
    EXPECT_EQ(w->getMyChampionRank().value_or(0), 12);
    openAndSettle();
    w->hideWnd();
    EXPECT_TRUE(w->isLoaded()) << "a hide keeps it loaded";
    // The hidden window still listens for new records, which is what lets its cooldown and rank
    // stay up to date.
    EXPECT_EQ(registrationsOf(w).count(EventDefine::CHAMPION_REFRESH), 1u);
}

}  // namespace
}  // namespace rpg::test
