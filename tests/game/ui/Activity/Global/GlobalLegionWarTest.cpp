/*
 * Checks the windows of the cross-server legion war: the hub, the match tree, the war scores, the
 * point list and the battle result. Data reaches them in two ways: a test puts records into the
 * activity object and then shows or updates a window, or it delivers an event and lets the layer
 * store and paint. Setting a record paints nothing by itself, and hub, tree, scores and point list
 * ignore updates while hidden. The last test walks from the legion war page through hub and tree
 * and back.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/UiTest.h"
#include "engine/ui/Widgets.h"
#include "game/logic/OpCodes.h"
#include "game/logic/WindowHooks.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/UIScrollList.h"
#include "game/logic/messages/ServiceRequests.h"
#include "game/logic/systems/ClubSystem.h"
#include "game/logic/systems/FightSystem.h"
#include "game/ui/Activity/ActivityFrame.h"
#include "game/ui/Activity/Global/LegionWarfare/GlobalLegionAccountFrame.h"
#include "game/ui/Activity/Global/LegionWarfare/GlobalLegionFrame.h"
#include "game/ui/Activity/Global/LegionWarfare/GlobalLegionProFrame.h"
#include "game/ui/Activity/Global/LegionWarfare/GlobalLegionWarScoreFrame.h"
#include "game/ui/Activity/Global/LegionWarfare/GlobalPointListFrame.h"
#include "game/ui/Activity/LegionWarfare/LegionWarFixture.h"
#include "launch/framework/Event.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

// The cross-server legion war's windows over the cross-server activity object, its records set as
// the layer keeps them.
class GlobalLegionWarTest : public LegionWarTest {
protected:
    // Yields null when global() is not a GlobalLegionActivity, so tests that use the result rely
    // on the fixture to provide that type.
    GlobalLegionActivity* gw() { return dynamic_cast<GlobalLegionActivity*>(global()); }

    // A missing control gives a marker with its name instead of a null access, so a failed
    // comparison says which control was not found.
    static std::string rich(BaseWnd* w, const std::string& name) {
        auto* c = w->elem<ui::RichDisplayer>(name);
        return c ? c->plainText() : "<no " + name + ">";
    }
    static std::string titleOf(BaseWnd* w, const std::string& name) {
        ui::Control* c = w->elem(name);
        return c ? c->title() : "<no " + name + ">";
    }
    // A control that does not exist reads as not shown, so a false result does not tell hidden
    // from missing.
    static bool shownIn(BaseWnd* w, const std::string& name) {
        ui::Control* c = w->elem(name);
        return c && c->isVisible();
    }
    static std::string imageOf(BaseWnd* w, const std::string& name) {
        ui::Control* c = w->elem(name);
        return c ? c->image() : "<no " + name + ">";
    }
    // False means that the control is missing or that the tap was not taken, which is why callers
    // assert the result.
    static bool tapIn(BaseWnd* w, const std::string& name) {
        ui::Control* c = w->elem(name);
        return c && ui::testing::tap(c);
    }
};

// ---- the hub

class GlobalLegionHubTest : public GlobalLegionWarTest {
protected:
    GlobalLegionFrame* hub() { return window<GlobalLegionFrame>("GlobalLegionFrame"); }
    // Both starts are given in seconds from the current server time: a negative number is a start
    // already past, 0 one that is due now. taotaiStart feeds the elimination line and juesaiStart
    // the finals line.
    void setStage(int stage, int64_t taotaiIn, int64_t juesaiIn) {
        gw()->setGlobalInfo(Value::record({{"globalStage", stage},
                                           {"taotaiStart", GetServerTime() + taotaiIn},
                                           {"juesaiStart", GetServerTime() + juesaiIn}}));
    }
    // Showing does not repaint the hub, so updateWnd has to follow; it cannot go first, because a
    // hidden hub ignores it.
    void openHub() {
        hub()->showWnd();
        hub()->updateWnd();
    }
    // Panel 1 carries the finals, panel 2 the elimination.
    std::string panel(int n) { return rich(hub(), "rd" + std::to_string(n)); }
    bool panelShown(int n) { return shownIn(hub(), "rd" + std::to_string(n) + "_bg"); }
    // The control is used without a null check, so n has to name an existing panel.
    float panelHeight(int n) { return hub()->elem("rd" + std::to_string(n) + "_bg")->height(); }
    static std::string countdown(const std::string& hms) { return text("GLOBAL_KAISHIDAOJISHI") + " " + hms; }
    static bool has(const std::string& line, const std::string& part) { return line.find(part) != std::string::npos; }
};

TEST_F(GlobalLegionHubTest, EachStageShowsItsPanelsAndLetsItsButtonEnter) {
    // The order carries meaning: the timer check below uses >= Count to pick both kinds of line
    // that count down. CountEnter is a countdown with the note that entry is open.
    enum Line { Hidden, Running, Count, CountEnter };
    struct Case {
        int stage;
        int64_t taotaiIn, juesaiIn;
        Line finals, elimination;
        bool finalsEnters, eliminationEnters;
    };
    // Stage 1 has the elimination running and stage 2 the finals; stages 3 and 4 are the waits
    // with entry open, for elimination and finals in that order. A countdown needs a start still
    // ahead, so -1, -5 and 0 hide the line. The buttons go by the stage alone: in the last row the
    // finals line is hidden at 0 seconds, and its button still enters.
    const Case cases[] = {
        {0, 600, 3600, Count, Count, false, false},
        {0, -1, -1, Hidden, Hidden, false, false},
        {1, 600, 3600, Hidden, Running, false, true},  // the finals countdown waits, though it lies ahead
        {2, 600, 3600, Running, Hidden, true, false},
        {3, 600, 3600, Count, CountEnter, false, true},
        {3, -5, 3600, Count, Hidden, false, true},  // the elimination start has passed: its button still enters
        {4, 600, 3600, CountEnter, Count, true, false},
        {4, 600, 0, Hidden, Count, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + " in " + std::to_string(c.taotaiIn));
        setStage(c.stage, c.taotaiIn, c.juesaiIn);
        // Checks one panel against its expected kind. A hidden panel ends the check early, since
        // its text is not on screen.
        const auto expectLine = [&](int n, Line line, const std::string& time) {
            EXPECT_EQ(panelShown(n), line != Hidden);
            if (line == Hidden) return;
            const std::string wanted = line == Running ? text("WARFARE_BISAIJINXINGZHONG") : countdown(time);
            EXPECT_TRUE(has(panel(n), wanted)) << panel(n);
            EXPECT_EQ(has(panel(n), text("KE_JIN_CHANG")), line == CountEnter) << panel(n);
            // The entry note raises the panel from 50 to 70.
            EXPECT_FLOAT_EQ(panelHeight(n), line == CountEnter ? 70 : 50);
        };
        openHub();
        expectLine(1, c.finals, "01:00:00");
        expectLine(2, c.elimination, "00:10:00");
        // One timer runs per line that counts down: stage 3 with both starts ahead gives 1 + 1 =
        // 2, stage 1 gives 0.
        EXPECT_EQ(timersOf(hub()), (c.finals >= Count) + (c.elimination >= Count));

        for (const auto& [button, enters, tip] :
             {std::tuple{"btn_guanjun", c.finalsEnters, "GLOBAL_JUNTUAN_FEIJUESAI"},
              std::tuple{"btn_taotai", c.eliminationEnters, "GLOBAL_JUNTUAN_FEITAOTAI"}}) {
            SCOPED_TRACE(button);
            // A button that enters takes the hub away, so the second button of the same case needs
            // it opened again.
            if (!hub()->isVisible()) openHub();
            clearSent();
            // Tips of earlier taps may still stand, so the check compares the growth, and the
            // wanted text is searched for in the whole list.
            const size_t tips = tagTips().size();
            ASSERT_TRUE(tapIn(hub(), button));
            EXPECT_EQ(sentCount(opCodes::C2G_FACTIONWARSERVER_SERVERINFO), enters ? 1 : 0);
            EXPECT_EQ(tagTips().size(), tips + (enters ? 0 : 1));
            if (!enters) {
                const std::vector<std::string> standing = tagTips();
                EXPECT_NE(std::find(standing.begin(), standing.end(), text(tip)), standing.end());
            }
            frames(3, 100);
            EXPECT_EQ(hub()->isVisible(), !enters) << "entering shrinks the hub away";
        }
        // The hide has to end the timers, or they would run on under a closed hub and disturb the
        // timer count of the next case.
        hub()->hideWnd();
        EXPECT_EQ(timersOf(hub()), 0);
    }
}

TEST_F(GlobalLegionHubTest, WithoutAStageRecordNothingPaintsAndBothButtonsTip) {
    openHub();
    EXPECT_TRUE(shownIn(hub(), "chatViewer")) << "the chat strip shows with the hub";
    // Without a record updateWnd leaves the panels in their built state: visible, at 00:00:00 and
    // with no timer behind them.
    for (int n : {1, 2}) {
        EXPECT_TRUE(panelShown(n));
        EXPECT_TRUE(has(panel(n), countdown("00:00:00"))) << "the panels as built";
    }
    EXPECT_EQ(timersOf(hub()), 0);
    ASSERT_TRUE(tapIn(hub(), "btn_guanjun"));
    ASSERT_TRUE(tapIn(hub(), "btn_taotai"));
    EXPECT_EQ(sentCount(opCodes::C2G_FACTIONWARSERVER_SERVERINFO), 0);
    EXPECT_EQ(tagTips().size(), 2u);
    hub()->hideWnd();
    EXPECT_FALSE(shownIn(hub(), "chatViewer"));
}

TEST_F(GlobalLegionHubTest, ACountdownThatRunsOutShowsZeroAndAsksForTheStageOnce) {
    // One line ends: one query, the other countdown runs on.
    setStage(3, 2, 3600);
    openHub();
    // Clears what was sent before, so the queries counted below come from the countdown.
    clearSent();
    // A tick is one second. The elimination line starts at 2 and reaches 0 on the second tick,
    // which sends the query.
    tick();
    EXPECT_TRUE(has(panel(2), countdown("00:00:01")));
    tick();
    EXPECT_TRUE(has(panel(2), countdown("00:00:00"))) << panel(2);
    EXPECT_EQ(sentCount(opCodes::C2G_FACTIONWARSERVER_QUERY_STAGEEX), 1);
    // The finals line, an hour ahead, keeps its timer.
    EXPECT_EQ(timersOf(hub()), 1);
    for (int s = 0; s < 3; ++s) tick();
    EXPECT_EQ(sentCount(opCodes::C2G_FACTIONWARSERVER_QUERY_STAGEEX), 1) << "a finished countdown stays stopped";

    // Two lines that end in the same second send two.
    hub()->hideWnd();
    setStage(0, 1, 1);
    openHub();
    clearSent();
    tick();
    EXPECT_EQ(sentCount(opCodes::C2G_FACTIONWARSERVER_QUERY_STAGEEX), 2);
    EXPECT_TRUE(has(panel(1), countdown("00:00:00")));
    EXPECT_TRUE(has(panel(2), countdown("00:00:00")));
    EXPECT_EQ(timersOf(hub()), 0);
}

TEST_F(GlobalLegionHubTest, AHiddenHubIgnoresUpdatesAndShowsItsLastPanelsWithoutCountdowns) {
    setStage(3, 600, 3600);
    openHub();
    const std::string before = panel(2);
    hub()->hideWnd();
    EXPECT_EQ(timersOf(hub()), 0);
    // Stage 1 would hide panel 1 and change the text of panel 2, so an update let through would
    // show in the checks below.
    setStage(1, 600, 3600);
    // Called by name through the hooks instead of on the pointer, and still dropped because the
    // hub is hidden.
    windowHooks().callWindow("GlobalLegionFrame", "updateWnd", Value());
    hub()->showWnd();
    EXPECT_EQ(panel(2), before);
    EXPECT_TRUE(panelShown(1)) << "still the stage-3 panels";
    EXPECT_EQ(timersOf(hub()), 0) << "no refresh runs on show";
    tick();
    EXPECT_EQ(panel(2), before);
    // With the hub shown the same call takes effect and brings in the stage set earlier.
    hub()->updateWnd();
    EXPECT_FALSE(panelShown(1));
    EXPECT_TRUE(has(panel(2), text("WARFARE_BISAIJINXINGZHONG")));
}

TEST_F(GlobalLegionHubTest, TheTreeButtonShowsTheTreeAsHeldThenAsksAndTheReturnOpensTheLegionWarPage) {
    // Held before the tree window opens, so the name can be read while no answer has arrived. Node
    // 6,1 belongs in view 1, level 2, box 1, on side 1.
    gw()->setMatchTree(Value::list({Value::record(
        {{"deep", 6}, {"index", 1}, {"legionId", 7}, {"legionIcon", 2}, {"legionName", "Old"}, {"sName", "S1"}})}));
    openHub();
    clearSent();
    ASSERT_TRUE(tapIn(hub(), "btn_jincheng"));
    auto* tree = window<GlobalLegionProFrame>("GlobalLegionProFrame");
    ASSERT_TRUE(tree->isVisible());
    EXPECT_EQ(titleOf(tree, GlobalLegionProFrame::boxName(1, 2, 1) + "_name1"), "S1.Old");
    EXPECT_EQ(sentCount(opCodes::C2G_FACTIONWARSERVER_MATCHTREE), 1);
    EXPECT_TRUE(hub()->isVisible()) << "the hub stays beneath";
    tree->hideWnd();

    ASSERT_TRUE(tap("GlobalLegionFrame/return"));
    auto* host = window<ActivityFrame>("ActivityFrame");
    EXPECT_TRUE(host->isVisible());
    EXPECT_EQ(host->wndIndex, "LegionWarfareWindow");
    // The page is open at once, while the hub needs time to leave; three frames of 100 ms cover
    // it.
    frames(3, 100);
    EXPECT_FALSE(hub()->isVisible());
}

// ---- the match tree

class GlobalLegionTreeTest : public GlobalLegionWarTest {
protected:
    using Place = GlobalLegionProFrame::Place;
    GlobalLegionProFrame* tree() { return window<GlobalLegionProFrame>("GlobalLegionProFrame"); }
    // One legion's place in the tree. The default id comes from the position, so 6,3 gives 603,
    // and an explicit 0 marks a place not decided yet. Icons cycle through 1 to 8: index 7 gives
    // 8, index 8 gives 1.
    static Value node(int64_t deep, int64_t index, int64_t id = -1) {
        const int64_t legion = id < 0 ? deep * 100 + index : id;
        return Value::record({{"deep", deep}, {"index", index}, {"legionId", legion}, {"legionIcon", 1 + index % 8},
                              {"legionName", "L" + std::to_string(deep) + "-" + std::to_string(index)},
                              {"sName", "S" + std::to_string(index)}});
    }
    // The title a box shows for node(deep, index): server name, dot, legion name, as in S3.L6-3.
    static std::string named(int64_t deep, int64_t index) {
        return "S" + std::to_string(index) + ".L" + std::to_string(deep) + "-" + std::to_string(index);
    }
    // A whole tree, every place decided.
    static Value fullTree() {
        // Depth d holds 2^(d - 1) places, from the single champion at depth 1 to the 32 entrants
        // at depth 6, 63 nodes in total.
        Value t = Value::table();
        for (int64_t d = 1; d <= 6; ++d)
            for (int64_t k = 1; k <= (int64_t{1} << (d - 1)); ++k) t.push(node(d, k));
        return t;
    }
    // View 1 shows one group and view 2 the final four; n is the side within the box, 1 or 2.
    std::string slot(int view, int level, int number, int n) {
        return titleOf(tree(), GlobalLegionProFrame::boxName(view, level, number) + "_name" + std::to_string(n));
    }
    // The champion's plate is the place placeOf() calls level -1. It has a control of its own, so
    // slot() cannot read it.
    std::string plate(int view) { return titleOf(tree(), "scroll" + std::to_string(view) + "_cham_name"); }
    // ASSERT_TRUE returns from the function it stands in, so this helper has to return void, and a
    // failed tap does not end the calling test.
    void selectTab(int n) { ASSERT_TRUE(tapIn(tree(), "checkBox" + std::to_string(n))); }
};

TEST_F(GlobalLegionTreeTest, NodesGoToTheirBoxesByTheKnockOutOrder) {
    struct Case {
        int tab;
        int64_t deep, index;
        std::optional<Place> place;
    };
    // Tabs 1 to 4 are groups, tab 5 the final four. A group maps depth 6 to level 2, 5 to 1, 4 to
    // 0 and 3 to the plate; tab 5 maps depth 3 to level 1. Other groups' nodes, depths the tab
    // does not show and positions outside the tree have no place. Tab 2 orders its boxes by
    // entrants 3, 11, 7, 15, so that neighbours meet next: the winners go to 5,3 and 5,11, and (11
    // - 1) % 8 + 1 = 3 puts both into match 3.
    const Case cases[] = {
        {2, 6, 3, Place{2, 1, 1}},   {2, 6, 19, Place{2, 1, 2}}, {2, 6, 11, Place{2, 2, 1}}, {2, 6, 7, Place{2, 3, 1}},
        {2, 6, 31, Place{2, 4, 2}},  {2, 5, 3, Place{1, 1, 1}},  {2, 5, 15, Place{1, 2, 2}}, {2, 4, 7, Place{0, 1, 2}},
        {2, 3, 3, Place{-1, 1, 1}},  {3, 3, 2, Place{-1, 1, 1}}, {2, 6, 1, std::nullopt},    {2, 3, 1, std::nullopt},
        {1, 2, 1, std::nullopt},     {5, 3, 3, Place{1, 1, 2}},  {5, 3, 2, Place{1, 2, 1}},  {5, 2, 2, Place{0, 1, 2}},
        {5, 1, 1, Place{-1, 1, 1}},  {5, 4, 1, std::nullopt},    {1, 7, 1, std::nullopt},    {5, 3, 5, std::nullopt},
        {1, 0, 1, std::nullopt},     {1, 6, 0, std::nullopt},    {1, 6, 33, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("tab " + std::to_string(c.tab) + " node " + std::to_string(c.deep) + "," + std::to_string(c.index));
        EXPECT_EQ(GlobalLegionProFrame::placeOf(c.tab, c.deep, c.index), c.place);
    }
    // Every node of a group plays match ((k - 1) mod 2^(d - 2)) + 1 beside its opponent, on side 1
    // when k is in the first half, and its winner's place is the box it feeds.
    for (int tab = 1; tab <= 4; ++tab) {
        // Counts the nodes that got a place; without it, a placeOf() that returned nothing would
        // skip through the loop unnoticed.
        int placed = 0;
        for (int64_t d = 4; d <= 6; ++d) {
            // The number of matches at depth d: 16 at 6, 8 at 5, 4 at 4. Opponents lie that far
            // apart, so 3 plays 19 at depth 6.
            const int64_t half = int64_t{1} << (d - 2);
            for (int64_t k = 1; k <= 2 * half; ++k) {
                const auto p = GlobalLegionProFrame::placeOf(tab, d, k);
                if (!p) continue;
                ++placed;
                SCOPED_TRACE("tab " + std::to_string(tab) + " node " + std::to_string(d) + "," + std::to_string(k));
                const int64_t m = (k - 1) % half + 1;
                EXPECT_EQ(p->slot, k <= half ? 1 : 2);
                // The node half a round away must land in the same box; as its index lies in the
                // other half, it takes the other side.
                const auto rival = GlobalLegionProFrame::placeOf(tab, d, k <= half ? k + half : k - half);
                ASSERT_TRUE(rival);
                EXPECT_EQ(rival->level, p->level);
                EXPECT_EQ(rival->number, p->number);
                // The winner of match m has index m one depth nearer the champion, so entrants 3
                // and 19 both feed node 5,3.
                const auto winner = GlobalLegionProFrame::placeOf(tab, d - 1, m);
                ASSERT_TRUE(winner);
                // Boxes pair up on the way to the plate: box 3 of level 2 feeds side 1 of box 2 at
                // level 1, and box 4 feeds side 2 of that same box. Level 0 has a single box,
                // whose winner goes to the plate.
                const Place fed = p->level == 0 ? Place{-1, 1, 1}
                                                : Place{p->level - 1, (p->number + 1) / 2, (p->number - 1) % 2 + 1};
                EXPECT_EQ(*winner, fed);
            }
        }
        EXPECT_EQ(placed, 8 + 4 + 2) << "seven boxes of two";
    }
}

TEST_F(GlobalLegionTreeTest, OnlyTheEntrantsKnownFillOnlyTheFirstRound) {
    Value t = Value::table();
    // Depths 1 to 5 carry legion id 0. Their nodes still have names from node(), so blank boxes
    // prove that the id decides and not the name.
    for (int64_t d = 1; d <= 6; ++d)
        for (int64_t k = 1; k <= (int64_t{1} << (d - 1)); ++k) t.push(node(d, k, d == 6 ? -1 : 0));
    t.push(node(7, 40));  // outside the tree: skipped
    // Depth 3 has four places, so index 9 is outside as well.
    t.push(node(3, 9));
    gw()->setMatchTree(t);
    tree()->showWnd();
    EXPECT_EQ(tree()->curIndex(), "checkBox1");
    EXPECT_EQ(slot(1, 2, 1, 1), named(6, 1));
    EXPECT_EQ(slot(1, 2, 1, 2), named(6, 17));
    // Box 4 pairs entrant 13 with 13 + 16 = 29.
    EXPECT_EQ(slot(1, 2, 4, 2), named(6, 29));
    // Index 1 has icon 1 + 1 % 8 = 2.
    EXPECT_EQ(imageOf(tree(), GlobalLegionProFrame::boxName(1, 2, 1) + "_icon1"),
              ClubSystem::getClubIconImageByType(2));
    for (const auto& [level, number] : {std::pair{1, 1}, std::pair{1, 2}, std::pair{0, 1}})
        for (int n : {1, 2}) EXPECT_EQ(slot(1, level, number, n), "");
    EXPECT_EQ(plate(1), "");
    EXPECT_EQ(titleOf(tree(), "info_label"), text("GLOBAL_JUNTUAN_TAOTAITISHI"));
}

TEST_F(GlobalLegionTreeTest, TabsClearTheViewBeforeFillingAndTheSelectionOutlivesAHide) {
    gw()->setMatchTree(fullTree());
    tree()->showWnd();
    EXPECT_EQ(slot(1, 1, 1, 1), named(5, 1));
    // Group B without its second round: nothing of group A's stays.
    Value t = fullTree();
    // Takes over the nodes except those of depth 5. Value lists count from 1, hence the bounds of
    // the loop.
    Value without = Value::table();
    for (size_t i = 1; i <= t.len(); ++i)
        if (t.get(static_cast<int64_t>(i)).get("deep").toInteger() != 5) without.push(t.get(static_cast<int64_t>(i)));
    // Nothing is repainted here; the tab change that follows reads the new tree.
    gw()->setMatchTree(without);
    selectTab(2);
    EXPECT_EQ(tree()->curIndex(), "checkBox2");
    EXPECT_EQ(slot(1, 2, 1, 1), named(6, 3));
    EXPECT_EQ(slot(1, 2, 1, 2), named(6, 19));
    // The second group's winner is node 3,3 and not 3,2, because nodes two apart meet at depth 3:
    // 1 plays 3 and 2 plays 4, so groups A and B share a box in the final four.
    EXPECT_EQ(plate(1), named(3, 3));
    EXPECT_EQ(slot(1, 1, 1, 1), "") << "group A's second round is gone";
    EXPECT_EQ(slot(1, 0, 1, 1), named(4, 3));

    selectTab(5);
    EXPECT_FALSE(shownIn(tree(), "scroll1"));
    EXPECT_TRUE(shownIn(tree(), "scroll2"));
    EXPECT_EQ(titleOf(tree(), "info_label"), text("GLOBAL_JUNTUAN_TAOTAITISHI1"));
    // Nodes 3,1 and 3,3 share box 1 of view 2, with 3,3 on side 2.
    EXPECT_EQ(slot(2, 1, 1, 2), named(3, 3));
    EXPECT_EQ(slot(2, 0, 1, 1), named(2, 1));
    EXPECT_EQ(plate(2), named(1, 1));
    snapshotIfRequested("GlobalLegionProFrame_final_four", tree()->getRootFrame());

    // The halo turns while shown and stops at the hide; the tab stays for the next show.
    ASSERT_TRUE(tree()->halo()->isRunning());
    frames(10, 100);
    EXPECT_NE(tree()->elem("halo")->rotation(), 0.0f);
    tree()->hideWnd();
    EXPECT_FALSE(tree()->halo()->isRunning());
    tree()->showWnd();
    EXPECT_EQ(tree()->curIndex(), "checkBox5");
    EXPECT_TRUE(shownIn(tree(), "scroll2"));
    EXPECT_TRUE(tree()->halo()->isRunning());

    // The tab already selected does nothing; updateWnd repaints only a shown tree.
    gw()->setMatchTree(Value());
    // No tree is held now, yet a tap on the current tab does not repaint, so the old champion
    // still stands on the plate.
    selectTab(5);
    EXPECT_EQ(plate(2), named(1, 1));
    tree()->updateWnd();
    EXPECT_EQ(plate(2), "") << "no tree: empty boxes";
    gw()->setMatchTree(fullTree());
    tree()->hideWnd();
    tree()->updateWnd();
    // The plate stays blank although a full tree is held again, which shows that the hidden window
    // dropped the update.
    EXPECT_EQ(plate(2), "");
}

// ---- the war scores

class GlobalLegionScoresTest : public GlobalLegionWarTest {
protected:
    GlobalLegionWarScoreFrame* scores() { return window<GlobalLegionWarScoreFrame>("GlobalLegionWarScoreFrame"); }
    // Levels rise and scores fall along the list, so a row filled from the wrong member shows a
    // wrong number: member 2 has level 32 and score 98.
    static Value members(int n, const std::string& prefix) {
        Value list = Value::table();
        for (int i = 1; i <= n; ++i)
            list.push(Value::record({{"name", prefix + std::to_string(i)}, {"body", 301}, {"level", 30 + i},
                                     {"score", 100 - i}}));
        return list;
    }
    float barWidth() { return scores()->elem("left_bar")->width(); }
    float lightX() { return scores()->elem("vs_light")->x(); }
    // Rows once made are kept and merely hidden when a list gets shorter, so madeRows() can exceed
    // this count.
    int shownRows() {
        int n = 0;
        for (int i = 1; i <= scores()->madeRows(); ++i) n += shownIn(scores(), GlobalLegionWarScoreFrame::rowName(i));
        return n;
    }
    // Puts a score label together: the legion's caption, the shared score title, then the number.
    static std::string label(const char* caption, int64_t score) {
        return text(caption) + text("LEGION_WAR_TITLE3") + std::to_string(score);
    }
};

TEST_F(GlobalLegionScoresTest, TheBarPartsTheWidthByTheTwoTotals) {
    struct Case {
        Value first, second;
        float width, light;
        const char *leftImage, *leftCaption, *rightCaption;
    };
    // The bar is 580 wide and the left share is first / (first + second), so 300 of 400 gives 435.
    // The light stands 32 before the bar's end: 435 - 32 = 403. A first score of 0 gives the half,
    // 290, even against 250, and not an empty bar. With 50 and -100 the total is -50, which is the
    // half again; with 50 and -10 the share of 50 / 40 would give 725 and is held at 580.
    const Case cases[] = {
        {legion(kMine, 300), legion(kTheirs, 100), 435, 403, "lw_ld_1", "LEGION_WAR_TITLE1", "LEGION_WAR_TITLE2"},
        {legion(kTheirs, 300), legion(kMine, 100), 435, 403, "lw_ld_2", "LEGION_WAR_TITLE2", "LEGION_WAR_TITLE1"},
        {legion(kMine, 0), legion(kTheirs, 250), 290, 258, "lw_ld_1", "LEGION_WAR_TITLE1", "LEGION_WAR_TITLE2"},
        {legion(kMine, 0), legion(kTheirs, 0), 290, 258, "lw_ld_1", "LEGION_WAR_TITLE1", "LEGION_WAR_TITLE2"},
        // A total of 0 or less is the even split; a share above the whole stays inside the bar.
        {legion(kMine, 50), legion(kTheirs, -100), 290, 258, "lw_ld_1", "LEGION_WAR_TITLE1", "LEGION_WAR_TITLE2"},
        {legion(kMine, 50), legion(kTheirs, -10), 580, 548, "lw_ld_1", "LEGION_WAR_TITLE1", "LEGION_WAR_TITLE2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first.toString() + " " + c.second.toString());
        // The record under myLegionInfo is drawn on the left even where it names kTheirs; the
        // captions and the bar image go by the legion itself.
        global()->setReadyInfo(Value::record({{"myLegionInfo", c.first}, {"otherLegionInfo", c.second}}));
        scores()->showWnd();
        EXPECT_FLOAT_EQ(barWidth(), c.width);
        EXPECT_FLOAT_EQ(lightX(), c.light);
        EXPECT_EQ(imageOf(scores(), "left_bar"), c.leftImage);
        EXPECT_EQ(titleOf(scores(), "left_label"), label(c.leftCaption, c.first.get("score").toInteger()));
        EXPECT_EQ(titleOf(scores(), "right_label"), label(c.rightCaption, c.second.get("score").toInteger()));
        // Hidden again so that the next showWnd paints the new totals.
        scores()->hideWnd();
    }
    // No ready info: the even split, the labels and images as they were.
    global()->setReadyInfo(Value::table());
    scores()->showWnd();
    EXPECT_FLOAT_EQ(barWidth(), 290);
    EXPECT_FLOAT_EQ(lightX(), 258);
    // Still the 50 of the last case: without ready info the label is not touched, while the bar
    // goes back to the middle.
    EXPECT_EQ(titleOf(scores(), "left_label"), label("LEGION_WAR_TITLE1", 50));
}

TEST_F(GlobalLegionScoresTest, TabsRepaintOnlyTheRowsAndAShorterListHidesTheRest) {
    global()->setReadyInfo(Value::record({{"myLegionInfo", legion(kMine, 300)}, {"otherLegionInfo", legion(kTheirs, 100)}}));
    global()->setScoresInfoList(Value::record({{"myLegionScoresList", members(10, "M")}, {"otherLegionScoresList", members(4, "O")}}));
    scores()->showWnd();
    EXPECT_TRUE(scores()->getRootFrame()->isModal()) << "modal while shown";
    EXPECT_EQ(titleOf(scores(), "menu1"), text("LEGION_WAR_TITLE1")) << "the own legion's tab";
    EXPECT_EQ(titleOf(scores(), "menu2"), text("LEGION_WAR_TITLE2"));
    // Rows are made on demand, ten for the first list shown, and the shorter lists further down do
    // not lower this number.
    EXPECT_EQ(scores()->madeRows(), 10);
    EXPECT_EQ(titleOf(scores(), "score_row_1_name"), "M1");
    EXPECT_EQ(titleOf(scores(), "score_row_1_level"), "Lv 31");
    EXPECT_EQ(titleOf(scores(), "score_row_2_score"), text("LEGION_WAR_TITLE3") + "98");

    // Equal totals would put the bar at 290, so the 435 after the tab change shows that a tab
    // repaints the rows and not the bar.
    global()->setReadyInfo(Value::record({{"myLegionInfo", legion(kMine, 100)}, {"otherLegionInfo", legion(kTheirs, 100)}}));
    frames(8, 50);  // the scores slide in first
    ASSERT_TRUE(tapIn(scores(), "menu2"));
    EXPECT_EQ(scores()->curTab(), 2);
    EXPECT_EQ(titleOf(scores(), "score_row_1_name"), "O1");
    EXPECT_EQ(shownRows(), 4);
    EXPECT_FLOAT_EQ(barWidth(), 435) << "a tab change leaves the bar";
    global()->setScoresInfoList(Value::record({{"myLegionScoresList", members(10, "M")}, {"otherLegionScoresList", members(7, "P")}}));
    // The list with the P names is held by now, so O1 staying in row 1 shows that the tap painted
    // nothing.
    ASSERT_TRUE(tapIn(scores(), "menu2"));
    EXPECT_EQ(titleOf(scores(), "score_row_1_name"), "O1") << "the tab already current does nothing";

    ASSERT_TRUE(tapIn(scores(), "menu1"));
    // This record replaces the held one as a whole, so the second tab has no list from here on.
    global()->setScoresInfoList(Value::record({{"myLegionScoresList", members(7, "N")}}));
    // Repaints the tab in use, which is why tab 1 was chosen before the shorter list came in.
    scores()->refreshWindow();
    EXPECT_EQ(scores()->madeRows(), 10);
    EXPECT_EQ(shownRows(), 7);
    for (int i = 8; i <= 10; ++i) EXPECT_FALSE(shownIn(scores(), GlobalLegionWarScoreFrame::rowName(i)));
    // Seven rows of 120 make 840: the scroll range follows the rows shown, not the ten made.
    EXPECT_FLOAT_EQ(scores()->elem<ui::ScrollArea>("score_list")->contentSize().h, 840);

    // Hidden, neither refresh changes anything; a show starts again on tab 1.
    ASSERT_TRUE(tapIn(scores(), "menu2"));
    scores()->hideWnd();
    global()->setScoresInfoList(Value::record({{"otherLegionScoresList", members(2, "Q")}}));
    scores()->refreshWindow();
    scores()->refreshScoreInfo();
    // Tab 2 is still the current one, so a refresh let through would have put Q1 here. A hidden
    // row keeps its last title, which is why N1 can be read.
    EXPECT_EQ(titleOf(scores(), "score_row_1_name"), "N1");
    EXPECT_FLOAT_EQ(barWidth(), 435);
    // Showing goes back to tab 1 and paints from the held data: 100 against 100 gives 290, and the
    // latest record has no list for the own legion.
    scores()->showWnd();
    EXPECT_EQ(scores()->curTab(), 1);
    EXPECT_FLOAT_EQ(barWidth(), 290);
    EXPECT_EQ(shownRows(), 0) << "no list for tab 1 any more";
}

TEST_F(GlobalLegionScoresTest, TheLayerShowsTheScoresOnTheWarMapAndDropsABadRecord) {
    // The result is not used; the call makes global() run before the first server record arrives.
    gw();
    const Value news = Value::record({{"myLegionScoresList", members(3, "M")}, {"otherLegionScoresList", members(2, "O")}});
    deliverServerEvent(EventDefine::FACTIONWARSERVER_SCORES_INFO, news);
    EXPECT_FALSE(scores()->isVisible()) << "off the war map the scores are only kept";
    EXPECT_EQ(global()->getScoresInfoList().get("myLegionScoresList").len(), 3u);
    // Being inside the war map is the condition for the scores to open by themselves.
    global()->setInside(true);
    deliverServerEvent(EventDefine::FACTIONWARSERVER_SCORES_INFO, news);
    ASSERT_TRUE(scores()->isVisible());
    EXPECT_EQ(shownRows(), 3);
    // The expected log line is registered before the delivery that causes it.
    expectErrorLine("FACTIONWARSERVER_SCORES_INFO record refused");
    // One score that is text instead of a number refuses the whole record, so the three members
    // held before stay.
    deliverServerEvent(EventDefine::FACTIONWARSERVER_SCORES_INFO,
                       Value::record({{"myLegionScoresList", Value::list({Value::record({{"score", "many"}})})}}));
    EXPECT_EQ(global()->getScoresInfoList().get("myLegionScoresList").len(), 3u);
}

// ---- the point list

class GlobalPointListTest : public GlobalLegionWarTest {
protected:
    GlobalPointListFrame* points() { return window<GlobalPointListFrame>("GlobalPointListFrame"); }
    // n players scoring 10000 down in steps of 10; the hero takes place `heroAt` (0: absent).
    static Value players(int n, int heroAt = 0, int64_t heroScore = -1) {
        Value list = Value::table();
        for (int i = n; i >= 1; --i) {  // given worst first: the window sorts
            // The hero takes over place i under its own id. With heroScore at -1 the place keeps
            // its regular score; a given score has to lie between the neighbours' scores if the
            // place is to hold after sorting.
            const bool hero = i == heroAt;
            list.push(Value::record({{"id", hero ? kHero : 50000 + i}, {"name", "P" + std::to_string(i)},
                                     {"body", 301}, {"level", 40},
                                     {"score", hero && heroScore >= 0 ? heroScore : 10000 - 10 * i}}));
        }
        return list;
    }
    // Rows count from 1, best player first.
    std::string row(int k, const char* part) { return "point_list_item" + std::to_string(k) + "_" + part; }
    // The place is drawn as one image per digit, so place 100 reads as num5_1, num5_0, num5_0. The
    // text ends in a space, which the expected strings include.
    std::string digitsOf(int k) {
        std::string out;
        for (const auto& d : points()->elem(row(k, "place"))->draws()) out += d->image + " ";
        return out;
    }
};

TEST_F(GlobalPointListTest, TheBestHundredShowWithMedalsDigitsAndTheOwnLine) {
    // The hero is 101st with 10000 - 1010 = 8990 points, one place beyond the hundred shown, so
    // the own line gets no rank and no points.
    gw()->setPointList(players(130, 101));
    points()->showWnd();
    EXPECT_TRUE(points()->getRootFrame()->isModal()) << "modal while shown";
    EXPECT_EQ(points()->list()->shownCount(), 100);
    EXPECT_EQ(titleOf(points(), row(1, "name")), "P1");
    EXPECT_NE(titleOf(points(), row(1, "head_level")).find("40"), std::string::npos) << "the player's look and level";
    EXPECT_EQ(titleOf(points(), row(100, "name")), "P100");
    // Second place has 10000 - 20 = 9980 points.
    EXPECT_EQ(titleOf(points(), row(2, "points")), text("GLOBAL_JUNTUAN_JIFEN") + text("MAOHAO") + "9980");
    EXPECT_EQ(titleOf(points(), "own_rank"), text("SKYTOWER_NO_RANK1"));
    EXPECT_EQ(titleOf(points(), "own_points"), "");
    // The first three places carry a medal image instead of digits, and from the fourth on it is
    // the other way round.
    for (const auto& [k, medal] : {std::pair{1, "jin"}, std::pair{2, "yin"}, std::pair{3, "tong"}}) {
        EXPECT_TRUE(shownIn(points(), row(k, "medal")));
        EXPECT_EQ(imageOf(points(), row(k, "medal")), medal);
        EXPECT_FALSE(shownIn(points(), row(k, "place")));
    }
    EXPECT_FALSE(shownIn(points(), row(4, "medal")));
    EXPECT_EQ(digitsOf(4), "num5_4 ");
    EXPECT_EQ(digitsOf(100), "num5_1 num5_0 num5_0 ");
    points()->hideWnd();

    // 9935 replaces the 9930 that place 7 would have. It stays between 9940 and 9920, so the rank
    // holds, and the odd number shows that the hero's own score is printed.
    gw()->setPointList(players(30, 7, 9935));
    points()->showWnd();
    EXPECT_EQ(titleOf(points(), "own_rank"), text("MONAGGRESS_WODEPAIMING") + "7");
    EXPECT_EQ(titleOf(points(), "own_points"), text("LEGION_WARFARE_CONTENT37", 9935));
    frames(5, 50);
    snapshotIfRequested("GlobalPointListFrame_ranked", points()->getRootFrame());
    // These five do not include the hero, so the own line has nothing new to take its rank from.
    gw()->setPointList(players(5));
    points()->updateWnd();
    EXPECT_EQ(points()->list()->shownCount(), 5);
    EXPECT_EQ(titleOf(points(), "own_rank"), text("MONAGGRESS_WODEPAIMING") + "7")
        << "the hero's place is kept until the list hides";
    points()->hideWnd();
    EXPECT_FALSE(points()->getRootFrame()->isModal());
    EXPECT_FALSE(points()->getRootFrame()->isVisible());
    points()->showWnd();
    EXPECT_EQ(titleOf(points(), "own_rank"), text("SKYTOWER_NO_RANK1"));
}

TEST_F(GlobalPointListTest, AHeadTapOpensThePlayerOfTheLatestRows) {
    gw()->setPointList(players(20));
    points()->showWnd();
    frames(5, 50);
    // Rows are 130 high, so row 12 begins at 11 * 130 = 1430; scrolling to 1330 leaves it 100
    // below the top edge, within reach of a tap.
    points()->list()->getScrollWidget()->scrollTo(0, 11 * 130 - 100);
    frames(1, 16);
    clearSent();
    ASSERT_TRUE(tapIn(points(), row(12, "head_btn")));
    ASSERT_EQ(sentCount(opCodes::C2G_PLAYER_GET_CARD), 1);
    EXPECT_EQ(GetMessageAs<C2G_PLAYER_GET_CARD>(opCodes::C2G_PLAYER_GET_CARD)->playerName, "P12");

    Value renamed = players(20);
    for (size_t i = 1; i <= renamed.len(); ++i) {
        Value r = renamed.get(static_cast<int64_t>(i));
        // The new name reaches the list without being stored back, since r refers to the same
        // record as the list's element.
        r.set("name", "Q" + r.get("name").toString());
    }
    gw()->setPointList(renamed);
    points()->updateWnd();
    // The same button has to send the new name, so the name must be looked up at the tap and not
    // fixed when the row was first filled.
    ASSERT_TRUE(tapIn(points(), row(12, "head_btn")));
    EXPECT_EQ(GetMessageAs<C2G_PLAYER_GET_CARD>(opCodes::C2G_PLAYER_GET_CARD)->playerName, "QP12");

    points()->hideWnd();
    gw()->setPointList(players(3));
    // Three players are held, but the hidden window ignores the update.
    points()->updateWnd();
    EXPECT_EQ(points()->headNames().size(), 20u) << "a hidden list keeps its rows";
}

// ---- the battle result

class GlobalLegionAccountTest : public GlobalLegionWarTest {
protected:
    GlobalLegionAccountFrame* account() { return window<GlobalLegionAccountFrame>("GlobalLegionAccountFrame"); }
    static Value side(const char* name, int64_t score) {
        return Value::record({{"name", name}, {"body", 301}, {"level", 45}, {"score", score}});
    }
    // Counts the runs of the callback; a test that loops over cases has to set it back to 0.
    int called = 0;
    Value fightEnd(int kind, bool withCallback, bool withOwner) {
        // The result sits under param, while callBack and obj lie beside it and are added on
        // request. A case without them therefore tests a missing key, not an empty value.
        Value e = Value::record({{"param", Value::record({{"fightType", kind}, {"winnerInfo", side("Hero", 30)},
                                                           {"loserInfo", side("Rival", 5)}})}});
        if (withCallback) e.set("callBack", Value::function([this](std::span<const Value>) {
                          ++called;
                          return Value();
                      }));
        if (withOwner) e.set("obj", Value(FightSystem::getInstance()));
        return e;
    }
};

TEST_F(GlobalLegionAccountTest, ClosingHandsTheFightBackOnceAndOnlyWithCallbackAndOwner) {
    struct Case {
        bool callback, owner;
        int calls;
    };
    // The callback needs its owner and the owner needs a callback: either one alone gives 0 calls,
    // and the window still opens and closes as usual.
    for (const Case& c : {Case{true, true, 1}, Case{true, false, 0}, Case{false, true, 0}}) {
        SCOPED_TRACE(std::to_string(c.callback) + std::to_string(c.owner));
        called = 0;
        // The event itself opens the window when fightType is the global legion war; the test
        // makes no showWnd call.
        deliver(EventDefine::COMBAT_FIGHT_WIN, fightEnd(opFightType::FIGHT_TYPE_GLOBALLEGION, c.callback, c.owner));
        ASSERT_TRUE(account()->isVisible());
        EXPECT_TRUE(account()->getRootFrame()->isModal());
        EXPECT_EQ(titleOf(account(), "title"), text("WARFARE_BISAIJIEGUO"));
        EXPECT_EQ(titleOf(account(), "left_name"), "Hero");
        EXPECT_EQ(imageOf(account(), "left_mark"), "sheng");
        EXPECT_EQ(imageOf(account(), "right_mark"), "bai");
        EXPECT_EQ(titleOf(account(), "right_points"), text("GLOBAL_JUNTUAN_HUODEJIFEN", 5));
        EXPECT_EQ(titleOf(account(), "left_level"), "Lv 45");
        ASSERT_TRUE(tap("GlobalLegionAccountFrame/return"));
        EXPECT_FALSE(account()->isVisible());
        // Returns a second time on the closed window. The count must not grow, so the first return
        // has to use the callback up.
        account()->onReturn(Value());
        EXPECT_EQ(called, c.calls);
    }
}

TEST_F(GlobalLegionAccountTest, AnotherKindOfFightOnlyChangesTheKeptRecord) {
    account();  // made with the manager
    // Callback and owner are both set here, so it is the fight's kind that keeps the window
    // closed. It still takes over param and callBack.
    deliver(EventDefine::COMBAT_FIGHT_LOST, fightEnd(opFightType::FIGHT_TYPE_WUDOU, true, true));
    EXPECT_FALSE(account()->isVisible());
    EXPECT_EQ(account()->param.get("fightType").toInteger(), opFightType::FIGHT_TYPE_WUDOU);
    EXPECT_TRUE(account()->callBack.isFunction());
    EXPECT_EQ(called, 0);
}

// ---- the whole road

TEST_F(GlobalLegionWarTest, FromTheLegionWarPageThroughTheHubAndTheTreeBack) {
    gw();  // announced by the server
    auto* host = window<ActivityFrame>("ActivityFrame");
    host->showFrameWithTitle("LegionWarfareWindow", text("LEGION_WARFARE_CONTENT1"));
    frames(3, 100);
    // Drops what opening the page sent, so the single stage query counted below comes from
    // entering the hub.
    clearSent();
    ASSERT_TRUE(tap("ActivityFrame/legionWarfarePanel/legionWar_global"));
    auto* hub = window<GlobalLegionFrame>("GlobalLegionFrame");
    ASSERT_TRUE(hub->isVisible());
    ASSERT_EQ(sentCount(opCodes::C2G_FACTIONWARSERVER_QUERY_STAGEEX), 1);
    // The record goes through the layer, which stores it and also repaints the shown hub, so no
    // updateWnd is needed here.
    deliverServerEvent(EventDefine::FACTIONWARSERVER_STAGE,
                       Value::record({{"globalStage", 3}, {"taotaiStart", GetServerTime() + 600},
                                      {"juesaiStart", GetServerTime() + 7200}}));
    EXPECT_NE(rich(hub, "rd2").find("00:10:00"), std::string::npos) << rich(hub, "rd2");
    EXPECT_NE(rich(hub, "rd2").find(text("KE_JIN_CHANG")), std::string::npos);
    snapshotIfRequested("GlobalLegionFrame_stage3", hub->getRootFrame());

    ASSERT_TRUE(tap("GlobalLegionFrame/btn_jincheng"));
    auto* tree = window<GlobalLegionProFrame>("GlobalLegionProFrame");
    ASSERT_EQ(sentCount(opCodes::C2G_FACTIONWARSERVER_MATCHTREE), 1);
    // The first round alone: 32 entrants at depth 6 and no nodes for later rounds.
    Value nodes = Value::table();
    for (int64_t k = 1; k <= 32; ++k)
        nodes.push(Value::record({{"deep", 6}, {"index", k}, {"legionId", 100 + k}, {"legionIcon", 1 + k % 8},
                                  {"legionName", "L" + std::to_string(k)}, {"sName", "S9"}}));
    deliverServerEvent(EventDefine::FACTIONWARSERVER_MATCHTREE, Value::record({{"tree", nodes}}));
    EXPECT_EQ(titleOf(tree, GlobalLegionProFrame::boxName(1, 2, 1) + "_name1"), "S9.L1") << "the answer paints the shown tree";
    ASSERT_TRUE(tap("GlobalLegionProFrame/tabs/checkBox2"));
    // The first box of the second group pairs entrants 3 and 19.
    EXPECT_EQ(titleOf(tree, GlobalLegionProFrame::boxName(1, 2, 1) + "_name2"), "S9.L19");
    snapshotIfRequested("GlobalLegionProFrame_groupB", tree->getRootFrame());
    ASSERT_TRUE(tap("GlobalLegionProFrame/return"));
    EXPECT_FALSE(tree->isVisible());

    // A stage record the layer cannot read leaves the hub as it was.
    expectErrorLine("FACTIONWARSERVER_STAGE record refused");
    deliverServerEvent(EventDefine::FACTIONWARSERVER_STAGE, Value::record({{"globalStage", 9}}));
    EXPECT_EQ(gw()->getGlobalInfo().get("globalStage").toInteger(), 3);

    ASSERT_TRUE(tap("GlobalLegionFrame/return"));
    frames(3, 100);
    EXPECT_FALSE(hub->isVisible());
    EXPECT_TRUE(host->isVisible());
    EXPECT_EQ(host->wndIndex, "LegionWarfareWindow");
    // Both countdowns of stage 3 were running when the hub was left, so closing it has to end
    // them.
    EXPECT_EQ(timersOf(hub), 0);
}

}  // namespace
}  // namespace rpg::test
