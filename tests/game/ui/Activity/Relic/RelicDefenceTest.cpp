/*
 * Checks the windows around attacking and losing a mine: the attack line-up, the line-up viewer,
 * the haul ranking, the list of lost mines, the help requests and the bare defence record. Tests
 * feed in what the server would send, as team lists, rank lists, save records and friend data,
 * then tap controls by path and read the painted rows and the last message sent. The windows lead
 * into one another: a slot opens the viewer, a ranked row opens a mine, and a lost mine's row
 * opens the help list for that same mine. The server clock drives the loss countdowns, and it runs
 * on with every frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameLogic.h"
#include "game/logic/OpCodes.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/FriendSystem.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/TeamSystem.h"
#include "engine/ui/Colors.h"
#include "game/logic/kit/UIScrollList.h"
#include "game/logic/systems/HudActivities.h"
#include "game/ui/Activity/Relic/MyRelicFrame.h"
#include "game/ui/Activity/Relic/PlayerDefenseQueueFrame.h"
#include "game/ui/Activity/Relic/RelicDefendListFrame.h"
#include "game/ui/Activity/Relic/RelicDefendRecordFrame.h"
#include "game/ui/Activity/Relic/RelicFriendHelpFrame.h"
#include "game/ui/Activity/Relic/RelicGetMaxRankFrame.h"
#include "game/ui/Activity/Relic/RelicTeamFightFrame.h"
#include "game/ui/Campaign/EmbattleFrame.h"
#include "support/Snapshot.h"
#include "game/ui/Activity/Relic/RelicFixture.h"

namespace rpg::test {
namespace {

using relic_sample::held;
using relic_sample::loss;
using relic_sample::member;

class RelicDefenceTest : public RelicTest {
protected:
    RelicTeamFightFrame* fight() { return window<RelicTeamFightFrame>("RelicTeamFightFrame"); }
    PlayerDefenseQueueFrame* viewer() { return window<PlayerDefenseQueueFrame>("PlayerDefenseQueueFrame"); }
    RelicDefendListFrame* defend() { return window<RelicDefendListFrame>("RelicDefendListFrame"); }
    RelicFriendHelpFrame* help() { return window<RelicFriendHelpFrame>("RelicFriendHelpFrame"); }
    RelicGetMaxRankFrame* rank() { return window<RelicGetMaxRankFrame>("RelicGetMaxRankFrame"); }
    // A combat team is the hero's only while the hero is in a corps.
    void team(const std::vector<Value>& members) {
        // An empty list also takes the hero out of the corps, so a case without members really
        // starts without a team.
        updateHero(Value::record({{"corpsId", members.empty() ? 0 : 7}}));
        Value list = Value::table();
        for (const Value& m : members) list.push(m);
        deliver(EventDefine::QUERY_MEMBER_LIST, Value::record({{"memberList", list}}));
    }
    // The missing path becomes part of the text, so a failed comparison tells which control wasn't
    // found.
    std::string title(const std::string& path) {
        ui::Control* c = control(path);
        return c ? c->title() : "<none at " + path + ">";
    }
    std::vector<std::string> attackers() {
        std::vector<std::string> names;
        // Reads all three slots, empty ones included, so the expected lists need three names even
        // for a hero who is alone.
        for (int i = 1; i <= 3; ++i) names.push_back(title("RelicTeamFightFrame/" + RelicTeamFightFrame::slotName("atk", i, "name")));
        return names;
    }
    // Losses reach the list window through the hero's save records. Updating the hero is therefore
    // also what refreshes an open list.
    void losses(const std::vector<Value>& list) {
        Value l = Value::table();
        for (const Value& v : list) l.push(v);
        updateHero(Value::record({{"saveRecord", relic_sample::lossRecords(l)}}));
    }
    static std::string rowPath(int i) { return "RelicDefendListFrame/defend_list/" + RelicDefendListFrame::rowName(i); }
    // The row must have been painted once, since the control is used without a check. Rows hidden
    // later still exist and can be asked.
    float rowY(int i) { return control(rowPath(i))->y(); }
    float rowH(int i) { return control(rowPath(i))->height(); }
    std::string colorOf(const std::string& path) {
        const auto c = control(path)->titleColor();
        return c ? ui::colorText(*c) : "<no colour>";
    }
    // This is the height the list can scroll over, which has to follow the rows as they shrink.
    float elem_contentH() { return dynamic_cast<ui::ScrollArea*>(control("RelicDefendListFrame/defend_list"))->contentSize().h; }
};

// ---- the attack line-up

TEST_F(RelicDefenceTest, TheAttackersOrderCodesFollowTheTeamAndTheSwaps) {
    struct Case {
        const char* what;
        std::vector<Value> team;
        std::vector<const char*> swaps;
        std::vector<int> codes;
        std::vector<std::string> names;
    };
    const int64_t hero = relic_sample::kHero;
    // The hero's code is 0 and the other members are 1 and 2. In the third case A has 1 and B has
    // 2 although B's id is the smaller one, so the codes don't go up with the player ids.
    const Case cases[] = {
        {"alone", {}, {}, {0}, {"Hero", "", ""}},
        {"alone, both swaps do nothing", {}, {"swap1", "swap2"}, {0}, {"Hero", "", ""}},
        {"A, hero, B", {member(20070, "A"), member(hero, "Hero"), member(20060, "B")}, {}, {1, 0, 2}, {"A", "Hero", "B"}},
        {"first swap", {member(20070, "A"), member(hero, "Hero"), member(20060, "B")}, {"swap1"}, {0, 1, 2}, {"Hero", "A", "B"}},
        {"then the second", {member(20070, "A"), member(hero, "Hero"), member(20060, "B")}, {"swap1", "swap2"}, {0, 2, 1},
         {"Hero", "B", "A"}},
        {"two, the other smaller", {member(hero, "Hero"), member(5, "X")}, {}, {0, 1}, {"Hero", "X", ""}},
        {"two, the other larger", {member(90000, "X"), member(hero, "Hero")}, {"swap2"}, {1, 0}, {"X", "Hero", ""}},
    };
    for (const Case& c : cases) {
        // The team has to arrive before the window opens, since the line-up is painted from it.
        team(c.team);
        fight()->setRelicInfoAndShow(relic()->getOneRelic(1, 2));
        // swap1 exchanges slots 1 and 2, swap2 slots 2 and 3: {1, 0, 2} becomes {0, 1, 2} and then
        // {0, 2, 1}. A swap that would move an empty slot changes nothing, so two members keep {1,
        // 0} after swap2.
        for (const char* swap : c.swaps) ASSERT_TRUE(tap(std::string("RelicTeamFightFrame/") + swap).ok) << c.what;
        EXPECT_EQ(fight()->orderCodes(), c.codes) << c.what;
        EXPECT_EQ(attackers(), c.names) << c.what;
        fight()->hideWnd();
    }
    // The member list arriving after a swap paints the team's own order again.
    team({member(20070, "A"), member(hero, "Hero"), member(20060, "B")});
    fight()->setRelicInfoAndShow(relic()->getOneRelic(1, 2));
    ASSERT_TRUE(tap("RelicTeamFightFrame/swap1").ok);
    // The same list is delivered again while the window is open. The swapped order is dropped,
    // even though no member has changed.
    team({member(20070, "A"), member(hero, "Hero"), member(20060, "B")});
    EXPECT_EQ(fight()->orderCodes(), (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(attackers(), (std::vector<std::string>{"A", "Hero", "B"}));
}

TEST_F(RelicDefenceTest, TheHerosSlotEditsTheRelicLineUpAndTheStartSendsTheCodes) {
    // The base state has no team, so the hero stands alone in slot 1 and the other slots have no
    // button.
    fight()->setRelicInfoAndShow(relic()->getOneRelic(1, 2));
    EXPECT_EQ(sentCount(opCodes::C2G_RELIC_DEFENSE_LIST), 1) << "the team's line-ups are asked at each showing";
    EXPECT_TRUE(fight()->getRootFrame()->isModal());
    EXPECT_TRUE(control("RelicTeamFightFrame/atk1_badge")->isVisible());
    EXPECT_EQ(title("RelicTeamFightFrame/atk1_btn"), Localize_cns("REILC_TEAM_CONTENT6"));
    EXPECT_FALSE(control("RelicTeamFightFrame/atk2_btn")->isVisible());
    ASSERT_TRUE(tap("RelicTeamFightFrame/start_btn").ok);
    ASSERT_EQ(sentCount(opCodes::C2G_RELIC_FIGHT), 1);
    const Value sent = lastSent(opCodes::C2G_RELIC_FIGHT);
    EXPECT_EQ(sent["relicAreaID"], Value(1));
    EXPECT_EQ(sent["relicID"], Value(2));
    // The list holds one code per filled slot and nothing for the empty ones. Its positions count
    // from 1.
    EXPECT_EQ(sent["fightList"].len(), 1u);
    EXPECT_EQ(sent["fightList"].get(1), Value(0));
    EXPECT_TRUE(fight()->isVisible()) << "the screen stays open";
    ASSERT_TRUE(tap("RelicTeamFightFrame/atk1_btn").ok);
    auto* editor = window<EmbattleFrame>("EmbattleFrame");
    ASSERT_TRUE(editor->isVisible());
    // The line-up editor serves several kinds of battle. The array type shows that the mine's own
    // line-up is the one being edited.
    EXPECT_EQ(CampaignSystem::getInstance()->getArrayType(), BattleQueueType::RelicMine);
}

TEST_F(RelicDefenceTest, AMembersButtonShowsTheLineUpTheAnswerTold) {
    team({member(relic_sample::kHero, "Hero"), member(20070, "A"), member(20060, "B")});
    // Only player 20070 gets a line-up, so the third slot below has to cope with a member the
    // answer left out.
    relic()->setDefenseList(Value::list({Value::record({{"playerId", 20070}, {"queue", Value::list({301, 0, 18000})}, {"force", 2500}})}));
    fight()->setRelicInfoAndShow(relic()->getOneRelic(1, 2));
    EXPECT_EQ(title("RelicTeamFightFrame/atk2_btn"), Localize_cns("RELIC_BTN_CHAKAN"));
    EXPECT_FALSE(control("RelicTeamFightFrame/atk2_badge")->isVisible());
    ASSERT_TRUE(tap("RelicTeamFightFrame/atk2_btn").ok);
    // The 0 in the middle is an empty place and stays where it is. Zeros are added only behind the
    // last entry, up to six.
    EXPECT_EQ(viewer()->shownQueue(), (std::vector<int64_t>{301, 0, 18000, 0, 0, 0}));
    EXPECT_EQ(viewer()->shownForce(), 2500);
    viewer()->hideWnd();
    ASSERT_TRUE(tap("RelicTeamFightFrame/atk3_btn").ok);
    EXPECT_EQ(viewer()->shownQueue(), std::vector<int64_t>(6, 0)) << "no line-up known: six empty slots";
    EXPECT_EQ(viewer()->shownForce(), 0);
}

TEST_F(RelicDefenceTest, TheDefendersAreTheMonsterOrTheOwnerAndTwoOfTheTeam) {
    // Mine 1 is held by the monster, which fills the first defender slot alone.
    fight()->setRelicInfoAndShow(relic()->getOneRelic(1, 1));
    EXPECT_EQ(title("RelicTeamFightFrame/def1_name"), Localize_cns("MY_RELIC_TEXT9"));
    EXPECT_EQ(title("RelicTeamFightFrame/def2_name"), "");
    ASSERT_TRUE(tap("RelicTeamFightFrame/def1_head").ok);
    EXPECT_FALSE(viewer()->isVisible()) << "the monster's slot opens nothing";
    fight()->hideWnd();

    Value m = relic()->getOneRelic(1, 2);
    m.get("playerInfo").set(2, "#brAnn");
    // Position 8 of the owner's table is the force. Taking it away leads to the 0 checked below.
    m.get("playerInfo").set(8, Value());
    Value helpers = Value::table();
    for (const char* name : {"Hel", "Ivy", "Jon"}) {
        Value who = Value::table();
        // Position 2 is the helper's name and position 5 the force, while the line-up is the
        // second part of the pair. The force of 700 is read back through slot 3.
        who.set(2, name), who.set(4, 301), who.set(5, 700);
        helpers.push(Value::list({who, Value::list({18000})}));
    }
    m.set("teamDefendList", helpers);
    // The edited record is handed over directly, so the window must paint from its argument and
    // not look the mine up again.
    fight()->setRelicInfoAndShow(m);
    EXPECT_EQ(title("RelicTeamFightFrame/def1_name"), "#brAnn") << "a player's name is shown as it stands";
    EXPECT_EQ(title("RelicTeamFightFrame/def2_name"), "Hel");
    EXPECT_EQ(title("RelicTeamFightFrame/def3_name"), "Ivy");
    ASSERT_TRUE(tap("RelicTeamFightFrame/def1_head").ok);
    EXPECT_EQ(viewer()->shownQueue(), (std::vector<int64_t>{301, 18000, 0, 0, 0, 0}));
    EXPECT_EQ(viewer()->shownForce(), 0) << "a missing force shows 0";
    viewer()->hideWnd();
    // Slot 3 is the second helper, because the owner takes slot 1. The third helper, Jon, has no
    // slot.
    ASSERT_TRUE(tap("RelicTeamFightFrame/def3_head").ok);
    EXPECT_EQ(viewer()->shownQueue(), (std::vector<int64_t>{18000, 0, 0, 0, 0, 0}));
    EXPECT_EQ(viewer()->shownForce(), 700);
    snapshotIfRequested("relic_team_fight");
}

// ---- the line-up viewer

TEST_F(RelicDefenceTest, TheViewerShowsExactlyWhatItIsHanded) {
    // The last place is filled and three before it are empty, so the second showing has heads at
    // both ends to clear away.
    viewer()->setQueueInfoAndShow({301, 18000, 0, 0, 0, 18006}, Value(4321));
    frames(5, 50);
    EXPECT_EQ(control("PlayerDefenseQueueFrame/queue_slot1/queue_slot1imageBox")->drawCount(ui::DrawKind::NormalImage), 2u)
        << "a head in its frame";
    EXPECT_EQ(flat(richText("PlayerDefenseQueueFrame/force_line")), Localize_cns("ZHANLI") + "4321");
    ASSERT_TRUE(tap("PlayerDefenseQueueFrame/close_btn").ok);
    frames(6, 50);
    EXPECT_FALSE(viewer()->isVisible());
    // The force is left out here, and the line then reads 0 instead of keeping 4321.
    viewer()->setQueueInfoAndShow(std::vector<int64_t>(6, 0));
    for (int i = 1; i <= 6; ++i) {
        const std::string name = PlayerDefenseQueueFrame::slotName(i);
        const std::string box = "PlayerDefenseQueueFrame/" + name + "/" + name;
        // An empty slot draws one image, its frame, where a filled slot draws two. A count of 2
        // would mean that a head of the first showing was left over.
        EXPECT_EQ(control(box + "imageBox")->drawCount(ui::DrawKind::NormalImage), 1u) << "slot " << i << " keeps no head of the first";
        EXPECT_EQ(control(box + "_caption")->title(), std::to_string(i));
    }
    EXPECT_EQ(flat(richText("PlayerDefenseQueueFrame/force_line")), Localize_cns("ZHANLI") + "0");
}

// ---- the haul ranking

TEST_F(RelicDefenceTest, TheRankingPaintsEachTabsListAsTheObjectHoldsIt) {
    using relic_sample::rankRow;
    // Opening asks the server for the first tab's list, and until the answer comes there are no
    // rows and no height.
    rank()->showWnd();
    EXPECT_EQ(lastSent(opCodes::C2G_RELIC_RANK_LIST)["rankType"], Value(1));
    EXPECT_EQ(rank()->list()->shownCount(), 0) << "an empty list";
    EXPECT_EQ(rank()->list()->getScrollWidget()->contentSize().h, 0);
    // Storing the list is enough to paint it, since the open window follows the relic object.
    relic()->setRankList(1, Value::list({rankRow(20002, "Ann", 1, 1234.7, "Wolves"), rankRow(relic_sample::kHero, "Hero", 1, 20),
                                         rankRow(20003, "Bob", 1, 5)}));
    EXPECT_EQ(rank()->list()->shownCount(), 3);
    // Two rows take 145 each and the last one 140, as the gap of 5 lies only between rows: 430 in
    // all.
    EXPECT_EQ(rank()->list()->getScrollWidget()->contentSize().h, 145 * 2 + 140);
    const std::string row1 = "RelicGetMaxRankFrame/rank_list/rank_list_item1/rank_list_item1";
    // The haul is cut, not rounded: 1234.7 shows as 1234.
    EXPECT_EQ(flat(richText(row1 + "_haul")), "1234");
    EXPECT_NE(markup(row1 + "_haul").find("name=\"PRIZE_JINBI\""), std::string::npos) << "the coin icon: " << markup(row1 + "_haul");
    EXPECT_EQ(control(row1 + "_level")->title(), "Lv 30");
    EXPECT_EQ(control(row1 + "_legion")->title(), Localize_cns("JUNTUAN") + ":Wolves");
    EXPECT_EQ(colorOf(row1 + "_name"), "white");
    const std::string row2 = "RelicGetMaxRankFrame/rank_list/rank_list_item2/rank_list_item2";
    // The row is picked out by the hero's player id, and its name and level take the other colour
    // together.
    EXPECT_EQ(colorOf(row2 + "_name"), "cyan") << "the hero's own row";
    EXPECT_EQ(colorOf(row2 + "_level"), "cyan");

    // A tab keeps the old rows until its list comes; a shorter list hides the rows beyond it.
    ASSERT_TRUE(tap("RelicGetMaxRankFrame/tabs/tab2").ok);
    EXPECT_EQ(lastSent(opCodes::C2G_RELIC_RANK_LIST)["rankType"], Value(2));
    EXPECT_EQ(rank()->list()->shownCount(), 3);
    relic()->setRankList(2, Value::list({rankRow(20004, "Cid", 8101, 3.9)}));
    EXPECT_EQ(rank()->list()->shownCount(), 1);
    // The row's control is kept for a longer list later on, so it is hidden and not removed.
    EXPECT_FALSE(rank()->list()->itemWindow(2)->isVisible());

    // Reopened, the last tab is painted first from the cached list, then asked again.
    rank()->hideWnd();
    // The counter is emptied here, so the two requests found at the end are the one from reopening
    // and the one from the refresh button.
    clearSent();
    rank()->showWnd();
    // The chosen tab outlives hiding the window. Its single row is there at once from the list
    // kept for tab 2.
    EXPECT_EQ(rank()->curShowIndex(), 2);
    EXPECT_TRUE(dynamic_cast<ui::CheckBox*>(control("RelicGetMaxRankFrame/tabs/tab2"))->isChecked()) << "that tab selected";
    EXPECT_FALSE(dynamic_cast<ui::CheckBox*>(control("RelicGetMaxRankFrame/tabs/tab1"))->isChecked());
    EXPECT_EQ(rank()->list()->shownCount(), 1);
    EXPECT_EQ(lastSent(opCodes::C2G_RELIC_RANK_LIST)["rankType"], Value(2));
    ASSERT_TRUE(tap("RelicGetMaxRankFrame/refresh_btn").ok);
    EXPECT_EQ(sentCount(opCodes::C2G_RELIC_RANK_LIST), 2);
}

TEST_F(RelicDefenceTest, ARankedRowOpensThatPlayersMine) {
    relic()->setRankList(1, Value::list({relic_sample::rankRow(20006, "Bob", 1, 100)}));
    rank()->showWnd();
    frames(5, 50);
    // The row knows only whose mine it is, so the request carries the player id and an empty name.
    ASSERT_TRUE(tap("RelicGetMaxRankFrame/rank_list/rank_list_item1/rank_list_item1_btn").ok);
    const Value ask = lastSent(opCodes::C2G_RELIC_PLAYER_MINE);
    EXPECT_EQ(ask["playerId"], Value(20006));
    EXPECT_EQ(ask["name"], Value(""));
    // This plays the server's answer. Storing the mine that was asked for opens its window and
    // makes it the current one, without a further call from the test.
    relic()->setOneRelic(1, 6, held(1, 6, 20006, "Bob", kNow, 60));
    auto* mine = window<MyRelicFrame>("MyRelicFrame");
    EXPECT_TRUE(mine->isVisible());
    EXPECT_EQ(relic()->getCurRelicInfo().get("id"), Value(6));
}

// ---- the defence list

TEST_F(RelicDefenceTest, AFreshLossCountsDownItsPrizeAndShrinksWhenItRunsOut) {
    // A prize can be had for six hours after the loss. The first row has 5 seconds left, the
    // second 4 hours, and the third has flag 0 and so no prize part at all.
    losses({loss(2, 5, 20002, "Ann", kNow, 6 * 3600 - 5, 1), loss(3, 4, 20003, "Bob", kNow, 2 * 3600, 1),
            loss(1, 1, 20004, "Cid", kNow, 3600, 0)});
    defend()->showWnd();
    EXPECT_EQ(rowH(1), 180);
    EXPECT_EQ(rowH(2), 180);
    EXPECT_EQ(rowH(3), 65) << "flag 0 shows no prize";
    EXPECT_FALSE(control(rowPath(3) + "/defend_row3_prize")->isVisible());
    EXPECT_EQ(flat(richText(rowPath(2) + "/defend_row2_prize/defend_row2_time")), flat(format(Localize_cns("RELIC_TIPS17"), 4, 0, 0)).substr(7));
    // The third row starts below two tall rows of 180 each.
    EXPECT_EQ(rowY(3), 360);
    EXPECT_EQ(timersOf(defend()), 1);
    frames(50, 100);  // the clock runs on with the frames: five ticks, five seconds
    EXPECT_EQ(rowH(1), 180) << "exactly six hours: still shown";
    EXPECT_EQ(flat(richText(rowPath(1) + "/defend_row1_prize/defend_row1_time")), flat(format(Localize_cns("RELIC_TIPS17"), 0, 0, 0)).substr(7));
    // One more second takes the first loss past six hours. The limit itself still counts as
    // inside, so the row shrinks only now.
    frames(10, 100);
    EXPECT_EQ(rowH(1), 65);
    EXPECT_EQ(rowY(2), 65) << "the rows below move up";
    // The third row now lies below one short and one tall row: 65 + 180 = 245.
    EXPECT_EQ(rowY(3), 245);
    EXPECT_EQ(elem_contentH(), 65 + 180 + 65);
    EXPECT_EQ(timersOf(defend()), 1) << "the second row still counts";
    // At this time the second loss is exactly six hours old. The second of frames that follows
    // carries it over the limit, and with no row left to count the timer goes too.
    setServerTime(kNow + 4 * 3600);
    frames(10, 100);
    EXPECT_EQ(rowH(2), 65);
    EXPECT_EQ(timersOf(defend()), 0) << "nothing counts any more";
}

TEST_F(RelicDefenceTest, TheCountdownStopsWhenHiddenAndOnlyTheLossRecordRefreshes) {
    // The two losses differ in their mine type, which shows in the prizes found below: 8101 for
    // the small mine and 8102 for the middle one.
    losses({loss(2, 5, 20002, "Ann", kNow, 3600, 1, opRelicMineType::Small),
            loss(3, 4, 20003, "Bob", kNow, 3600, 1, opRelicMineType::Middle)});
    defend()->showWnd();
    EXPECT_EQ(timersOf(defend()), 1);
    frames(5, 50);  // the list slides in first
    // The second row is tapped before the first, so an icon that merely kept the last painted
    // prize would be found out.
    ASSERT_TRUE(tap("RelicDefendListFrame/defend_list/defend_row2/defend_row2_prize/defend_row2_icon").ok);
    EXPECT_EQ(ItemSystem::getInstance()->shownItem()->getProperty("entry"), Value(8102)) << "the row's own prize";
    window<BaseWnd>("ItemHintFrame")->hideWnd();
    ASSERT_TRUE(tap("RelicDefendListFrame/defend_list/defend_row1/defend_row1_prize/defend_row1_icon").ok);
    EXPECT_EQ(ItemSystem::getInstance()->shownItem()->getProperty("entry"), Value(8101));
    window<BaseWnd>("ItemHintFrame")->hideWnd();
    // The countdown belongs to the visible window: hiding ends it, and showing starts exactly one
    // again.
    defend()->hideWnd();
    EXPECT_EQ(timersOf(defend()), 0);
    defend()->showWnd();
    EXPECT_EQ(timersOf(defend()), 1);

    // The new record has flag 0, so there is nothing to count. The refresh leaves the timer alone,
    // and the tick itself ends it when it finds no row with time left.
    losses({loss(1, 2, 20005, "Dan", kNow, 60, 0)});
    EXPECT_FALSE(control("RelicDefendListFrame/defend_list/defend_row2")->isVisible()) << "a shorter record hides the rest";
    EXPECT_EQ(timersOf(defend()), 1) << "the timer stops at its next tick";
    frames(11, 100);
    EXPECT_EQ(timersOf(defend()), 0);

    // A change whose save records hold no loss record leaves the list as it is.
    setHero(sampleHero());
    setUpHero(Value::record({{"level", 31}}));
    Value other = Value::table();
    // These save records carry another key only. The window reacts to the key of the lost mines,
    // so row 1 must stay.
    other.set(opSaveRecordKey::relicMineCount, Value::list({Value(2)}));
    updateHero(Value::record({{"saveRecord", other}}));
    EXPECT_TRUE(control("RelicDefendListFrame/defend_list/defend_row1")->isVisible()) << "not refreshed";
    // An empty loss record is still a loss record: the key is there, so the list is painted again
    // with no rows.
    losses({});
    EXPECT_FALSE(control("RelicDefendListFrame/defend_list/defend_row1")->isVisible());
}

TEST_F(RelicDefenceTest, ATakersNameIsShownAsTypedAndItsLinkAsksForHisMine) {
    struct Case {
        const char* name;
    };
    // The names contain characters that could be taken for separators or markup, so each one tests
    // both the text shown and the way through the link.
    const Case cases[] = {{"Ann"}, {"a|b;c"}, {"#brX#"}, {"50%<i>"}};
    for (const Case& c : cases) {
        losses({loss(2, 5, 20002, c.name, kNow, 60, 0)});
        defend()->showWnd();
        const std::string text = flat(richText("RelicDefendListFrame/defend_list/defend_row1/defend_row1_text"));
        // rfind at position 0 asks whether the line begins with the name exactly as it was typed.
        EXPECT_EQ(text.rfind(c.name, 0), 0u) << c.name << ": " << text;
        const std::string payload = RelicDefendListFrame::linkPayload(20002, c.name);
        // What linkPayload writes, readLink must give back unchanged. The defence list depends on
        // this pair, because the name in the request comes out of the link.
        const RelicDefendListFrame::LinkTarget target = RelicDefendListFrame::readLink(payload);
        EXPECT_TRUE(target.ok) << c.name;
        EXPECT_EQ(target.name, c.name);
        clearSent();
        defend()->onClickLink(Value::record({{"command", payload}}));
        ASSERT_EQ(sentCount(opCodes::C2G_RELIC_PLAYER_MINE), 1) << c.name;
        EXPECT_EQ(lastSent(opCodes::C2G_RELIC_PLAYER_MINE)["playerId"], Value(20002));
        EXPECT_EQ(lastSent(opCodes::C2G_RELIC_PLAYER_MINE)["name"], Value(c.name));
        defend()->hideWnd();
    }
    clearSent();
    // Each payload breaks one rule: no fields, a first field other than 5, no name, a player id
    // that isn't a number. The last two carry a bare | or # in the name, which is refused, so
    // linkPayload has to write such characters in another form.
    for (const char* other : {"", "2;1;1;x", "5;1;1", "5;a;1;x", "55;1;1;x", "5;1;1;a|b", "5;1;1;a#b"})
        defend()->onClickLink(Value::record({{"command", other}}));
    EXPECT_EQ(sentCount(opCodes::C2G_RELIC_PLAYER_MINE), 0) << "a payload of another form does nothing";
}

TEST_F(RelicDefenceTest, AnEmptyOrForeignRecordListsNothing) {
    // The record may be absent, a plain number or an empty table. The list has to come out empty
    // for each, with no height and no timer.
    for (const Value& record : {Value(), Value(3), Value::table()}) {
        Value records = Value::table();
        records.set(opSaveRecordKey::relicMineFailed, Value::list({record}));
        updateHero(Value::record({{"saveRecord", records}}));
        defend()->showWnd();
        EXPECT_EQ(elem_contentH(), 0);
        EXPECT_EQ(timersOf(defend()), 0);
        defend()->hideWnd();
    }
}

// ---- the help requests

TEST_F(RelicDefenceTest, HelpRequestsListTheOnlinePlayersAndDisableAButtonOnceSent) {
    FriendSystem* friends = FriendSystem::getInstance();
    friends->setFriendInfo(Value::record({{"roleId", 30001}, {"roleName", "Fay"}, {"level", 22}, {"body", 301}, {"isOnline", 1}}));
    friends->setFriendInfo(Value::record({{"roleId", 30002}, {"roleName", "Gus"}, {"level", 23}, {"body", 301}, {"isOnline", 1}}));
    // This friend differs in being offline, so two rows are expected although three friends are
    // known.
    friends->setFriendInfo(Value::record({{"roleId", 30003}, {"roleName", "Off"}, {"level", 23}, {"body", 301}, {"isOnline", 0}}));
    // Called without a mine, it falls back to area 1 and mine 1, as the request below shows.
    help()->setRelicIndexAndShow();
    EXPECT_TRUE(help()->getRootFrame()->isShown());
    EXPECT_TRUE(help()->getRootFrame()->isModal());
    const std::string row = "RelicFriendHelpFrame/help_list/help_row";
    EXPECT_EQ(control(row + "1/help_row1_name")->title(), "Fay");
    EXPECT_EQ(control(row + "1/help_row1_level")->title(), "LV 22");
    // The row was never built, so the lookup finds no control at all. That differs from a row
    // which is merely hidden.
    EXPECT_EQ(control(row + "3"), nullptr) << "offline friends are not listed";
    EXPECT_EQ(dynamic_cast<ui::ScrollArea*>(control("RelicFriendHelpFrame/help_list"))->contentSize().h, 230);
    ASSERT_TRUE(tap(row + "1/help_row1_send").ok);
    const Value ask = lastSent(opCodes::C2G_RELIC_CALL_HELP);
    EXPECT_EQ(ask["playerId"], Value(30001));
    EXPECT_EQ(ask["relicAreaID"], Value(1)) << "opened without a mine: area 1, mine 1";
    EXPECT_EQ(ask["relicID"], Value(1));
    EXPECT_FALSE(control(row + "1/help_row1_send")->isEnabled());
    // A friend who went offline since the list was painted cannot be asked: the button stays.
    friends->setFriendInfo(Value::record({{"roleId", 30002}, {"roleName", "Gus"}, {"level", 23}, {"body", 301}, {"isOnline", 0}}));
    ASSERT_TRUE(tap(row + "2/help_row2_send").ok);
    EXPECT_TRUE(control(row + "2/help_row2_send")->isEnabled());
    EXPECT_EQ(sentCount(opCodes::C2G_RELIC_CALL_HELP), 1);

    // The legion tab, then a new opening: the friends again, the one asked now reported asked.
    ASSERT_TRUE(tap("RelicFriendHelpFrame/tabs/tab_legion").ok);
    EXPECT_EQ(help()->currentTab(), RelicFriendHelpFrame::kLegion);
    EXPECT_FALSE(control(row + "1")->isVisible());
    help()->hideWnd();
    EXPECT_FALSE(help()->getRootFrame()->isModal()) << "hidden, the frame is modal no more";
    // The window opens for another mine this time, yet it starts on the friends' tab and not on
    // the one left open.
    help()->setRelicIndexAndShow(2, 5);
    EXPECT_EQ(help()->currentTab(), RelicFriendHelpFrame::kFriends);
    EXPECT_EQ(control(row + "1/help_row1_name")->title(), "Fay");
    // The earlier request was for mine 1 of area 1. The friend still counts as asked now that the
    // window is open for mine 5 of area 2.
    EXPECT_FALSE(control(row + "1/help_row1_send")->isEnabled()) << "saveState 1";
    // Gus went offline above, so the new list has one row and his old one is hidden.
    EXPECT_FALSE(control(row + "2")->isVisible());
}

// ---- end to end

TEST_F(RelicDefenceTest, FromTheMapAMineIsAttackedAndALossGetsItsHelpRequests) {
    Icon_OpenLoadedWindows("RelicFrame");
    frames(5, 50);
    // The hero must hold no mine, or the attack button would answer with a tip instead of opening
    // the line-up screen.
    relic()->setSummary(3, 24, 0, 0, Value());
    auto* mine = window<MyRelicFrame>("MyRelicFrame");
    mine->SetRelicInfoAndShow(1, 2);
    frames(5, 50);
    ASSERT_TRUE(tap("MyRelicFrame/attack_btn").ok);
    ASSERT_TRUE(fight()->isVisible());
    // The team arrives while the screen is open and gives the order {1, 0}. The swap then puts the
    // hero first, so the codes sent are 0 and 1.
    team({member(20070, "A"), member(relic_sample::kHero, "Hero")});
    ASSERT_TRUE(tap("RelicTeamFightFrame/swap1").ok);
    ASSERT_TRUE(tap("RelicTeamFightFrame/start_btn").ok);
    const Value sent = lastSent(opCodes::C2G_RELIC_FIGHT);
    EXPECT_EQ(sent["fightList"].get(1), Value(0));
    EXPECT_EQ(sent["fightList"].get(2), Value(1));
    fight()->hideWnd();
    mine->hideWnd();
    // The closing windows get time to leave before the button on the map below is tapped.
    frames(6, 50);

    losses({loss(2, 5, 20002, "Ann", kNow, 7200, 1)});
    ASSERT_TRUE(tap("RelicFrame/defend_btn").ok);
    frames(5, 50);
    ASSERT_TRUE(defend()->isVisible());
    snapshotIfRequested("relic_defend_list");
    ASSERT_TRUE(tap("RelicDefendListFrame/defend_list/defend_row1/defend_row1_send").ok);
    ASSERT_TRUE(help()->isVisible());
    // The friend becomes known only after the help list was opened. The list is hidden and opened
    // again from the same row so that it is painted with him.
    FriendSystem::getInstance()->setFriendInfo(
        Value::record({{"roleId", 30001}, {"roleName", "Fay"}, {"level", 22}, {"body", 301}, {"isOnline", 1}}));
    help()->hideWnd();
    ASSERT_TRUE(tap("RelicDefendListFrame/defend_list/defend_row1/defend_row1_send").ok);
    ASSERT_TRUE(tap("RelicFriendHelpFrame/help_list/help_row1/help_row1_send").ok);
    // Area 2 and mine 5 come from the loss record, by way of the row's button and the help window,
    // and not from the mine attacked before.
    EXPECT_EQ(lastSent(opCodes::C2G_RELIC_CALL_HELP)["relicAreaID"], Value(2));
    EXPECT_EQ(lastSent(opCodes::C2G_RELIC_CALL_HELP)["relicID"], Value(5));
}

TEST_F(RelicDefenceTest, TheDefenceRecordIsItsBareLayout) {
    auto* record = window<RelicDefendRecordFrame>("RelicDefendRecordFrame");
    record->showWnd();
    EXPECT_TRUE(control("RelicDefendRecordFrame/banner")->isVisible());
    EXPECT_EQ(control("RelicDefendRecordFrame/card1/card1_mark")->image(), "sheng");
    EXPECT_EQ(control("RelicDefendRecordFrame/card2/card2_mark")->image(), "bai");
    const auto back = tap("RelicDefendRecordFrame/return");
    ASSERT_TRUE(back.ok) << back.reason;
    // No frames run between the tap and this check, so the window hides at once instead of sliding
    // out.
    EXPECT_FALSE(record->isVisible());
    // The banner isn't hidden by itself: it counts as visible only while its window is.
    EXPECT_FALSE(control("RelicDefendRecordFrame/banner")->isVisible());
}

}  // namespace
}  // namespace rpg::test
