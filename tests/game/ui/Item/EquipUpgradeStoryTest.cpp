/*
 * Walks one legend piece through the bag, its tips, the enhance window and the wash window, with
 * the test acting as both player and server. Taps produce the client's requests, while `blade`
 * delivers the piece first at level 5 and later at level 6, and the open enhance window has to
 * follow. Each step needs the window opened by the one before it, so the frames run between taps
 * are part of the sequence.
 */
#include <gtest/gtest.h>

#include "game/logic/Defines.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/ItemMessages.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/ui/Item/EquipMake/EquipChangeAttributeChoiceFrame.h"
#include "game/ui/Item/EquipMake/EquipIntensifyFrame.h"
#include "game/ui/Item/EquipMake/RebuildAbilityScopeFrame.h"
#include "game/ui/Item/ItemBeiBaoFrame.h"
#include "game/ui/MainMenu/MenuWindowTest.h"

namespace rpg::test {
namespace {

// The player's story: from the heads-up display into the bag's equipment page, a legend piece's
// tips, its quick path into the enhance window and one level up; then the same tips' wash and the
// ranges of a row.
class EquipUpgradeStoryTest : public MenuWindowTest {
protected:
    // Sends item 77 as a complete equipment record. A second call with the same id therefore
    // updates the piece already held instead of adding another; between calls nothing but
    // enhance_level changes.
    void blade(double level) {
        deliverAnswer<G2C_ITEM_UPDATE>(opCodes::G2C_ITEM_UPDATE, [level](G2C_ITEM_UPDATE& m) {
            m.store = itemRefStore::Equip;
            m.item.id = 77;
            m.item.entry = 5002;
            m.item.count = 1;
            m.item.numbers = {{"equip_quality", 103}, {"enhance_level", level}};
            m.item.tables = {{"fixed_value", "{[2]=330}"},
                             {"equip_build", "{0.95, wordTable={[1]={[1]=12}, [2]={[4]=45}}}"}};
        });
    }
    std::string title(const std::string& path) {
        ui::Control* c = control(path);
        return c ? c->title() : "";
    }
};

TEST_F(EquipUpgradeStoryTest, APlayerEnhancesALegendPieceFromItsTipsAndReadsTheRangesOfAWashRow) {
    GuideSystem::getInstance()->setFuncOpen(GuideFuncDefine::FIELD_FUNC_BEIBAO, true);
    CampaignSystem::getInstance()->setCurOpenCampaign(1200);
    setUpHero(Value::record({{"level", 45}, {"store_cash", 100000}}));
    blade(5);
    deliverAnswer<G2C_ITEM_UPDATE>(opCodes::G2C_ITEM_UPDATE, [](G2C_ITEM_UPDATE& m) {
        m.store = itemRefStore::Material, m.item.id = 78, m.item.entry = 7301, m.item.count = 5;
    });

    press("SecondMenuButton/second_btn");
    ASSERT_TRUE(tap("SecondMenuFrame/beiBao_btn").ok);
    settle();
    ASSERT_EQ(window<ItemBeiBaoFrame>("ItemBeiBaoFrame")->index, 1) << "the equipment page";
    frames(10, 50);
    ASSERT_TRUE(tap("ItemBeiBaoFrame/EquipFrame_row1").ok);
    frames(12, 20);
    ASSERT_TRUE(wm().isVisible("ItemHintFrame"));

    const auto r = tap("ItemHintFrame/qiangHua");
    ASSERT_TRUE(r.ok) << r.reason;
    frames(12, 20);
    ASSERT_TRUE(wm().isVisible("EquipIntensifyFrame"));
    EXPECT_EQ(title("EquipIntensifyFrame/downCard_level"), Localize_cns("EQUIP_INTENSIFY_TIPS13") + "5");
    ASSERT_TRUE(tap("EquipIntensifyFrame/intensify").ok);
    ASSERT_EQ(sentCount(opCodes::C2G_ITEM_EQUIP_STRENGTHEN), 1);
    // The request has to name the piece by the id that `blade` gave it. The new level is not
    // looked for until the server's answer has been delivered.
    EXPECT_EQ(lastSent(opCodes::C2G_ITEM_EQUIP_STRENGTHEN).get("itemUID").toInteger(), 77);
    blade(6);  // the server's answer
    EXPECT_EQ(title("EquipIntensifyFrame/downCard_level"), Localize_cns("EQUIP_INTENSIFY_TIPS13") + "6");
    // The lower card shows the level held and the upper card the next one, so after the answer
    // with level 6 they read 6 and 7.
    EXPECT_EQ(title("EquipIntensifyFrame/upCard_level"), Localize_cns("EQUIP_INTENSIFY_TIPS13") + "7");
    ASSERT_TRUE(tap("EquipIntensifyFrame/return").ok);
    frames(12, 20);
    ASSERT_FALSE(wm().isVisible("EquipIntensifyFrame"));

    ASSERT_TRUE(wm().isVisible("ItemHintFrame")) << "the tips stayed under the enhance window";
    ASSERT_TRUE(tap("ItemHintFrame/xiLian").ok);
    frames(12, 20);
    ASSERT_TRUE(wm().isVisible("EquipChangeAttributeChoiceFrame"));
    ASSERT_TRUE(ui::testing::press(control("EquipChangeAttributeChoiceFrame/row2_press"), 1500).ok);
    auto* popup = window<RebuildAbilityScopeFrame>("RebuildAbilityScopeFrame");
    ASSERT_TRUE(popup->isVisible());
    // The popup is opened from row2_press and has to carry that row's number, which ties the
    // ranges to the row the player pressed.
    EXPECT_EQ(popup->showNum, 2);
    EXPECT_EQ(title("RebuildAbilityScopeFrame/name1"), ItemSystem::getInstance()->getName(6) + ":");
}

}  // namespace
}  // namespace rpg::test
