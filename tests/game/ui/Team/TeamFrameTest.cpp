/*
 * Tests the list of teams that can be joined, from its opening to the hand-over to a room. open
 * follows an opener's steps and sends the query, giveList plays the server's answer, and taps on
 * the rows and buttons are judged by the apply, create and card messages they send. Activity
 * objects are added where a test needs them; their recorded calls show whether the list passed
 * control on, and their saved data affects how it applies and creates.
 */
#include "core/Format.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/systems/MapActivities.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Team/TeamFrame.h"
#include "game/ui/Team/TeamFixture.h"

namespace rpg::test {

using namespace team_sample;

namespace {
// A listed team: its captain (id, level) and how many members it has.
TeamListEntryBody listed(int32_t captain, int32_t level, int count, int32_t floor = 5) {
    // The first member is the captain, named after the id, and the rest are numbered mates of the
    // same level. listed(101, 30, 3) holds Cap101, Mate1 and Mate2.
    TeamListEntryBody t;
    t.captainID = captain, t.skytowerFloor = floor;
    for (int i = 0; i < count; ++i)
        t.membersList.push_back({i == 0 ? "Cap" + std::to_string(captain) : "Mate" + std::to_string(i), level, 301, 0});
    return t;
}
}  // namespace

class TeamFrameTest : public TeamTest {
protected:
    TeamFrame* list() { return window<TeamFrame>("TeamFrame"); }
    // As the sky tower or the chaos world opens it.
    void open(int kind) {
        // FrameshowAction comes before showWnd and gives the window its slide; without it the
        // window also leaves without one. The kind is set before the query goes out, and 250 ms of
        // frames then let the slide run.
        TeamFrame* l = list();
        l->loadWnd();
        l->FrameshowAction();
        l->showWnd();
        l->SetType(kind);
        sendTeamActivityQuery(kind);
        frames(5, 50);
    }
    // The activity is the one named in the answer, which may differ from the kind the list was
    // opened with.
    void giveList(int32_t activity, std::vector<TeamListEntryBody> teams) {
        deliverAnswer<G2C_TEAM_ACTIVITY_QUERY>(opCodes::G2C_TEAM_ACTIVITY_QUERY, [&](G2C_TEAM_ACTIVITY_QUERY& m) {
            m.activity = activity, m.teamList = std::move(teams);
        });
    }
    void setHeroLevel(int level) { setUpHero(Value::record({{"level", level}})); }
    // The hero counts as inside the tower while the hero space is "DAILY"; an empty one means
    // outside.
    void inTower(bool inside) { GetHero()->setHeroSpace(inside ? "DAILY" : ""); }
};

TEST_F(TeamFrameTest, RowsShowTheTeamsWithJoinMarksOnFreeSeats) {
    open(ConfigTeamStatus::ACTIVITY_1);
    EXPECT_EQ(lastSent(opCodes::C2G_TEAM_ACTIVITY_QUERY).get("activity").toInteger(), ConfigTeamStatus::ACTIVITY_1);
    std::vector<TeamListEntryBody> teams;
    // Team 101 is full with three members; 102 to 110 have only a captain, so two seats stay free
    // in each.
    for (int32_t i = 1; i <= 10; ++i) teams.push_back(listed(100 + i, 30, i == 1 ? 3 : 1));
    giveList(1, teams);
    EXPECT_EQ(list()->shownCount(), 10);
    EXPECT_FALSE(shown("TeamFrame/team_item1_slot2_join")) << "a full team";
    EXPECT_TRUE(shown("TeamFrame/team_item2_slot2_join"));
    EXPECT_TRUE(shown("TeamFrame/team_item2_slot3_join"));
    EXPECT_EQ(title("TeamFrame/team_item2_slot1_name"), "Cap102");
    // A free seat shows the join caption where a member's name would stand.
    EXPECT_EQ(title("TeamFrame/team_item2_slot2_name"), Localize_cns("BUTTON_TEAM"));
    // Ten rows of 200 points each give the scroll height of 2000.
    EXPECT_FLOAT_EQ(dynamic_cast<ui::ScrollArea*>(control("TeamFrame/teamList"))->contentSize().h, 2000);
    press("TeamFrame/team_item2_slot1_head");
    EXPECT_EQ(lastSent(opCodes::C2G_PLAYER_GET_CARD).get("playerName").toString(), "Cap102") << "the head opens the player";
    // The VIP badge over the head's corner lets a tap through to the head.
    ui::Control* head = control("TeamFrame/team_item2_slot1_head");
    // The point lies 5 points inside the head's top left corner, under the badge, and the hit must
    // still be the head.
    EXPECT_EQ(ui::UiSystem::get().hitTest(head->screenRect().left + 5, head->screenRect().top + 5), head);
    press("TeamFrame/team_item1_slot3_head");
    EXPECT_EQ(lastSent(opCodes::C2G_PLAYER_GET_CARD).get("playerName").toString(), "Mate2") << "the last seat's too";
}

TEST_F(TeamFrameTest, TheRobberBandNarrowsOnlyItsOwnLists) {
    struct Case {
        int32_t activity;
        int heroLevel;
        std::vector<int32_t> kept;
    };
    // The band is the hero's block of ten levels. Level 35 keeps 30 to 39, so captains 2 and 3
    // stay while 29 and 40 fall out. Level 5 keeps only the team of level 9. Activity 2 is not
    // narrowed at all.
    const Case cases[] = {{3, 35, {2, 3}}, {3, 5, {5}}, {2, 35, {1, 2, 3, 4, 5}}};
    for (const Case& c : cases) {
        setHeroLevel(c.heroLevel);
        open(ConfigTeamStatus::ACTIVITY_2);
        giveList(c.activity, {listed(1, 29, 1), listed(2, 30, 1), listed(3, 39, 2), listed(4, 40, 1), listed(5, 9, 1)});
        std::vector<int32_t> kept;
        const Value teams = list()->shownTeams();
        for (int n = 1; n <= list()->shownCount(); ++n)
            kept.push_back(static_cast<int32_t>(teams.get(n).get("captainID").toInteger()));
        EXPECT_EQ(kept, c.kept) << "activity " << c.activity << " level " << c.heroLevel;
        // Hidden so that the next case opens the list afresh with its own hero level.
        list()->hideWnd();
    }
}

TEST_F(TeamFrameTest, ApplyingBelowTheHerosNextFloorAsksFirst) {
    struct Case {
        bool inside;
        Value record;
        int32_t floor;
        bool asks;
    };
    // The next floor is currentFloor plus jumpFloor, here 8 + 2 = 10: a team on floor 9 asks first
    // and one on floor 10 does not. Outside the tower the record is ignored, so floor 2 applies
    // straight away.
    const Case cases[] = {
        {true, Value::record({{"currentFloor", 8}, {"jumpFloor", 2}}), 9, true},
        {true, Value::record({{"currentFloor", 8}, {"jumpFloor", 2}}), 10, false},
        {true, Value(), 1, false},  // no record: the next floor is 1
        {false, Value::record({{"currentFloor", 8}}), 2, false},
    };
    auto* tower = addActivity<SkyTowerActivity>(ActivityDefine::SkyTower);
    for (const Case& c : cases) {
        inTower(c.inside);
        tower->setFloorRecord(c.record);
        open(ConfigTeamStatus::ACTIVITY_1);
        giveList(1, {listed(77, 30, 1, c.floor)});
        // Drops the applications of earlier cases, which would otherwise be counted below.
        clearSent();
        press("TeamFrame/team_item1_slot2_join");
        EXPECT_EQ(sentCount(opCodes::C2G_TEAM_APPLY), c.asks ? 0 : 1) << c.floor;
        if (c.asks) {
            EXPECT_EQ(title("ConfirmFrame/wnd/ok"), Localize_cns("JOIN_IN_TEAM"));
            // Refusing sends nothing and leaves the row usable, so the same seat can be tapped
            // again and accepted.
            answerDialog(false);
            EXPECT_EQ(sentCount(opCodes::C2G_TEAM_APPLY), 0);
            press("TeamFrame/team_item1_slot2_join");
            answerDialog(true);
            // The application names the team by its captain's id.
            EXPECT_EQ(lastSent(opCodes::C2G_TEAM_APPLY).get("id").toInteger(), 77);
        }
        EXPECT_TRUE(list()->isVisible()) << "the list stays open";
        list()->hideWnd();
    }
}

TEST_F(TeamFrameTest, AutoTeamAppliesToTheFirstFreeTeamElseCreates) {
    auto* tower = addActivity<SkyTowerActivity>(ActivityDefine::SkyTower);
    open(ConfigTeamStatus::ACTIVITY_1);
    // Team 1 is full, so the first with a free seat is team 2. Team 3 has more room but comes
    // later, which shows that list order decides.
    giveList(1, {listed(1, 30, 3), listed(2, 30, 2), listed(3, 30, 1)});
    clearSent();
    press("TeamFrame/autoTeam_btn");
    EXPECT_EQ(lastSent(opCodes::C2G_TEAM_APPLY).get("id").toInteger(), 2);
    EXPECT_EQ(sentCount(opCodes::C2G_TEAM_CREATE), 0);
    // With only a full team left there is nothing to apply to, and the same button creates a team.
    giveList(1, {listed(1, 30, 3)});
    press("TeamFrame/autoTeam_btn");
    EXPECT_EQ(lastSent(opCodes::C2G_TEAM_CREATE).get("activity").toInteger(), ConfigTeamStatus::ACTIVITY_1);
    EXPECT_EQ(tower->calls(), std::vector<std::string>{"showFrameAndSetCallBack 1"});
    EXPECT_FALSE(list()->isVisible()) << "creating hides the list at once";
}

TEST_F(TeamFrameTest, CreatingInTheChaosWorldHandsItsTargetToTheTeam) {
    auto* field = addActivity<BrokenHistoryActivity>(ActivityDefine::BrokenHistory);
    // The field's window must be showing when the list opens. Without it the list discards the
    // saved target, as the next test checks.
    window<BaseWnd>("BrokenHistroyFrame")->showWnd();
    field->saveActivityData(Value(2), Value::list({4, 9}));
    open(ConfigTeamStatus::ACTIVITY_2);
    press("TeamFrame/createTeam_btn");
    EXPECT_EQ(lastSent(opCodes::C2G_TEAM_CREATE).get("activity").toInteger(), ConfigTeamStatus::ACTIVITY_2);
    // The target follows the creation as a message of its own, with both saved entries, 4 and 9.
    const Value data = lastSent(opCodes::C2G_TEAM_ACTIVITY_DATA);
    EXPECT_EQ(data.get("activity").toInteger(), 2);
    EXPECT_EQ(data.get("dataList").len(), 2u);
    EXPECT_EQ(field->calls(), std::vector<std::string>{"showFrameAndSetCallBack 2"});
}

TEST_F(TeamFrameTest, ListsOpenedElsewhereForgetTheFieldTarget) {
    auto* field = addActivity<BrokenHistoryActivity>(ActivityDefine::BrokenHistory);
    field->saveActivityData(Value(2), Value::list({4}));
    open(ConfigTeamStatus::ACTIVITY_2);
    EXPECT_TRUE(field->getActivityData().isNil());
}

TEST_F(TeamFrameTest, JoiningATeamClosesTheListAndHandsOver) {
    auto* tower = addActivity<SkyTowerActivity>(ActivityDefine::SkyTower);
    for (int state : {ConfigTeamStatus::ACTIVITY_1, ConfigTeamStatus::ACTIVITY_2}) {
        // The tower object is shared by both rounds, so its calls are cleared before each count.
        tower->clearCalls();
        open(state);
        // The hero takes seat 2 and Ann is captain in seat 1, which is why the tip names Ann.
        giveTeam(team(2, 2, state));
        frames(6, 50);
        EXPECT_FALSE(list()->isVisible());
        ASSERT_FALSE(tagTexts().empty());
        EXPECT_EQ(tagTexts().back(), format(Localize_cns("TEAM_TIPS_TEXT_ADD"), "Ann"));
        // Only a team of the tower's own activity is handed to the tower; for ACTIVITY_2 it must
        // get no call.
        EXPECT_EQ(tower->calls().size(), state == ConfigTeamStatus::ACTIVITY_1 ? 1u : 0u);
    }
}

TEST_F(TeamFrameTest, RefreshAsksOnlyForAKnownKindAndAListWithoutTeamsDoesNothing) {
    TeamFrame* l = list();
    // Shown without SetType and without a query, so the list has neither a kind to refresh nor
    // teams to choose from.
    l->loadWnd();
    l->showWnd();
    clearSent();
    press("TeamFrame/refresh_btn");
    EXPECT_EQ(sentCount(opCodes::C2G_TEAM_ACTIVITY_QUERY), 0);
    // Having received no list differs from having one with only full teams: here the button does
    // not create a team either.
    press("TeamFrame/autoTeam_btn");
    EXPECT_EQ(sentCount(opCodes::C2G_TEAM_APPLY) + sentCount(opCodes::C2G_TEAM_CREATE), 0);
    press("TeamFrame/return");
    EXPECT_FALSE(l->isVisible()) << "opened without the slide, it leaves at once";
}

// Slid out by its return, the list shown again by an opener without the slide stands centred.
TEST_F(TeamFrameTest, AfterASlideOutAShowWithoutTheSlideStandsCentred) {
    open(ConfigTeamStatus::ACTIVITY_1);
    giveList(1, {listed(1, 30, 1)});
    press("TeamFrame/return");
    // The slide needs these frames to finish before the window counts as hidden.
    frames(10, 50);
    ASSERT_FALSE(list()->isVisible());
    // FrameshowAction is left out on purpose. The window must come back at left 0 and not where
    // the slide had moved it.
    list()->showWnd();
    giveList(1, {listed(1, 30, 1)});
    frames(5, 50);
    EXPECT_FLOAT_EQ(list()->getRootFrame()->screenRect().left, 0);
}

TEST_F(TeamFrameTest, ACountAboveTheTeamsHeldDrawsTheTeamsHeld) {
    // Put straight into TeamSystem, with a teamCount of 5 over a single team. The rows must follow
    // the teams held, or four of them would have no data.
    TeamSystem::getInstance()->setTeamList(
        Value::record({{"activity", 1}, {"teamCount", 5}, {"teamList", Value::list({Value::record({{"captainID", 1},
                                                                                           {"count", 1}}) })}}));
    open(ConfigTeamStatus::ACTIVITY_1);
    EXPECT_EQ(list()->shownCount(), 1);
}

}  // namespace rpg::test
