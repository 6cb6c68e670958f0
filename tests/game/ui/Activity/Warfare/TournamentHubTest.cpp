// The tournament hubs and the gate opening, on the window layer over explicit frames, with the
// tournament objects' state set as the server's answers set it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/WarfareDefines.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/TeamSystem.h"
#include "game/logic/systems/TimedActivities.h"
#include "game/ui/Activity/ActivityFrame.h"
#include "game/ui/Activity/Warfare/WarfareHubs.h"
#include "game/ui/Activity/Warfare/WarfareOpenFrame.h"
#include "support/Snapshot.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

// The hub tests set an activity's state, then open the window or call updateWnd, and read the
// controls by name. Setting the state alone redraws nothing, so a test that changes it while the
// hub is shown must ask for the redraw itself. Helpers that take a window name default to the solo
// hub; the team hub has to be named.
class TournamentHubTest : public WindowTest {
protected:
    static std::string text(const std::string& key) { return Localize_cns(key); }
    WarfareActivity* solo() { return GetActivityAs<WarfareActivity>(ActivityDefine::Warfare); }
    WarfareActivity* team() { return GetActivityAs<WarfareActivity>(ActivityDefine::TeamWarfare); }
    // No champion is given by default: championId is the solo hub's field and lastCham the team
    // hub's, and tests that want a champion set them on the returned record.
    static Value info(int stage, int64_t applyCount = 12) {
        return Value::record({{"stage", stage}, {"applyCount", applyCount}, {"championId", 0}, {"lastCham", 0}});
    }
    // Writes the stage into both the stage record and the info record, so the two agree when the
    // hub draws. The info record is replaced as a whole, which also drops a champion set before.
    void setStage(WarfareActivity* a, int stage, int64_t leftTime = 0, int64_t round = 0, int64_t count = 12) {
        a->setStage(Value::record({{"stage", stage}, {"leftTime", leftTime}, {"matchRound", round}}));
        a->setStageInfo(info(stage, count));
    }
    TournamentHubFrame* hub(const char* name = "WarfareFrame") { return window<TournamentHubFrame>(name); }
    // The five frames take 250 ms, and tests that count time afterwards must add them in.
    TournamentHubFrame* open(const char* name = "WarfareFrame") {
        hub(name)->showWnd();
        frames(5, 50);
        return hub(name);
    }
    ui::Control* part(const std::string& name, const char* w = "WarfareFrame") { return hub(w)->mElemList[name]; }
    // An absent control counts as hidden, so a false result does not tell the two apart.
    bool shown(const std::string& name, const char* w = "WarfareFrame") {
        ui::Control* c = part(name, w);
        return c && c->isVisible();
    }
    // Line breaks are taken out so that wrapped text compares equal to the string from the table.
    // A control that is not a rich text gives "(none)", which then shows up in the failed
    // comparison.
    std::string rich(const std::string& name, const char* w = "WarfareFrame") {
        auto* c = dynamic_cast<ui::RichDisplayer*>(part(name, w));
        if (!c) return "(none)";
        std::string t = c->plainText();
        std::erase(t, '\n');
        return t;
    }
    std::string soon(const std::string& hms) { return format(text("WARFARE_JIJIANGKAISHIWUDOUDAHUI"), hms); }
    // The ASSERT leaves only this helper: after a failed tap the calling test goes on with its
    // next line.
    void tapOk(const std::string& path) {
        auto r = tap(path);
        ASSERT_TRUE(r.ok) << path << ": " << r.reason;
    }
    // The tip a tap floats; the tips before it are let go first.
    std::string tipOf(const std::string& path) {
        frames(1, 2500);
        tapOk(path);
        // The newest tip is the last in the list.
        const std::vector<std::string> tips = tagTips();
        return tips.empty() ? "" : tips.back();
    }
    // The hero, id 10001, is the first member and the others are 20001, 20002 and so on. Without
    // captaincy for the hero, 20001 leads, so that case needs at least two members for the captain
    // to be in the list.
    void joinTeam(int members, bool captain) {
        Value list = Value::table();
        for (int i = 0; i < members; ++i)
            list.set(static_cast<int64_t>(i == 0 ? 10001 : 20000 + i),
                     Value::record({{"id", i == 0 ? 10001 : 20000 + i}, {"name", "M" + std::to_string(i)}, {"pos", i + 1}}));
        TeamSystem::getInstance()->setTeamInfo(
            Value::record({{"captainId", captain ? 10001 : 20001}, {"membersList", list}}));
    }
};

