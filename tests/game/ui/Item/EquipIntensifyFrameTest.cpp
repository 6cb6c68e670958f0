/*
 * Opens the enhancement window on a piece of a chosen level and checks its cards, its cost and its
 * two buttons. One button asks the server for a single level; the other works out how many levels
 * can be paid for and sends its request after a dialog is confirmed. The hero and the materials
 * are put in place first, since the buttons judge by them. Tips and sent requests add up over a
 * test, so the loops compare counts from before and after a tap.
 */
#include <gtest/gtest.h>

#include "core/Format.h"
#include "game/logic/OpCodes.h"
#include "game/ui/Item/EquipMake/EquipIntensifyFrame.h"
#include "game/ui/Item/EquipUpgradeFixture.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

class EquipIntensifyFrameTest : public EquipUpgradeFixture {
protected:
    EquipIntensifyFrame* frame() { return window<EquipIntensifyFrame>("EquipIntensifyFrame"); }
    // The id is 77 on each call, so a second call while the window is open updates the piece it
    // shows instead of adding another.
    Item* blade(double level, const std::string& value = "{[2]=157.9}", int store = itemRefStore::Equip) {
        return legend(77, kBlade, {.numbers = {{"enhance_level", level}}, .tables = {{"fixed_value", value}}, .store = store});
    }
    void open(Item* piece) {
        frame()->setEquipInfoAndShow(Value(static_cast<Object*>(piece)));
        slide();
    }
    // One level of a grade-3 piece costs 150 coins a level; levels 11 to 19 take one star dust each.
    static constexpr int64_t funds(int64_t level) { return 150 * level; }
};

// The stored value already holds the bonus gained so far, so that is divided out before the next
// one is applied. For the boots there is nothing to take out: 12.34 * (1 + 0.03 / 2) = 12.5251,
// shown as 12.53.
TEST_F(EquipIntensifyFrameTest, TheCardsShowTheValuesNowAndAtTheNextLevelsBonus) {
    hero(45, 100000);
    struct Case {
        const char* what;
        int entry;
        double level;
        const char* value;
        const char* now;
        const char* next;
    };
    const Case cases[] = {
        // Level 1 has no bonus yet; the shoes' ratio halves the bonus of level 1 (0.03).
        {"shoes show percentages", kBoots, 1, "{[12]=0.1234}", "Speed+12.34% ", "Speed+12.53% "},
        // At level 5 the value holds the bonus of level 4 (0.12): 157.9 / 1.12 * 1.15 = 162.1.
        {"a weapon rounds down", kBlade, 5, "{[2]=157.9}", "Attack+157 ", "Attack+162 "},
    };
    int id = 70;
    for (const Case& k : cases) {
        Item* piece = legend(++id, k.entry, {.numbers = {{"enhance_level", k.level}}, .tables = {{"fixed_value", k.value}}});
        open(piece);
        EXPECT_EQ(text("EquipIntensifyFrame/downCard_attr"), k.now) << k.what;
        EXPECT_EQ(text("EquipIntensifyFrame/upCard_attr"), k.next) << k.what;
        EXPECT_EQ(text("EquipIntensifyFrame/upCard_level"), Localize_cns("EQUIP_INTENSIFY_TIPS13") + format("%d", k.level + 1))
            << k.what;
        EXPECT_EQ(text("EquipIntensifyFrame/goldLine"), std::to_string(funds(static_cast<int64_t>(k.level)))) << k.what;
        frame()->hideWnd();
    }
}

// At the highest level there is no next value, so a label shows instead of upCard. Each button
// gives the same tip as when the hero's level is reached, which makes 2 for the two taps.
TEST_F(EquipIntensifyFrameTest, AtTheCapBothButtonsRefuseAndOnlyThePieceNowShows) {
    hero(80, 100000);
    open(blade(opPetEquipConfig::MaxEnhanceLevel));
    EXPECT_FALSE(visible("EquipIntensifyFrame/upCard"));
    EXPECT_TRUE(visible("EquipIntensifyFrame/maxLabel"));
    EXPECT_GT(control("EquipIntensifyFrame/downCard")->y(), control("EquipIntensifyFrame/maxLabel")->y());
    ASSERT_TRUE(tap("EquipIntensifyFrame/intensify").ok);
    ASSERT_TRUE(tap("EquipIntensifyFrame/autoIntensify").ok);
    EXPECT_EQ(tips("EQUIP_INTENSIFY_TIPS21"), 2);
    EXPECT_EQ(sentCount(opCodes::C2G_ITEM_EQUIP_STRENGTHEN), 0);
    EXPECT_FALSE(dialogShown());
    snapshotIfRequested("EquipIntensifyFrame_cap");
}

