/*
 * Prize lists are handed to the quick recruit's prize window, and the tests follow its rows, its
 * self-running scroll and the window that closing it leads to. A list ends at the first pet won,
 * and what was won decides whether the close opens the got-pet popup, a pending popup or the quick
 * recruit again. The windows live on between cases, so the tests hide them and reset what an
 * earlier case left behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Format.h"
#include "engine/ui/Widgets.h"
#include "game/logic/EventDefine.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Pet/DisplayPetInfoFrame.h"
#include "game/ui/PetInvite/InviteSuccessFrame.h"
#include "game/ui/PetInvite/QuickRecruitFrame.h"
#include "game/ui/PetInvite/QuickRecruitPrizeFrame.h"
#include "game/ui/PetInvite/RecruitRunFixture.h"
#include "game/ui/PetInvite/SelectPetToChallengeFrame.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

// The quick recruit is opened for this pet, and pieces won there lead to its popup.
constexpr int64_t kPet = 18000;

// A prize is a kind followed by its data: items and pieces carry an entry and a count, a pet just
// its entry.
Value item(int64_t entry, int64_t count) { return Value::list({"item", Value::list({entry, count})}); }
Value piece(int64_t entry, int64_t count) { return Value::list({"piece", Value::list({entry, count})}); }
Value pet(int64_t entry) { return Value::list({"pet", entry}); }
Value prizes(std::initializer_list<Value> elements) { return Value::list(elements); }
// The counts run from 1 to n, so the rows differ although the item is the same.
Value items(int n) {
    Value list = Value::table();
    for (int i = 1; i <= n; ++i) list.set(i, item(50001, i));
    return list;
}

// The list pushed over a shown quick recruit, as the prizes' arrival pushes it.
class QuickRecruitPrizeTest : public RecruitRunTest {
protected:
    QuickRecruitPrizeFrame* list() { return window<QuickRecruitPrizeFrame>("QuickRecruitPrizeFrame"); }
    QuickRecruitFrame* qr() { return window<QuickRecruitFrame>("QuickRecruitFrame"); }
    InviteSuccessFrame* popup() { return window<InviteSuccessFrame>("InviteSuccessFrame"); }
    // Without a recruit pet the value is nil, which stands for no pet known. The list gets its
    // data before the push, and it is pushed from the quick recruit so that closing can return
    // there or take the whole chain away.
    void open(const Value& result, const Value& recruitPet = Value()) {
        qr()->setRecruitArgs(kPet, 0, 0, 0, 0);
        wm().showWindow("QuickRecruitFrame");
        list()->setRecruitPrize(result);
        list()->setCurrentRecruitPet(recruitPet);
        qr()->pushShowWnd("QuickRecruitPrizeFrame");
    }
    ui::ScrollArea* area() { return list()->elem<ui::ScrollArea>("prizeList"); }
    bool banner() { return list()->elem("finishBanner")->isVisible(); }
    // Row numbers are returned instead of a count, so a hidden row in the middle shows up as a
    // gap.
    std::vector<int> rowsShown() {
        std::vector<int> rows;
        for (int n = 1; n <= QuickRecruitPrizeFrame::kRows; ++n)
            if (list()->elem("row" + std::to_string(n))->isVisible()) rows.push_back(n);
        return rows;
    }
    void close() {
        auto r = tap("QuickRecruitPrizeFrame/close_btn");
        ASSERT_TRUE(r.ok) << r.reason;
    }
};

TEST_F(QuickRecruitPrizeTest, ListsScrollByThemselvesOnlyWhenTallerThanTheView) {
    struct Case {
        const char* name;
        Value result;
        std::vector<int> rows;
        float height, step;
    };
    const Case cases[] = {
        {"four items, a pet, five more", prizes({item(50001, 1), item(50001, 2), piece(60001, 3), item(50001, 4),
                                                 pet(18006), item(50001, 6), item(50001, 7)}),
         {1, 2, 3, 4, 5}, 928, 15},
        {"ten items", items(10), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 1848, 30},
        {"three items", items(3), {1, 2, 3}, 560, 0},
        {"none", Value::table(), {}, 8, 0},
    };
    // The heights are 184 a row plus 8: 5 rows give 928, 10 give 1848, 3 give 560 and none gives
    // 8. In the first case the pet is the fifth prize, so the two items behind it get no row. A
    // step of 0 in the table means that no scroll is expected.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.result);
        EXPECT_EQ(rowsShown(), c.rows);
        EXPECT_FLOAT_EQ(area()->contentSize().h, c.height);
        EXPECT_FLOAT_EQ(area()->scrollPos().y, 0);
        EXPECT_EQ(list()->scroll.isRunning(), c.step > 0);
        EXPECT_EQ(banner(), c.step == 0) << "a list that fits shows the banner at once";
        if (c.step > 0) {
            EXPECT_FLOAT_EQ(list()->scroll.step(), c.step);
            // At 300 ms both long lists are still moving and at 650 ms both have ended: the longer
            // list takes a larger step, 30 against 15, rather than more time.
            frames(30, 10);
            EXPECT_FALSE(banner()) << "not before the end";
            EXPECT_GT(area()->scrollPos().y, 0);
            frames(35, 10);
            EXPECT_TRUE(banner());
            EXPECT_FLOAT_EQ(area()->scrollPos().y, c.height - QuickRecruitPrizeFrame::kSizes.viewHeight);
            EXPECT_EQ(timersOf(list()), 0);
            if (c.rows.size() == 10) snapshotIfRequested("QuickRecruitPrizeFrame_end");
        }
        list()->hideWnd();
    }
}

TEST_F(QuickRecruitPrizeTest, TheRowsShowTheirPrizesAndMapTheirIcons) {
    // The unknown second prize still uses up its row, so the piece stays in row 3, and the item
    // after the pet is dropped.
    open(prizes({item(50001, 3), Value::list({"gift", 1}), piece(60001, 2), pet(18006), item(50001, 9)}));
    EXPECT_EQ(rowsShown(), (std::vector<int>{1, 3, 4})) << "an unknown kind leaves its row hidden";
    EXPECT_EQ(title("QuickRecruitPrizeFrame/row1_count"), "x3");
    // A pet has no count, so its row's count text must be empty rather than left from another
    // prize.
    EXPECT_EQ(title("QuickRecruitPrizeFrame/row4_count"), "");
    EXPECT_EQ(title("QuickRecruitPrizeFrame/row1_caption"),
              format(Localize_cns("FIGHTSEQUENCE"), Localize_cns("YI")));
    EXPECT_EQ(control("QuickRecruitPrizeFrame/row4_icon")->image(), PetSystem::getInstance()->getPetIconImage(18006).first);
    EXPECT_TRUE(list()->hasWonPet);
    EXPECT_EQ(list()->wonPet, 18006);
    // The map leads from an icon's name to the entry its tap should show; pieces are listed under
    // their own entry.
    EXPECT_EQ(list()->iconItem.at("row3_icon"), 60001);

    // The pet the hero does not own opens the card with the placeholder record.
    ASSERT_TRUE(tap("QuickRecruitPrizeFrame/row4_icon").ok);
    auto* card = window<DisplayPetInfoFrame>("DisplayPetInfoFrame");
    EXPECT_TRUE(card->isVisible());
}

TEST_F(QuickRecruitPrizeTest, ClosingLeadsToTheGotPetPopupThePendingOnesOrBack) {
    struct Case {
        const char* name;
        Value result;
        Value recruitPet;
        bool pending;
        // What the first tap shows: the popup with {pet, pieces}, or nothing (the list still open), or
        // the quick recruit again.
        Value popupPet;
        bool pieces;
        bool listStaysAfterFirst;
    };
    const Case cases[] = {
        {"a pet", prizes({item(50001, 1), pet(18006)}), Value(kPet), false, Value(18006), false, false},
        {"pieces of the sweep's pet", prizes({item(50001, 1), piece(60001, 2)}), Value(kPet), false, Value(kPet), true,
         false},
        {"pieces then an item", prizes({piece(60001, 2), item(50001, 1)}), Value(kPet), false, Value(), false, false},
        {"pieces, no pet known", prizes({piece(60001, 2)}), Value(), false, Value(), false, true},
        {"nothing won, popups pending", Value::table(), Value(), true, Value(301), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The popup keeps its close type between cases and the pieces case sets it to 2, so it
        // goes back to 0 before the next one is checked.
        popup()->setCloseType(0);
        // The pending popup waits in the pet system, not in the list, and is due when the prizes
        // themselves lead to none.
        if (c.pending) PetSystem::getInstance()->addGotPetEx(Value::record({{"pet", 301}, {"isPieces", false}, {"direction", 0}}));
        open(c.result, c.recruitPet);
        close();
        // Pieces came last but no pet is known to show them for: the first tap clears the mark and
        // keeps the list open, and the second one closes it.
        if (c.listStaysAfterFirst) {
            EXPECT_TRUE(list()->isVisible()) << "the first tap only clears the mark";
            EXPECT_FALSE(list()->resetMark);
            close();
        }
        EXPECT_FALSE(list()->isVisible());
        // Pieces followed by an item end up here even with a pet known, since the popup for pieces
        // needs them as the last prize.
        if (c.popupPet.isNil()) {
            EXPECT_TRUE(qr()->isVisible()) << "back to quick recruit";
            EXPECT_FALSE(popup()->isVisible());
        } else {
            EXPECT_FALSE(qr()->isVisible()) << "closed with the chain it was pushed from";
            ASSERT_TRUE(popup()->isVisible());
            EXPECT_EQ(popup()->subordinateId, c.popupPet);
            // Pieces appear as the soul form of the recruit's pet, with the reset flag set and
            // close type 2; a whole pet has none of these.
            EXPECT_EQ(popup()->changeToSoul, c.pieces);
            EXPECT_EQ(popup()->directionFrame, 0);
            EXPECT_EQ(popup()->resetFaZhen, c.pieces);
            EXPECT_EQ(popup()->closeType, c.pieces ? 2 : 0);
            popup()->hideWnd();
        }
        // After a way back the quick recruit is still visible, and the next case has to start from
        // a fresh show.
        qr()->hideWnd();
    }
}

TEST_F(QuickRecruitPrizeTest, AHideStopsTheScrollAndTheNextShowStartsFromTheTop) {
    open(items(10));
    // 200 ms is well inside the scroll, so the hide meets a moved list and a live timer. The next
    // show must bring neither the old position nor a finished state with it.
    frames(20, 10);
    ASSERT_GT(area()->scrollPos().y, 0);
    list()->hideWnd();
    EXPECT_EQ(timersOf(list()), 0);
    open(items(10));
    EXPECT_FLOAT_EQ(area()->scrollPos().y, 0);
    EXPECT_TRUE(list()->scroll.isRunning());
}

TEST_F(QuickRecruitPrizeTest, MoreThanTenPrizesShowTheFirstTenWithAnErrorLine) {
    // The expected line is announced before the show, because the show is what logs it.
    expectErrorLine("QuickRecruitPrizeFrame: 12 prizes for 10 rows");
    open(items(12));
    // Prizes 11 and 12 are left out, while the first ten are shown as usual.
    EXPECT_EQ(rowsShown().size(), 10u);
    EXPECT_EQ(list()->shownRows, 10);
}

}  // namespace
}  // namespace rpg::test
