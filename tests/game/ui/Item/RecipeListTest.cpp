/*
 * Checks the recipe lists of the making windows: which recipes a tab shows and in what order,
 * which rows carry a hint or are locked, and what a tap or a shortcut opens. A test first sets the
 * hero's level, the owned items, the products and the recipes, then opens a list and reads its
 * rows. Row controls are numbered from 1 in the order shown, so a control's number follows the
 * sorting and not the recipe's key.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/Format.h"
#include "engine/ui/Colors.h"

#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/ui/Item/EquipMake/AccessoriesMakeFrame.h"
#include "game/ui/Item/EquipMake/ArmorMakeFrame.h"
#include "game/ui/Item/EquipMake/JipinMakeFrame.h"
#include "game/ui/Item/EquipMake/WeaponMakeFrame.h"
#include "game/ui/Item/ForgeFixture.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

using opItemType::ITEM_TYPE_NECK;

// Empties the recipe table after the base setup, so that a list holds just what the test writes. A
// product is given by id, type, use level and name; a recipe by its key, the product's id,
// quality, type, unlock level and materials.
class RecipeListTest : public ForgeFixture {
protected:
    void SetUp() override {
        ForgeFixture::SetUp();
        clearRecipes();
    }
    AccessoriesMakeFrame* accessories() { return list<AccessoriesMakeFrame>("AccessoriesMakeFrame"); }
};

// At level 30, A, B and C are usable. A and C hold their materials and so precede B, which has
// five of six scales. A precedes C by its use level, 30 over 20, though C has the higher quality.
// The recipes above the hero's level follow from the lowest use level up: E at 35, D at 40, then G
// and F at 50.
TEST_F(RecipeListTest, UsableAndForgeableFirstThenTheOthersByUseLevel) {
    hero(30, 1000);
    material(1, kScale, 5);
    // A (use 30, quality 103, held), B (use 30, 104, short), C (use 20, 104, held), D (use 40), E (use 35).
    product(9101, ITEM_TYPE_NECK, 30, "A");
    product(9102, ITEM_TYPE_NECK, 30, "B");
    product(9103, ITEM_TYPE_NECK, 20, "C");
    product(9104, ITEM_TYPE_NECK, 40, "D");
    product(9105, ITEM_TYPE_NECK, 35, "E");
    recipe(1, 9101, 103, ITEM_TYPE_NECK, 1, {{"material1", need(kScale, 5)}});
    recipe(2, 9102, 104, ITEM_TYPE_NECK, 1, {{"material1", need(kScale, 6)}});
    recipe(3, 9103, 104, ITEM_TYPE_NECK, 1, {{"material1", need(kScale, 1)}});
    recipe(4, 9104, 100, ITEM_TYPE_NECK, 1);
    recipe(5, 9105, 102, ITEM_TYPE_NECK, 1);
    // Equal keys: the higher Id first, in both groups.
    product(9106, ITEM_TYPE_NECK, 50, "F");
    product(9107, ITEM_TYPE_NECK, 50, "G");
    recipe(6, 9106, 101, ITEM_TYPE_NECK, 1);
    recipe(7, 9107, 101, ITEM_TYPE_NECK, 1);
    // A belt stays on the other tab.
    product(9108, opItemType::ITEM_TYPE_BELT, 1, "H");
    recipe(8, 9108, 101, opItemType::ITEM_TYPE_BELT, 1);
    openList(accessories());
    EXPECT_EQ(shownIds(accessories()), (std::vector<int64_t>{9101, 9103, 9102, 9105, 9104, 9107, 9106}));
    EXPECT_EQ(text("AccessoriesMakeFrame/name1"), "A");
    EXPECT_EQ(text("AccessoriesMakeFrame/rank1"), Localize_cns("USE_LEVEL1") + ":30");
    // The frame number does not rise with the quality: 103 takes kuang_5 and 104 takes kuang_4.
    EXPECT_EQ(control("AccessoriesMakeFrame/image_quality1")->image(), "kuang_5");
    EXPECT_EQ(control("AccessoriesMakeFrame/image_quality2")->image(), "kuang_4");
    snapshotIfRequested("AccessoriesMakeFrame_list");
    ASSERT_TRUE(tap("AccessoriesMakeFrame/tab2").ok);
    EXPECT_EQ(shownIds(accessories()), (std::vector<int64_t>{9108}));
}

// The hint and the order read the same material test; the store follows the material's type.
TEST_F(RecipeListTest, TheHintCountsFiveNumberedMaterialsAndAShortExtraOnlyBelowFive) {
    hero(30, 1000);
    material(1, kScale, 9);
    owned(2, kSword, {.store = itemRefStore::Equip, .count = 1});
    owned(3, kPotion, {.store = itemRefStore::DaoJu, .count = 2});
    // Despite its name this asks for one scale, which the nine held cover.
    const Value five = need(kScale, 1);
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, Value>> materials;
        bool hint;
        bool first;  // sorts with the recipes that hold all their materials
    } cases[] = {
        {"five held, the extra short: no hint, yet sorted with the short ones",
         {{"material1", five}, {"material2", five}, {"material3", five}, {"material4", five}, {"material5", five},
          {"other", need(kIron, 1)}},
         false, false},
        {"two held, the extra short: the hint", {{"material1", five}, {"material2", five}, {"other", need(kIron, 1)}}, true,
         false},
        {"no material: no hint, sorted with the short ones", {}, false, false},
        {"equipment counted in its store", {{"material1", need(kSword, 1)}}, false, true},
        {"goods counted in the props", {{"material1", need(kPotion, 2)}}, false, true},
        {"one short", {{"material1", need(kScale, 10)}}, true, false},
        {"empty and zero fields are no materials", {{"material1", Value::table()}, {"material2", 0}, {"material3", five}},
         false, true},
    };
    // A reference recipe that holds everything sorts before every short one at the same keys.
    product(9200, ITEM_TYPE_NECK, 10, "ref");
    recipe(1, 9200, 101, ITEM_TYPE_NECK, 1, {{"material1", five}});
    int id = 9201;
    for (const Case& k : cases) {
        product(id, ITEM_TYPE_NECK, 10, k.what);
        // Ids from 9201 on get the keys 2, 3 and so on, since key 1 is the reference's. The id
        // minus 9201 later leads back to the case, and gives -1 for the reference.
        recipe(id - 9199, id, 101, ITEM_TYPE_NECK, 1, k.materials);
        ++id;
    }
    openList(accessories());
    frames(10, 50);  // every row revealed
    const auto& rows = accessories()->shownList();
    for (size_t n = 0; n < rows.size(); ++n) {
        const int64_t which = rows[n].id - 9201;
        if (which < 0) continue;
        const Case& k = cases[which];
        EXPECT_EQ(visible("AccessoriesMakeFrame/hint" + std::to_string(n + 1)), k.hint) << k.what;
        // Equal keys: those holding all come first, higher Id first, so the reference (the lowest Id)
        // ends them and the short ones follow it.
        const bool beforeRef = n < static_cast<size_t>(std::find_if(rows.begin(), rows.end(), [](const auto& r) {
                                                         return r.id == 9200;
                                                     }) - rows.begin());
        // Cases four, five and seven hold all they need, so 9207, 9205 and 9204 stand before 9200.
        // The first case stays behind it: its missing extra counts for the order even though it
        // raises no hint.
        EXPECT_EQ(beforeRef, k.first) << k.what;
    }
}

TEST_F(RecipeListTest, AStackCountReadAsTextCountsAndTheTopGradeListCountsNothingOfAnOtherType) {
    hero(30, 1000);
    owned(1, kScale, {.store = itemRefStore::Material, .count = 1});
    // The store sends the count of the second stack as text.
    deliverAnswer<G2C_ITEM_UPDATE>(opCodes::G2C_ITEM_UPDATE, [](G2C_ITEM_UPDATE& m) {
        m.store = itemRefStore::Material;
        m.item.id = 2;
        m.item.entry = kScale;
        m.item.count = 0;
    });
    // The message brings the stack in with a numeric 0, and the text then replaces it. The two
    // stacks add up to 1 + 3 = 4 scales, which meets a need of 4 but not of 5.
    ItemSystem::getInstance()->getItemById(2)->setProperty("count", "3");
    GetDataTable("ItemConfig").set(9300, Value::record({{"name", "odd"}, {"type", opItemType::ITEM_TYPE_SUCAI}, {"Icon", 9300}}));
    owned(3, 9300, {.store = itemRefStore::DaoJu, .count = 5});
    owned(4, 40090, {.numbers = {{"equip_quality", 102}}, .store = itemRefStore::JinPin, .count = 1});
    EXPECT_TRUE(equip_make::materialHeld(need(kScale, 4), false));
    EXPECT_FALSE(equip_make::materialHeld(need(kScale, 5), false));
    EXPECT_TRUE(equip_make::materialHeld(need(9300, 5), false));   // DaoJu in the other lists
    EXPECT_FALSE(equip_make::materialHeld(need(9300, 1), true));   // no store in the top-grade list
    EXPECT_TRUE(equip_make::materialHeld(need(40090, 1), true));   // special items in their store
    EXPECT_FALSE(equip_make::materialHeld(need(40090, 1), false));  // the others look in DaoJu
}

TEST_F(RecipeListTest, ALockedRowTakesNoTapAndTheTopGradeListSaysSo) {
    hero(10, 1000);
    product(9401, ITEM_TYPE_NECK, 5, "locked");
    product(9402, ITEM_TYPE_NECK, 5, "open");
    recipe(1, 9401, 101, ITEM_TYPE_NECK, 20);
    recipe(2, 9402, 101, ITEM_TYPE_NECK, 10, {{"material1", need(kScale, 1)}});
    openList(accessories());
    // Both rows rank as short, 9401 because it lists no material and 9402 because no scale is
    // held. With use level and quality equal too, the higher id goes first, so the locked recipe
    // is row 2. An unlock level equal to the hero's 10 counts as open.
    ASSERT_EQ(shownIds(accessories()), (std::vector<int64_t>{9402, 9401}));
    EXPECT_EQ(text("AccessoriesMakeFrame/unLock_rank1"), Localize_cns("YI_JIE_SUO"));
    EXPECT_EQ(text("AccessoriesMakeFrame/unLock_rank2"), format(Localize_cns("SKILL_LOCK"), 20));
    EXPECT_FALSE(control("AccessoriesMakeFrame/window2")->isEnabled());
    // The results of these taps are not asserted, as the row is disabled; what counts is that
    // neither the forge nor the item tips appear.
    tap("AccessoriesMakeFrame/dz_btn2");
    tap("AccessoriesMakeFrame/image2");
    EXPECT_FALSE(forgeShown());
    EXPECT_FALSE(shown());
    // The open row's short material does not stop its forge button.
    ASSERT_TRUE(tap("AccessoriesMakeFrame/dz_btn1").ok);
    ASSERT_TRUE(forgeShown());
    // The forge gets the product's id, 9402, and not the recipe's key 2. After a tap the list
    // stays open behind the forge, whereas a successful shortcut hides it.
    EXPECT_EQ(forge()->showItemList.back().get("Id").toInteger(), 9402);
    EXPECT_TRUE(wm().isVisible("AccessoriesMakeFrame"));
    // The open row's quality frame shows the tips of a preview of its product.
    ASSERT_TRUE(tap("EquipmakehintFrame/return_btn").ok);
    ASSERT_TRUE(tap("AccessoriesMakeFrame/image_quality1").ok);
    frames(12, 20);
    ASSERT_TRUE(shown());
    const Item* preview = ItemSystem::getInstance()->shownItem();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->getEntryId(), 9402);
    EXPECT_EQ(preview->getProperty("equip_quality").toInteger(), 101);
    EXPECT_TRUE(preview->isPreview());
}

TEST_F(RecipeListTest, TheTopGradeListShowsQuality102OfEveryTypeAndLocksWithItsOwnHint) {
    hero(10, 1000);
    product(9501, opItemType::ITEM_TYPE_ACTIVE_ITEM, 5, "core");
    product(9502, opItemType::ITEM_TYPE_WEAPON, 5, "blade");
    product(9503, ITEM_TYPE_NECK, 5, "blue");
    recipe(1, 9501, 102, opItemType::ITEM_TYPE_ACTIVE_ITEM, 30);
    recipe(2, 9502, 102, opItemType::ITEM_TYPE_WEAPON, 1);
    recipe(3, 9503, 101, ITEM_TYPE_NECK, 1);
    auto* top = list<JipinMakeFrame>("JipinMakeFrame");
    openList(top);
    // 9503 drops out by its quality of 101, while weapon and core share one list. The core unlocks
    // at 30 and the hero has 10, so row 2 shows the lock hint. Row 1 has the shortage text set but
    // hidden, as its recipe lists no material.
    EXPECT_EQ(shownIds(top), (std::vector<int64_t>{9502, 9501}));
    EXPECT_FALSE(control("JipinMakeFrame/tab1")->isEnabled());
    EXPECT_TRUE(visible("JipinMakeFrame/hint2"));
    EXPECT_EQ(text("JipinMakeFrame/hint2"), Localize_cns("TEAMSKILLHINT"));
    EXPECT_EQ(text("JipinMakeFrame/hint1"), Localize_cns("SKILL_HINT_NOT_ENOUGH_CAILIAO"));
    EXPECT_FALSE(visible("JipinMakeFrame/hint1"));
    // The whole table is its gathered list: a shortcut opens a recipe of another quality.
    top->shoutcut(9503, 101);
    EXPECT_TRUE(forgeShown());
    EXPECT_FALSE(wm().isVisible("JipinMakeFrame"));
    snapshotIfRequested("JipinMakeFrame_list");
}

TEST_F(RecipeListTest, AShortcutOpensTheForgeOnlyForAnExactEntryAndQuality) {
    hero(30, 1000);
    product(9601, ITEM_TYPE_NECK, 5, "n");
    recipe(1, 9601, 101, ITEM_TYPE_NECK, 1);
    // A missing quality is no wildcard: it opens nothing. The list is opened anew for each case,
    // since a hit hides it.
    const struct {
        const char* what;
        Value entry, quality;
        bool opens;
    } cases[] = {
        {"another quality", Value(9601), Value(102), false},
        {"another entry", Value(9602), Value(101), false},
        {"no quality", Value(9601), Value(), false},
        {"found", Value(9601), Value(101), true},
    };
    for (const auto& k : cases) {
        openList(accessories());
        accessories()->shoutcut(k.entry, k.quality, Value(901));
        EXPECT_EQ(forgeShown(), k.opens) << k.what;
        EXPECT_EQ(wm().isVisible("AccessoriesMakeFrame"), !k.opens) << k.what;
    }
}

TEST_F(RecipeListTest, RowsRevealEvery50MsAndAGainRevealsTheShownTabAgain) {
    hero(30, 1000);
    for (int i = 0; i < 3; ++i) {
        product(9701 + i, opItemType::ITEM_TYPE_CLOTH, 10 + i, "cloth");
        recipe(1 + i, 9701 + i, 101, opItemType::ITEM_TYPE_CLOTH, 1);
    }
    product(9710, opItemType::ITEM_TYPE_CAP, 1, "cap");
    recipe(9, 9710, 101, opItemType::ITEM_TYPE_CAP, 1);
    auto* armor = list<ArmorMakeFrame>("ArmorMakeFrame");
    armor->loadWnd();
    armor->showWnd();
    EXPECT_TRUE(GuideSystem::getInstance()->hasBtnTips("maozi") == false);
    frames(5, 50);  // the forge slides in first
    ASSERT_TRUE(tap("ArmorMakeFrame/tab2").ok);
    EXPECT_EQ(armor->showKey(), opItemType::ITEM_TYPE_CLOTH);
    EXPECT_TRUE(visible("ArmorMakeFrame/window1"));  // the first tick runs at once
    EXPECT_FALSE(visible("ArmorMakeFrame/window2"));
    frames(1, 50);
    EXPECT_TRUE(visible("ArmorMakeFrame/window2"));
    EXPECT_FALSE(visible("ArmorMakeFrame/window3"));
    // At one row per 50 ms from the tap the third is due after 100 ms; these two frames take it to
    // 150 ms.
    frames(1, 50);
    frames(1, 50);
    EXPECT_TRUE(visible("ArmorMakeFrame/window3"));
    // All three rows are out by now, so a hidden row 2 after the gain proves that the reveal began
    // again. The tab itself must stay, with its key still cloth and its title white.
    deliver(EventDefine::ITEM_GAIN);
    EXPECT_EQ(armor->showKey(), opItemType::ITEM_TYPE_CLOTH);
    EXPECT_EQ(control("ArmorMakeFrame/tab2")->titleColor(), ui::colorByName("white"));
    EXPECT_EQ(control("ArmorMakeFrame/tab1")->titleColor(), ui::colorByName("darksalmon"));
    EXPECT_TRUE(visible("ArmorMakeFrame/window1"));
    EXPECT_FALSE(visible("ArmorMakeFrame/window2"));
    frames(5, 50);
    // The reveal timer must end by itself once the last row is out.
    EXPECT_EQ(timersOf(armor), 0);
    // Every show starts on the first tab.
    armor->hideWnd();
    armor->showWnd();
    EXPECT_EQ(armor->showKey(), opItemType::ITEM_TYPE_CAP);
}

// Weapons: six tabs by kind; each tab clears its guide tip.
class WeaponRecipesTest : public RecipeListTest {
protected:
    WeaponMakeFrame* weapons() { return list<WeaponMakeFrame>("WeaponMakeFrame"); }
    // Writes a weapon and its recipe, unlocked from level 1, with a single material. The default
    // kind 1 lands on the first tab, the blunderbuss kind on the fourth.
    void blade(int row, int id, int useLevel, int quality, Value material, int kind = 1) {
        product(id, opItemType::ITEM_TYPE_WEAPON, useLevel, "blade");
        recipe(row, id, quality, opItemType::ITEM_TYPE_WEAPON, 1, {{"material1", material}}, kind);
    }
};

// With three scales held, a need of 1 is met and one of 9 is not. If just the level-30 recipe is
// met it goes before 40; if both or neither are, the higher use level leads. The level-50 recipe
// has its scale in each case and still comes last, because the hero is at 40.
TEST_F(WeaponRecipesTest, HeldMaterialsDecideTheOrderOnlyAmongTheUsable) {
    hero(40, 1000);
    material(1, kScale, 3);
    const struct {
        const char* what;
        int need30, need40;
        std::vector<int64_t> order;
    } cases[] = {
        {"only the level-30 one held", 1, 9, {30, 40, 50}},
        {"both held", 1, 1, {40, 30, 50}},
        {"neither held", 9, 9, {40, 30, 50}},
    };
    for (const auto& k : cases) {
        clearRecipes();
        blade(1, 30, 30, 101, need(kScale, k.need30));
        blade(2, 40, 40, 101, need(kScale, k.need40));
        blade(3, 50, 50, 101, need(kScale, 1));
        openList(weapons());
        EXPECT_EQ(shownIds(weapons()), k.order) << k.what;
        weapons()->hideWnd();
        weapons()->unLoadWnd();
    }
}

TEST_F(WeaponRecipesTest, TabsClearTheirTipsAndAShortcutReachesAnotherTab) {
    hero(40, 1000);
    // Both tips are raised before the list opens, because opening shows the first tab and that
    // already clears its tip. The fourth tab's tip must survive until that tab is tapped.
    for (const char* key : {"duanjian", "huotong"}) GuideSystem::getInstance()->showBtnList(key);
    blade(1, 60, 10, 102, need(kScale, 1), opItemSubType::ITEM_SUBTYPE_WEAPON_BLUNDERBUSS);
    blade(2, 61, 10, 101, need(kScale, 1));
    openList(weapons());
    EXPECT_FALSE(GuideSystem::getInstance()->hasBtnTips("duanjian"));
    EXPECT_TRUE(GuideSystem::getInstance()->hasBtnTips("huotong"));
    EXPECT_EQ(shownIds(weapons()), (std::vector<int64_t>{61}));
    ASSERT_TRUE(tap("WeaponMakeFrame/tab4").ok);
    EXPECT_FALSE(GuideSystem::getInstance()->hasBtnTips("huotong"));
    EXPECT_EQ(shownIds(weapons()), (std::vector<int64_t>{60}));
    snapshotIfRequested("WeaponMakeFrame_list");
    weapons()->hideWnd();
    // Reopened, the list is back on the first tab, where 60 is not shown, so the shortcut has to
    // look beyond the rows of the current tab.
    openList(weapons());
    weapons()->shoutcut(60, 102);
    ASSERT_TRUE(forgeShown());
    EXPECT_EQ(forge()->showItemList.back().get("Id").toInteger(), 60);
}

}  // namespace
}  // namespace rpg::test