// The first case lacks both coins (10 of 1650) and hero level, which fixes the order of those two
// checks. A level equal to the limit is already refused: 11 for a level 11 hero, and 12 on a level
// 12 pet, while the same piece in the bag goes through.
TEST_F(EquipIntensifyFrameTest, OneLevelChecksCoinsFirstAndTheWearersLevelOnlyWhenWorn) {
    struct Case {
        const char* what;
        double heroLevel, cash, level;
        int dust;        // star dust held (levels 11 to 19 take one)
        bool worn;       // on the pet of level 12
        const char* tip;  // nullptr: the request goes
        bool coinGuide;
    };
    const Case cases[] = {
        {"coins short and the hero's level reached: the coins come first", 11, 10, 11, 5, false,
         "DO_NOT_HAVE_ENOUGH_MONEY", true},
        {"the hero's level reached", 11, 100000, 11, 5, false, "EQUIP_INTENSIFY_TIPS21", false},
        {"material short", 45, 100000, 11, 0, false, "SKILL_HINT_NOT_ENOUGH_CAILIAO", false},
        {"worn at its pet's level", 45, 100000, 12, 5, true, "EQUIP_INTENSIFY_TIPS23", false},
        {"the same level in the bag", 45, 100000, 12, 5, false, nullptr, false},
        {"level 1 needs no material", 45, 100000, 1, 0, false, nullptr, false},
    };
    pet(301, 12);
    int id = 100;
    for (const Case& k : cases) {
        hero(k.heroLevel, k.cash);
        material(900, kDust, k.dust);
        Fields f{.numbers = {{"enhance_level", k.level}}, .tables = {{"fixed_value", "{[2]=157.9}"}}};
        if (k.worn) {
            f.store = itemRefStore::PetEquip;
            f.numbers.push_back({"equip_owner", 301});
        }
        Item* piece = legend(++id, kBlade, f);
        open(piece);
        const int sentBefore = sentCount(opCodes::C2G_ITEM_EQUIP_STRENGTHEN);
        const int tipsBefore = k.tip ? tips(k.tip) : 0;
        frames(5, 50);  // the window slides in first
        ASSERT_TRUE(tap("EquipIntensifyFrame/intensify").ok) << k.what;
        // A refusal must send nothing, and a request that goes must carry the id of this round's
        // piece.
        EXPECT_EQ(sentCount(opCodes::C2G_ITEM_EQUIP_STRENGTHEN) - sentBefore, k.tip ? 0 : 1) << k.what;
        if (k.tip) EXPECT_EQ(tips(k.tip) - tipsBefore, 1) << k.what;
        else EXPECT_EQ(lastSent(opCodes::C2G_ITEM_EQUIP_STRENGTHEN).get("itemUID").toInteger(), id) << k.what;
        // Only the lack of coins leads to the guide; the missing dust of the third case gives a
        // tip alone.
        EXPECT_EQ(guideShown(), k.coinGuide) << k.what;
        if (k.coinGuide) {
            EXPECT_EQ(guideRequest().get(2).toInteger(), equip_items::Coins);
            EXPECT_EQ(guideCallers(), (std::vector<std::string>{"EquipIntensifyFrame"}));
            closeGuide();
        }
        frame()->hideWnd();
    }
}

