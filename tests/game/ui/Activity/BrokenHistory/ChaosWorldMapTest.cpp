/*
 * Opens the chaos world map as a player would and checks what follows from hero level, team state,
 * elapsed time and server events. Input goes in through widget taps, delivered events and stepped
 * frames; results are read back from widget state, the log of sent requests, the recorded calls of
 * the field activity and the window show stack. The helpers build on the shared fixture, which
 * must have announced the activity and set the server clock before a map opens. Frame counts
 * matter, because clouds, countdown and closing move only while frames run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/Format.h"
#include "game/logic/OpCodes.h"
#include "game/logic/systems/ServerClock.h"
#include "game/ui/Common/WngMrg.h"
#include "support/Snapshot.h"
#include "game/ui/Activity/BrokenHistory/ChaosWorldFixture.h"

namespace rpg::test {
namespace {

using team_sample::team;

class ChaosWorldMapTest : public ChaosWorldTest {
protected:
    // A button that can't be found counts as disabled, and areaButton returns "<no area>" for an
    // id outside the map's table, so a wrong id reads as false here.
    bool areaEnabled(int64_t area) {
        ui::Control* b = control(areaButton(area));
        return b && b->isEnabled();
    }
    // Keeps three outcomes apart: no such label, a label that is hidden, and the text of a visible
    // one. A hidden label therefore can't be mistaken for an empty line.
    std::string bossLine() {
        ui::Control* c = control("BrokenHistroyFrame/" + std::string("mapName_HDSJ4") + "/bossTime");
        if (!c) return "<no label>";
        return c->isShown() ? c->title() : "<hidden>";
    }
    // Takes an absolute server time in seconds, not a remaining duration, so callers add to
    // GetServerTime(). Boss and monster get the same time.
    void giveBossTime(int64_t at) {
        deliver(EventDefine::BROKENHISTROY_UPDATE_BOSS_REFRESH_TIME, Value::record({{"bossTime", at}, {"monsterTime", at}}));
    }
    // The press only starts the closing; the 300 ms of frames let it finish before callers look at
    // visibility.
    void close() {
        press("BrokenHistroyFrame/return");
        frames(6, 50);
    }
};

TEST_F(ChaosWorldMapTest, AreasAboveTheHerosLevelAreDisabledAndCannotBeOpened) {
    struct Case {
        int level;
        std::vector<int64_t> disabled;
    };
    // The level cut-offs show in the lists: level 9 leaves seven areas shut, level 30 only 50019,
    // level 40 none.
    const Case cases[] = {{9, {50014, 50015, 50016, 50017, 50018, 50019, 1}}, {30, {50019}}, {40, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        setHeroLevel(c.level);
        openMap();
        // Walks the whole area table, so an area missing from the disabled list must be enabled;
        // one shut by mistake fails too.
        for (const auto& a : BrokenHistroyFrame::kAreas) {
            const bool off = std::find(c.disabled.begin(), c.disabled.end(), a.id) != c.disabled.end();
            EXPECT_EQ(areaEnabled(a.id), !off) << a.id;
        }
        // Hidden again so that the next level is met by a new show of the map.
        map()->hideWnd();
    }
    // The last case left the hero at level 40 with everything open, so the level goes back to 30
    // to shut 50019 again.
    setHeroLevel(30);
    openMap();
    tap(areaButton(50019));
    EXPECT_FALSE(popup()->isVisible()) << "a disabled area does not open";
    EXPECT_EQ(title("BrokenHistroyFrame/mapName_HDSJ1"), "Ash Road") << "the name comes from the area's map";
}

TEST_F(ChaosWorldMapTest, TheCloudsStartAtTheirPassesAndTheSecondPairFollowsAfterTheDelay) {
    openMap();
    // Looks the cloud up on each call, so every check reads its current position.
    const auto x = [this](int n) { return map()->mElemList["cloud" + std::to_string(n)]->x(); };
    EXPECT_FLOAT_EQ(x(2), -1041);
    EXPECT_FLOAT_EQ(x(4), -914);
    frames(14, 100);  // 1650 ms since the show: the delay has not ended
    EXPECT_GT(x(1), -410);
    EXPECT_GT(x(3), -510);
    EXPECT_FLOAT_EQ(x(2), -1041);
    EXPECT_FLOAT_EQ(x(4), -914);
    // Brings the total to 2650 ms, by which time the second pair has to have left its start
    // positions.
    frames(10, 100);
    EXPECT_GT(x(2), -1041);
    EXPECT_GT(x(4), -914);
    // 2.65 s plus 54 s is 56.65 s, so cloud 1 is 1.65 s into its second pass and still left of
    // zero.
    frames(54, 1000);  // the first cloud's first pass ended at 55 s: the next one starts from the left
    EXPECT_LT(x(1), 0);
    map()->hideWnd();
}

TEST_F(ChaosWorldMapTest, AMemberWhoIsNotCaptainCannotCloseTheMapUntilTheTeamGoes) {
    // Seat 2 makes the hero a plain member; seat 1 is the captain's.
    giveTeam(team(2, 3, ConfigTeamStatus::ACTIVITY_2));
    openMap();
    EXPECT_FALSE(control("BrokenHistroyFrame/return")->isEnabled());
    tap("BrokenHistroyFrame/return");
    frames(6, 50);
    EXPECT_TRUE(map()->isVisible());
    openArea(50014);
    ASSERT_TRUE(popup()->isVisible());
    deliver(EventDefine::TEAM_INFO_UPDATE, Value::table());
    EXPECT_FALSE(popup()->isVisible()) << "every team change in a team closes the popup";
    // The disband event carries an empty table, so the team record itself has to be emptied before
    // the event is delivered.
    TeamSystem::getInstance()->setTeamInfo(Value());
    deliver(EventDefine::TEAM_DISBAND, Value::table());
    EXPECT_TRUE(control("BrokenHistroyFrame/return")->isEnabled());
    close();
    EXPECT_FALSE(map()->isVisible());
}

TEST_F(ChaosWorldMapTest, TheBossCountdownRunsToWaitingStopsAtHideAndStaysHiddenAfterANewShow) {
    openMap();
    EXPECT_EQ(lastSent(opCodes::C2G_ROBBER_REFRESH_TIME).get("mapId").toInteger(), KILL_BOSS_BROKEN_AREA);
    EXPECT_TRUE(field->isBrokenHistroyFrameOpen());
    EXPECT_EQ(bossLine(), "<hidden>");
    // A time equal to now leaves nothing to count, so the waiting line appears at once, without a
    // frame.
    giveBossTime(GetServerTime());
    EXPECT_EQ(bossLine(), text("WAITTINGTOKILL")) << "a boss that is up";
    giveBossTime(GetServerTime() + 3);
    EXPECT_EQ(bossLine(), text("BOSSNPC_RESHOW") + "00:00:03");
    snapshotIfRequested("BrokenHistroyFrame_countdown");
    // Each 1000 ms frame takes one second off: 3 becomes 2 here, and the two frames below bring it
    // to zero.
    frames(1, 1000);
    EXPECT_EQ(bossLine(), text("BOSSNPC_RESHOW") + "00:00:02");
    frames(2, 1000);
    EXPECT_EQ(bossLine(), text("WAITTINGTOKILL"));
    EXPECT_EQ(timersOf(map()), 0) << "the countdown stopped itself";

    // An hour is left on purpose: the count can't have run out by itself, so the missing timer
    // must come from the hide.
    giveBossTime(GetServerTime() + 3600);
    map()->hideWnd();
    EXPECT_EQ(timersOf(map()), 0) << "hiding stops the countdown";
    EXPECT_FALSE(field->isBrokenHistroyFrameOpen());
    openMap();
    EXPECT_EQ(bossLine(), "<hidden>") << "until the next boss-time event";
    giveBossTime(GetServerTime() + 3600);
    EXPECT_EQ(bossLine(), text("BOSSNPC_RESHOW") + "01:00:00");
    // The boss up before the countdown ends: the count stops on the waiting line.
    giveBossTime(GetServerTime());
    // Two more ticks show that nothing of the hour-long count is left to write a time over the
    // waiting line.
    frames(2, 1000);
    EXPECT_EQ(bossLine(), text("WAITTINGTOKILL"));
}

TEST_F(ChaosWorldMapTest, TheCloseFromTheGuidePopsTheShowStackOnceEvenAfterAFieldEntryHide) {
    // DealFrame stands for the window the player came from: the push puts it away, and only a pop
    // brings it back.
    wm().showWindow("DealFrame");
    PushUIShow(nullptr);
    map()->SetNeedPopShow();
    openMap();
    // Entering the field hides the map without the return button. The pop request has to survive
    // this, since DealFrame is still waiting on the stack.
    deliver(EventDefine::ROBBER_ENTER, Value::table());
    EXPECT_FALSE(map()->isVisible());
    EXPECT_FALSE(wm().isVisible("DealFrame")) << "the plain hide pops nothing";
    EXPECT_TRUE(map()->needPopShow());
    openMap();
    close();
    EXPECT_TRUE(wm().isVisible("DealFrame"));
    EXPECT_EQ(wm().showStackDepth(), 0u);

    // The earlier close used up the pop request and none is made here, so this push stays on the
    // stack and the depth ends at 1.
    PushUIShow(nullptr);
    openMap();
    close();
    EXPECT_FALSE(wm().isVisible("DealFrame")) << "no pop without being asked";
    EXPECT_EQ(wm().showStackDepth(), 1u);
}

TEST_F(ChaosWorldMapTest, ACaptainClosingInTheFieldStateSendsTheTwoTeamRequestsAfterThePop) {
    struct Case {
        int seat;
        int state;
        bool sends;
    };
    const Case cases[] = {{1, ConfigTeamStatus::ACTIVITY_2, true}, {1, ConfigTeamStatus::ACTIVITY_1, false},
                          {2, ConfigTeamStatus::ACTIVITY_2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seat * 10 + c.state);
        giveTeam(team(c.seat, 3, c.state));
        // The log keeps the requests of earlier cases, so only entries from this index on belong
        // to the current one.
        const size_t before = sent().size();
        PushUIShow(nullptr);
        map()->SetNeedPopShow();
        openMap();
        map()->onReturn();  // a member's tap does nothing; the hide callback is what is checked
        // The first onReturn left the map open for a member. The second flag of setTeam is raised
        // just for this one call, so the return is accepted, and lowered before the closing frames
        // run, so the hero is a member again by then.
        if (c.seat != 1) {
            EXPECT_TRUE(map()->isVisible());
            TeamSystem::getInstance()->setTeam(true, true, c.state);
            map()->onReturn();
            TeamSystem::getInstance()->setTeam(true, false, c.state);
        }
        frames(6, 50);
        EXPECT_FALSE(map()->isVisible());
        EXPECT_TRUE(wm().isVisible("TeamMainMenuFrame")) << "a hero in a team gets the team widget back";
        std::vector<int> ids;
        for (size_t i = before; i < sent().size(); ++i) ids.push_back(sent()[i].id);
        const std::vector<int> expected = c.sends ? std::vector<int>{opCodes::C2G_TEAM_SET_STATUS, opCodes::C2G_TEAM_MEMBER_NOTICE}
                                                  : std::vector<int>{};
        // Keeps only the two team requests, since opening the map sends a boss-time request of its
        // own. Comparing whole lists also checks the order, status before notice, and that neither
        // is sent twice.
        std::vector<int> team;
        for (int id : ids)
            if (id == opCodes::C2G_TEAM_SET_STATUS || id == opCodes::C2G_TEAM_MEMBER_NOTICE) team.push_back(id);
        EXPECT_EQ(team, expected);
        if (c.sends) {
            // The status is reset to NULL_, while the notice still names the field state the team
            // was in.
            EXPECT_EQ(lastSent(opCodes::C2G_TEAM_SET_STATUS).get("teamState").toInteger(), ConfigTeamStatus::NULL_);
            EXPECT_EQ(lastSent(opCodes::C2G_TEAM_MEMBER_NOTICE).get("key").toInteger(), ConfigTeamStatus::ACTIVITY_2);
            EXPECT_EQ(lastSent(opCodes::C2G_TEAM_MEMBER_NOTICE).get("value").toInteger(), 7);
        }
        // Hidden so that the next case can't pass on a team widget left over from this one.
        wm().hideWindow("TeamMainMenuFrame");
    }
}

TEST_F(ChaosWorldMapTest, JoiningATeamOpensTheTeamFlowUnlessTheTeamRoomShows) {
    openMap();
    giveTeam(team(2, 2, ConfigTeamStatus::ACTIVITY_2));  // joined: the first record of the team
    // The recorded calls pile up over the test, so the later checks expect the count to stay at 1.
    EXPECT_EQ(fieldCalls("showFrameAndSetCallBack"), std::vector<std::string>{"showFrameAndSetCallBack 2"});
    giveTeam(team(2, 3, ConfigTeamStatus::ACTIVITY_2));  // the same team again
    EXPECT_EQ(fieldCalls("showFrameAndSetCallBack").size(), 1u);
    // With the team room visible, even an outright TEAM_ADD must not start the team flow a second
    // time.
    room()->showWnd();
    deliver(EventDefine::TEAM_ADD, Value::table());
    EXPECT_EQ(fieldCalls("showFrameAndSetCallBack").size(), 1u) << "the team room shows";
}

TEST_F(ChaosWorldMapTest, TheRulesAndKillerButtonsOpenTheirWindows) {
    openMap();
    press("BrokenHistroyFrame/explain_btn");
    frames(5, 50);
    EXPECT_TRUE(wm().isVisible("BrokenHistroyExplainFrame"));
    press("BrokenHistroyExplainFrame/close_btn");
    frames(6, 50);
    EXPECT_FALSE(wm().isVisible("BrokenHistroyExplainFrame"));
    press("BrokenHistroyFrame/revenge_btn");
    EXPECT_TRUE(wm().isVisible("RevengeListFrame"));
    // Opening the killer window sends the list request by itself; no further tap is needed.
    EXPECT_EQ(sentCount(opCodes::C2G_ROBBER_KILLER_LIST), 1);
}

}  // namespace
}  // namespace rpg::test
