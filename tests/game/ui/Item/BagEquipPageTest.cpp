/*
 * Checks the bag's equipment page: which pieces it lists for a slot tab, their order, what a row
 * shows and which tips a row opens. Worn pieces come from the PetEquip store and loose ones from
 * the Equip store; the page merges them for the chosen slot, while its counter looks at the loose
 * ones alone. Tests fill both stores before showing the page, then compare ids in list order. Rows
 * are counted from 1, so row k shows list[k - 1].
 */
#include <algorithm>

#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/ui/Item/ItemBeiBaoFrame/EquipFrame.h"
#include "game/ui/Item/ItemHintFrame/ItemHintFrame.h"
#include "support/Snapshot.h"
#include "game/ui/Item/BagPageFixture.h"

namespace rpg::test {
namespace {

class BagEquipPageTest : public BagPageFixture {
protected:
    // Worn by the pet of entry 301 (Fox).
    static BagItem worn(int id, int entry, double quality) {
        // The owner's entry is what lets a row name its wearer.
        return {.id = id, .entry = entry, .numbers = {{"equip_quality", quality}, {"equip_owner", 301}}};
    }
    static BagItem piece(int id, int entry, double quality, double enhance = 0) {
        BagItem it{.id = id, .entry = entry, .numbers = {{"equip_quality", quality}}};
        // A level of 0 leaves the number out altogether, which gives the tests a piece without any
        // enhancement entry.
        if (enhance) it.numbers.push_back({"enhance_level", enhance});
        return it;
    }
};

// Weapons: 5001 (1 template star), 5002 (3 stars), 5004 (2 stars); 5003 is a cap, 5201 a gown.
TEST_F(BagEquipPageTest, WornPiecesComeFirstThenTheFourKeySort) {
    fillStore(itemRefStore::PetEquip, {worn(90, 5001, 101), worn(91, 5001, 102)});
    fillStore(itemRefStore::Equip, {
                                       piece(1, 5001, 103, 7),  // same quality and stars as 2 and 6
                                       piece(2, 5001, 103, 3),  // lower enhancement first
                                       piece(3, 5002, 102),     // more template stars first
                                       piece(4, 5004, 102),
                                       piece(5, 5001, 104),  // highest quality
                                       piece(6, 5001, 103),  // no level counts as 1
                                       piece(7, 5003, 105),  // a cap: not on the weapon tab
                                       piece(8, 5201, 101),
                                   });
    auto* page = make<EquipFrame>();
    page->onShow();
    // The page opens on the weapon tab, so the cap 7 and the gown 8 are missing. Of the worn
    // pieces 91 has the higher quality. Among the loose ones 5 leads with 104; 6, 2 and 1 share
    // 103 and one star and go by levels 1, 3 and 7; 3 and 4 share 102 and go by 3 stars before 2.
    EXPECT_EQ(ids(page), (std::vector<int64_t>{91, 90, 5, 6, 2, 1, 3, 4}))
        << "worn pieces lead even when their quality is lower";
    EXPECT_EQ(page->counterLabel()->title(), "8/100") << "every bag piece counts, worn ones never";

    // Changing the tab changes the list but not the counter, which stays at all eight loose
    // pieces, even on a tab with no rows.
    page->onsetzhuangbeitype(3);
    EXPECT_EQ(page->type_list, opItemType::ITEM_TYPE_CAP);
    EXPECT_EQ(ids(page), (std::vector<int64_t>{7}));
    EXPECT_EQ(page->counterLabel()->title(), "8/100");
    page->onsetzhuangbeitype(2);
    EXPECT_EQ(ids(page), (std::vector<int64_t>{8}));
    page->onsetzhuangbeitype(4);
    EXPECT_TRUE(page->list.empty());
    EXPECT_FLOAT_EQ(page->scrollWidget()->y(), 0) << "the equipment list never moves";
    EXPECT_EQ(page->counterLabel()->title(), "8/100");

    // The error line is announced before the call that logs it.
    expectErrorLine("slot tab 5 is unknown");
    page->onsetzhuangbeitype(5);
    EXPECT_EQ(page->type_list, opItemType::ITEM_TYPE_SHOE);
}

TEST_F(BagEquipPageTest, ARowShowsThePiece) {
    fillStore(itemRefStore::PetEquip, {worn(90, 5002, 103)});
    BagItem unidentified = piece(2, 5001, 101, 4);
    // This number marks the piece as not yet identified, which its row shows in "tips".
    unidentified.numbers.push_back({"take_effect", 1});
    BagItem starred = piece(3, 5004, 101);
    starred.numbers.push_back({"equip_star", 2});
    starred.numbers.push_back({"equip_score", 321});
    fillStore(itemRefStore::Equip, {unidentified, starred});
    auto* page = make<EquipFrame>();
    page->onShow();
    // Pieces 3 and 2 have the same quality, so the template stars decide, 2 against 1, before the
    // enhancement level is looked at.
    ASSERT_EQ(ids(page), (std::vector<int64_t>{90, 3, 2}));

    EXPECT_EQ(title(page, 1, "wearer"), "Fox" + Localize_cns("ZHUANGBEIING"));
    // The worn piece carries no level, and its row shows 1, the same value the sort assumes.
    EXPECT_EQ(title(page, 1, "enhance"), Localize_cns("QIANGHUADENGJI") + ":1");
    EXPECT_EQ(page->rowPart(1, "icon")->image(), "item_5002");

    EXPECT_EQ(title(page, 2, "wearer"), "");
    EXPECT_EQ(title(page, 2, "score"), Localize_cns("EQUIP_SCORE_RAW") + ":321");
    EXPECT_TRUE(page->rowPart(2, "star")->isVisible());
    EXPECT_EQ(title(page, 2, "star_num"), "2");

    EXPECT_EQ(title(page, 3, "tips"), Localize_cns("WEIJIANDING"));
    EXPECT_EQ(title(page, 3, "score"), "");
    EXPECT_EQ(title(page, 3, "enhance"), Localize_cns("QIANGHUADENGJI") + ":4");
    EXPECT_FALSE(page->rowPart(3, "star")->isVisible());
}

TEST_F(BagEquipPageTest, EveryRefreshStartsAtTheTopWithTheFlyIn) {
    std::vector<BagItem> bag;
    for (int i = 1; i <= 9; ++i) bag.push_back(piece(i, 5001, 101));
    fillStore(itemRefStore::Equip, bag);
    auto* page = make<EquipFrame>();
    showSettled(page);
    EXPECT_FLOAT_EQ(page->scrollWidget()->height(), 605);
    // Scrolled away first, so that a position of 0 afterwards proves the refresh reset it.
    // Choosing the tab that is already open counts as a refresh too.
    page->scrollWidget()->scrollTo(0, 300);
    page->onsetzhuangbeitype(1);
    EXPECT_FLOAT_EQ(page->scrollWidget()->scrollPos().y, 0);
    // The fly-in has just begun again and has brought in only the first row.
    EXPECT_EQ(shownRows(page), (std::vector<int>{1}));
    // 600 ms let the fly-in go on before the second refresh, this time caused by an item update.
    frames(12, 50);
    page->scrollWidget()->scrollTo(0, 300);
    update(itemRefStore::Equip, piece(4, 5001, 102));
    EXPECT_FLOAT_EQ(page->scrollWidget()->scrollPos().y, 0);
    EXPECT_EQ(shownRows(page), (std::vector<int>{1}));
    // Raised to quality 102 among pieces of 101, piece 4 moves to the front, so the update also
    // sorts the list again.
    EXPECT_EQ(page->list[0]->getId(), 4);
}

TEST_F(BagEquipPageTest, WornPiecesOpenTheirTipsAsAPreview) {
    fillStore(itemRefStore::PetEquip, {worn(90, 5002, 103)});
    fillStore(itemRefStore::Equip, {piece(1, 5001, 101)});
    auto* page = make<EquipFrame>();
    showSettled(page);
    auto* hint = window<ItemHintFrame>("ItemHintFrame");
    auto r = tap("BagTest/EquipFrame_icon1");
    ASSERT_TRUE(r.ok) << r.reason;
    EXPECT_EQ(ItemSystem::getInstance()->shownItem()->getId(), 90);
    // For a worn piece the tips are opened with the source "shop"; the loose piece below gets an
    // empty source, so the value must be reset between the two.
    EXPECT_EQ(hint->show_source, "shop");
    frames(8, 50);  // the tips slide in first
    r = tap("ItemHintFrame/close_btn");
    ASSERT_TRUE(r.ok) << r.reason;
    // Another 300 ms after closing, before the next row is tapped.
    frames(15, 20);
    // A bag piece's row (not only its icon) opens its tips for acting on.
    r = tap("BagTest/EquipFrame_row2");
    ASSERT_TRUE(r.ok) << r.reason;
    EXPECT_EQ(ItemSystem::getInstance()->shownItem()->getId(), 1);
    EXPECT_EQ(hint->show_source, "");
}

// The equipment page opens with worn pieces, whether or not it is pictured (it is when
// RPG_SNAPSHOT_DIR names a folder).
TEST_F(BagEquipPageTest, OpensWithWornPieces) {
    BagItem gemmed = piece(1, 5002, 103, 5);
    gemmed.numbers.push_back({"equip_star", 2});
    fillStore(itemRefStore::PetEquip, {worn(90, 5001, 102), worn(91, 5004, 101)});
    fillStore(itemRefStore::Equip, {gemmed, piece(2, 5001, 101, 2), piece(3, 5004, 100)});
    auto* page = make<EquipFrame>();
    showSettled(page);
    ASSERT_EQ(page->list.size(), 5u);
    // Five rows are listed but the counter says 3, since two of them are worn.
    expectShownRows(page, "3/100");
    for (int k = 1; k <= 5; ++k) {
        // Worn pieces fill the first two rows although the loose piece 1 has the highest quality,
        // 103.
        const bool wornPiece = k <= 2;
        EXPECT_EQ(title(page, k, "wearer"), wornPiece ? "Fox" + Localize_cns("ZHUANGBEIING") : "") << "row " << k;
        EXPECT_TRUE(page->rowPart(k, "enhance")->isShown()) << "row " << k;
    }
    // Finds the row by the item itself, so the checks do not depend on the sort: its index in the
    // list plus 1, here row 3.
    const int gemmedRow = 1 + static_cast<int>(std::find(page->list.begin(), page->list.end(),
                                                         ItemSystem::getInstance()->getItemById(1)) -
                                               page->list.begin());
    EXPECT_EQ(title(page, gemmedRow, "enhance"), Localize_cns("QIANGHUADENGJI") + ":5");
    EXPECT_TRUE(page->rowPart(gemmedRow, "star")->isShown());
    EXPECT_EQ(title(page, gemmedRow, "star_num"), "2");
    EXPECT_FALSE(page->rowPart(gemmedRow, "gems")->children().empty()) << "the gem window is filled";
    // Holds with and without a snapshot folder: either both are empty or a picture was written.
    EXPECT_EQ(snapshotDir().empty(), snapshotIfRequested("bagpage-equipment", frame_).empty());
}

}  // namespace
}  // namespace rpg::test
