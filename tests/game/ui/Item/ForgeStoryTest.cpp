#include <gtest/gtest.h>

#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/ui/Item/FunTipsFrame.h"
#include "game/ui/Item/ForgeFixture.h"

namespace rpg::test {
namespace {

// The player's story: the item-source guide of a sword the workshop lacks, its make way into the
// weapon list and straight on to the sword's recipe, the forging, its animation and the close, after
// which the guide shows the workshop again.
class ForgeStoryTest : public ForgeFixture {};

TEST_F(ForgeStoryTest, APlayerForgesASwordFromItsSourceGuideAndComesBackToTheWorkshop) {
    hero(30, 1000);
    material(1, kScale, 2);
    material(2, kIron, 3);
    wm().showWindow("EquipMakeFrame");
    FunTipsFrame::open(Value::list({"item", kSword, 101}), Value::list({"EquipMakeFrame"}));
    frames(5, 50);
    EXPECT_FALSE(wm().isVisible("EquipMakeFrame"));
    ASSERT_EQ(guide()->getButtons().front().kind, "make");
    ASSERT_TRUE(tap("FunTipsFrame/" + FunTipsFrame::buttonName(1)).ok);
    frames(5, 50);
    // The weapon list found the recipe at once and gave way to the forge.
    EXPECT_FALSE(wm().isVisible("WeaponMakeFrame"));
    ASSERT_TRUE(forgeShown());
    EXPECT_EQ(text("EquipmakehintFrame/productName"), "Iron Sword");
    ASSERT_TRUE(tap("EquipmakehintFrame/make_btn").ok);
    ASSERT_EQ(sentCount(opCodes::C2G_ITEM_EQUIP_MAKE), 1);
    EXPECT_EQ(lastSent(opCodes::C2G_ITEM_EQUIP_MAKE).get("entryId").toInteger(), kSword);
    deliverServerEvent(EventDefine::EQUIP_MAKE_SUCCESS, Value::record({{"itemId", 90}}));
    frames(100, 10);
    EXPECT_TRUE(visible("EquipmakehintFrame/revealIcon"));
    frames(40, 10);
    frames(31, 10);
    EXPECT_FALSE(forgeShown());
    EXPECT_TRUE(wm().isVisible("EquipMakeFrame"));
}

}  // namespace
}  // namespace rpg::test