TEST_F(TournamentHubTest, EachStageShowsItsButtonsTextsAndPlaces) {
    struct Case {
        int stage;
        std::vector<std::string> buttons;  // shown, in the row's order
        bool attendEnabled, enterEnabled;
        std::string enterTitle;
        float attendedX, enterX;
        std::string line;  // the shown rich text's control
    };
    const std::string enterTitle = text("WARFARE_JINRUSAICHANG") + "   ";
    // Positions depend on the stage as well: attend_player stands at 340 beside attend, and moves
    // to 240 when bet and enter share the row. An empty enterTitle belongs to stages where the
    // enter button is hidden, and its title is not compared there.
    const std::vector<Case> cases = {
        {WUDOU_STAGE::BAOMING, {"attend", "attend_player"}, true, false, "", 340, 420, "beforeAttend_rd_bg"},
        {WUDOU_STAGE::BAOMINGJIESHU, {"attend_player", "bet", "enter"}, true, false, enterTitle, 240, 420,
         "afterAttend_rd_bg"},
        {WUDOU_STAGE::BISAI, {"attend_player", "bet", "enter"}, true, true, text("WARFARE_GUANKANBISAI") + "   ", 240,
         420, "afterAttend_rd_bg"},
        {WUDOU_STAGE::JIESHU, {"attend", "attend_player"}, false, false, "", 340, 420, "beforeAttend_rd_bg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        setStage(solo(), c.stage, 60, MATCH_ROUND::MATCH5);
        // Only the first case opens the hub. The later ones redraw the same shown window, so
        // whatever a stage leaves visible or enabled for the next one would be noticed.
        if (!hub()->isVisible()) open();
        else hub()->updateWnd();
        std::vector<std::string> buttons;
        for (const char* b : {"attend", "attend_player", "bet", "enter"})
            if (shown(b)) buttons.push_back(b);
        EXPECT_EQ(buttons, c.buttons);
        // Each shown button can be tapped: none lies over another.
        for (size_t i = 0; i < buttons.size(); ++i)
            for (size_t j = i + 1; j < buttons.size(); ++j)
                EXPECT_GE(std::abs(part(buttons[i])->x() - part(buttons[j])->x()), part(buttons[i])->width())
                    << buttons[i] << " and " << buttons[j];
        // This is checked for a hidden button too: in BAOMINGJIESHU attend is not shown, yet it
        // stays enabled.
        EXPECT_EQ(part("attend")->isEnabled(), c.attendEnabled);
        if (shown("enter")) {
            EXPECT_EQ(part("enter")->isEnabled(), c.enterEnabled);
            EXPECT_EQ(part("enter")->title(), c.enterTitle);
            EXPECT_EQ(part("enter")->x(), c.enterX);
        }
        if (shown("bet")) {
            // Bets are open only between the end of registration and the first match; in BISAI the
            // button is still shown but disabled.
            EXPECT_EQ(part("bet")->isEnabled(), c.stage == WUDOU_STAGE::BAOMINGJIESHU);
        }
        EXPECT_EQ(part("attend_player")->x(), c.attendedX);
        // The backdrop lets taps through, but the full-screen hub keeps them from the screen beneath.
        EXPECT_EQ(ui::UiSystem::get().hitTest(600, 940), hub()->getRootFrame());
        EXPECT_TRUE(shown(c.line));
        // 12 is the default count of setStage.
        EXPECT_EQ(part("cur_attend_count")->title(), format(text("WARFARE_BAOMINGRENSHU"), 12));
        if (c.stage == WUDOU_STAGE::BISAI) {
            EXPECT_EQ(rich("afterAttend_rd"), format(text("WARFARE_ZHENGZAIJUXING"), roundStrOf(MATCH_ROUND::MATCH5)));
        }
        if (c.stage == WUDOU_STAGE::BAOMING) {
            EXPECT_EQ(part("attend")->title(), text("WARFARE_BAOMINGCANSAI"));
            snapshotIfRequested("WarfareFrame_registration", hub()->getRootFrame());
        }
    }
    // A registered hero withdraws.
    solo()->setApply(true);
    setStage(solo(), WUDOU_STAGE::BAOMING);
    hub()->updateWnd();
    // The same button registers and withdraws, and its title follows the apply flag at the redraw.
    EXPECT_EQ(part("attend")->title(), text("WARFARE_QUXIAOCANSAI"));
}

TEST_F(TournamentHubTest, CancelledKeepsTheEnterButtonAsThePreviousStageLeftIt) {
    // The two stages differ in the enter button: disabled in BAOMINGJIESHU, enabled in BISAI.
    // QUXIAO sets the button's place and title itself but does not touch that state, so one
    // expectation needs both starting points.
    for (int before : {WUDOU_STAGE::BAOMINGJIESHU, WUDOU_STAGE::BISAI}) {
        SCOPED_TRACE(before);
        solo()->setApply(true);
        setStage(solo(), before, 100);
        open();
        setStage(solo(), WUDOU_STAGE::QUXIAO);
        hub()->updateWnd();
        EXPECT_TRUE(shown("pause_rd"));
        EXPECT_EQ(rich("pause_rd"), text("WARFARE_ZANTINGJUBAN"));
        EXPECT_FALSE(shown("bet"));
        EXPECT_FALSE(shown("attend"));
        EXPECT_EQ(part("attend_player")->x(), 150);
        EXPECT_EQ(part("enter")->x(), 340);
        EXPECT_EQ(part("enter")->isEnabled(), before == WUDOU_STAGE::BISAI);
        EXPECT_EQ(part("enter")->title(), text("WARFARE_JINRUSAICHANG") + "   ");
        hub()->hideWnd();
    }
}

TEST_F(TournamentHubTest, TheCountdownShowsAtOnceStopsAtZeroAndLeftTimeZeroStartsNone) {
    setStage(solo(), WUDOU_STAGE::BAOMINGJIESHU, 3);
    open();
    EXPECT_EQ(rich("afterAttend_rd"), soon("00:00:03"));
    EXPECT_NE(hub()->timeTickAction, 0);
    // open() already ran 250 ms of frames, so this single frame of 750 ms completes the first
    // second.
    frames(1, 750);  // a second since the show
    EXPECT_EQ(rich("afterAttend_rd"), soon("00:00:02"));
    // Now 3 s have passed and the text reads zero, but the timer is still there; the tick at 4 s
    // finds the time past zero and removes it.
    frames(2, 1000);
    EXPECT_EQ(rich("afterAttend_rd"), soon("00:00:00"));
    EXPECT_NE(hub()->timeTickAction, 0);
    frames(1, 1000);
    EXPECT_EQ(rich("afterAttend_rd"), soon("00:00:00"));
    EXPECT_EQ(hub()->timeTickAction, 0) << "past zero it stops";
    EXPECT_FALSE(part("enter")->isEnabled());

    setStage(solo(), WUDOU_STAGE::BAOMINGJIESHU, 90000);
    hub()->updateWnd();
    EXPECT_EQ(rich("afterAttend_rd"), soon("25:00:00")) << "whole hours past a day";
    // The count of 90000 s is still running at this point, so the redraw has to drop the old timer
    // as well as start no new one.
    setStage(solo(), WUDOU_STAGE::BAOMINGJIESHU, 0);
    hub()->updateWnd();
    EXPECT_EQ(rich("afterAttend_rd"), soon("00:00:00"));
    EXPECT_EQ(hub()->timeTickAction, 0);
    hub()->hideWnd();
    EXPECT_EQ(timersOf(hub()), 0);
}

TEST_F(TournamentHubTest, TheDetailIsAskedAgainThirtySecondsAfterARedrawOnlyWhileRegistrationRuns) {
    for (int stage : {WUDOU_STAGE::BAOMING, WUDOU_STAGE::BAOMINGJIESHU, WUDOU_STAGE::BISAI}) {
        SCOPED_TRACE(stage);
        // 5000 s lie far beyond the 71 s this case runs, so the countdown does not end in between.
        setStage(solo(), stage, 5000);
        open();
        // Whatever the opening itself sent is dropped, so the counts below are the delayed query's
        // alone.
        clearSent();
        // With the 250 ms of open() this makes 29.25 s, just short of the delay; two more seconds
        // make 31.25 s. The 40 s after that reach 71.25 s, past the 60 s at which a repeating
        // timer would have asked a second time.
        frames(29, 1000);
        EXPECT_EQ(sentCount(opCodes::C2G_WUDOU_QUERY_DETAIL), 0);
        frames(2, 1000);
        EXPECT_EQ(sentCount(opCodes::C2G_WUDOU_QUERY_DETAIL), stage == WUDOU_STAGE::BAOMING ? 1 : 0);
        frames(40, 1000);
        EXPECT_EQ(sentCount(opCodes::C2G_WUDOU_QUERY_DETAIL), stage == WUDOU_STAGE::BAOMING ? 1 : 0)
            << "the delay does not re-arm itself";
        hub()->hideWnd();
    }
}

TEST_F(TournamentHubTest, TheCountFollowsTheRegisteredListOnlyInRegistration) {
    setStage(solo(), WUDOU_STAGE::BAOMING, 0, 0, 12);
    open();
    // Two entries against an applyCount of 12: the number in the title tells which of the two
    // sources it came from.
    solo()->setApplyList(Value::list({Value::record({{"name", "A"}}), Value::record({{"name", "B"}})}));
    deliver(EventDefine::WARFARE_APPLYLIST_REC);
    EXPECT_EQ(part("cur_attend_count")->title(), format(text("WARFARE_BAOMINGRENSHU"), 2));
    setStage(solo(), WUDOU_STAGE::BAOMINGJIESHU, 10, 0, 12);
    hub()->updateWnd();
    // The registered list still holds two entries here, but outside registration its event must
    // leave the 12 in place.
    deliver(EventDefine::WARFARE_APPLYLIST_REC);
    EXPECT_EQ(part("cur_attend_count")->title(), format(text("WARFARE_BAOMINGRENSHU"), 12));
    clearSent();
    // A stage change is answered with a new detail query, so the hub fetches the details of the
    // new stage itself.
    deliver(EventDefine::WARFARE_STAGE_UPDATE);
    EXPECT_EQ(sentCount(opCodes::C2G_WUDOU_QUERY_DETAIL), 1);
}

TEST_F(TournamentHubTest, RegisteringChecksLevelAndStageAndHoldsTheButton) {
    setStage(solo(), WUDOU_STAGE::BAOMING);
    open();
    clearSent();
    // One level below the limit is refused with a tip before anything is sent; the limit itself,
    // set further down, is enough.
    setUpHero(Value::record({{"level", ConfigWuDou.limitLevel - 1}}));
    tapOk("WarfareFrame/attend");
    EXPECT_EQ(tagTips(), std::vector<std::string>{text("WARFARE_DENGJIBUZU")});
    EXPECT_EQ(sentCount(opCodes::C2G_WUDOU_APPLY), 0);
    setUpHero(Value::record({{"level", ConfigWuDou.limitLevel}}));
    tapOk("WarfareFrame/attend");
    // isApply carries the state before the tap: 0 from a hero who registers, 1 from one who
    // withdraws.
    EXPECT_EQ(lastSent(opCodes::C2G_WUDOU_APPLY).get("isApply").toInteger(), 0);
    EXPECT_FALSE(part("attend")->isEnabled()) << "until the next redraw";
    // Takes the place of the server's answer. The flag and the redraw together release the button,
    // which the tap had disabled.
    solo()->setApply(true);
    hub()->updateWnd();
    EXPECT_TRUE(part("attend")->isEnabled());
    tapOk("WarfareFrame/attend");
    EXPECT_EQ(lastSent(opCodes::C2G_WUDOU_APPLY).get("isApply").toInteger(), 1);
}

TEST_F(TournamentHubTest, EnterOpensTheGateAndAsksThePairingOrGivesTheReplays) {
    struct Case {
        bool applied, failed, entersRoom;
    };
    // Only a registered hero who has not lost goes on to the gate and the pairing query. One who
    // lost and one who never registered both get the replay list instead.
    for (const Case& c : {Case{true, false, true}, Case{true, true, false}, Case{false, false, false}}) {
        SCOPED_TRACE(::testing::Message() << c.applied << c.failed);
        solo()->setApply(c.applied);
        solo()->setFailWar(c.failed);
        setStage(solo(), WUDOU_STAGE::BISAI, 0, MATCH_ROUND::MATCH3);
        open();
        clearSent();
        tapOk("WarfareFrame/enter");
        EXPECT_FALSE(ui::UiSystem::get().inputEnabled()) << "either query waits for its answer";
        EXPECT_EQ(window("WarfareOpenFrame")->isVisible(), c.entersRoom);
        EXPECT_EQ(sentCount(opCodes::C2G_WUDOU_GET_PREPARE), c.entersRoom ? 1 : 0);
        EXPECT_EQ(sentCount(opCodes::C2G_WUDOU_VIEDOLIST), c.entersRoom ? 0 : 1);
        window("WarfareOpenFrame")->hideWnd();
        hub()->hideWnd();
        // The waited answer of the query lets taps through again.
        deliverServerEvent(EventDefine::WUDOU_VIDEO_LIST, Value::record({{"videos", Value::table()}}));
        // The replay list's answer can open its own window, which must not stay up into the next
        // case.
        if (window("WarfarePreVideoFrame")->isVisible()) window("WarfarePreVideoFrame")->hideWnd();
        // Both answers are delivered in each case, so input is on again whichever of the two
        // queries had been sent.
        deliverServerEvent(EventDefine::WUDOU_WAR_PREPARE, Value::record({{"isFailWar", 1}}));
        EXPECT_TRUE(ui::UiSystem::get().inputEnabled());
    }
}

TEST_F(TournamentHubTest, TheTeamHubRefusesWhoMayNotRegisterOrEnter) {
    setStage(team(), WUDOU_STAGE::BAOMING);
    open("WarfareTeamFrame");
    clearSent();
    struct Case {
        int members;
        bool captain;
        const char* tip;
    };
    // A hero without a team gets the captain's tip, not the one about missing members, so
    // captaincy is checked before the team's size. The captain of two passes the first check and
    // fails the second.
    for (const Case& c : {Case{0, false, "WARFARE_TEAM_DUIZHANGBAOMING"}, Case{3, false, "WARFARE_TEAM_DUIZHANGBAOMING"},
                          Case{2, true, "WARFARE_TEAM_WEIMANSANREN"}}) {
        SCOPED_TRACE(c.tip);
        // With 0 members no team is set at all, which differs from a team with an empty member
        // list.
        if (c.members) joinTeam(c.members, c.captain);
        // Withdrawing is refused on the same grounds and with the same tip as registering.
        for (bool withdraw : {false, true}) {
            team()->setApply(withdraw);
            EXPECT_EQ(tipOf("WarfareTeamFrame/attend"), text(c.tip));
        }
    }
    // Covers all six taps of the loop, three cases with two apply states each.
    EXPECT_EQ(sentCount(opCodes::C2G_WUDOUTEAM_APPLY), 0);
    joinTeam(3, true);
    team()->setApply(false);
    tapOk("WarfareTeamFrame/attend");
    EXPECT_EQ(sentCount(opCodes::C2G_WUDOUTEAM_APPLY), 1);
    EXPECT_TRUE(part("attend", "WarfareTeamFrame")->isEnabled()) << "the team hub's stays enabled";

    // Entering needs a full team: then the gate, the health query and the pairing query.
    team()->setApply(true);
    setStage(team(), WUDOU_STAGE::BISAI, 0, MATCH_ROUND::MATCH2);
    hub("WarfareTeamFrame")->updateWnd();
    joinTeam(2, true);
    EXPECT_EQ(tipOf("WarfareTeamFrame/enter"), text("WARFARE_TEAM_DUIWUJINRU"));
    EXPECT_EQ(sentCount(opCodes::C2G_WUDOUTEAM_GET_PREPARE), 0);
    // The hero is not the captain here: entering asks for three members, not for captaincy.
    joinTeam(3, false);
    tapOk("WarfareTeamFrame/enter");
    EXPECT_TRUE(window("WarfareOpenFrame")->isVisible());
    // Keeps the index below in range. The two queries are read from the end of the log because
    // earlier sends are still in it; the health query has to go out before the pairing query.
    ASSERT_GE(sent().size(), 2u);
    EXPECT_EQ(sent()[sent().size() - 2].id, opCodes::C2G_WUDOUTEAM_QUERY_HPRP);
    EXPECT_EQ(sent().back().id, opCodes::C2G_WUDOUTEAM_GET_PREPARE);

    // A team that did not register watches: it asks for both replay lists.
    window("WarfareOpenFrame")->hideWnd();
    team()->setApply(false);
    clearSent();
    tapOk("WarfareTeamFrame/enter");
    EXPECT_EQ(sentCount(opCodes::C2G_WUDOU_VIEDOLIST), 1);
    EXPECT_EQ(sentCount(opCodes::C2G_WUDOUTEAM_VIEDOLIST), 1);
}

TEST_F(TournamentHubTest, AnUpdateDuringABattleInRegistrationClosesTheHubAfterIt) {
    for (const char* name : {"WarfareFrame", "WarfareTeamFrame"}) {
        SCOPED_TRACE(name);
        WarfareActivity* a = std::string(name) == "WarfareFrame" ? solo() : team();
        // StopActivity is checked as the whole list of calls, so calls from before must be gone.
        a->clearCalls();
        setStage(a, WUDOU_STAGE::BAOMING);
        open(name);
        setFight(true);
        // The update comes in while the battle runs. The hub may not act on it yet, and it stays
        // pending until setFight(false).
        hub(name)->layerCall("updateWnd", Value());
        EXPECT_TRUE(a->calls().empty()) << "nothing before the battle's end";
        setFight(false);
        frames(5, 50);
        EXPECT_FALSE(hub(name)->isVisible());
        EXPECT_EQ(a->calls(), std::vector<std::string>{"StopActivity"});
        auto* host = window<ActivityFrame>("ActivityFrame");
        EXPECT_EQ(host->isVisible(), std::string(name) == "WarfareTeamFrame") << "the team hub reopens the page";
        if (host->isVisible()) host->hideWnd();
    }
    // In the matches the update waits for the battle's end and redraws.
    setStage(solo(), WUDOU_STAGE::BAOMINGJIESHU, 50);
    open();
    // The data moves on to the matches while the screen still shows the betting stage. The bet
    // button therefore stays enabled after updateWnd and turns disabled only with the redraw at
    // the battle's end, which needs no frame to run.
    setStage(solo(), WUDOU_STAGE::BISAI, 0, MATCH_ROUND::MATCH2);
    setFight(true);
    hub()->updateWnd();
    EXPECT_TRUE(shown("bet") && part("bet")->isEnabled());
    setFight(false);
    EXPECT_FALSE(part("bet")->isEnabled());
    EXPECT_TRUE(hub()->isVisible());
}

TEST_F(TournamentHubTest, TheLastChampionsHeadsOpenTheirCards) {
    Value i = info(WUDOU_STAGE::BAOMING);
    i.set("championId", 7);
    i.set("chamName", "Aria");
    i.set("chamBody", 18000);
    i.set("chamLevel", 60);
    // Calls the activity's own setters. The fixture's setStage would put in an info record without
    // a champion.
    solo()->setStage(Value::record({{"stage", WUDOU_STAGE::BAOMING}}));
    solo()->setStageInfo(i);
    open();
    EXPECT_TRUE(shown("ex_champion_title"));
    EXPECT_EQ(part("ex_champion_name")->title(), "Aria");
    // The head's button keeps the champion's name as its data, under the name of the button
    // control.
    EXPECT_EQ(hub()->controlDataTable.at("ex_champion_icon_btn"), "Aria");
    EXPECT_TRUE(control("WarfareFrame/ex_champion_icon")->isVisible());
    // A redraw without a champion hides the title and the head.
    solo()->setStageInfo(info(WUDOU_STAGE::BAOMING));
    hub()->updateWnd();
    EXPECT_FALSE(shown("ex_champion_title"));
    EXPECT_FALSE(control("WarfareFrame/ex_champion_icon")->isVisible());
    // Loaded again, the hub draws the champion in the heads made at that load.
    hub()->hideWnd();
    hub()->unLoadWnd();
    solo()->setStageInfo(i);
    open();
    EXPECT_TRUE(control("WarfareFrame/ex_champion_icon")->isVisible());

    Value t = info(WUDOU_STAGE::BAOMING);
    // The team hub goes by lastCham and the numbered names chamName1 to chamName3, where the solo
    // hub uses championId and a single chamName.
    t.set("lastCham", 1);
    for (int n = 1; n <= 3; ++n) t.set("chamName" + std::to_string(n), "T" + std::to_string(n));
    team()->setStage(Value::record({{"stage", WUDOU_STAGE::BAOMING}}));
    team()->setStageInfo(t);
    open("WarfareTeamFrame");
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(part("ex_champion_name" + std::to_string(n), "WarfareTeamFrame")->title(), "T" + std::to_string(n));
    // One entry for each of the three champions' heads.
    EXPECT_EQ(hub("WarfareTeamFrame")->controlDataTable.size(), 3u);
}

// ---- the gate

class TournamentGateTest : public TournamentHubTest {
protected:
    // The gate has its own timeline of about 2 s. The tests step through it in frames of 100 ms,
    // and the hub helpers of the base class stay available for tests that need both windows.
    WarfareOpenFrame* gate() { return window<WarfareOpenFrame>("WarfareOpenFrame"); }
    ui::Control* layer(const char* name) { return gate()->mElemList[name]; }
};

TEST_F(TournamentGateTest, TheLightHoldsFadesAndGrowsThenTheGateHides) {
    gate()->showWnd();
    frames(3, 100);  // 0.3 s: the glow fades in, the light still holds
    EXPECT_GT(layer("little_light")->alpha(), 0);
    EXPECT_EQ(layer("light")->alpha(), 0);
    frames(9, 100);  // 1.2 s: the light in full
    EXPECT_NEAR(layer("light")->alpha(), 255, 1);
    EXPECT_NEAR(layer("light")->scale(), 1, 0.01);
    frames(7, 100);  // 1.9 s: growing
    EXPECT_GT(layer("light")->scale(), 1.5);
    EXPECT_TRUE(gate()->isVisible());
    snapshotIfRequested("WarfareOpenFrame_growing", gate()->getRootFrame());
    // 21 frames make 2.1 s, just past the gate's end at 2.0 s.
    frames(2, 100);
    EXPECT_FALSE(gate()->isVisible());
    EXPECT_FALSE(gate()->finishShow) << "cleared at the hide";
    // The light is put back to full alpha and normal size at the hide, although it had grown and
    // faded before, so the next show does not begin from the last run's values.
    EXPECT_EQ(layer("light")->alpha(), 255);
    EXPECT_EQ(layer("light")->scale(), 1);
}

TEST_F(TournamentGateTest, ASecondShowGoesOnAndAnEarlyHideLeavesTheSavedScreens) {
    gate()->showWnd();
    frames(10, 100);
    // Called at 1.0 s on a gate already shown. If it started the animation again, the gate would
    // stay until 3.0 s and still be visible after the 11 frames below.
    gate()->showWnd();
    frames(11, 100);
    EXPECT_FALSE(gate()->isVisible()) << "the first run's end at 2.0 s";

    gate()->showWnd();
    frames(5, 100);
    // The push hides the shown windows and saves them for the pop. The gate is caught at 0.5 s, in
    // the middle of its run, and must not be among those that return.
    wm().pushShowStatck();
    EXPECT_FALSE(gate()->isVisible());
    wm().popShowStatck();
    EXPECT_FALSE(gate()->isVisible()) << "not shown again after the battle";

    // A run to its end leaves the saved screens alone: the hub saved before it comes back.
    open();
    // The hub is saved here and the gate then plays to its end on its own. If that end took
    // anything from the saved screens, the pop below would not bring the hub back.
    wm().pushShowStatck();
    gate()->showWnd();
    frames(21, 100);
    EXPECT_FALSE(gate()->isVisible());
    wm().popShowStatck();
    EXPECT_TRUE(hub()->isVisible());
    EXPECT_FALSE(gate()->isVisible());
}

}  // namespace
}  // namespace rpg::test
