/*
 * Tests two pickers that hand a choice to their owner through a callback: the face panel and the
 * tabbed item picker. The item tests fill the stores or the pet list, open the picker, choose a
 * page by number and run frames, because a page reveals its rows one per tick. Picks are collected
 * as payload and label in one string, so a single comparison covers both. With a callback set, a
 * pick closes the window; without one it stays open. Rows and cells count from 1 throughout.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/UiTest.h"
#include "engine/ui/Widgets.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Common/ChannelMrg.h"
#include "game/ui/Chat/ChatInsertFaceFrame.h"
#include "game/ui/Chat/ItemSelectFrame.h"
#include "launch/framework/Event.h"
#include "support/Snapshot.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

class ChatPickersTest : public WindowTest {
protected:
    // The keyword table is a static pointer that a test may aim at its own local vector. It is
    // cleared here so that the next test does not read a vector that is gone.
    void TearDown() override {
        ChatInsertFaceFrame::keyWordTable = nullptr;
        WindowTest::TearDown();
    }
    ChatInsertFaceFrame* faces() { return window<ChatInsertFaceFrame>("ChatInsertFaceFrame"); }
    ItemSelectFrame* picker() { return window<ItemSelectFrame>("ItemSelectFrame"); }
    ui::testing::TapResult tapIn(BaseWnd* w, const std::string& name) { return ui::testing::tap(w->elem(name)); }
    // Returns a failed result when the cell's row has not been made, so the assertion around it
    // reports "no cell" instead of following a null pointer. The icon is found by name, for
    // example the page's prefix followed by "_cell_icon3" for cell 3.
    ui::testing::TapResult tapCell(item_select::Page* page, size_t i) {
        ui::Control* cell = page->cell(i);
        if (!cell) return {false, "no cell"};
        return ui::testing::tap(cell->findChild(page->prefix() + "_cell_icon" + std::to_string(i)));
    }
    // Each item has a count of 3, which the materials test reads back as "x3". The statue field
    // carries the binding that decides the order within an entry.
    void putItem(int store, int64_t id, int64_t entry, int statue = 0, int type = 0) {
        Value fields = Value::record({{"id", id}, {"entry", entry}, {"count", 3}, {"statue", statue}, {"store", store}});
        ItemSystem::getInstance()->getStore(store)->put(std::make_shared<Item>(fields, true));
    }
    // With a null argument no callback is set, which is how the tests get a picker whose picks do
    // nothing. Otherwise the callback keeps the pointer, so the caller's vector must outlive the
    // picks.
    void openPicker(std::vector<std::string>* picks) {
        ItemSelectFrame* w = picker();
        w->loadWnd();
        if (picks)
            w->setSelectCallBack([picks](Object*, const std::string& payload, const std::string& label) {
                picks->push_back(payload + "|" + label);
            }, nullptr);
        w->showWnd();
    }
    int64_t heroId() { return GetHeroProperty("id").toInteger(); }
};

TEST_F(ChatPickersTest, TheFaceGridServesTheNewerOwnerAndCloses) {
    ChatInsertFaceFrame* w = faces();
    w->loadWnd();
    ASSERT_EQ(w->faceKeys.size(), 8u) << "the sample table holds eight faces";
    auto* face8 = w->elem<ui::AnimBox>("face_8");
    ASSERT_NE(face8, nullptr);
    // Face 8 is the eighth in its row: 22 for the margin plus 7 steps of 54 makes 400.
    EXPECT_FLOAT_EQ(face8->pos().x, 22 + 54 * 7);
    EXPECT_EQ(face8->frameInterval(), 200);
    EXPECT_TRUE(face8->isPlaying());

    std::vector<std::string> got;
    w->setXY(60, 370);
    // The panel is shown twice without a hide between. The second owner's callback replaces the
    // first, so the tap on face 3 must report "new 3" alone.
    w->showFaceTable([&got](Object*, int face) { got.push_back("old " + std::to_string(face)); }, nullptr);
    w->showFaceTable([&got](Object*, int face) { got.push_back("new " + std::to_string(face)); }, nullptr);
    snapshotIfRequested("ChatInsertFaceFrame_shown");
    ASSERT_TRUE(tapIn(w, "face_3"));
    EXPECT_EQ(got, (std::vector<std::string>{"new 3"}));
    EXPECT_FALSE(w->isVisible());
    EXPECT_FLOAT_EQ(w->getRootFrame()->pos().y, 370);

    // Without a callback a tap does nothing and the panel stays.
    w->showFaceTable({}, nullptr);
    ASSERT_TRUE(tapIn(w, "face_2"));
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->getRootFrame()->isModal()) << "a tap beside the panel reaches nothing beneath it";
}

TEST_F(ChatPickersTest, TheFortySixthFaceLiesBeyondThePanelAndItsScroll) {
    std::vector<XmlKeyWord> table;
    for (int k = 1; k <= 46; ++k)
        table.push_back({std::to_string(k), {.type = FIELD_CHANNEL_KEYWORD::FACE, .anim_name = "biaoQing01"}});
    // An icon entry shares the table with the faces but must not become one, so 46 keys are
    // expected from 47 entries.
    table.push_back({"GANTANHAO", {.type = FIELD_CHANNEL_KEYWORD::ICON, .image = "GANTANHAO"}});
    ChatInsertFaceFrame::keyWordTable = &table;
    ChatInsertFaceFrame* w = faces();
    w->loadWnd();
    EXPECT_EQ(w->faceKeys.size(), 46u);
    ui::Control* last = w->elem("face_46");
    ui::Control* fortyFifth = w->elem("face_45");
    ASSERT_TRUE(last && fortyFifth);
    // Nine faces fill a row, so face 45 ends the fifth row at 22 + 54 * 4 = 238, and face 46 opens
    // the sixth at 292. The 32 added to both sides has no effect on the comparison.
    EXPECT_FLOAT_EQ(fortyFifth->pos().y + 32, 22 + 54 * 4 + 32);
    EXPECT_FLOAT_EQ(last->pos().y, 292);
    EXPECT_GT(last->pos().y + 32, ChatInsertFaceFrame::kH);
    auto* area = w->elem<ui::ScrollArea>("face_table");
    EXPECT_FLOAT_EQ(area->contentSize().h, ChatInsertFaceFrame::kH);
}

TEST_F(ChatPickersTest, PetsRevealOneRowPerTickAndAPickHandsOnThePayload) {
    // The qualities run 1, 2, 0, 1, 2, 0 for pets 1 to 6, so the expected order differs from the
    // order of ids.
    for (int k = 1; k <= 6; ++k)
        PetSystem::getInstance()->setPetInfo(k, Value::record({{"id", k}, {"entry", 18000}, {"level", k},
                                                               {"quality", k % 3}, {"name", "pet" + std::to_string(k)}}));
    std::vector<std::string> picks;
    openPicker(&picks);
    ItemSelectFrame* w = picker();
    item_select::Page* pets = w->shownPage();
    ASSERT_NE(pets, nullptr);
    EXPECT_EQ(pets->list().size(), 6u);
    EXPECT_EQ(pets->rowsInUse(), 2);
    EXPECT_TRUE(pets->row(1)->isVisible());
    EXPECT_FALSE(pets->row(2)->isVisible());
    // Row 1 is there from the showing and the first tick adds row 2. The second tick finds no row
    // left and ends the reveal, which also removes its timer.
    frames(1, 100);
    EXPECT_TRUE(pets->row(2)->isVisible());
    frames(1, 100);
    EXPECT_FALSE(pets->isRevealing());
    EXPECT_EQ(timersOf(w), 0);
    // Gives the rows time to finish their slide before a snapshot is taken.
    frames(3, 100);
    snapshotIfRequested("ItemSelectFrame_pets");

    // Quality high first: pets 2 and 5 (quality 2) lead.
    const Value first = pets->list().front();
    EXPECT_EQ(first.get("quality").toInteger(), 2);
    // The pet was copied out of the list beforehand, since this tap closes the window.
    ASSERT_TRUE(tapCell(pets, 1));
    ASSERT_EQ(picks.size(), 1u);
    const std::string name = first.get("name").toString();
    // The payload has the fields of a chat link without the link signs: a leading 3 for a pet, the
    // hero's id, the pet's id and its name. The label is the name alone.
    EXPECT_EQ(picks[0], "3;" + std::to_string(heroId()) + ";" + first.get("id").toString() + ";" + name + "|" + name);
    EXPECT_FALSE(w->isVisible());
}

TEST_F(ChatPickersTest, EveryPageRevealsAfreshAndThePropsRowsSlideLonger) {
    // Seven items spill into a second row, the least that shows one row sliding while the next
    // begins.
    for (int k = 1; k <= 7; ++k) putItem(itemRefStore::DaoJu, 30 + k, 6001);
    std::vector<std::string> picks;
    openPicker(&picks);
    ItemSelectFrame* w = picker();
    w->openWnd(5);
    item_select::Page* props = w->shownPage();
    EXPECT_EQ(props->rowsInUse(), 2);
    frames(1, 100);
    // Row 1's slide of 200 ms is half way; row 2 starts now.
    EXPECT_LT(props->row(1)->pos().x, 0);
    frames(1, 100);
    EXPECT_FLOAT_EQ(props->row(1)->pos().x, 0);
    // An item change while shown starts the reveal over from row 1.
    FireEvent(EventDefine::ITEM_GAIN, Value::record({{"store", itemRefStore::DaoJu}}));
    // A counter of 1 means that only the first row has been revealed since the restart.
    EXPECT_EQ(props->revealCounter(), 1);
    EXPECT_FALSE(props->row(2)->isVisible());
    // Leaving and coming back replays too; the equipment tab starts on weapons.
    w->onsetzhuangbeitype(3);
    // Kind 3 was set just before, yet opening the equipment page must go back to weapons: the kind
    // is not carried over.
    w->openWnd(2);
    EXPECT_EQ(w->equipItemType(), opItemType::ITEM_TYPE_WEAPON);
    ASSERT_TRUE(tapIn(w, "sceond3"));
    EXPECT_FALSE(w->elem<ui::CheckBox>("sceond1")->isChecked()) << "one kind is chosen at a time";
    w->openWnd(5);
    EXPECT_EQ(w->shownPage()->revealCounter(), 1);
    // Kinds count from 1 and map to item types. Both 0 and one past the last kind give 0 rather
    // than reading outside the list.
    EXPECT_EQ(ItemSelectFrame::kindItemType(2), opItemType::ITEM_TYPE_CLOTH);
    EXPECT_EQ(ItemSelectFrame::kindItemType(7), opItemType::ITEM_TYPE_FAIRY_CAP);
    EXPECT_EQ(ItemSelectFrame::kindItemType(0), 0);
    EXPECT_EQ(ItemSelectFrame::kindItemType(ItemSelectFrame::kKinds + 1), 0);
    // Hidden while it reveals, the page's reveal stops with the window.
    ASSERT_TRUE(w->shownPage()->isRevealing());
    w->hideWnd();
    EXPECT_EQ(timersOf(w), 0);
}

TEST_F(ChatPickersTest, ALongPageMakesTheRowsNearItsViewAndAFarRowWhenItIsLookedUp) {
    for (int k = 1; k <= 200; ++k) putItem(itemRefStore::DaoJu, 1000 + k, 6001);
    std::vector<std::string> picks;
    openPicker(&picks);
    ItemSelectFrame* w = picker();
    w->openWnd(5);
    item_select::Page* props = w->shownPage();
    // Five items to a row make 40 rows for 200 items. The number covers rows that are in use but
    // not yet made, so it can't be taken as proof that row(n) is not null.
    EXPECT_EQ(props->rowsInUse(), 40);
    EXPECT_EQ(props->row(40), nullptr) << "a far row is not made";
    // 45 ticks are more than the 40 rows need, so the reveal is over even though far rows were
    // never made.
    frames(45, 100);
    EXPECT_FALSE(props->isRevealing());

    // A path names the last cell: its row is made, shown since the reveal has passed it.
    ASSERT_NE(control("ItemSelectFrame/" + props->prefix() + "_cell_icon200"), nullptr);
    ASSERT_NE(props->row(40), nullptr);
    EXPECT_TRUE(props->row(40)->isVisible());

    // Scrolled to the end, the first rows go and the last cell takes a pick.
    auto* scroll = dynamic_cast<ui::ScrollArea*>(props->region()->findChild(props->prefix() + "_scroll"));
    ASSERT_NE(scroll, nullptr);
    // Content height less view height is the farthest the area can scroll.
    scroll->scrollTo(0, scroll->contentSize().h - scroll->size().h);
    // The page gets two frames to follow the scroll: it drops rows far from the view and makes
    // those near it.
    frames(2, 50);
    // Rows are let go again once they are far from the view, so a pointer to a row or cell must
    // not be kept across a scroll.
    EXPECT_EQ(props->row(1), nullptr);
    ASSERT_TRUE(tapCell(props, 200));
    EXPECT_EQ(picks.size(), 1u);
}

TEST_F(ChatPickersTest, BoundItemsOfAnEntryComeLastAndAPickWithoutCallbackStays) {
    // The items go in with entries and bindings mixed, so the sorted list can't match by chance.
    putItem(itemRefStore::DaoJu, 11, 6001, opItemStatus::BIND);
    putItem(itemRefStore::DaoJu, 12, 6001);
    putItem(itemRefStore::DaoJu, 21, 5001);
    putItem(itemRefStore::DaoJu, 13, 6001, opItemStatus::BIND_ON_USE);
    putItem(itemRefStore::DaoJu, 14, 6001);
    openPicker(nullptr);
    ItemSelectFrame* w = picker();
    w->openWnd(5);
    std::vector<int64_t> ids;
    for (const Value& v : w->shownPage()->list()) ids.push_back(Item::from(v)->getId());
    // Entry 5001 comes before 6001. Within 6001 the unbound 12 and 14 lead and 11 and 13 follow;
    // bind-on-use ranks with bound here, as otherwise those two kinds would not be tested
    // together.
    EXPECT_EQ(ids, (std::vector<int64_t>{21, 12, 14, 11, 13}));
    frames(3, 100);
    const ui::Control* quality = w->shownPage()->cell(1)->findChild(w->shownPage()->prefix() + "_cell_quality1");
    ASSERT_NE(quality, nullptr);
    EXPECT_TRUE(std::ranges::any_of(quality->draws(), [](const auto& d) { return d->image == "kuang_1"; }))
        << "each item in its quality frame";
    snapshotIfRequested("ItemSelectFrame_props");
    ASSERT_TRUE(tapCell(w->shownPage(), 1));
    EXPECT_TRUE(w->isVisible());

    std::vector<std::string> picks;
    // The callback is set while the window is already showing and applies to the very next pick:
    // the same cell that did nothing before now reports and closes.
    w->setSelectCallBack([&picks](Object*, const std::string& payload, const std::string& label) {
        picks.push_back(payload + "|" + label);
    }, nullptr);
    ASSERT_TRUE(tapCell(w->shownPage(), 1));
    ASSERT_EQ(picks.size(), 1u);
    // An item's payload starts with 2 where a pet's starts with 3; the other fields keep the same
    // order.
    EXPECT_EQ(picks[0], "2;" + std::to_string(heroId()) + ";21;Iron Sword|Iron Sword");
    EXPECT_FALSE(w->isVisible());
}

TEST_F(ChatPickersTest, MaterialsComeByDescendingSubtypeEachCaptionedWithItsNameAndCount) {
    // Put in by rising entry, so the expected list is exactly the reverse.
    putItem(itemRefStore::Material, 41, 7001);
    putItem(itemRefStore::Material, 42, 7002);
    putItem(itemRefStore::Material, 43, 7004);
    openPicker(nullptr);
    ItemSelectFrame* w = picker();
    w->openWnd(4);
    item_select::Page* page = w->shownPage();
    std::vector<int64_t> ids;
    for (const Value& v : page->list()) ids.push_back(Item::from(v)->getId());
    EXPECT_EQ(ids, (std::vector<int64_t>{43, 42, 41}));
    frames(3, 100);
    const std::vector<std::pair<std::string, std::string>> captions = {
        {"_cell_icon1", "Silver Ore"}, {"_cell_count1", "x3"}, {"_cell_icon3", "Dragon Scale"}};
    for (const auto& [part, title] : captions) {
        // The cell number is the last character of the part's name, so this works for cells 1 to 9
        // only. Cell 1 holds item 43 and cell 3 holds item 41.
        const size_t i = part.back() - '0';
        const ui::Control* c = page->cell(i)->findChild(page->prefix() + part);
        ASSERT_NE(c, nullptr) << part;
        EXPECT_EQ(c->title(), title) << part;
    }
}

TEST_F(ChatPickersTest, TheStripArrowsStayWithinItsContent) {
    openPicker(nullptr);
    ItemSelectFrame* w = picker();
    auto* strip = w->elem<ui::ScrollArea>("menu_wnd");
    // One view's width beyond kStripContent makes kStripContent itself the farthest offset, which
    // is the value the second arrow must stop at.
    strip->setContentSize(ItemSelectFrame::kStripContent + ItemSelectFrame::kStripW, strip->size().h);
    strip->scrollTo(100, 0);
    // One handler serves both arrows and tells them apart by the "window" object in its arguments,
    // so the test passes the button itself. From 100 the step back must end at 0, not below.
    w->onChangeBtn(Value::record({{"window", Value(static_cast<Object*>(w->elem("up_btn")))}}));
    EXPECT_FLOAT_EQ(strip->scrollPos().x, 0);
    strip->scrollTo(500, 0);
    w->onChangeBtn(Value::record({{"window", Value(static_cast<Object*>(w->elem("next_btn")))}}));
    EXPECT_FLOAT_EQ(strip->scrollPos().x, ItemSelectFrame::kStripContent);
}

// A fresh showing gives the strip room for all its tabs: the arrows move it from the start.
TEST_F(ChatPickersTest, TheStripArrowsMoveAFreshStrip) {
    openPicker(nullptr);
    ItemSelectFrame* w = picker();
    auto* strip = w->elem<ui::ScrollArea>("menu_wnd");
    EXPECT_FLOAT_EQ(strip->scrollPos().x, 0);
    w->onChangeBtn(Value::record({{"window", Value(static_cast<Object*>(w->elem("next_btn")))}}));
    // The content size is not set by this test, so the arrow can move only if the showing has made
    // the strip wider than its view.
    EXPECT_GT(strip->scrollPos().x, 0);
}

}  // namespace
}  // namespace rpg::test
