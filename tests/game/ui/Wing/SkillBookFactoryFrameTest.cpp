/*
 * Tests the skill-book board: a ring of 18 cells with a highlight that runs laps, walks to a stop
 * and then brings up a popup with the won book. A spin is confirmed in a dialog, its request goes
 * out at the first lap tick, and the book answer is delivered by hand, so each test chooses when
 * it arrives relative to the laps. Time moves only through the frames a test runs, which makes
 * stops and walk lengths exact. The later tests cover the board's exchange tab and the popup that
 * turns books into energy.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Format.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameRandom.h"
#include "game/ui/Wing/ServerReturnSkillBookFrame.h"
#include "game/ui/Wing/SkillBookFactoryFrame.h"
#include "game/ui/Wing/WingSkillBatchConvertFrame.h"
#include "game/ui/Wing/WingTest.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

// The board's prices: a library 20, a spin 50 diamonds or 30 energy.
class SkillBookFactoryFrameTest : public WingTest {
protected:
    SkillBookFactoryFrame* board() { return window<SkillBookFactoryFrame>("SkillBookFactoryFrame"); }
    ServerReturnSkillBookFrame* popup() { return window<ServerReturnSkillBookFrame>("ServerReturnSkillBookFrame"); }
    // The defaults of 100 cover each price on the board, so a test passes amounts only when the
    // price matters. Hero and wing are set before the show.
    void openBoard(int64_t gold = 100, int64_t energy = 100) {
        updateHero(Value::record({{"gold", gold}, {"energy", energy}}));
        setWing(record());
        board()->showWnd();
        frames(6, 50);
    }
    // The library answer, as the server sends it: (cell, entry) pairs.
    void answerLibrary(std::vector<std::pair<int32_t, int32_t>> cells) {
        // The pairs go into the message unchecked, so a test can also send a cell past the ring or
        // an entry of 0.
        deliverAnswer<G2C_WING_SKILL_BOOK_LIB>(opCodes::G2C_WING_SKILL_BOOK_LIB, [&](G2C_WING_SKILL_BOOK_LIB& m) {
            for (auto [cell, entry] : cells) m.cells.push_back({cell, entry});
        });
    }
    void answerDialog(bool yes) {
        auto r = tap(std::string("ConfirmFrame/wnd/") + (yes ? "ok" : "cancel"));
        ASSERT_TRUE(r.ok) << r.reason;
    }
    // Ends with the lap timer running but no tick done yet. The lottery request is therefore still
    // unsent, and a caller may deliver the answer before the first lap moves. The hero needs 50
    // diamonds.
    void spin() {
        ASSERT_TRUE(tap("SkillBookFactoryFrame/rmbRunBtn"));
        answerDialog(true);
        ASSERT_NE(board()->timer, 0);
    }
    // Goes in as the game's event, past the network message, so it can arrive at any tick.
    void answerBook(int64_t entry, int64_t quality = 103) {
        deliver(EventDefine::SERVER_RETURN_BOOK,
                Value::record({{"item", Value::record({{"entry", entry}, {"count", 1}})}, {"quality", quality}}));
    }
    // Turns a ring position from 1 to 18 into the name the icon has in the layout. The table is
    // indexed from 0, hence cell - 1.
    static std::string cellIcon(int cell) {
        return std::string("SkillBookFactoryFrame/icon_") + SkillBookFactoryFrame::lineToPlane[static_cast<size_t>(cell - 1)];
    }
    // The cell under the highlight, 0 when it stands on none.
    int highlighted() {
        // The highlight stands 25 left of and 24 above the icon it marks: for cell 1 at (34, 37)
        // that is (9, 13). Only the position is compared, so a hidden highlight still yields a
        // cell, and tests check its visibility separately.
        const ui::Control* p = control("SkillBookFactoryFrame/pointer");
        for (int cell = 1; cell <= 18; ++cell) {
            const ui::Control* icon = control(cellIcon(cell));
            if (p->x() + 17 + 8 == icon->x() && p->y() + 17 + 7 == icon->y()) return cell;
        }
        return 0;
    }
    // A nil value leaves the saved record without the entry, which the board treats differently
    // from an entry of {0}: the first refresh is free, the second is paid.
    void setRecord(const Value& value) {
        Value saved = Value::table();
        if (!value.isNil()) saved.set(opSaveRecordKey::bookLotteryCount, value);
        updateHero(Value::record({{"saveRecord", saved}}));
    }
};

TEST_F(SkillBookFactoryFrameTest, TheBoardShowsChestsUntilALibraryAndAsksForItAtEachShow) {
    openBoard();
    snapshotIfRequested("Wing_SkillBookFactoryFrame_chests");
    EXPECT_EQ(sentCount(opCodes::C2G_WING_ENTER_SKILL_LOTTERY), 1);
    EXPECT_EQ(control(cellIcon(1))->image(), "baoXiang_jin");
    EXPECT_EQ(control(cellIcon(3))->image(), "baoXiang_Lv");
    EXPECT_EQ(control(cellIcon(2))->image(), "baoXiang_Lan");
    // The ring runs clockwise from the top-left corner, every cell on the page.
    struct Corner {
        int cell;
        float x, y;
    } corners[] = {{1, 34, 37}, {5, 530, 37}, {9, 530, 485}, {10, 530, 597}, {14, 34, 597}, {18, 34, 149}};
    // Cells lie 124 apart across and 112 apart down. Cell 5 is at 34 + 4 * 124 = 530, cell 9 at 37
    // + 4 * 112 = 485, and cell 18 ends one step below cell 1, at 149.
    for (const Corner& c : corners) {
        EXPECT_EQ(control(cellIcon(c.cell))->x(), c.x) << "cell " << c.cell;
        EXPECT_EQ(control(cellIcon(c.cell))->y(), c.y) << "cell " << c.cell;
    }
    EXPECT_EQ(control("SkillBookFactoryFrame/return")->x(), 470);
    EXPECT_EQ(control("SkillBookFactoryFrame/return")->y(), 860);
    EXPECT_EQ(title("SkillBookFactoryFrame/rmbRunBtn"), format(Localize_cns("USE_MONERY_RUN_ONE_TIME"), int64_t{50}));
    EXPECT_EQ(title("SkillBookFactoryFrame/energyRunBtn"), format(Localize_cns("USE_ENERGY_RUN_ONE_TIME"), int64_t{30}));
    // The answer also names a cell 19, one past the end of the ring.
    answerLibrary({{1, 40211}, {3, 40212}, {19, 40213}});
    EXPECT_EQ(control(cellIcon(1))->image(), GetItemImageNameByEntryId(40211).image);
    EXPECT_EQ(control(cellIcon(2))->image(), "baoXiang_Lan") << "a cell the library leaves out keeps its image";
    // A cell that shows a book opens the item's hint; cell 2 below still shows a chest and has
    // nothing to open.
    ASSERT_TRUE(tap(cellIcon(1)));
    EXPECT_TRUE(window("ItemHintFrame")->isVisible());
    window("ItemHintFrame")->hideWnd();
    ASSERT_TRUE(tap(cellIcon(2)));
    EXPECT_FALSE(window("ItemHintFrame")->isVisible()) << "a chest does nothing";
    // A library while hidden changes no cell.
    board()->hideWnd();
    answerLibrary({});
    // Showing the board again asks for a library once more, but until the answer comes the books
    // from the last accepted one stay.
    board()->showWnd();
    EXPECT_EQ(control(cellIcon(1))->image(), GetItemImageNameByEntryId(40211).image);
    EXPECT_EQ(sentCount(opCodes::C2G_WING_ENTER_SKILL_LOTTERY), 2);
    // An empty library received while shown brings the chest back: a library replaces the former
    // one as a whole instead of adding to it.
    answerLibrary({});
    EXPECT_EQ(control(cellIcon(1))->image(), "baoXiang_jin");
    frames(5, 50);  // the board slides in first
    ASSERT_TRUE(tap(cellIcon(1)));
    EXPECT_FALSE(window("ItemHintFrame")->isVisible()) << "the new library forgets the old cells' books";
    // A malformed library is dropped.
    expectErrorLine("G2C_WING_SKILL_BOOK_LIB cell 2 entry 0");
    // Cell 1 is valid here, yet it keeps its chest: one bad pair drops the whole message, not just
    // that pair.
    answerLibrary({{1, 40211}, {2, 0}});
    EXPECT_EQ(control(cellIcon(1))->image(), "baoXiang_jin");
}

TEST_F(SkillBookFactoryFrameTest, TheLapsStopOnceTheAnswerIsInAndALapIsDone) {
    struct Case {
        const char* what;
        int ticksBefore;  // lap ticks of 100 ms before the answer
        int stopCell;
    } cases[] = {
        {"an answer in the first lap stops at its end, on cell 18", 3, 18},
        {"an answer in the third lap stops at the next tick", 45, 4},
    };
    // However early the answer comes, the first lap is run to its end. From then on an answer is
    // acted on at the next tick, wherever the highlight happens to be.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openBoard();
        answerLibrary({{18, 40211}});
        spin();
        frames(c.ticksBefore, 100);
        EXPECT_EQ(sentCount(opCodes::C2G_WING_SKILL_LOTTERY), 1) << "sent at the first tick only";
        answerBook(40211);
        frames(1, 100);
        // Waits for the first lap to be counted, with a limit of 30 ticks so that a stuck board
        // fails the test instead of hanging it. In the later case the count is already past 0 and
        // the wait ends at once.
        for (int i = 0; i < 30 && board()->loop == 0; ++i) frames(1, 100);
        EXPECT_EQ(highlighted(), c.stopCell);
        frames(1, 10);
        // The book lies on cell 18. A stop there needs no walk, so the popup may be up already; a
        // stop on cell 4 leaves a walk to do, and its timer must be running.
        EXPECT_TRUE(popup()->isVisible() || board()->timer != 0);
        // Gives the walk up to 3000 ms in steps of 10 ms.
        for (int i = 0; i < 300 && !popup()->isVisible(); ++i) frames(1, 10);
        EXPECT_TRUE(popup()->isVisible());
        popup()->hideWnd();
        board()->hideWnd();
        // The sent messages are cleared so that the next case again counts a single lottery
        // request.
        clearSent();
    }
}

TEST_F(SkillBookFactoryFrameTest, TheWalkTakesItsTimeAndEndsOnTheWonBook) {
    struct Case {
        const char* what;
        std::vector<std::pair<int32_t, int32_t>> library;
        int64_t won;
        double walkMs;  // 0: the popup at once
        int stop;
    } cases[] = {
        {"two cells in 400 ms", {{1, 40211}}, 40211, 400, 1},
        {"four cells in 400 ms", {{3, 40212}}, 40212, 400, 3},
        {"five cells in 2000 ms", {{4, 40212}}, 40212, 2000, 4},
        {"the won book on the current cell", {{18, 40211}}, 40211, 0, 18},
        {"the won book on no cell", {{3, 40212}}, 40211, 0, 18},
        {"a cell number past 18 is never the target", {{19, 40211}, {3, 40212}}, 40211, 0, 18},
    };
    // A walk counts the cell it starts from: from 18 to 3 it takes in 18, 1, 2 and 3, four cells
    // in 400 ms. One cell more, to cell 4, makes it 2000 ms.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openBoard();
        answerLibrary(c.library);
        spin();
        // The answer comes before the first tick, so the laps stop at the end of the first one, on
        // cell 18, and each walk starts from the same place.
        answerBook(c.won);
        frames(21, 100);
        ASSERT_EQ(board()->loop, 1);
        EXPECT_EQ(highlighted(), 18);
        // There is nowhere to walk to, either because the book is on the current cell or because
        // no ring cell holds it. The timer has to be cleared as well as the popup shown.
        if (c.walkMs == 0) {
            EXPECT_TRUE(popup()->isVisible()) << "at once";
            EXPECT_EQ(board()->timer, 0);
        } else {
            // A walk of 400 ms is 40 frames of 10 ms. After them the highlight is on the stop but
            // the popup is not up; it takes one frame more.
            const int ticks = static_cast<int>(c.walkMs / 10);
            frames(ticks, 10);
            EXPECT_EQ(highlighted(), c.stop);
            EXPECT_FALSE(popup()->isVisible());
            frames(1, 10);
            EXPECT_TRUE(popup()->isVisible());
            EXPECT_EQ(highlighted(), c.stop) << "the highlight stays on the stop";
        }
        EXPECT_TRUE(shown("SkillBookFactoryFrame/pointer"));
        frames(5, 50);  // the popup slides in first
        // The highlight outlives the walk and is removed through the popup's close, so the popup
        // is closed by its button here.
        ASSERT_TRUE(tap("ServerReturnSkillBookFrame/close_btn"));
        frames(6, 50);
        EXPECT_FALSE(shown("SkillBookFactoryFrame/pointer")) << "closing the popup takes the highlight away";
        board()->hideWnd();
    }
}

TEST_F(SkillBookFactoryFrameTest, WithoutALibraryTheStopIsDrawnByChance) {
    openBoard();
    spin();
    // No library was delivered, so the book's cell is unknown and the stop has to come from the
    // random numbers set below.
    answerBook(40211);
    // From cell 18 (a type-3 chest): a draw of 101 (type 2) passes it, 102 (type 3) stops on cell 2.
    setGameRandomSequence({3, 3, 2});
    // The draws are made when the lap ends, one for each cell visited: 3 passes cell 18, 3 passes
    // cell 1 and 2 stops on cell 2. That gives the path {18, 1, 2}.
    frames(21, 100);
    EXPECT_EQ(board()->finalList, (std::vector<int>{18, 1, 2}));
    // Three cells also take 400 ms, the same as the two-cell and four-cell walks.
    frames(40, 10);
    EXPECT_EQ(highlighted(), 2);
    frames(1, 10);
    EXPECT_TRUE(popup()->isVisible());
    // No draw matches: the popup at once.
    popup()->hideWnd();
    board()->hideWnd();
    openBoard();
    spin();
    answerBook(40211);
    std::vector<int> misses;
    // The search starts on cell 18, where the lap ended, and goes once round the ring back to it,
    // so 19 draws are needed.
    for (int cell : {18, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}) {
        const int type = SkillBookFactoryFrame::boxConfig[static_cast<size_t>(cell - 1)];
        // Picks a number that misses the chest on this cell: 3 where the table holds 5, otherwise
        // 1.
        misses.push_back(type == 5 ? 3 : 1);  // 101 (type 2) or, on a type-2 chest, 103 (type 5)
    }
    setGameRandomSequence(misses);
    // With no match in a full round the search gives up and shows the popup without a walk.
    frames(21, 100);
    EXPECT_TRUE(popup()->isVisible());
    EXPECT_EQ(board()->finalList.size(), 19u) << "cell 18 is visited twice";
}

TEST_F(SkillBookFactoryFrameTest, PricesTipsAndBlockedButtons) {
    struct Case {
        const char* what;
        int64_t gold, energy;
        Value record;  // nil: no record
        const char* button;
        const char* tip;        // nullptr: none
        int dialogs;            // confirm dialogs asked
        int libType;            // the library request's freshType, 0 for none
    } cases[] = {
        {"no record: a free refresh, no dialog", 0, 0, Value(), "libBtn", nullptr, 0, opWingSkillBookLib::rmbGold},
        {"a record of 0 is paid, energy equal to the price", 0, 20, Value::list({0}), "libBtn", nullptr, 1, opWingSkillBookLib::energy},
        {"too little energy: diamonds", 20, 19, Value::list({1}), "libBtn", nullptr, 1, opWingSkillBookLib::rmbGold},
        {"too few diamonds", 19, 19, Value::list({1}), "libBtn", "DO_NOT_HAVE_ENOUGH_GOLD", 0, 0},
        {"a spin without diamonds", 49, 100, Value(), "rmbRunBtn", "DO_NOT_HAVE_ENOUGH_GOLD", 0, 0},
        {"diamonds equal to the spin's price", 50, 0, Value(), "rmbRunBtn", nullptr, 1, 0},
        {"a spin without energy", 100, 29, Value(), "energyRunBtn", "ENERGY_IS_NOT_ENOUGH", 0, 0},
    };
    // A paid refresh takes energy when there is enough and falls back to diamonds: 20 energy pays
    // the price of 20, while 19 does not. With neither, the tip appears and nothing is asked or
    // sent. Amounts equal to a price are enough throughout.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setRecord(c.record);
        openBoard(c.gold, c.energy);
        auto r = tap(std::string("SkillBookFactoryFrame/") + c.button);
        ASSERT_TRUE(r.ok) << r.reason;
        if (c.tip) {
            EXPECT_TRUE(tipped(c.tip));
        }
        // The tip may be a null pointer, which must not be turned into a string, so an empty one
        // takes its place.
        if (std::string(c.tip ? c.tip : "") == "DO_NOT_HAVE_ENOUGH_GOLD") {
            EXPECT_TRUE(window("PayFrame")->isVisible());
            // Running out of diamonds also opens the pay window, which has to be gone before the
            // next case taps the board.
            answerMonthCard();
            window("PayFrame")->hideWnd();
        }
        EXPECT_EQ(shown("ConfirmFrame/wnd/ok"), c.dialogs > 0);
        if (c.dialogs) answerDialog(true);
        frames(2, 50);
        // Reads as 0 when no library request went out, which is what the spin cases and the
        // refused refresh expect.
        EXPECT_EQ(lastSent(opCodes::C2G_WING_SKILL_LOTTERY_LIB)["freshType"].toInteger(), c.libType);
        // Without this, a case that sends nothing would read the request of the case before it.
        clearSent();
        board()->hideWnd();
    }
    // Energy equal to the energy price allows the spin; a spin blocks every button.
    setRecord(Value::list({1}));
    openBoard(0, 30);
    ASSERT_TRUE(tap("SkillBookFactoryFrame/energyRunBtn"));
    answerDialog(true);
    // One lap tick, since the request leaves with the first tick and not with the dialog's answer.
    frames(1, 100);
    EXPECT_EQ(lastSent(opCodes::C2G_WING_SKILL_LOTTERY)["type"].toInteger(), opWingSkillBookLotteryType::energy);
    // The taps themselves succeed, as the buttons can still be hit; what must not follow is a
    // dialog or a request.
    for (const char* b : {"libBtn", "rmbRunBtn", "energyRunBtn"}) ASSERT_TRUE(tap(std::string("SkillBookFactoryFrame/") + b));
    EXPECT_FALSE(shown("ConfirmFrame/wnd/ok"));
    EXPECT_EQ(sentCount(opCodes::C2G_WING_SKILL_LOTTERY_LIB), 0);
    // A hide during the spin leaves the board idle: no popup follows.
    answerBook(40211);
    // The answer is already in, so a board that kept its timer would go on to the popup. Hiding
    // must clear the timer, and four seconds of frames confirm that nothing comes of it.
    board()->hideWnd();
    EXPECT_EQ(board()->timer, 0);
    frames(40, 100);
    EXPECT_FALSE(popup()->isVisible());
    EXPECT_EQ(timersOf(board()), 0);
}

TEST_F(SkillBookFactoryFrameTest, ThePopupShowsTheWhiteFrameWhateverTheQuality) {
    for (int64_t quality : {101, 104}) {
        // The popup is opened directly, without a spin, with two qualities that must give the same
        // frame and the same name colour.
        popup()->showWithItem(40211, 2, quality);
        frames(6, 50);
        EXPECT_EQ(control("ServerReturnSkillBookFrame/frame")->image(), "kuang_1");
        EXPECT_EQ(title("ServerReturnSkillBookFrame/count"), "x2");
        EXPECT_EQ(title("ServerReturnSkillBookFrame/name"), "Book of Storm");
        EXPECT_EQ(control("ServerReturnSkillBookFrame/name")->titleColor(), ui::colorByName("navajowhite"));
        ASSERT_TRUE(tap("ServerReturnSkillBookFrame/icon"));
        EXPECT_TRUE(window("ItemHintFrame")->isVisible()) << "the book's tips";
        window("ItemHintFrame")->hideWnd();
        popup()->hideWnd();
    }
}

// ---- the exchange tab and its popup

class WingSkillBatchConvertFrameTest : public SkillBookFactoryFrameTest {
protected:
    // The board's fixture is reused because the exchange tab lies on the board and opens this
    // popup.
    WingSkillBatchConvertFrame* convert() { return window<WingSkillBatchConvertFrame>("WingSkillBatchConvertFrame"); }
    static std::string row(int k, const std::string& part) { return "SkillBookFactoryFrame/exchangeList_item" + std::to_string(k) + "_" + part; }
    // The text checks do not see colours, so these are looked for in the markup. A control of
    // another kind, or none, gives an empty string, and a search in it fails the test.
    std::string markup(const char* name) {
        auto* box = dynamic_cast<ui::RichDisplayer*>(control(std::string("WingSkillBatchConvertFrame/") + name));
        return box ? box->markup() : "";
    }
};

TEST_F(WingSkillBatchConvertFrameTest, TheTabListsTheBooksHeldByOrderWithAllStacksCounted) {
    // Book 40214 lies in two stacks of 2 and 3 with another book between them, so the tab has to
    // add up stacks that are not neighbours.
    props({{19, 40214, 2}, {20, 40213, 1}, {23, 40214, 3}});
    openBoard();
    ASSERT_TRUE(tap("SkillBookFactoryFrame/tab_2"));
    snapshotIfRequested("Wing_SkillBookFactoryFrame_exchange");
    EXPECT_EQ(title(row(1, "name")), "Shelter") << "order 6 before Judgement's 7";
    EXPECT_EQ(title(row(1, "badge")), "1");
    EXPECT_TRUE(showsTexts(control(row(1, "desc")), {"Shields one ally"}));
    EXPECT_EQ(title(row(2, "name")), "Judgement");
    // The badge adds both stacks: 2 + 3 = 5.
    EXPECT_EQ(title(row(2, "badge")), "5") << "both stacks counted";
    EXPECT_EQ(title(row(2, "energy")), "每本可转换10能量");
    EXPECT_FALSE(shown(row(3, "bg")));
    ASSERT_TRUE(tap(row(2, "btn")));
    frames(6, 50);
    ASSERT_TRUE(convert()->isVisible());
    // The popup works on a single stack, 19 with its 2 books, although the row showed 5.
    EXPECT_EQ(convert()->maxNum, 2) << "the first stack only";
    EXPECT_EQ(convert()->curNum, 1);

    // Once the Judgement books are gone, a hero update lists Shelter alone.
    convert()->hideWnd();
    props({{20, 40213, 1}});
    // The event follows the change to the bag, so that the refill sees the new contents and drops
    // the second row.
    deliver(EventDefine::HERO_INFO_UPDATE);
    EXPECT_EQ(title(row(1, "name")), "Shelter");
    EXPECT_FALSE(shown(row(2, "bg")));
}

TEST_F(WingSkillBatchConvertFrameTest, TheSliderAndArrowsChooseTheCountAndTheButtonSendsIt) {
    props({{19, 40211, 3}});
    // Opened by item entry: the popup finds the stack in the bag itself, so the bag has to be
    // filled first.
    convert()->showWithItemEntry(40211);
    frames(6, 50);
    auto* slider = dynamic_cast<ui::Slider*>(control("WingSkillBatchConvertFrame/slider"));
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->maximum(), 3);
    EXPECT_TRUE(showsTexts(control("WingSkillBatchConvertFrame/description"), {"A wing skill book."}));
    ASSERT_TRUE(tap("WingSkillBatchConvertFrame/leftBtn"));
    EXPECT_EQ(convert()->curNum, 1) << "not below 1";
    // From 1, two taps reach 3 and the other two are held there by the stack's size.
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(tap("WingSkillBatchConvertFrame/rightBtn"));
    EXPECT_EQ(convert()->curNum, 3) << "not above the stack";
    EXPECT_EQ(slider->value(), 3);
    // Three books at 10 energy each give +30.
    EXPECT_TRUE(showsTexts(control("WingSkillBatchConvertFrame/yieldLine"), {"+30"}));
    EXPECT_NE(markup("yieldLine").find("orange"), std::string::npos);
    // Setting 1.4 moves the slider itself to 1, so the knob and the chosen count cannot drift
    // apart.
    slider->setValue(1.4f);
    EXPECT_EQ(slider->value(), 1) << "the knob moves in whole books";
    EXPECT_EQ(convert()->curNum, 1);
    // The slider may stand at 0, but the count is held at 1, so the button cannot send an empty
    // exchange.
    slider->setValue(0);
    EXPECT_EQ(convert()->curNum, 1) << "0 converts 1";
    EXPECT_TRUE(showsTexts(control("WingSkillBatchConvertFrame/countLine"), {"1/3"}));
    ASSERT_TRUE(tap("WingSkillBatchConvertFrame/exchangeBtn"));
    // The request names the stack, 19, and not the item entry 40211.
    EXPECT_EQ(lastSent(opCodes::C2G_WING_SKILL_BOOK_ENERGY)["itemId"].toInteger(), 19);
    EXPECT_EQ(lastSent(opCodes::C2G_WING_SKILL_BOOK_ENERGY)["count"].toInteger(), 1);
    EXPECT_FALSE(convert()->isVisible()) << "hidden at once";
    // A book without energy: "+0" in darksalmon, still sent; a stack of one stays at 1.
    props({{30, 40217, 1}});
    convert()->showWithItemEntry(40217);
    frames(6, 50);
    EXPECT_TRUE(showsTexts(control("WingSkillBatchConvertFrame/yieldLine"), {"+0"}));
    EXPECT_NE(markup("yieldLine").find("darksalmon"), std::string::npos);
    // The slider found at the start is still the one in use after the popup was hidden and shown
    // again, now with the new stack's maximum.
    EXPECT_EQ(slider->maximum(), 1);
    ASSERT_TRUE(tap("WingSkillBatchConvertFrame/rightBtn"));
    EXPECT_EQ(convert()->curNum, 1);
    ASSERT_TRUE(tap("WingSkillBatchConvertFrame/exchangeBtn"));
    // One request from each of the two exchanges; the book that yields nothing is not held back.
    EXPECT_EQ(sentCount(opCodes::C2G_WING_SKILL_BOOK_ENERGY), 2);
    // No such stack: nothing opens.
    convert()->showWithItemEntry(40215);
    EXPECT_FALSE(convert()->isVisible());
}

}  // namespace
}  // namespace rpg::test
