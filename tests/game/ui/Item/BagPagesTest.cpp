/*
 * Checks how bag pages order, reveal and refresh their items, from the store answer to the rows a
 * player sees. A test fills a store, makes and shows a page, runs a chosen number of frames and
 * reads the list, rows, counter and timer. Showing a page starts a timer that brings in one row a
 * tick; a later item event refills the rows in place on the props page and starts everything over
 * on the special items page. Making a page destroys the one before it, so only one is alive at a
 * time. The last test needs no page: it compares two ways of placing bound stacks on generated
 * items.
 */
#include <algorithm>
#include <functional>

#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/TipServices.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/ui/Item/ItemBeiBaoFrame/DaoJuFrame.h"
#include "game/ui/Item/ItemBeiBaoFrame/EquipFrame.h"
#include "game/ui/Item/ItemBeiBaoFrame/JiPinFrame.h"
#include "game/ui/Item/ItemBeiBaoFrame/MaterialFrame.h"
#include "game/ui/Item/ItemBeiBaoFrame/YingHunFrame.h"
#include "support/Snapshot.h"
#include "game/ui/Item/BagPageFixture.h"

namespace rpg::test {
namespace {

using Numbers = std::vector<std::pair<std::string, double>>;
const Numbers kBound = {{"statue", 1}};
const Numbers kBoundOnUse = {{"statue", 2}};

class BagPagesTest : public BagPageFixture {
protected:
    // A props store of n stacks of Red Potion, ids 1..n.
    void potions(int n) {
        // Stack i holds i + 1 potions, so the count on a row tells which stack it shows: x3 is id
        // 2, x5 is id 4.
        std::vector<BagItem> items;
        for (int i = 1; i <= n; ++i) items.push_back({.id = i, .entry = 6001, .count = i + 1});
        fillStore(itemRefStore::DaoJu, items);
    }
};

// Any nonzero value counts as bound, so kBound and kBoundOnUse are alike here. An item stored
// without the number is expected to read as 0, not bound.
bool bound(const Item* item) { return item->getProperty("statue").toInteger() != 0; }

// Each page's order as far as it is fixed: the sort keys, and the swap passes' results.
TEST_F(BagPagesTest, EachPageListsItsStoreInItsOrder) {
    struct Case {
        const char* page;
        // A function, not a ready page: each call to make destroys the page before it, so a table
        // of pages would hold dangling pointers.
        std::function<BagPage*()> make;
        int store;
        std::vector<BagItem> items;
        std::function<void(const std::vector<Item*>&)> check;
    };
    const std::vector<Case> cases = {
        {"props: entry ascending, bound stacks last within an entry",
         [&] { return make<DaoJuFrame>(); }, itemRefStore::DaoJu,
         {{.id = 1, .entry = 6003, .numbers = kBound}, {.id = 2, .entry = 6003}, {.id = 3, .entry = 6001},
          {.id = 4, .entry = 6003, .numbers = kBoundOnUse}, {.id = 5, .entry = 6003}, {.id = 6, .entry = 6002}},
         [](const std::vector<Item*>& l) {
             // The size is asserted before the list is indexed. A failure leaves only this lambda,
             // and the loop below goes on to hide the page.
             ASSERT_EQ(l.size(), 6u);
             std::vector<int64_t> entries;
             for (const Item* i : l) entries.push_back(i->getEntryId());
             EXPECT_EQ(entries, (std::vector<int64_t>{6001, 6002, 6003, 6003, 6003, 6003}));
             // The four stacks of 6003 take places 2 to 5: ids 2 and 5 first, then the bound 1 and
             // 4. Which of each pair leads is left open, so only the bound state is checked.
             EXPECT_FALSE(bound(l[2]));
             EXPECT_FALSE(bound(l[3]));
             EXPECT_TRUE(bound(l[4]));
             EXPECT_TRUE(bound(l[5]));
         }},
        {"hero souls: subtype descending, bound stacks last within an entry",
         [&] { return make<YingHunFrame>(); }, itemRefStore::YingHun,
         {{.id = 11, .entry = 7201, .numbers = kBound}, {.id = 12, .entry = 7202}, {.id = 13, .entry = 7201},
          {.id = 14, .entry = 7202, .numbers = kBound}},
         [](const std::vector<Item*>& l) {
             ASSERT_EQ(l.size(), 4u);
             // Both stacks of 7202 come before those of 7201, and in each entry the unbound one
             // leads: 12 before 14, 13 before 11.
             EXPECT_EQ(l[0]->getId(), 12);
             EXPECT_EQ(l[1]->getId(), 14);
             EXPECT_EQ(l[2]->getId(), 13);
             EXPECT_EQ(l[3]->getId(), 11);
         }},
        {"materials: the compose-able ones first, whatever their subtype",
         [&] { return make<MaterialFrame>(); }, itemRefStore::Material,
         {{.id = 21, .entry = 7004}, {.id = 22, .entry = 7002}, {.id = 23, .entry = 7001}, {.id = 24, .entry = 7003}},
         [](const std::vector<Item*>& l) {
             ASSERT_EQ(l.size(), 4u);
             // Two of the four ores can be composed and must fill the first two places; the order
             // inside each half is not checked.
             for (int i = 0; i < 2; ++i)
                 EXPECT_EQ(l[i]->getRefProperty("action").toString(), "exchangeItem") << "place " << i;
             for (int i = 2; i < 4; ++i)
                 EXPECT_NE(l[i]->getRefProperty("action").toString(), "exchangeItem") << "place " << i;
         }},
        {"special items: quality descending, then id",
         [&] { return make<JiPinFrame>(); }, itemRefStore::JinPin,
         {{.id = 34, .entry = 6201, .numbers = {{"equip_quality", 101}}},
          {.id = 31, .entry = 6202, .numbers = {{"equip_quality", 103}}},
          {.id = 33, .entry = 6201, .numbers = {{"equip_quality", 101}}},
          {.id = 32, .entry = 6201, .numbers = {{"equip_quality", 102}}}},
         [](const std::vector<Item*>& l) {
             std::vector<int64_t> got;
             for (const Item* i : l) got.push_back(i->getId());
             // Qualities 103 and 102 lead. The two stacks of 101 tie and go by id, so 33 comes
             // before 34 although 34 was stored first.
             EXPECT_EQ(got, (std::vector<int64_t>{31, 32, 33, 34}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        fillStore(c.store, c.items);
        BagPage* page = c.make();
        // No frames are run: the list is complete and in order when onShow returns, while the rows
        // are still flying in.
        page->onShow();
        c.check(page->list);
        page->onHide();
    }
}

TEST_F(BagPagesTest, RowsFlyInEvery50MsFromTheLeft) {
    potions(3);
    auto* page = make<DaoJuFrame>();
    page->onShow();
    // The timer's first run comes at once: row 1 starts, the others wait their turn.
    EXPECT_EQ(shownRows(page), (std::vector<int>{1}));
    EXPECT_EQ(page->index, 1);
    // The root frame is 640 wide, so the row starts one full width to the left, just out of sight.
    EXPECT_FLOAT_EQ(page->row(1)->x(), -640);
    frames(1, 50);
    EXPECT_EQ(shownRows(page), (std::vector<int>{1, 2}));
    frames(1, 50);
    EXPECT_EQ(shownRows(page), (std::vector<int>{1, 2, 3}));
    // All three rows are out, but the timer only ends on a further run that finds no row left to
    // start.
    EXPECT_NE(page->timer, 0);
    frames(1, 50);
    EXPECT_EQ(page->timer, 0) << "the run after the last row ends the timer";
    EXPECT_EQ(page->index, 0);
    // Another 200 ms let the last row finish its slide. The rows then rest 115 apart, at 0, 115
    // and 230.
    frames(4, 50);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_FLOAT_EQ(page->row(k)->x(), 0) << "row " << k;
        EXPECT_FLOAT_EQ(page->row(k)->y(), 115.0f * (k - 1)) << "row " << k;
    }
    EXPECT_EQ(title(page, 2, "count"), "x3");
    EXPECT_EQ(page->counterLabel()->title(), "3/100");
    // Besides the page's own field being 0, no timer may be left running for it.
    EXPECT_EQ(timersOf(page), 0);
}

TEST_F(BagPagesTest, AnUpdateDuringTheFlyInLeavesTheRowsStillToComeHidden) {
    potions(4);
    auto* page = make<DaoJuFrame>();
    page->onShow();
    // After this frame rows 1 and 2 are out and 3 and 4 still wait, so the update hits a row that
    // has not had its turn.
    frames(1, 50);
    update(itemRefStore::DaoJu, {.id = 4, .entry = 6001, .count = 9});
    EXPECT_EQ(shownRows(page), (std::vector<int>{1, 2}));
    EXPECT_EQ(title(page, 4, "count"), "x9") << "filled, shown at its turn";
    // Two more ticks are enough for rows 3 and 4, which shows that the update did not start the
    // fly-in over.
    frames(2, 50);
    EXPECT_EQ(shownRows(page), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(BagPagesTest, AnEmptyPageDropsItsListAndStopsTheFlyInAtItsFirstTick) {
    struct Case {
        const char* page;
        std::function<BagPage*()> make;
        // The resting height of the scroll area: 0 for the equipment page, 75 for the others.
        float listY;
    };
    const std::vector<Case> cases = {
        {"props", [&] { return make<DaoJuFrame>(); }, 75},
        {"materials", [&] { return make<MaterialFrame>(); }, 75},
        {"hero souls", [&] { return make<YingHunFrame>(); }, 75},
        {"special items", [&] { return make<JiPinFrame>(); }, 75},
        {"equipment", [&] { return make<EquipFrame>(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        BagPage* page = c.make();
        page->onShow();
        EXPECT_EQ(page->counterLabel()->title(), "0/" + std::to_string(page->beibaomax));
        EXPECT_TRUE(shownRows(page).empty());
        EXPECT_FLOAT_EQ(page->scrollWidget()->y(), c.listY);
        // The first run comes while onShow is still setting the timer up, so it cannot stop it. It
        // still raises index to 1, which therefore counts runs and not rows shown; the next run,
        // one frame later, ends the timer.
        EXPECT_EQ(page->index, 1) << "the run made at once found no timer to stop";
        EXPECT_NE(page->timer, 0);
        frames(1, 50);
        EXPECT_EQ(page->timer, 0);
        EXPECT_EQ(timersOf(page), 0);
        page->onHide();
    }
}

TEST_F(BagPagesTest, AnInPlacePageRefillsItsRowsWhereTheyStand) {
    potions(8);
    auto* page = make<DaoJuFrame>();
    showSettled(page);
    // Scrolled off the top so that a refill which reset the list would show as a position other
    // than 200.
    page->scrollWidget()->scrollTo(0, 200);

    // The stack of id 3 used up: the rows below shift up, the last row hides, no fly-in.
    remove(itemRefStore::DaoJu, 3);
    EXPECT_EQ(page->timer, 0);
    EXPECT_EQ(shownRows(page), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(title(page, 3, "count"), "x5") << "row 3 now shows the stack of id 4";
    EXPECT_EQ(page->counterLabel()->title(), "7/100");
    EXPECT_FLOAT_EQ(page->scrollWidget()->scrollPos().y, 200);

    // The list grows again: the row at the regained index shows its new item.
    update(itemRefStore::DaoJu, {.id = 9, .entry = 6003, .count = 4}, true);
    EXPECT_EQ(shownRows(page).size(), 8u);
    EXPECT_EQ(title(page, 8, "name"), "Gem Cluster");
    EXPECT_EQ(page->timer, 0);
    EXPECT_EQ(page->wnd_list.size(), 8u) << "rows are reused, not made anew";
}

TEST_F(BagPagesTest, AFullRefreshPageStartsOverAtEveryItemEvent) {
    // The stacks have the same entry and no quality set, so the id decides the order and row 2
    // holds id 2.
    fillStore(itemRefStore::JinPin, {{.id = 1, .entry = 6201}, {.id = 2, .entry = 6201}, {.id = 3, .entry = 6201},
                                     {.id = 4, .entry = 6201}, {.id = 5, .entry = 6201}, {.id = 6, .entry = 6201},
                                     {.id = 7, .entry = 6201}});
    auto* page = make<JiPinFrame>();
    showSettled(page);
    page->scrollWidget()->scrollTo(0, 100);
    // A changed count would leave a props page where it stands. Here it throws the scroll back to
    // 0 and leaves only row 1 shown.
    update(itemRefStore::JinPin, {.id = 2, .entry = 6201, .count = 5});
    EXPECT_FLOAT_EQ(page->scrollWidget()->scrollPos().y, 0);
    EXPECT_EQ(shownRows(page), (std::vector<int>{1}));
    EXPECT_NE(page->timer, 0);
    // Row 2 is hidden again but already filled with the new count.
    EXPECT_EQ(title(page, 2, "count"), "x5");
}

TEST_F(BagPagesTest, HidingStopsTheFlyInAndTheNextShowingStartsItAgain) {
    potions(4);
    auto* page = make<DaoJuFrame>();
    page->onShow();
    // Stops halfway, with two of four rows out, so the timer and index must be cleared by the
    // hiding and not by the timer's own last run.
    frames(1, 50);
    page->onHide();
    EXPECT_EQ(page->timer, 0);
    EXPECT_EQ(page->index, 0);
    EXPECT_EQ(timersOf(page), 0);
    // With no registration left the hidden page hears no item events, which the update below
    // depends on.
    EXPECT_TRUE(registrationsOf(page).empty());
    EXPECT_FALSE(page->pageFrame()->isVisible());

    // Hidden: an item event changes nothing on it.
    update(itemRefStore::DaoJu, {.id = 1, .entry = 6001, .count = 50});
    // The store now holds 50 but the row keeps the 2 it was filled with; the next onShow reads the
    // store again.
    EXPECT_EQ(title(page, 1, "count"), "x2");

    page->onShow();
    EXPECT_EQ(shownRows(page), (std::vector<int>{1}));
    EXPECT_EQ(page->index, 1);
    EXPECT_EQ(title(page, 1, "count"), "x50");
}

TEST_F(BagPagesTest, ATapOnARowOpensItsTips) {
    potions(2);
    fillStore(itemRefStore::Material, {{.id = 20, .entry = 7002, .count = 3}});
    auto* props = make<DaoJuFrame>();
    showSettled(props);
    // A press on the row's background clicks; on the props page only the icon opens the tips.
    GameSound::get().played.clear();
    auto r = tap("BagTest/DaoJuFrame_row2");
    ASSERT_TRUE(r.ok) << r.reason;
    EXPECT_EQ(GameSound::get().played, std::vector<std::string>{"effect_btnClick"});
    EXPECT_EQ(ItemSystem::getInstance()->shownItem(), nullptr);
    r = tap("BagTest/DaoJuFrame_icon2");
    ASSERT_TRUE(r.ok) << r.reason;
    // Compares pointers: the tips show the very item of the list. Row 2 is list index 1.
    EXPECT_EQ(ItemSystem::getInstance()->shownItem(), props->list[1]);
    frames(8, 50);  // the tips slide in first
    r = tap("ItemHintFrame/close_btn");
    ASSERT_TRUE(r.ok) << r.reason;
    // Gives the closing tips 300 ms before the page under them is hidden.
    frames(15, 20);
    props->onHide();

    // On the materials page the row itself opens them.
    auto* materials = make<MaterialFrame>();
    showSettled(materials);
    r = tap("BagTest/MaterialFrame_row1");
    ASSERT_TRUE(r.ok) << r.reason;
    EXPECT_EQ(ItemSystem::getInstance()->shownItem()->getId(), 20);
}

TEST_F(BagPagesTest, RowsShowTheirItem) {
    // Only the first stack carries source 1, and only its row may show the trade mark.
    fillStore(itemRefStore::DaoJu, {{.id = 1, .entry = 6001, .count = 3, .numbers = {{"source", 1}}},
                                    {.id = 2, .entry = 6003, .count = 1}});
    fillStore(itemRefStore::Material, {{.id = 3, .entry = 7004, .count = 2}});
    auto* props = make<DaoJuFrame>();
    // Captions and icons are set by onShow itself, so they can be read without running a frame.
    props->onShow();
    EXPECT_EQ(title(props, 1, "name"), "Red Potion");
    EXPECT_EQ(title(props, 1, "level"), Localize_cns("USE_LEVEL1") + ":1");
    EXPECT_EQ(title(props, 1, "tips"), "Restores 200 HP.");
    EXPECT_EQ(props->rowPart(1, "icon")->image(), "item_6001");
    EXPECT_TRUE(props->rowPart(1, "trade")->isVisible()) << "bought on the trading post";
    EXPECT_FALSE(props->rowPart(2, "trade")->isVisible());
    props->onHide();
    auto* materials = make<MaterialFrame>();
    materials->onShow();
    EXPECT_EQ(title(materials, 1, "tile"), "Silver Ore");
    EXPECT_EQ(MaterialFrame::tileColor(3), "blue");
    EXPECT_EQ(MaterialFrame::tileColor(9), "grey");
}

// Each page opens with its rows, whether or not it is pictured (it is when RPG_SNAPSHOT_DIR names a
// folder).
TEST_F(BagPagesTest, EachPageOpensWithItsRows) {
    potions(6);
    fillStore(itemRefStore::Material, {{.id = 21, .entry = 7004, .count = 2}, {.id = 22, .entry = 7002, .count = 9},
                                       {.id = 23, .entry = 7001, .count = 1, .numbers = {{"source", 1}}}});
    fillStore(itemRefStore::YingHun, {{.id = 31, .entry = 7201, .count = 4}, {.id = 32, .entry = 7202}});
    fillStore(itemRefStore::JinPin, {{.id = 41, .entry = 6201, .numbers = {{"equip_quality", 103}}},
                                     {.id = 42, .entry = 6202, .numbers = {{"equip_quality", 101}}}});
    struct Page {
        // Also becomes part of the snapshot's name, after "bagpage-".
        std::string name;
        std::function<BagPage*()> make;
        size_t rows;
    };
    const std::vector<Page> pages = {
        {"props", [&] { return make<DaoJuFrame>(); }, 6},
        {"materials", [&] { return make<MaterialFrame>(); }, 3},
        {"herosouls", [&] { return make<YingHunFrame>(); }, 2},
        {"specials", [&] { return make<JiPinFrame>(); }, 2},
    };
    for (const Page& p : pages) {
        BagPage* page = p.make();
        showSettled(page);
        ASSERT_EQ(page->list.size(), p.rows) << p.name;
        expectShownRows(page, std::to_string(p.rows) + "/" + std::to_string(page->beibaomax));
        // The two sides must agree: without a snapshot folder the call returns an empty result,
        // with one it returns something.
        EXPECT_EQ(snapshotDir().empty(), snapshotIfRequested("bagpage-" + p.name, frame_).empty());
        page->onHide();
    }
    // A store answer carries the whole content, so an empty one removes the six potions.
    fillStore(itemRefStore::DaoJu, {});
    BagPage* empty = make<DaoJuFrame>();
    showSettled(empty);
    EXPECT_TRUE(empty->list.empty());
    expectShownRows(empty, "0/" + std::to_string(empty->beibaomax));
    EXPECT_EQ(snapshotDir().empty(), snapshotIfRequested("bagpage-empty", frame_).empty());
}

// The one-walk form of "bound stacks last within an entry" puts every item where the pairwise swap
// pass it stands for puts it, for entries interleaved or in runs and bound stacks anywhere.
struct OrderProbe : DaoJuFrame {
    using BagPage::boundStacksLast;
    using BagPage::OrderKey;
    using BagPage::orderKeys;
    using BagPage::swapPass;
    using BagPage::takeOrder;
};

TEST_F(BagPagesTest, BoundStacksGoWhereTheSwapPassPutsThem) {
    std::vector<BagItem> items;
    // The seed is fixed, so each run builds the same 60 items and a failure can be repeated.
    uint32_t seed = 7;
    // A linear congruential generator. The unsigned product wraps by definition, and the result is
    // taken from bits 16 to 30, giving 0 to 32767, because the low bits of such a generator repeat
    // in short cycles.
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7fff; };
    // Two draws an item: the first picks one of the entries 6001 to 6003, the second makes about
    // one in three bound. Initializers in braces run left to right, so the draws keep this order
    // on every compiler.
    for (int i = 1; i <= 60; ++i)
        items.push_back(
            {.id = i, .entry = 6001 + static_cast<int>(next() % 3), .numbers = next() % 3 == 0 ? kBound : Numbers{}});
    fillStore(itemRefStore::DaoJu, items);
    // A copy, so both rounds below start from the same store order.
    const std::vector<Item*> stored = ItemSystem::getInstance()->getStore(itemRefStore::DaoJu)->getItemList();
    for (bool sorted : {false, true}) {
        SCOPED_TRACE(sorted ? "entries in runs" : "entries interleaved");
        // In the second round a stable sort puts the entries in runs and keeps the store's order
        // within each.
        std::vector<Item*> walked = stored;
        if (sorted)
            std::stable_sort(walked.begin(), walked.end(),
                             [](Item* a, Item* b) { return a->getEntryId() < b->getEntryId(); });
        // Copied after the optional sort, so that both ways start from the same order.
        std::vector<Item*> passed = walked;
        std::vector<OrderProbe::OrderKey> keys = OrderProbe::orderKeys(passed);
        // A swap needs equal entries, so the sequence of entries never changes. Only the stack at
        // j is tested for being bound, so two bound stacks can change places too.
        OrderProbe::swapPass(keys, [](const OrderProbe::OrderKey& at_i, const OrderProbe::OrderKey& at_j) {
            return at_i.entry == at_j.entry && at_j.bound;
        });
        OrderProbe::takeOrder(passed, keys);
        OrderProbe::boundStacksLast(walked);
        // Compares pointers place by place, so the order among the bound stacks has to match as
        // well, not just their coming last.
        EXPECT_EQ(walked, passed);
    }
}

}  // namespace
}  // namespace rpg::test
