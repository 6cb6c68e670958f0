/*
 * Checks the forest's two prize cards and its point shop: what they draw from the data they are
 * given, and what they send when used. The cards take their data through a setter and are then
 * shown, with frames run so that slides finish before anything is read or tapped. The shop draws
 * on three sources, the price table, the server's stock and the day's purchase counts, and
 * combines them with the player's points to decide which rows can be bought. Data given to a
 * hidden window is kept and drawn at the next show.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/logic/systems/Item.h"
#include "game/ui/Activity/FogForest/FogForestExchangeFrame.h"
#include "game/ui/Activity/FogForest/ForestPrizeCards.h"
#include "game/ui/Item/NpcItemDealFrame.h"
#include "support/Snapshot.h"
#include "FogForestFixture.h"

namespace rpg::test {
namespace {

class ForestCardsTest : public FogForestTest {
protected:
    AreaPrizeFrame* task() { return window<AreaPrizeFrame>("AreaPrizeFrame"); }
    ExternalPrizeFrame* layerCard() { return window<ExternalPrizeFrame>("ExternalPrizeFrame"); }
};

TEST_F(ForestCardsTest, TheTaskCardShowsItsTextTheFailureNoteOrTheStampAndItsPoints) {
    struct Case {
        const char* what;
        int64_t taskId, wrong;
        // Passed to the card as it is; the card does not work it out from the task and the wrong
        // moves.
        bool finished;
        const char* text;
        bool stamp;
        // Taken from the task's row, and 0 when there is none, as for task 77.
        int64_t points;
    };
    const std::string failed = text("FOG_TASK_FAILED");
    const Case cases[] = {
        {"two wrong moves, goal ahead", 1, 2, false, "Reach layer 5 without a wrong door.", false, 30},
        {"finished", 1, 0, true, "Reach layer 5 without a wrong door.", true, 30},
        {"no wrong move yet", 2, 0, false, "Reach layer 8 without a wrong door.", false, 60},
        {"a task without a row", 77, 1, false, "", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        task()->setTaskInfo(c.taskId, c.wrong, c.finished);
        task()->showWnd();
        frames(15, 16);
        // The failure note follows the text only after a wrong move on an unfinished task. Task 77
        // has no text of its own, so with one wrong move the note stands alone.
        const std::string expected = std::string(c.text) + (c.wrong > 0 && !c.finished ? failed : "");
        EXPECT_EQ(rich("AreaPrizeFrame/text_bg/text"), expected);
        EXPECT_EQ(shown("AreaPrizeFrame/stamp"), c.stamp);
        EXPECT_EQ(title("AreaPrizeFrame/award_text"), format(text("FOG_FOREST_POINTS"), c.points));
        // Starts the slide out; the card counts as hidden only after the frames that follow.
        task()->back();
        frames(15, 16);
        EXPECT_FALSE(task()->isVisible()) << "the slide out hides it";
    }
}

TEST_F(ForestCardsTest, TheLayerCardClaimsAndShowsTheStampOnceTheStatesSaySo) {
    struct Case {
        const char* what;
        int64_t layer;
        Value states;
        int64_t points;
        // State 1 shows the button, state 0 the stamp, and a missing entry neither. The two are
        // never both expected.
        bool claim, stamp;
    };
    const Case cases[] = {
        {"claimable", 3, numbers({{3, 1}}), 50, true, false},
        {"claimed", 6, numbers({{6, 0}}), 80, false, true},
        {"not earned", 10, numbers({{3, 1}}), 150, false, false},
        {"before any states", 3, Value(), 50, false, false},
        {"an item prize gives 0 points", 5, numbers({{5, 1}}), 0, true, false},
        {"a layer without a row", 42, Value::table(), 0, false, false},
    };
    // The points depend on the layer's row, not on the state: layer 10 shows 150 although it is
    // not earned. A nil Value for the states is accepted like an empty table.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        layerCard()->setPrizeInfo(c.layer, c.states);
        layerCard()->showWnd();
        frames(15, 16);
        EXPECT_EQ(rich("ExternalPrizeFrame/text_bg/text"), format(text("GET_PRIZE_WHEN_ARRIVED"), c.layer));
        EXPECT_EQ(title("ExternalPrizeFrame/award_text"), format(text("FOG_FOREST_POINTS"), c.points));
        EXPECT_EQ(shown("ExternalPrizeFrame/claim_btn"), c.claim);
        EXPECT_EQ(shown("ExternalPrizeFrame/stamp"), c.stamp);
        layerCard()->onCloseFrame();
    }
    // The claim keeps the card as it was until the new states come.
    layerCard()->setPrizeInfo(3, numbers({{3, 1}}));
    layerCard()->showWnd();
    frames(15, 16);
    clearSent();
    tapOk("ExternalPrizeFrame/claim_btn");
    // A second tap before any answer sends a second request, so the card neither hides nor
    // disables its button after the first.
    tapOk("ExternalPrizeFrame/claim_btn");
    EXPECT_EQ(sentCount(opCodes::C2G_FOG_FOREST_GET_PRIZE), 2) << "no pending mark";
    EXPECT_EQ(lastSent(opCodes::C2G_FOG_FOREST_GET_PRIZE).get("layer"), Value(3));
    EXPECT_TRUE(shown("ExternalPrizeFrame/claim_btn"));
    // The claim button stands beside the return control, not over it: a player sees and taps both.
    const ui::Rect claim = control("ExternalPrizeFrame/claim_btn")->screenRect();
    const ui::Rect back = control("ExternalPrizeFrame/return")->screenRect();
    // Two rectangles are apart when one ends before the other begins on at least one axis; edges
    // that touch still pass.
    EXPECT_TRUE(claim.right <= back.left || back.right <= claim.left || claim.bottom <= back.top || back.bottom <= claim.top)
        << "the claim button covers the return control";
    // New states reach an open card at once and swap the button for the stamp, without
    // setPrizeInfo being called again.
    layerCard()->updatePrizeInfo(numbers({{3, 0}}));
    EXPECT_TRUE(shown("ExternalPrizeFrame/stamp"));
    EXPECT_FALSE(shown("ExternalPrizeFrame/claim_btn"));
    layerCard()->onCloseFrame();
    // The state goes back to 1 while the card is hidden. The button must stay hidden now and
    // appear at the next show, which proves the value was kept.
    layerCard()->updatePrizeInfo(numbers({{3, 1}}));
    EXPECT_FALSE(shown("ExternalPrizeFrame/claim_btn")) << "hidden: only kept";
    layerCard()->showWnd();
    frames(15, 16);
    EXPECT_TRUE(shown("ExternalPrizeFrame/claim_btn"));
}

// ---- the point shop

class ForestShopTest : public FogForestTest {
protected:
    FogForestExchangeFrame* shop() { return window<FogForestExchangeFrame>("FogForestExchangeFrame"); }
    // Clears the sent requests first, so that the counts read afterwards cover just what showing
    // the shop asks for.
    FogForestExchangeFrame* open() {
        clearSent();
        shop()->showWnd();
        frames(20, 16);
        return shop();
    }
    // Gives the item entries in the order of the rows. Each row's name is its key in
    // controlDataTable, and slot 2 there holds the record with itemEntry.
    std::vector<int64_t> listed() {
        std::vector<int64_t> out;
        for (ui::Control* row : shop()->itemWindowList)
            out.push_back(shop()->controlDataTable[row->name()].get(2).get("itemEntry").toInteger());
        return out;
    }
    // Uses at(), so a missing row throws instead of reading past the end of the list.
    std::string row(size_t k) { return shop()->itemWindowList.at(k)->name(); }
};

TEST_F(ForestShopTest, TheShopAsksItsPointsAndGoodsAndListsThemCheapestFirst) {
    // Priced 10 (entry 30001), 10 (entry 6001) and 5 (entry 5001): 5001, 6001, 30001.
    sellRows(5, {{1, 30001, 10, 0, 0}, {2, 6001, 10, 0, 0}, {3, 5001, 5, 3, 0}, {4, 40211, 25, 0, 0}});
    open();
    EXPECT_EQ(sentCount(opCodes::C2G_FOG_FOREST_POINT), 1);
    EXPECT_EQ(sentCount(opCodes::C2G_ITEM_SELL_LIST), 1);
    EXPECT_EQ(lastSent(opCodes::C2G_ITEM_SELL_LIST).get("entryId"), Value(5));
    EXPECT_EQ(lastSent(opCodes::C2G_ITEM_SELL_LIST).get("seller"), Value(0));
    EXPECT_TRUE(listed().empty()) << "no stock yet";
    // A row needs both a price and stock. Entry 10001 is stocked without a price row, and 40211
    // has a price but is not stocked, so neither is listed.
    stock(5, {{30001, 0}, {6001, 0}, {5001, 0}, {10001, 0}});
    EXPECT_EQ(listed(), (std::vector<int64_t>{5001, 6001, 30001})) << "price, then entry; an entry without a row is left out";
    stock(9001, {{40211, 0}}, 7100);
    EXPECT_EQ(listed(), (std::vector<int64_t>{5001, 6001, 30001})) << "another shop's sellId is ignored";
    stock(5, {{30001, 0}, {6001, 0}, {5001, 0}});

    struct Case {
        const char* what;
        int64_t points;
        // Pairs of sell row id and bought count: {3, 1} means one of row 3, entry 5001, whose
        // limit of 3 leaves 2. {1, 9} names row 1, whose limit is 0, meaning unlimited.
        std::vector<int32_t> today;
        // Cheap is entry 5001 at 5 points and dear is entry 30001 at 10. A price equal to the
        // points can be paid, so 10 points enable both and 9 only the cheap one.
        bool cheapOn, dearOn;
        const char* cheapLimit;
        // Code 1 stands for too few points and 2 for a used-up limit; the code also chooses the
        // tip shown when the cover is pressed.
        int cover;  // the cheap row's cover code, 0 for none
    };
    const Case cases[] = {
        {"points equal to a price", 10, {}, true, true, ":3", 0},
        {"one point less", 9, {}, true, false, ":3", 0},
        {"no points", 0, {}, false, false, ":3", 1},
        {"a used-up limit wins over points", 100, {3, 3}, false, true, ":0", 2},
        {"a count of 1 leaves 2", 100, {3, 1}, true, true, ":2", 0},
        {"limit 0 ignores a count", 100, {1, 9}, true, true, ":3", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bought(c.today);
        shop()->setFogForestPoint(c.points);
        EXPECT_EQ(part(shop(), "count_num")->title(), std::to_string(c.points));
        const std::string cheap = row(0), dear = row(2);
        EXPECT_EQ(part(shop(), cheap + "_confirm")->isEnabled(), c.cheapOn);
        EXPECT_EQ(part(shop(), dear + "_confirm")->isEnabled(), c.dearOn);
        EXPECT_EQ(part(shop(), cheap + "_tips")->title(), text("WARFARE_MEIRIZONGSHU") + c.cheapLimit);
        // The dear row has limit 0, so it shows N in place of a remaining count, even after the 9
        // purchases of the last case.
        EXPECT_EQ(part(shop(), dear + "_tips")->title(), text("WARFARE_MEIRIZONGSHU") + ":N");
        // The cover's code is stored under the row's name with "_btnTips" added; nil means that
        // the row has no cover.
        const Value cover = shop()->controlDataTable[cheap + "_btnTips"];
        EXPECT_EQ(cover.isNil() ? 0 : cover.toInteger(), c.cover);
        if (c.cover) {
            press(part(shop(), cheap + "_btnTips"));
            EXPECT_EQ(lastTip(), text(c.cover == 1 ? "FOG_FOREST_EXCHANGE_POINTS_NOT_ENOUGH" : "CHAOGOUMAISHULIANG"));
        }
    }
    if (!snapshotDir().empty()) snapshotIfRequested("FogForestExchangeFrame");
    shop()->hideWnd();
    // Counts, points and a hero update all arrive while the shop is hidden, and none of them may
    // bring rows back.
    bought({3, 3});
    shop()->setFogForestPoint(4);
    FireEvent(EventDefine::HERO_INFO_UPDATE);
    EXPECT_TRUE(shop()->itemWindowList.empty()) << "hidden: nothing repaints";
    open();
    EXPECT_EQ(part(shop(), "count_num")->title(), "4") << "the points kept while hidden";
}

TEST_F(ForestShopTest, APurchaseShowsTheSpentPointsAndAsksThePointsAgain) {
    sellRows(5, {{1, 40211, 25, 0, 0}});
    open();
    // Enough for the four bought below at 25 each, so the confirm button is not blocked by the
    // points.
    shop()->setFogForestPoint(200);
    stock(5, {{40211, 0}});
    press(part(shop(), row(0) + "_confirm"));
    auto* deal = window<NpcItemDealFrame>("NpcItemDealFrame");
    frames(10, 16);
    ASSERT_TRUE(deal->isVisible());
    // The dialog starts at a count of 1, and three presses raise it to 4.
    for (int k = 0; k < 3; ++k) press(part(deal, "next_btn"));
    press(part(deal, "sure_btn"));
    EXPECT_EQ(lastSent(opCodes::C2G_ITEM_BUY).get("count").toInteger(), 4);
    clearSent();
    gain(40211, 4);
    // The message gives the whole cost, 4 * 25 = 100, not the price of one.
    EXPECT_EQ(lastTip(), "spent 100 forest points for " + GetDataRow("ItemConfig", Value(40211)).get("name").text());
    EXPECT_EQ(sentCount(opCodes::C2G_FOG_FOREST_POINT), 1) << "the points asked again";
    // The same item arrives again with no purchase behind it. The first arrival used up the
    // pending purchase, so the points are not asked a second time.
    gain(40211, 4);
    EXPECT_EQ(sentCount(opCodes::C2G_FOG_FOREST_POINT), 1) << "once per purchase";
    shop()->hideWnd();
    EXPECT_TRUE(registrationsOf(shop()).empty());
}

}  // namespace
}  // namespace rpg::test