// From level 11 the walk pays 1650, 1800 and 1950, 5400 in all, and one dust a level. With 7499
// coins it is one short of the 2100 due at level 14, and with 3 dust it has none left there, so
// both cases end at 14. If the first step already fails, there is a tip and no dialog.
TEST_F(EquipIntensifyFrameTest, TheAutomaticWalkStopsAtTheFirstShortfallAndNamesItsCost) {
    struct Case {
        const char* what;
        double cash;
        int dust;
        int64_t target;  // 11: a tip and no dialog
        double heroLevel = 45;
        // This also serves the case short of coins: with 1649 of 1650 the automatic button gives
        // the material tip, unlike the single-level one.
        const char* tip = "SKILL_HINT_NOT_ENOUGH_CAILIAO";
    };
    const int64_t three = funds(11) + funds(12) + funds(13);
    const Case cases[] = {
        {"coins for three levels and material for five", static_cast<double>(three + funds(14) - 1), 5, 14},
        {"material out at the fourth", 1e6, 3, 14},
        {"coins short of the first", static_cast<double>(funds(11) - 1), 5, 11},
        {"the hero's level reached", 1e6, 5, 11, 11, "EQUIP_INTENSIFY_TIPS21"},
    };
    int id = 200;
    for (const Case& k : cases) {
        hero(k.heroLevel, k.cash);
        material(900, kDust, k.dust);
        open(legend(++id, kBlade, {.numbers = {{"enhance_level", 11}}}));
        const int before = tips(k.tip);
        ASSERT_TRUE(tap("EquipIntensifyFrame/autoIntensify").ok) << k.what;
        if (k.target == 11) {
            EXPECT_FALSE(dialogShown()) << k.what;
            EXPECT_EQ(tips(k.tip) - before, 1) << k.what;
        } else {
            ASSERT_TRUE(dialogShown()) << k.what;
            // The dialog is given the coins, the dust and the level reached: 5400, 3 and 14.
            EXPECT_EQ(dialogText(), format(Localize_cns("AUTO_INTENSIFY_EQUIP_TIPS"), three, 3, k.target)) << k.what;
            answer(true);
            EXPECT_EQ(lastSent(opCodes::C2G_EQUIP_ALL_ENHANCE).get("itemUID").toInteger(), id) << k.what;
        }
        frame()->hideWnd();
    }
    // Two of the four cases are confirmed in the dialog; the two refused ones must have sent
    // nothing.
    EXPECT_EQ(sentCount(opCodes::C2G_EQUIP_ALL_ENHANCE), 2);
}

// Stack 900 keeps its id, so the second call to material changes the same stack while the window
// is open, and the same icon then leads elsewhere.
TEST_F(EquipIntensifyFrameTest, AShortMaterialLeadsToTheGuideAndAHeldOneToItsTips) {
    hero(45, 100000);
    material(900, kDust, 0);
    open(blade(11));
    EXPECT_TRUE(visible("EquipIntensifyFrame/buyHint"));
    EXPECT_EQ(text("EquipIntensifyFrame/matCount"), " 0/ 1 ");
    snapshotIfRequested("EquipIntensifyFrame_cost");
    const int tipsBefore = static_cast<int>(tagTexts().size());
    ASSERT_TRUE(tap("EquipIntensifyFrame/matIcon").ok);
    ASSERT_TRUE(guideShown());
    EXPECT_EQ(guideRequest().get(2).toInteger(), kDust);
    EXPECT_EQ(static_cast<int>(tagTexts().size()), tipsBefore) << "no tip";
    closeGuide();
    ASSERT_TRUE(frame()->isVisible()) << "shown again when the guide closes";

    material(900, kDust, 1);
    EXPECT_FALSE(visible("EquipIntensifyFrame/buyHint")) << "the item update redraws the cost; one of one is enough";
    frames(5, 50);  // the window slides in first
    ASSERT_TRUE(tap("EquipIntensifyFrame/matIcon").ok);
    frames(12, 20);
    ASSERT_TRUE(shown());
    EXPECT_EQ(ItemSystem::getInstance()->shownItem()->getEntryId(), kDust);
}

// The second blade shares the id of the first and so redraws the open window, now at 900 coins.
// After the delete the window still shows level 6, and its return button must still work.
TEST_F(EquipIntensifyFrameTest, AnUpdateRedrawsThePieceAndAPieceThatLeftItsStoreStays) {
    hero(45, 100000);
    open(blade(5));
    blade(6);
    EXPECT_EQ(text("EquipIntensifyFrame/downCard_level"), Localize_cns("EQUIP_INTENSIFY_TIPS13") + "6");
    EXPECT_EQ(text("EquipIntensifyFrame/goldLine"), std::to_string(funds(6))) << "the next level's cost";
    deliverAnswer<G2C_ITEM_DELETE>(opCodes::G2C_ITEM_DELETE, [](G2C_ITEM_DELETE& m) {
        m.store = itemRefStore::Equip;
        m.id = 77;
    });
    EXPECT_EQ(text("EquipIntensifyFrame/downCard_level"), Localize_cns("EQUIP_INTENSIFY_TIPS13") + "6");
    ASSERT_TRUE(tap("EquipIntensifyFrame/return").ok);
    frames(12, 20);
    EXPECT_FALSE(frame()->isVisible());
}

}  // namespace
}  // namespace rpg::test
