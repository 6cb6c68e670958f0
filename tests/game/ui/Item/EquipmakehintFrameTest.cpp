/*
 * Checks the forge window from a recipe's slots to the finished item: when making is possible,
 * what is sent, how the animation runs and how stacked recipes come back. The tests put materials
 * in the bag, push a recipe through `open`, then tap controls and deliver EQUIP_MAKE_SUCCESS as
 * the server would. Recipes sit on a stack counted by showIndex, so closing by the return button
 * or by hideWnd decides what the next show draws. The animation test steps in 10 ms frames because
 * its checks sit on exact ticks.
 */
#include <gtest/gtest.h>

#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Item/EquipMake/WeaponMakeFrame.h"
#include "game/ui/Item/ForgeFixture.h"
#include "support/Snapshot.h"

namespace rpg::test {

namespace {

class EquipmakehintFrameTest : public ForgeFixture {
protected:
    void SetUp() override {
        ForgeFixture::SetUp();
        // Level 30 and 1000 cash; diamonds and powder take the helper's defaults of 10000 and
        // 1000.
        hero(30, 1000);
    }
    // The sword's sample recipe: two dragon scales and three iron ores.
    Value sword() {
        // Each material is an {entry, count} tuple. The quality 101 belongs to the product, and
        // the make request has to repeat it.
        return Value::record({{"Id", kSword}, {"quality", 101}, {"material1", need(kScale, 2)}, {"material2", need(kIron, 3)}});
    }
    // The recipe is set before the show, because the show draws the top of the stack. Each call
    // adds a recipe, so opening twice without the return button in between leaves two on the
    // stack.
    void open(const Value& recipe) {
        forge()->loadWnd();
        forge()->onSetItem(Value::list({recipe}));
        forge()->showWnd();
    }
    // Builds the path of one part of a slot: `slot(2, "count")` gives
    // "EquipmakehintFrame/slot2_count".
    std::string slot(int s, const char* part) { return "EquipmakehintFrame/slot" + std::to_string(s) + "_" + part; }
    bool slotShown(int s) { return visible("EquipmakehintFrame/slot" + std::to_string(s)); }
    bool makeEnabled() { return control("EquipmakehintFrame/make_btn")->isEnabled(); }
};

TEST_F(EquipmakehintFrameTest, SlotsShowWhatTheRecipeHoldsAndTheButtonFollowsTheCounts) {
    material(1, kScale, 2);  // held equal to needed is enough
    material(2, kIron, 1);
    Value r = sword();
    r.set("material3", Value::table());  // an empty tuple: no slot
    r.set("material4", 0);               // 0: no slot
    // This tuple is {entry, count, quality}: one iron sword of quality 103. It lands in slot 6,
    // apart from the numbered materials, while slot 5 stays hidden because the recipe has nothing
    // for it.
    r.set("other", Value::list({kSword, 1, 103}));
    open(r);
    EXPECT_TRUE(slotShown(1));
    EXPECT_TRUE(slotShown(2));
    EXPECT_FALSE(slotShown(3));
    EXPECT_FALSE(slotShown(4));
    EXPECT_FALSE(slotShown(5));
    EXPECT_TRUE(slotShown(6));
    EXPECT_EQ(text(slot(1, "count")), "2/2");
    EXPECT_EQ(control(slot(1, "state"))->image(), "gou_xiao");
    // One ore is held against three needed, so slot 2 takes the shortage image. The sword of slot
    // 6 is missing as well, and the button has to stay disabled.
    EXPECT_EQ(control(slot(2, "state"))->image(), "tanHao");
    EXPECT_EQ(control(slot(6, "frame"))->image(), "kuang_5");  // the tuple's own quality frames it
    EXPECT_TRUE(visible("EquipmakehintFrame/hint"));
    EXPECT_FALSE(makeEnabled());
    EXPECT_EQ(text("EquipmakehintFrame/productName"), "Iron Sword");
    // The bag's update enables the button at once.
    material(2, kIron, 3);
    // The sword comes with the quality the tuple names. Together with the third ore it ends both
    // shortages, so the button may now be enabled.
    owned(3, kSword, {.numbers = {{"equip_quality", 103}}, .store = itemRefStore::Equip, .count = 1});
    EXPECT_TRUE(makeEnabled());
    EXPECT_FALSE(visible("EquipmakehintFrame/hint"));
    snapshotIfRequested("EquipmakehintFrame_ready");
    ASSERT_TRUE(tap("EquipmakehintFrame/make_btn").ok);
    ASSERT_EQ(sentCount(opCodes::C2G_ITEM_EQUIP_MAKE), 1);
    const Value sent = lastSent(opCodes::C2G_ITEM_EQUIP_MAKE);
    EXPECT_EQ(sent.get("entryId").toInteger(), kSword);
    EXPECT_EQ(sent.get("quality").toInteger(), 101);
    // Slots that are not filled leave no gap in the list: two materials and the sword make three
    // entries. The sword of slot 6 is therefore read with `get(3)`, counting from 1.
    EXPECT_EQ(sent.get("list").len(), 3u);
    EXPECT_EQ(sent.get("list").get(3).get("quality").toInteger(), 103);
    // The same stack id with a count of 2 replaces the three ores, one short again. The button has
    // to follow a falling count as well as a rising one.
    material(2, kIron, 2);
    EXPECT_FALSE(makeEnabled());
}

TEST_F(EquipmakehintFrameTest, AMaterialShownByNameTakesTheGreyTileAndOneWithoutQualityTheFirstFrame) {
    GetDataTable("ItemConfig").set(9800, Value::record({{"name", "nameless"}, {"type", 30}, {"Icon", 9800}}));
    Value r = sword();
    r.set("material1", need(40024, 1));  // a material the layer shows by name
    r.set("material2", need(9800, 1));   // no quality anywhere
    open(r);
    EXPECT_EQ(control(slot(1, "icon"))->image(), "suCaiDi_hui");
    EXPECT_FALSE(visible(slot(1, "frame")));
    EXPECT_FALSE(text(slot(1, "name")).empty());
    EXPECT_EQ(control(slot(2, "frame"))->image(), "kuang_1");
    EXPECT_TRUE(text(slot(2, "name")).empty());
}

TEST_F(EquipmakehintFrameTest, TheForgingFillsOverAHundredTicksRevealsFadesAndCloses) {
    material(1, kScale, 2);
    material(2, kIron, 3);
    open(sword());
    deliverServerEvent(EventDefine::EQUIP_MAKE_SUCCESS, Value::record({{"itemId", 77}}));
    EXPECT_EQ(played(SystemSound::effect_dazao), 1);
    EXPECT_FALSE(visible("EquipmakehintFrame/make_btn"));
    EXPECT_TRUE(visible("EquipmakehintFrame/darkBg"));
    EXPECT_EQ(forge()->timer_count, 1);  // the first tick runs at once
    EXPECT_FALSE(control("EquipmakehintFrame/return_btn")->isEnabled());
    // Tick 1 ran with the event, so these 49 frames bring the count to 50 and the 50 frames after
    // the second success bring it to 100. Had that success restarted the bar, the count would fall
    // short of 100 there.
    frames(49, 10);
    snapshotIfRequested("EquipmakehintFrame_forging");
    // A second success while the bar fills is ignored.
    deliverServerEvent(EventDefine::EQUIP_MAKE_SUCCESS, Value::record({{"itemId", 78}}));
    EXPECT_EQ(played(SystemSound::effect_dazao), 1);
    frames(50, 10);
    EXPECT_EQ(forge()->timer_count, 100);
    EXPECT_TRUE(forge()->progressRunning());
    EXPECT_EQ(text("EquipmakehintFrame/animTitle"), Localize_cns("DAZAOZHONG") + "...");
    frames(1, 10);  // the 101st tick ends the fill and shows the product
    EXPECT_FALSE(forge()->progressRunning());
    EXPECT_EQ(text("EquipmakehintFrame/animTitle"), Localize_cns("DAZAOWANCHENG"));
    EXPECT_TRUE(control("EquipmakehintFrame/return_btn")->isEnabled());
    EXPECT_TRUE(visible("EquipmakehintFrame/revealIcon"));
    EXPECT_FALSE(visible("EquipmakehintFrame/forgePanel"));
    frames(39, 10);
    EXPECT_TRUE(visible("EquipmakehintFrame/revealIcon"));
    frames(1, 10);  // 400 ms later the fade starts and the icon goes
    EXPECT_FALSE(visible("EquipmakehintFrame/revealIcon"));
    EXPECT_TRUE(forgeShown());
    // These 310 ms cover the fade. The window then closes itself, pops its recipe, which puts
    // showIndex at 0, and leaves no timer behind.
    frames(31, 10);
    EXPECT_FALSE(forgeShown());
    EXPECT_EQ(forge()->showIndex, 0u);
    EXPECT_EQ(timersOf(forge()), 0);
}

// The auto-use mark puts the made item on its pet once, before the animation; a success without an
// item keeps the mark, and a show or a hide clears it.
TEST_F(EquipmakehintFrameTest, TheAutoUseMarkPutsTheMadeItemOnItsPet) {
    material(1, kScale, 2);
    material(2, kIron, 3);
    open(sword());
    // The mark has to be set after `open`, since showing the window clears it; set before, it
    // would be gone when the success arrives.
    forge()->setAutoUse(Value(5));
    deliverServerEvent(EventDefine::EQUIP_MAKE_SUCCESS, Value::table());
    EXPECT_EQ(sentCount(opCodes::C2G_PET_SET_EQUIP), 0) << "no item made: nothing to put on";
    deliverServerEvent(EventDefine::EQUIP_MAKE_SUCCESS, Value::record({{"itemId", 77}}));
    ASSERT_EQ(sentCount(opCodes::C2G_PET_SET_EQUIP), 1);
    EXPECT_EQ(lastSent(opCodes::C2G_PET_SET_EQUIP).get("petId").toInteger(), 5);
    EXPECT_EQ(lastSent(opCodes::C2G_PET_SET_EQUIP).get("itemId").toInteger(), 77);
    EXPECT_TRUE(forge()->finishAutoUse.isNil());
    deliverServerEvent(EventDefine::EQUIP_MAKE_SUCCESS, Value::record({{"itemId", 78}}));
    EXPECT_EQ(sentCount(opCodes::C2G_PET_SET_EQUIP), 1) << "the mark serves once";

    forge()->hideWnd();
    forge()->setAutoUse(Value(5));
    open(sword());
    EXPECT_TRUE(forge()->finishAutoUse.isNil()) << "a show clears the mark";
    forge()->setAutoUse(Value(5));
    forge()->hideWnd();
    EXPECT_TRUE(forge()->finishAutoUse.isNil()) << "a hide clears the mark";
    EXPECT_EQ(sentCount(opCodes::C2G_PET_SET_EQUIP), 1);
}

// The return button pops the recipe on top, while hideWnd leaves it in place. With the sword
// hidden and the axe opened the stack holds two: the first return leaves the sword for the next
// show, and the second leaves nothing.
TEST_F(EquipmakehintFrameTest, StackedRecipesPopOneByOneAndAnEmptyStackDrawsNothing) {
    Value axe = Value::record({{"Id", 5004}, {"quality", 102}, {"material1", need(kScale, 1)}});
    open(sword());
    forge()->hideWnd();  // as the guide hides it, keeping its recipe
    open(axe);
    EXPECT_EQ(text("EquipmakehintFrame/productName"), "Steel Axe");
    ASSERT_TRUE(tap("EquipmakehintFrame/return_btn").ok);
    EXPECT_FALSE(forgeShown());
    forge()->showWnd();
    EXPECT_EQ(text("EquipmakehintFrame/productName"), "Iron Sword");
    ASSERT_TRUE(tap("EquipmakehintFrame/return_btn").ok);
    EXPECT_EQ(forge()->showIndex, 0u);
    // An empty stack: nothing drawn, no forging sent, a close pops nothing.
    forge()->showWnd();
    EXPECT_FALSE(visible("EquipmakehintFrame/productName"));
    for (int s = 1; s <= EquipmakehintFrame::kSlots; ++s) EXPECT_FALSE(slotShown(s));
    // The tap's result is not checked, because what counts is that no request goes out, whether or
    // not the button can be reached.
    tap("EquipmakehintFrame/make_btn");
    EXPECT_EQ(sentCount(opCodes::C2G_ITEM_EQUIP_MAKE), 0);
    ASSERT_TRUE(tap("EquipmakehintFrame/return_btn").ok);
    EXPECT_EQ(forge()->showIndex, 0u);
}

TEST_F(EquipmakehintFrameTest, AShortMaterialOpensTheGuideAndItsCloseShowsTheSameRecipe) {
    // Scales are held in full, two of two, and no ore at all. Slot 1 therefore has to ignore a
    // tap, while slot 2 has to open the guide.
    material(1, kScale, 2);
    wm().showWindow("SubordinateInfoFrame");
    auto* weapons = window<WeaponMakeFrame>("WeaponMakeFrame");
    weapons->loadWnd();
    weapons->showWnd();
    frames(12, 20);
    open(sword());
    // A material held in full does nothing.
    ASSERT_TRUE(tap(slot(1, "icon")).ok);
    EXPECT_TRUE(forgeShown());
    ASSERT_TRUE(tap(slot(2, "icon")).ok);
    EXPECT_FALSE(forgeShown());
    EXPECT_FALSE(wm().isVisible("SubordinateInfoFrame"));
    ASSERT_TRUE(guideShown());
    EXPECT_EQ(guideRequest().get(2).toInteger(), kIron);
    // The weapon list counts as a caller and comes back when the guide closes.
    // SubordinateInfoFrame was hidden too but is not listed. The whole vector is compared, so the
    // order and the repeated forge name matter.
    EXPECT_EQ(guideCallers(), (std::vector<std::string>{"WeaponMakeFrame", "EquipmakehintFrame", "EquipmakehintFrame"}));
    EXPECT_EQ(guide()->getNeedItemFinish().get(1).toInteger(), kIron);
    closeGuide();
    EXPECT_TRUE(forgeShown());
    EXPECT_TRUE(wm().isVisible("WeaponMakeFrame"));
    EXPECT_EQ(text("EquipmakehintFrame/productName"), "Iron Sword");
    // The recipe stayed on the stack while the guide was up, and the return shows it without
    // pushing it again; a second push would make this 2.
    EXPECT_EQ(forge()->showIndex, 1u);
}

}  // namespace
}  // namespace rpg::test
