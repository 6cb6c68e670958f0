/*
 * Feeds hand-made player records and prize states to the forest's top bar and menu strip, then
 * reads back what they draw, send and open. Nearly all tests walk a table of cases on one window
 * that stays open, so each row has to clear what the row before it left: sent requests, an open
 * card, a stamp. A frame takes its data through setters that work both hidden and shown, and the
 * tests cover both routes. The top layer is a global in opFogForestConfig, which the fixture sets
 * to 10 around each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/ui/Activity/FogForest/FogForestMenuFrame.h"
#include "game/ui/Activity/FogForest/FogForestTopFrame.h"
#include "game/ui/Activity/FogForest/ForestPrizeCards.h"
#include "game/ui/Common/UIChatViewer.h"
#include "game/ui/Common/BossExplainFrame.h"
#include "support/Snapshot.h"
#include "FogForestFixture.h"

namespace rpg::test {
namespace {

class FogForestBarsTest : public FogForestTest {
protected:
    FogForestTopFrame* top() { return window<FogForestTopFrame>("FogForestTopFrame"); }
    FogForestMenuFrame* menu() { return window<FogForestMenuFrame>("FogForestMenuFrame"); }
    // Hands over the record and the states before showing, so the first call in a test checks the
    // drawing done at the show, and later calls check the redraw of a window already open. Leaving
    // prizes out passes an empty table, which wipes any states given earlier.
    void showTop(const Value& record, const Value& prizes = Value::table()) {
        top()->setPlayerData(record);
        top()->setPrizeProgress(prizes);
        if (!top()->isVisible()) top()->showWnd();
    }
    bool doorShown(int k) { return shown("FogForestTopFrame/door" + std::to_string(k)); }
    // The mark is a sibling of its marker under the top frame, not a child: its path is the
    // marker's own name with "_mark" added.
    bool markShown(int layer) { return shown("FogForestTopFrame/" + FogForestTopFrame::markerName(layer) + "_mark"); }
};

TEST_F(FogForestBarsTest, TheBarDrawsTheLayerTheDoorsAndTheProgressFromTheRecord) {
    struct Case {
        const char* what;
        Value record;
        int maxLayer;
        // Layer divided by maxLayer, held at 1 from above: 3 of 10 gives 0.3 and 12 of 10 gives 1.
        // With no layer, or a maxLayer of 0, the bar must read 0 and not the result of a division
        // by zero.
        double fraction;
        // True when the layer number is drawn. It goes with the record having a layer, not with
        // the bar being filled: layer 4 with a maxLayer of 0 still draws its digit over an empty
        // bar.
        bool digits;
        // Index k - 1 stands for door k. A door counts only if doorList holds it under the
        // record's own layer, so layer 4 with doors listed for layer 3 shows none.
        bool doors[3];
    };
    const Case cases[] = {
        {"no layer yet", Value::record({{"doorList", doors(3, {1, 3})}}), 10, 0, false, {false, false, false}},
        {"layer 3 of 10, doors 1 and 3", Value::record({{"layer", 3}, {"doorList", doors(3, {1, 3})}}), 10, 0.3, true,
         {true, false, true}},
        {"the top layer fills the bar", Value::record({{"layer", 10}}), 10, 1, true, {false, false, false}},
        {"a layer beyond the top is full", Value::record({{"layer", 12}}), 10, 1, true, {false, false, false}},
        {"a top layer of 0 draws empty", Value::record({{"layer", 4}}), 0, 0, true, {false, false, false}},
        {"doors of another layer and keys outside 1 to 3", Value::record({{"layer", 4}, {"doorList", doors(3, {2})}}), 10,
         0.4, true, {false, false, false}},
        {"a key outside 1 to 3 is left out", Value::record({{"layer", 5}, {"doorList", doors(5, {2, 4, 0})}}), 10, 0.5,
         true, {false, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before the record is given, because the bar's fraction depends on this global at the
        // time it is drawn.
        opFogForestConfig::maxLayer = c.maxLayer;
        showTop(c.record);
        EXPECT_DOUBLE_EQ(top()->barFraction(), c.fraction);
        // The number has no title to read, so its draw list tells whether digits are there: an
        // empty list means none.
        EXPECT_EQ(control("FogForestTopFrame/layer_bg/layer_num")->draws().empty(), !c.digits);
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(doorShown(k), c.doors[k - 1]) << "door " << k;
    }
    // The door markers let touches through to the scene's doors.
    for (int k = 1; k <= 3; ++k) EXPECT_TRUE(control("FogForestTopFrame/door" + std::to_string(k))->touchPassThrough()) << k;
    // hideDoors hides the markers until the next redraw brings them back from the record.
    showTop(Value::record({{"layer", 3}, {"doorList", doors(3, {1, 2, 3})}}));
    // Hiding touches the markers and leaves the record alone, which is why refreshFrame can
    // restore all three doors without being given new data.
    top()->hideDoors();
    EXPECT_FALSE(doorShown(1) || doorShown(2) || doorShown(3));
    top()->refreshFrame();
    EXPECT_TRUE(doorShown(1) && doorShown(2) && doorShown(3));
    if (!snapshotDir().empty()) snapshotIfRequested("FogForestTopFrame");
}

TEST_F(FogForestBarsTest, PrizeMarkersStandByTheirLayerAndOnlyAClaimableStateClaims) {
    // Loading without showing is enough for the markers to exist and stand in place, so the
    // positions below are read with no record given.
    top()->loadWnd();
    EXPECT_EQ(top()->prizeKey(), (std::vector<int64_t>{3, 5, 6, 10})) << "layers with an extra prize, in layer order";
    // A marker's x is 116 + 460 * layer / maxLayer. Layer 10 lands at 576, the end of the span,
    // and layer 5 at 346.
    EXPECT_EQ(control("FogForestTopFrame/" + FogForestTopFrame::markerName(10))->x(), 116 + 460) << "layer L at the span's end";
    EXPECT_EQ(control("FogForestTopFrame/" + FogForestTopFrame::markerName(5))->x(), 116 + 460 * 5 / 10.0f);
    // The mark starts 16 to the left of its marker's x, so for layer 5 it is 346 - 16 = 330.
    EXPECT_EQ(control("FogForestTopFrame/" + FogForestTopFrame::markerName(5) + "_mark")->x(), 116 + 230 - 16);

    struct Case {
        const char* what;
        // Maps a layer to its prize state: 1 is claimable, 0 is claimed, and a missing entry means
        // not earned.
        Value states;
        bool mark;
        bool claims;
    };
    const Case cases[] = {
        {"no states given yet", Value::table(), false, false},
        {"claimable", numbers({{5, 1}}), true, true},
        {"claimed", numbers({{5, 0}}), false, false},
        {"not earned (no entry)", numbers({{3, 1}}), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The record stands at layer 6, past the tested marker at 5, in every row. The differing
        // results therefore come from the states alone; having passed the layer does not make its
        // prize claimable.
        showTop(Value::record({{"layer", 6}}), c.states);
        EXPECT_EQ(markShown(5), c.mark);
        clearSent();
        // The row before may have left the card open, as the first one does for the claimable row.
        // Without this close, the check that a claim opens no card would see the old one.
        window<ExternalPrizeFrame>("ExternalPrizeFrame")->onCloseFrame();
        tapOk("FogForestTopFrame/" + FogForestTopFrame::markerName(5));
        EXPECT_EQ(sentCount(opCodes::C2G_FOG_FOREST_GET_PRIZE), c.claims ? 1 : 0);
        if (c.claims) { EXPECT_EQ(lastSent(opCodes::C2G_FOG_FOREST_GET_PRIZE).get("layer"), Value(5)); }
        auto* card = window<ExternalPrizeFrame>("ExternalPrizeFrame");
        // One tap has two outcomes that exclude each other: a claim request with no card, or the
        // card with no request.
        EXPECT_EQ(card->isVisible(), !c.claims) << "anything but a claimable state opens the layer card";
        if (!c.claims) { EXPECT_EQ(card->layer(), 5); }
    }
    // A state for a layer without a marker is ignored; setPrizeProgress redraws the marks only.
    showTop(Value::record({{"layer", 6}}), numbers({{4, 1}, {3, 1}}));
    // Layer 4 has no prize and so no marker; its entry must not upset the drawing of layer 3 from
    // the same table.
    EXPECT_TRUE(markShown(3));
    EXPECT_FALSE(markShown(5));
}

TEST_F(FogForestBarsTest, TheTaskButtonAndItsCardAndTheQuestionStrip) {
    struct Case {
        const char* what;
        Value record;
        bool button;
        // The goal layer as text, 0 when the task has no row. It is empty only in the row without
        // a button, which leaves the loop before std::stoi would throw on it.
        const char* goal;
        // Needs both the goal reached and no wrong move: layer 5 with goal 5 and wrongTimes 0 is
        // finished, while layer 6 with one wrong move is not.
        bool finished;
        bool question;
    };
    const Case cases[] = {
        {"no task, no question", Value::record({{"layer", 5}, {"taskId", 0}, {"questionId", 0}}), false, "", false, false},
        {"goal reached without a wrong move", Value::record({{"layer", 5}, {"taskId", 1}, {"wrongTimes", 0}, {"questionId", 1}}),
         true, "5", true, true},
        {"goal reached with a wrong move", Value::record({{"layer", 6}, {"taskId", 1}, {"wrongTimes", 1}}), true, "5", false,
         false},
        {"goal ahead", Value::record({{"layer", 4}, {"taskId", 2}, {"questionId", 99}}), true, "8", false, false},
        {"a task without a row", Value::record({{"layer", 9}, {"taskId", 77}}), true, "0", false, false},
        {"no layer", Value::record({{"taskId", 1}}), true, "5", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        showTop(c.record);
        EXPECT_EQ(shown("FogForestTopFrame/task_btn"), c.button);
        EXPECT_EQ(shown("FogForestTopFrame/question_bg"), c.question);
        auto* card = window<AreaPrizeFrame>("AreaPrizeFrame");
        card->onCloseFrame();
        // Wipes the task shown by an earlier row, so that the stamp checked below can only come
        // from what the tap hands to the card.
        card->setTaskInfo(0, 0, false);
        if (!c.button) {
            // The button is hidden in this row and cannot be tapped, so the handler is called
            // directly to show that it guards itself against a missing task.
            top()->onClickTask(Value());
            EXPECT_FALSE(card->isVisible()) << "no task: the tap does nothing";
            continue;
        }
        EXPECT_EQ(title("FogForestTopFrame/task_text"), format(text("NO_ERROR_TO_GOAL"), std::stoi(c.goal)));
        tapOk("FogForestTopFrame/task_btn");
        ASSERT_TRUE(card->isVisible());
        EXPECT_EQ(shown("AreaPrizeFrame/stamp"), c.finished);
    }
    showTop(Value::record({{"layer", 5}, {"questionId", 2}}));
    EXPECT_EQ(rich("FogForestTopFrame/question_bg/question"), "The owl sleeps behind the door that faces the moon.");
}

TEST_F(FogForestBarsTest, ValuesGivenWhileHiddenAreDrawnAtTheNextShowAndTheZeroErrorPassOnlyWhileShown) {
    // Both setters run before the window has ever been shown; they must keep the values without
    // needing a visible frame.
    top()->setPlayerData(Value::record({{"layer", 3}, {"doorList", doors(3, {2})}}));
    top()->setPrizeProgress(numbers({{3, 1}}));
    EXPECT_FALSE(top()->isVisible());
    // The same event is delivered twice, first hidden and then shown, so the window's visibility
    // is the one thing that differs between the two outcomes.
    deliver(EventDefine::RECV_ZERO_ERROR_PASS, Value::record({{"layer", 3}, {"point", 30}}));
    EXPECT_FALSE(shown("ConfirmFrame/wnd")) << "hidden: nothing shows";
    top()->showWnd();
    EXPECT_TRUE(doorShown(2));
    EXPECT_TRUE(markShown(3));
    EXPECT_TRUE(top()->chatViewer()->isVisible());
    deliver(EventDefine::RECV_ZERO_ERROR_PASS, Value::record({{"layer", 3}, {"point", 30}}));
    ASSERT_TRUE(shown("ConfirmFrame/wnd"));
    EXPECT_EQ(rich("ConfirmFrame/wnd/text"), format(text("ZERO_ERROR_PASS"), 3, 30));
    EXPECT_FALSE(shown("ConfirmFrame/wnd/cancel")) << "one button";
    // Closes the dialog before the next steps, so it is not left standing over the rules window.
    answerDialog(true);
    // The main screen's chat button stands over the rules button here; the forest hides the HUD.
    top()->onClickRules(Value());
    EXPECT_TRUE(window<BossExplainFrame>("BossExplainFrame")->isVisible());
    top()->hideWnd();
    // The chat viewer follows the frame both ways: shown with it above, hidden with it here.
    EXPECT_FALSE(top()->chatViewer()->isVisible());
    // Hiding must drop every event registration. One left behind would let a hidden frame go on
    // reacting to events such as the zero error pass.
    EXPECT_TRUE(registrationsOf(top()).empty());
}

// ---- the menu strip

class FogForestMenuTest : public FogForestBarsTest {
protected:
    // Like showTop, gives the record first and shows the strip only when it is hidden, so that
    // later rows test the update of an open window.
    void showMenu(const Value& record) {
        menu()->setPlayerData(record);
        if (!menu()->isVisible()) menu()->showWnd();
    }
};

TEST_F(FogForestMenuTest, TheSkillsAskTheBossFirstThenTheCharges) {
    struct Case {
        const char* what;
        Value record;
        const char* button;
        // Three outcomes share this field: nullptr means the request is sent, an empty string
        // means neither a request nor a tip, and any other value is the key of the tip's text.
        const char* tip;  // nullptr: the request goes out
        // The index expected in the request; it is compared only when tip is nullptr, and the 0 in
        // the other rows is a filler.
        int skill;
    };
    const Case cases[] = {
        {"before the first record", Value::table(), "guide_btn", "", 0},
        {"boss unbeaten and no charge: the boss tip", Value::record({{"finish", 0}, {"skill1", 0}}), "guide_btn",
         "KILL_BOSS_AND_USE_SKILL", 0},
        {"no charge left", Value::record({{"finish", 1}, {"skill1", 0}, {"skill2", 2}}), "guide_btn", "NO_SKILL_POINTS", 0},
        {"a charge left", Value::record({{"finish", 1}, {"skill1", 1}}), "guide_btn", nullptr, opFogForestSkillIndex::guideDoor},
        {"an absent count sends", Value::record({{"finish", 1}}), "bless_btn", nullptr, opFogForestSkillIndex::godBless},
        {"the god bless has its own count", Value::record({{"finish", 2}, {"skill1", 3}, {"skill2", 0}}), "bless_btn",
         "NO_SKILL_POINTS", 0},
    };
    // The second row fails both conditions, with the boss unbeaten and skill1 at 0, so the boss
    // tip it expects proves the order of the checks. An absent count does not block as a 0 does:
    // bless_btn sends without skill2.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        showMenu(c.record);
        clearSent();
        // Counted before the tap, since tips of earlier rows may still be listed; the silent row
        // then needs an unchanged count, not an empty list.
        const size_t tips = tagTexts().size();
        tapOk(std::string("FogForestMenuFrame/") + c.button);
        EXPECT_EQ(sentCount(opCodes::C2G_FOG_FOREST_USE_SKILL), c.tip ? 0 : 1);
        if (!c.tip) { EXPECT_EQ(lastSent(opCodes::C2G_FOG_FOREST_USE_SKILL).get("skillIndex"), Value(c.skill)); }
        else if (*c.tip) { EXPECT_TRUE(hasTip(text(c.tip))); }
        else { EXPECT_EQ(tagTexts().size(), tips) << "nothing shows"; }
    }
    showMenu(Value::record({{"finish", 1}, {"skill1", 4}, {"skill2", 2}}));
    EXPECT_EQ(title("FogForestMenuFrame/guide_btn/guide_badge"), "4");
    EXPECT_EQ(title("FogForestMenuFrame/bless_btn/bless_badge"), "2");
    // This record leaves skill1 out. Only the fields present repaint their badges, so guide keeps
    // the 4 from the record before while bless goes from 2 to 1.
    showMenu(Value::record({{"finish", 1}, {"skill2", 1}}));
    EXPECT_EQ(title("FogForestMenuFrame/guide_btn/guide_badge"), "4") << "an absent field keeps the badge";
    EXPECT_EQ(title("FogForestMenuFrame/bless_btn/bless_badge"), "1");
}

TEST_F(FogForestMenuTest, PointsWhileHiddenAndShownTheShopAndTheLeaveDialog) {
    // Given before the strip is first shown, and not part of the record: the points have a setter
    // of their own.
    menu()->setFogForestPoint(40);
    showMenu(Value::record({{"finish", 1}}));
    EXPECT_EQ(control("FogForestMenuFrame")->layer(), ui::Layer::Bottom) << "the strip lies beneath ordinary windows";
    EXPECT_EQ(control("FogForestTopFrame") ? control("FogForestTopFrame")->layer() : ui::Layer::Bottom, ui::Layer::Bottom);
    EXPECT_EQ(title("FogForestMenuFrame/shop_btn/shop_point"), "40") << "given while hidden, drawn at the show";
    menu()->setFogForestPoint(75);
    EXPECT_EQ(title("FogForestMenuFrame/shop_btn/shop_point"), "75") << "at once while shown";

    // Empties the list of calls the forest object has recorded, so that the empty list after the
    // no answer and the single entry after the yes speak for the dialog alone.
    forest()->clearCalls();
    tapOk("FogForestMenuFrame/leave_btn");
    ASSERT_TRUE(shown("ConfirmFrame/wnd"));
    EXPECT_EQ(rich("ConfirmFrame/wnd/text"), text("CONFIRM_LEAVE_FOG_FOREST"));
    clearSent();
    answerDialog(false);
    EXPECT_TRUE(forest()->calls().empty()) << "no leaves everything as it was";
    EXPECT_TRUE(menu()->isVisible());
    EXPECT_TRUE(sent().empty());
    tapOk("FogForestMenuFrame/leave_btn");
    answerDialog(true);
    // The exact list is compared, so any further call on the forest would fail here too. No server
    // answer is delivered in between: the strip hides on the request itself.
    EXPECT_EQ(forest()->calls(), (std::vector<std::string>{"requestStop"}));
    EXPECT_EQ(sentCount(opCodes::C2G_FOG_FOREST_STOP), 1);
    EXPECT_FALSE(menu()->isVisible()) << "leaving the forest hides its windows";
}

}  // namespace
}  // namespace rpg::test
