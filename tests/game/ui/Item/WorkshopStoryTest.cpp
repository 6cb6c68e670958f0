/*
 * Walks one enhancement through four windows, from the main menu to the hub, the selector and the
 * enhance window, then back by each return button. Server messages and hero data are put in place
 * first, since the later steps depend on the unlocked function, the cleared stage and the owned
 * blade. Frames run after each window change, before visibility is checked. The story ends at the
 * request: no answer is delivered for it.
 */
#include <gtest/gtest.h>

#include "game/logic/Defines.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/ItemMessages.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/ui/Item/EquipMake/EquipChangeAttributeFrame.h"
#include "game/ui/Item/EquipMake/EquipMakeFrame.h"
#include "game/ui/MainMenu/MenuWindowTest.h"

namespace rpg::test {
namespace {

// The player's story: the main menu's workshop button, the enhance operation of the hub, a legend
// blade chosen in the selector and enhanced by one level; closing goes back the same way.
class WorkshopStoryTest : public MenuWindowTest {};

TEST_F(WorkshopStoryTest, APlayerEnhancesABladeFromTheWorkshopAndWalksBack) {
    GuideSystem::getInstance()->setFuncOpen(GuideFuncDefine::FIELD_FUNC_GONGFANG, true);
    // Stage 1100 lies past stage 1060, which unlocks the enhance operation tapped in the hub.
    CampaignSystem::getInstance()->setCurOpenCampaign(1100);
    setUpHero(Value::record({{"level", 45}, {"store_cash", 100000}}));
    // The blade's id 88 is the thread through the test: the request sent at the end must carry it
    // as itemUID.
    deliverAnswer<G2C_ITEM_UPDATE>(opCodes::G2C_ITEM_UPDATE, [](G2C_ITEM_UPDATE& m) {
        m.store = itemRefStore::Equip;
        m.item.id = 88;
        m.item.entry = 5002;
        m.item.count = 1;
        m.item.numbers = {{"equip_quality", 103}, {"enhance_level", 5}};
        m.item.tables = {{"fixed_value", "{[2]=330}"}};
    });
    deliverAnswer<G2C_ITEM_UPDATE>(opCodes::G2C_ITEM_UPDATE, [](G2C_ITEM_UPDATE& m) {
        m.store = itemRefStore::Material, m.item.id = 89, m.item.entry = 7301, m.item.count = 5;
    });
    deliver(EventDefine::GUIDE_FUNC_LIST_UPDATE);

    ASSERT_TRUE(tap("MainMenuFrame/equip_make_btn").ok);
    frames(12, 20);
    ASSERT_TRUE(wm().isVisible("EquipMakeFrame"));
    ASSERT_TRUE(tap("EquipMakeFrame/" + EquipMakeFrame::buttonName(1, 1)).ok) << "enhancing, unlocked by stage 1060";
    frames(12, 20);
    ASSERT_TRUE(wm().isVisible("EquipChangeAttributeFrame"));
    ASSERT_TRUE(tap("EquipChangeAttributeFrame/menu3").ok);
    frames(10, 50);
    ASSERT_TRUE(tap("EquipChangeAttributeFrame/window1_xilian_btn").ok);
    frames(12, 20);
    ASSERT_TRUE(wm().isVisible("EquipIntensifyFrame"));
    ASSERT_TRUE(tap("EquipIntensifyFrame/intensify").ok);
    // Exactly one request for one tap, so a button that fires twice fails here.
    ASSERT_EQ(sentCount(opCodes::C2G_ITEM_EQUIP_STRENGTHEN), 1);
    EXPECT_EQ(lastSent(opCodes::C2G_ITEM_EQUIP_STRENGTHEN).get("itemUID").toInteger(), 88);

    ASSERT_TRUE(tap("EquipIntensifyFrame/return").ok);
    frames(12, 20);
    EXPECT_FALSE(wm().isVisible("EquipIntensifyFrame"));
    EXPECT_TRUE(wm().isVisible("EquipChangeAttributeFrame")) << "back at the selector";
    {
        // The result is kept so that a failed tap prints its reason.
        const auto r = tap("EquipChangeAttributeFrame/return");
        ASSERT_TRUE(r.ok) << r.reason;
    }
    frames(12, 20);
    EXPECT_FALSE(wm().isVisible("EquipChangeAttributeFrame"));
    EXPECT_TRUE(wm().isVisible("EquipMakeFrame")) << "then the hub";
    ASSERT_TRUE(tap("EquipMakeFrame/return").ok);
    frames(15, 20);
    EXPECT_FALSE(wm().isVisible("EquipMakeFrame"));
}

}  // namespace
}  // namespace rpg::test
