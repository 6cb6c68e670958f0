/*
 * Checks the decomposing of fairy equipment from the list window, where pieces are ticked, through
 * the confirm window, which previews the returned powder and sends the split request. The list
 * hands its chosen pieces to the confirm window; some tests skip the list and fill the confirm
 * window directly. Rows enter one after another on a timer, so frames must run before later rows
 * can be checked. The last test leaves the windows aside and calls the return calculation itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/systems/EquipUpgrade.h"
#include "game/ui/Fairy/FairyEquipDecomposeFrame.h"
#include "game/ui/Fairy/FairyFixture.h"
#include "game/ui/Pay/PayFrame.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

// Sample fairy pieces: 9001 returns 10 legend powder, 9002 25, 9003 15, 9004 20.
class FairyDecomposeTest : public FairyFixture {
protected:
    FairyEquipDecomposeFrame* list() { return window<FairyEquipDecomposeFrame>("FairyEquipDecomposeFrame"); }
    FairyEquipDecomposeConfirmFrame* confirm() {
        return window<FairyEquipDecomposeConfirmFrame>("FairyEquipDecomposeConfirmFrame");
    }
    // Runs enough frames after the show for the row entrance to bring up the few rows these tests
    // tap.
    void openList() {
        list()->loadWnd();
        list()->showWnd();
        frames(12, 20);
    }
    // Rows count from 1 in display order, so tick(3) hits the third listed piece, not an id.
    void tick(int row) { ASSERT_TRUE(tap("FairyEquipDecomposeFrame/row" + std::to_string(row) + "_choose").ok); }
    // Goes round the list window. The pieces are set before the show, so that the preview is drawn
    // from them.
    void showConfirm(const std::vector<Item*>& items) {
        confirm()->loadWnd();
        confirm()->setSendList(items);
        confirm()->showWnd();
    }
    // Hidden lines are skipped, so an empty result means that the window previews no return at
    // all. A shown line reads as its name, a space and its count, such as "x25" at the end.
    std::vector<std::string> lines() {
        std::vector<std::string> out;
        for (int k = 1; k <= EquipResolveRetrunFrame::kLines; ++k) {
            const std::string line = "FairyEquipDecomposeConfirmFrame/line" + std::to_string(k);
            if (visible(line)) out.push_back(text(line) + " " + text(line + "_count"));
        }
        return out;
    }
    // Reads the ids in the order they were sent. The loop starts at 1 because Value lists do.
    std::vector<int64_t> sentIds() {
        std::vector<int64_t> ids;
        const Value l = lastSent(opCodes::C2G_ITEM_EQUIP_SPLIT).get("list");
        for (int64_t k = 1; k <= static_cast<int64_t>(l.len()); ++k) ids.push_back(l.get(k).toInteger());
        return ids;
    }
};

TEST_F(FairyDecomposeTest, TicksKeepTheirOrderATickTwiceUnticksAndAnItemUpdateStartsOver) {
    fairyPiece(61, 9001, 3);
    fairyPiece(62, 9002, 0);
    fairyPiece(63, 9003, 1);
    fairyPiece(41, 9004, 2, 2, true);  // worn: not listed
    openList();
    EXPECT_EQ(list()->listedIds(), (std::vector<int64_t>{61, 62, 63}));
    EXPECT_EQ(text("FairyEquipDecomposeFrame/count"), "3/" + std::to_string(list()->pageSize()));
    // Row 2 is piece 62 with level 0, which is displayed as 1; row 3, at a real level 1, would not
    // tell the two apart.
    EXPECT_EQ(text("FairyEquipDecomposeFrame/row2_level"), Localize_cns("QIANGHUADENGJI") + ":1");
    EXPECT_FALSE(control("FairyEquipDecomposeFrame/resolve_btn")->isEnabled());
    // The choice grows as 63, then 63 61, then 63 61 62, and the second tap on row 2 drops 62
    // again. The result follows the order of the taps, not that of the rows.
    tick(3);
    tick(1);
    tick(2);
    tick(2);
    EXPECT_EQ(list()->chosenIds(), (std::vector<int64_t>{63, 61}));
    EXPECT_TRUE(control("FairyEquipDecomposeFrame/resolve_btn")->isEnabled());
    snapshotIfRequested("Fairy_FairyEquipDecomposeFrame");
    ASSERT_TRUE(tap("FairyEquipDecomposeFrame/resolve_btn").ok);
    ASSERT_TRUE(confirm()->isVisible());
    snapshotIfRequested("Fairy_FairyEquipDecomposeConfirmFrame");
    // Pieces 63 and 61 return 15 + 10 = 25 powder; their levels 1 and 3 add nothing.
    EXPECT_EQ(lines(), (std::vector<std::string>{Localize_cns("CHUANQIFENMO") + " x25"}));
    confirm()->onClickClose();

    fairyPiece(64, 9001, 1);  // an item update while pieces are ticked
    EXPECT_TRUE(list()->chosenIds().empty());
    EXPECT_FALSE(control("FairyEquipDecomposeFrame/resolve_btn")->isEnabled());
    EXPECT_TRUE(visible("FairyEquipDecomposeFrame/list/row1")) << "the entrance starts again, its first tick at once";
    EXPECT_FALSE(visible("FairyEquipDecomposeFrame/list/row2"));
    frames(6, 50);
    // Row 4 exists only if the restarted list took in the new piece 64.
    EXPECT_TRUE(visible("FairyEquipDecomposeFrame/list/row4"));
}

TEST_F(FairyDecomposeTest, ClosingMidEntranceAndOpeningAgainShowsEveryRowFromTheFirst) {
    for (int k = 0; k < 6; ++k) fairyPiece(61 + k, 9001, 1);
    list()->loadWnd();
    list()->showWnd();
    // Stops while the entrance is still under way, so that the hide meets a running timer.
    frames(2, 50);
    list()->hideWnd();
    // A timer that outlived the hide would go on revealing rows during the next showing.
    EXPECT_EQ(timersOf(list()), 0);
    list()->showWnd();
    // Rows shown before the hide must be hidden again, or the second entrance would not begin at
    // the first row.
    EXPECT_FALSE(visible("FairyEquipDecomposeFrame/list/row2"));
    frames(10, 50);
    for (int k = 1; k <= 6; ++k) EXPECT_TRUE(visible("FairyEquipDecomposeFrame/list/row" + std::to_string(k))) << k;
}

TEST_F(FairyDecomposeTest, PiecesBeyondThePageGetNoRowAndDecomposeAllHandsOverOnlyTheRows) {
    const int page = defaultValue::PACKET_PAGE_SIZE[opItemSuperType::ITEM_SUPER_TYPE_EQUIP];
    std::vector<Value> pieces;
    for (int k = 0; k < page; ++k) pieces.push_back(Value::record({{"id", 1000 + k}, {"entry", 9001}, {"count", 1}}));
    // Replaces the whole store in one go, so the bag holds exactly the built list.
    ItemSystem::getInstance()->setStoreItems(itemRefStore::FairyEquip, pieces);
    openList();
    checkErrorLines();  // a full page is no fault
    list()->hideWnd();
    for (int k = page; k < page + 2; ++k) pieces.push_back(Value::record({{"id", 1000 + k}, {"entry", 9001}, {"count", 1}}));
    ItemSystem::getInstance()->setStoreItems(itemRefStore::FairyEquip, pieces);
    // Announced before the window opens, because opening it is what writes the line.
    expectErrorLine("FairyEquipDecomposeFrame: " + std::to_string(page + 2) + " pieces in the bag, rows for the first " +
                    std::to_string(page));
    openList();
    EXPECT_EQ(static_cast<int>(list()->listedIds().size()), page);
    ASSERT_TRUE(tap("FairyEquipDecomposeFrame/resolveAll_btn").ok);
    // The fee counts the pieces handed over: page times the single charge, not page + 2. The two
    // pieces without a row are therefore not decomposed unseen.
    EXPECT_EQ(confirm()->fee(), opPetEquipConfig::SplitNeedRmbGold * page);
}

TEST_F(FairyDecomposeTest, AnEmptyBagListsNothingAndDecomposeAllDoesNothing) {
    openList();
    EXPECT_EQ(text("FairyEquipDecomposeFrame/count"), "0/" + std::to_string(list()->pageSize()));
    // The tap itself succeeds; what matters is that an empty list opens no confirm window.
    ASSERT_TRUE(tap("FairyEquipDecomposeFrame/resolveAll_btn").ok);
    EXPECT_FALSE(wm().isVisible("FairyEquipDecomposeConfirmFrame"));
}

TEST_F(FairyDecomposeTest, TheConfirmPreviewsEachKindByItsRuleAndAsksTheChargePerListedItem) {
    const int64_t fee = opPetEquipConfig::SplitNeedRmbGold;
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        int count;
    };
    // Two fairy pieces of 10 and 25 whatever their levels, and a stack of three counted three times.
    hero(30, 1000, 2 * fee);
    Item* a = fairyPiece(61, 9001, 9);
    Item* b = fairyPiece(62, 9002, 1);
    // Three pieces of 15 powder make 45, and the title counts 3 although the list holds one item.
    Item* stack = owned(63, 9003, {.numbers = {{"fairy_equip_quality", 1}}, .store = itemRefStore::FairyEquip, .count = 3});
    const Case cases[] = {
        {"two pieces", {Localize_cns("CHUANQIFENMO") + " x35"}, 2},
        {"a stack", {Localize_cns("CHUANQIFENMO") + " x45"}, 3},
    };
    // Runs parallel to cases: the entry at index k is what case k expects, so both must keep the
    // same order.
    const std::vector<Item*> lists[] = {{a, b}, {stack}};
    for (size_t k = 0; k < 2; ++k) {
        SCOPED_TRACE(cases[k].name);
        showConfirm(lists[k]);
        EXPECT_EQ(lines(), cases[k].lines);
        EXPECT_EQ(text("FairyEquipDecomposeConfirmFrame/title1"), format(Localize_cns("RESOLVERETRUN1"), cases[k].count));
        confirm()->onClickClose();
    }
    // No stone warning for fairy pieces; the charge is twice the fee for two listed items.
    showConfirm({a, b});
    // The hero still holds exactly twice the fee, so the request goes out only if the charge for
    // these two items is no higher.
    ASSERT_TRUE(tap("FairyEquipDecomposeConfirmFrame/resolve_btn").ok);
    EXPECT_FALSE(dialogShown());
    // A count of 1 also proves that opening and closing the window in the loop above sent nothing.
    ASSERT_EQ(sentCount(opCodes::C2G_ITEM_EQUIP_SPLIT), 1);
    EXPECT_EQ(sentIds(), (std::vector<int64_t>{61, 62}));
    EXPECT_FALSE(confirm()->isVisible());

    // A piece of no powder gives no line and still asks the charge: short of it, the recharge path.
    GetDataTable("ItemConfig").get(9004).set("splitPowder", 0);
    Item* none = fairyPiece(64, 9004, 1);
    // One short of a single fee, the smallest lack that must lead to the dialog.
    hero(30, 1000, fee - 1);
    showConfirm({none});
    EXPECT_TRUE(lines().empty());
    ASSERT_TRUE(tap("FairyEquipDecomposeConfirmFrame/resolve_btn").ok);
    ASSERT_TRUE(dialogShown());
    EXPECT_EQ(dialogText(), Localize_cns("LABEL_EQUIP_LOTTO_9"));
    answer(true);
    EXPECT_TRUE(wm().isVisible("PayFrame"));
    // Still the one request from before: the refused piece was not sent.
    EXPECT_EQ(sentCount(opCodes::C2G_ITEM_EQUIP_SPLIT), 1);
    EXPECT_TRUE(confirm()->isVisible()) << "the window stays open";
}

TEST_F(FairyDecomposeTest, OrdinaryPiecesReturnTheirLevelRowsAndStarsAtTheRatio) {
    hero(30, 1000, 1000);
    // Grade-3 legend blade: at level 1 its level-0 row; with 12 stars the star rows 0 to 9 only.
    Item* plain = legend(71, kBlade, {.numbers = {{"enhance_level", 1}}});
    const equip_make::SplitReturn atOne = equip_make::splitReturn({plain});
    // Level 1 returns the cost of the step from 0 to 1, which stands in row 0. Adding row 1 as
    // well would pay back a step never made.
    EXPECT_EQ(atOne.coins, GetDataRow("EquipEnhance", 3).get(0).get("needFunds").toInteger());
    Item* starred = legend(72, kBlade, {.numbers = {{"enhance_level", 1}, {"equip_star", 12}}});
    Item* ten = legend(73, kBlade, {.numbers = {{"enhance_level", 1}, {"equip_star", 10}}});
    // Ten stars already use up rows 0 to 9, so 12 stars must return the same materials and not
    // read past them.
    EXPECT_EQ(equip_make::splitReturn({starred}).materials, equip_make::splitReturn({ten}).materials);
    // The level 9 of a fairy piece gives no materials here.
    EXPECT_TRUE(equip_make::splitReturn({fairyPiece(61, 9001, 9)}).materials.empty());
}

}  // namespace
}  // namespace rpg::test
