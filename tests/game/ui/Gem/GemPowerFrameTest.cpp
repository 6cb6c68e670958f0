/*
 * Tests the stone energy window and the picker opened from its empty slots. Both work on one list
 * of chosen items kept in ItemSystem: the window draws it into ten slots, adds up its energy and
 * sends its uids, while the picker edits a working choice of its own and stores it on confirm.
 * Chosen items may be copies of those in the store, so they are matched by uid. Tests fill the
 * store first, then open the window, and step frames by hand wherever a reveal or an animation
 * takes time.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "game/logic/EventDefine.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/ui/Gem/GemAddPowerFrame.h"
#include "game/ui/Gem/GemFixture.h"
#include "support/Snapshot.h"
#include "game/ui/Gem/GemPowerFrame.h"

namespace rpg::test {
namespace {

// The stone energy window and its energy item picker.
class GemPowerFrameTest : public GemFixture {
protected:
    void SetUp() override {
        GemFixture::SetUp();
        scene::Scene::get().models().define("18010", {{"idle", 1000}, {"run", 600}});
    }
    GemPowerFrame* power() { return window<GemPowerFrame>("GemPowerFrame"); }
    GemAddPowerFrame* picker() { return window<GemAddPowerFrame>("GemAddPowerFrame"); }
    // The show itself sends a request for the energy, so the answer is delivered after it. The
    // value then appears in the window's energy text.
    void openPower(int64_t energy = 250) {
        power()->showWnd();
        frames(6, 50);
        energyAnswer(energy);
    }
    // n energy items of uids 101.. (the first of entry 7171, worth 500; the others 7170, worth 100).
    void holdEnergy(int n, int32_t firstCount = 1) {
        // With n = 5 the uids are 101 to 105 and the energy is 500 + 4 x 100 = 900. The count
        // given goes to the first item alone; the others are single.
        std::vector<Held> list;
        for (int i = 1; i <= n; ++i) list.push_back({100 + i, i == 1 ? 7171 : 7170, i == 1 ? firstCount : 1});
        energyItems(list);
    }
    // Reads the stored choice, not the window, so it shows what would remain if the window were
    // closed.
    std::vector<int64_t> choice() {
        std::vector<int64_t> uids;
        for (const ItemPtr& item : ItemSystem::getInstance()->getGemItemList()) uids.push_back(item->getId());
        return uids;
    }
    // A slot counts as filled when its caption is hidden, since the caption is seen on empty slots
    // only. The result lists slot numbers from 1, which also shows gaps.
    std::vector<int64_t> slots() {
        std::vector<int64_t> shown;
        for (int i = 1; i <= 10; ++i)
            if (!control("GemPowerFrame/" + GemPowerFrame::slot(i, "caption"))->isVisible()) shown.push_back(i);
        return shown;
    }
    std::string bar() { return title(power(), "tipsBar"); }
    // Taps the first empty slot, because a tap on a filled one removes its item instead. This
    // needs fewer than ten chosen. A failed ASSERT here leaves just this helper, and the calling
    // test runs on.
    void openPicker() {
        ASSERT_TRUE(tap("GemPowerFrame/" + GemPowerFrame::slot(static_cast<int>(choice().size()) + 1)));
        frames(20, 50);
        ASSERT_TRUE(picker()->isVisible());
    }
    void tick(int row) { ASSERT_TRUE(tap("GemAddPowerFrame/" + GemAddPowerFrame::row(row, "check"))); }
};

TEST_F(GemPowerFrameTest, QuickAddFillsToTenSkippingChosenItems) {
    holdEnergy(12);
    openPower();
    EXPECT_EQ(rich(power(), "energy"), Localize_cns("GEN_TIPS37") + "250");
    EXPECT_EQ(power()->getRootFrame()->layer(), ui::Layer::Top);
    EXPECT_EQ(bar(), Localize_cns("GEN_TIPS18"));
    EXPECT_FALSE(control("GemPowerFrame/start_btn")->isEnabled());
    // Seven chosen (a copy of 103 among them): the quick add fills slots 8 to 10 in store order.
    std::vector<ItemPtr>& kept = ItemSystem::getInstance()->getGemItemList();
    for (int uid : {103, 101, 105, 106, 107, 108, 109})
        kept.push_back(table_copy(*ItemSystem::getInstance()->getItemById(uid)));
    power()->SetItemList();
    ASSERT_TRUE(tap("GemPowerFrame/quick_btn"));
    // The seven keep their places. Of the twelve held, 102, 104 and 110 are the first three not
    // yet chosen, and they fill the list to ten; 111 and 112 stay out. The sum is 500 + 9 x 100 =
    // 1400.
    EXPECT_EQ(choice(), (std::vector<int64_t>{103, 101, 105, 106, 107, 108, 109, 102, 104, 110}));
    EXPECT_EQ(slots().size(), 10u);
    EXPECT_EQ(bar(), Localize_cns("GEN_TIPS36") + "1400");
    snapshotIfRequested("GemPowerFrame");
    ASSERT_TRUE(tap("GemPowerFrame/quick_btn"));
    EXPECT_EQ(choice().size(), 10u) << "ten chosen: nothing added";
    ASSERT_TRUE(tap("GemPowerFrame/start_btn"));
    EXPECT_EQ(lastSent(opCodes::C2G_MAGIC_STONE_ADD_ENERGY).get("ItemList").len(), 10u);
}

TEST_F(GemPowerFrameTest, QuickAddWithoutEnergyItemsTips) {
    energyItems({});
    openPower();
    // Counted once the window is open, so that the one extra tip can come from the button alone.
    const size_t tips = tagTexts().size();
    ASSERT_TRUE(tap("GemPowerFrame/quick_btn"));
    EXPECT_EQ(tagTexts().size(), tips + 1);
    EXPECT_EQ(tagTexts().front(), Localize_cns("ONE_KEY_ADD_TIPS"));
    EXPECT_TRUE(choice().empty());
}

TEST_F(GemPowerFrameTest, RemovingSlotThreeOfFiveMovesTheLaterOnesUp) {
    holdEnergy(5);
    openPower();
    ASSERT_TRUE(tap("GemPowerFrame/quick_btn"));
    // Slot 3 holds uid 103, worth 100. Without it 104 and 105 move up one slot, and the sum falls
    // from 900 to 800.
    ASSERT_TRUE(tap("GemPowerFrame/" + GemPowerFrame::slot(3)));
    EXPECT_EQ(choice(), (std::vector<int64_t>{101, 102, 104, 105}));
    EXPECT_EQ(slots(), (std::vector<int64_t>{1, 2, 3, 4}));
    EXPECT_EQ(bar(), Localize_cns("GEN_TIPS36") + "800");
}

TEST_F(GemPowerFrameTest, EveryShowStartsEmptyAndTheInjectionAnswerEmptiesOnlyOnSuccess) {
    holdEnergy(3);
    openPower();
    ASSERT_TRUE(tap("GemPowerFrame/quick_btn"));
    power()->hideWnd();
    EXPECT_EQ(choice().size(), 3u) << "the choice stays until the next show";
    openPower();
    EXPECT_TRUE(choice().empty());
    // One request for each of the two shows.
    EXPECT_EQ(sentCount(opCodes::C2G_MAGIC_STONE_ENERGY), 2);
    ASSERT_TRUE(tap("GemPowerFrame/quick_btn"));
    // The key is spelled "falg" in the event's record and has to be written that way. A value of 0
    // leaves the three chosen items in place, and 1 empties the choice and brings back the bar's
    // starting text.
    deliverServerEvent(EventDefine::GEM_ENTER_VALUE_UPDATA, Value::record({{"falg", 0}}));
    EXPECT_EQ(choice().size(), 3u);
    deliverServerEvent(EventDefine::GEM_ENTER_VALUE_UPDATA, Value::record({{"falg", 1}}));
    EXPECT_TRUE(choice().empty());
    EXPECT_EQ(bar(), Localize_cns("GEN_TIPS18"));
}

TEST_F(GemPowerFrameTest, AStackCountsOnceAndMoreThanTenChosenCountInFull) {
    holdEnergy(12, 5);
    openPower();
    std::vector<ItemPtr> list;
    for (int uid = 101; uid <= 112; ++uid) list.push_back(table_copy(*ItemSystem::getInstance()->getItemById(uid)));
    // Stores twelve directly, past the limit of ten that the quick add keeps. The slots can show
    // ten of them, but the sum and the message cover the whole list.
    ItemSystem::getInstance()->setGemItemList(list);
    power()->SetItemList();
    EXPECT_EQ(slots().size(), 10u);
    EXPECT_EQ(bar(), Localize_cns("GEN_TIPS36") + "1600") << "500 once for the stack of five, 11 x 100";
    ASSERT_TRUE(tap("GemPowerFrame/start_btn"));
    const Value sent = lastSent(opCodes::C2G_MAGIC_STONE_ADD_ENERGY).get("ItemList");
    ASSERT_EQ(sent.len(), 12u);
    EXPECT_EQ(sent.get(1).toInteger(), 101);
    EXPECT_EQ(sent.get(12).toInteger(), 112);
}

TEST_F(GemPowerFrameTest, TicksGiveTheChoiceInOrderAndOnlyConfirmStoresIt) {
    holdEnergy(4);
    openPower();
    openPicker();
    EXPECT_EQ(title(picker(), "count"), "4");
    // Rows follow the store, so row 1 is uid 101. Its second tick takes it out again, which leaves
    // 102 and 103 in the order they were ticked.
    tick(1);
    tick(2);
    tick(1);
    tick(3);
    std::vector<int64_t> working;
    for (const ItemPtr& item : picker()->workingChoice()) working.push_back(item->getId());
    EXPECT_EQ(working, (std::vector<int64_t>{102, 103}));
    snapshotIfRequested("GemAddPowerFrame");
    // The return leaves the stored choice and the energy window as they were.
    { auto r = tap("GemAddPowerFrame/return"); ASSERT_TRUE(r.ok) << r.reason; }
    frames(6, 50);
    EXPECT_FALSE(picker()->isVisible());
    EXPECT_TRUE(power()->isVisible());
    EXPECT_TRUE(choice().empty());
    EXPECT_TRUE(slots().empty());
    // Again, confirmed this time: B, C in slots 1 and 2.
    openPicker();
    // The reopened picker starts from the stored choice, which is empty. Had the earlier ticks
    // survived the return, these two would have removed 102 and 103 instead of choosing them.
    tick(2);
    tick(3);
    ASSERT_TRUE(tap("GemAddPowerFrame/sure_btn"));
    frames(6, 50);
    EXPECT_EQ(choice(), (std::vector<int64_t>{102, 103}));
    EXPECT_EQ(slots(), (std::vector<int64_t>{1, 2}));
}

TEST_F(GemPowerFrameTest, QuickAddedCopiesOpenTickedAndAChoiceNoLongerHeldIsKept) {
    holdEnergy(3);
    openPower();
    ASSERT_TRUE(tap("GemPowerFrame/quick_btn"));
    // Takes 103 out of the choice, leaving 101 and 102. The store is then filled with 101 and 103,
    // so row 1 is chosen and held, row 2 is held but not chosen, and 102 is chosen without having
    // a row.
    ASSERT_TRUE(tap("GemPowerFrame/" + GemPowerFrame::slot(3)));
    energyItems({{101, 7171, 1}, {103, 7170, 1}});
    openPicker();
    EXPECT_TRUE(picker()->rowTicked(1)) << "a copy matched by uid";
    EXPECT_FALSE(picker()->rowTicked(2));
    ASSERT_TRUE(tap("GemAddPowerFrame/sure_btn"));
    frames(6, 50);
    EXPECT_EQ(choice(), (std::vector<int64_t>{101, 102})) << "102 is gone from the store and stays chosen";
}

TEST_F(GemPowerFrameTest, RowsRevealFiftyMillisecondsApart) {
    holdEnergy(7);
    openPower();
    // Tapped directly and not through openPicker, whose twenty frames would run past the whole
    // reveal.
    ASSERT_TRUE(tap("GemPowerFrame/" + GemPowerFrame::slot(1)));
    auto shown = [&] {
        int n = 0;
        // A row that does not exist yet counts as not shown, so the lookup may return null during
        // the reveal.
        for (int i = 1; i <= 7; ++i)
            if (ui::Control* r = control("GemAddPowerFrame/" + GemAddPowerFrame::row(i)); r && r->isVisible()) ++n;
        return n;
    };
    EXPECT_EQ(shown(), 1) << "the first at once";
    frames(1, 50);
    EXPECT_EQ(shown(), 2);
    frames(5, 50);
    EXPECT_EQ(shown(), 7) << "the seventh 300 ms after the first";
    // The last row is out, but the timer needs one more step to find nothing left and stop.
    EXPECT_GT(timersOf(picker()), 0);
    frames(1, 50);
    EXPECT_EQ(timersOf(picker()), 0) << "the timer stops 50 ms later";
}

TEST_F(GemPowerFrameTest, TheEmptyListSceneMakesANewModelEachShow) {
    energyItems({});
    openPower();
    ASSERT_TRUE(tap("GemPowerFrame/" + GemPowerFrame::slot(1)));
    frames(2, 50);
    EXPECT_TRUE(picker()->sceneShown());
    EXPECT_TRUE(control("GemAddPowerFrame/ring1")->isVisible());
    EXPECT_TRUE(control("GemAddPowerFrame/ring2")->isVisible());
    Object* first = picker()->sceneModel();
    ASSERT_NE(first, nullptr);
    // About 100 ms have passed since the tap, and the figure is still on its way. The bubble waits
    // for its arrival, so after another 20 frames it is visible and the hero frame stands at x =
    // 120.
    EXPECT_FALSE(control("GemAddPowerFrame/bubble")->isVisible()) << "still running in";
    frames(20, 50);
    EXPECT_TRUE(control("GemAddPowerFrame/bubble")->isVisible());
    EXPECT_EQ(control("GemAddPowerFrame/heroFrame")->x(), 120);
    EXPECT_EQ(rich(picker(), "bubbleText"), Localize_cns("GOLD_MATERIAL_IS_EMPTY"));
    snapshotIfRequested("GemAddPowerFrame_empty");
    ASSERT_TRUE(tap("GemAddPowerFrame/sure_btn"));
    frames(6, 50);
    EXPECT_EQ(picker()->sceneModel(), nullptr) << "the hide deletes the model";
    ASSERT_TRUE(tap("GemPowerFrame/" + GemPowerFrame::slot(1)));
    frames(2, 50);
    // Not compared with the first pointer: that model is deleted, and a new one may land at the
    // same address. The bubble being hidden again shows that the run-in has started over.
    EXPECT_NE(picker()->sceneModel(), nullptr);
    EXPECT_FALSE(control("GemAddPowerFrame/bubble")->isVisible());
}

// The picker's rows are kept between its shows and filled again: a row refilled with an item of
// other attributes shows that item's icons alone, none of the ones it held before.
TEST_F(GemPowerFrameTest, ARefilledRowShowsOnlyTheAttributesOfItsNewItem) {
    // Answers as the server would, with a store of one item. The uid is 101 each time, so both
    // fillings meet in row 1, and only the attribute words differ.
    auto holdWith = [&](const std::string& words) {
        deliverAnswer<G2C_ITEM_STORE>(opCodes::G2C_ITEM_STORE, [&](G2C_ITEM_STORE& m) {
            m.store = itemRefStore::JinPin;
            m.items.push_back({101, 7171, 1, {{"equip_quality", 103}}, {{"append_value1", words}}});
        });
    };
    auto icons = [&] {
        std::vector<std::string> shown;
        // Collects the pictures of the attribute icons now on show, skipping those missing or
        // hidden, so an icon left from an earlier filling would turn up as an extra entry.
        for (int k = 1; k <= 3; ++k)
            if (ui::Control* c = control("GemAddPowerFrame/" + GemAddPowerFrame::row(1, "attr" + std::to_string(k))); c && c->isShown())
                shown.push_back(c->image());
        return shown;
    };
    auto icon = [](int ability) { return "shuXing_" + IndexToabilityName(ability); };
    holdWith("{[1]=10, [2]=5, [3]=7}");
    openPower();
    openPicker();
    EXPECT_EQ(icons(), (std::vector<std::string>{icon(1), icon(2), icon(3)}));
    ASSERT_TRUE(tap("GemAddPowerFrame/return"));
    frames(20, 50);
    // One attribute follows three: the first icon must change to ability 4, and the second and
    // third must disappear.
    holdWith("{[4]=9}");
    openPicker();
    EXPECT_EQ(icons(), (std::vector<std::string>{icon(4)}));
}

}  // namespace
}  // namespace rpg::test
