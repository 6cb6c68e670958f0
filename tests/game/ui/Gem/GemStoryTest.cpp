#include <gtest/gtest.h>

#include "game/logic/EventDefine.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/ui/Campaign/EmbattleFrame.h"
#include "game/ui/Gem/GemFixture.h"
#include "game/ui/Gem/GemMenuFrame.h"
#include "game/ui/Gem/GemMetallurgyFrame.h"
#include "game/ui/Gem/GemPetArrayFrame.h"
#include "game/ui/Gem/GemUpdateFrame.h"
#include "game/ui/Common/GemSlots.h"
#include "game/ui/Pet/PetLinkageFrame.h"
#include "game/ui/Pet/SubordinateInfoFrame.h"

namespace rpg::test {
namespace {

// What the player does with the magic stones, from the windows that lead to them.
class GemStoryTest : public GemFixture {};

TEST_F(GemStoryTest, FromThePetScreenThroughTheLinkageToActivationAndBack) {
    setFuncOpen(GuideFuncDefine::FIELD_FUNC_BUXIA, true);
    deliver(EventDefine::GUIDE_FUNC_LIST_UPDATE);
    auto* screen = window<SubordinateInfoFrame>("SubordinateInfoFrame");
    auto* linkage = window<PetLinkageFrame>("PetLinkageFrame");
    screen->setShowPetEntry(301);
    // The partner button opens the pet screen, its linkage button the fox's linkage window.
    ASSERT_TRUE(tap("MainMenuFrame/partner_btn"));
    frames(12, 20);
    ASSERT_TRUE(screen->isVisible());
    ASSERT_TRUE(tap("SubordinateInfoFrame/rootWnd/petLinkageBtn"));
    frames(5, 50);
    ASSERT_TRUE(linkage->isVisible());
    // Its stone button: activation on the fox, the linkage window hidden beneath.
    ASSERT_TRUE(tap("PetLinkageFrame/gemStrip/gemBtn"));
    frames(20, 50);
    ASSERT_TRUE(gems()->isVisible());
    EXPECT_FALSE(linkage->isVisible());
    EXPECT_EQ(gems()->selectedEntry(), 301);
    // The blue tab, its first stone into the fox's open blue slot.
    ASSERT_TRUE(tap("GemInlayFrame/tab2"));
    ASSERT_EQ(rows().front(), "7111:" + Localize_cns("GEN_TIPS27") + ":on");
    ASSERT_TRUE(tap("GemInlayFrame/stone1_btn"));
    ASSERT_EQ(sentCount(opCodes::C2G_MAGIC_STONE_ACTIVE), 1);
    EXPECT_EQ(lastSent(opCodes::C2G_MAGIC_STONE_ACTIVE).get("ItemId").toInteger(), 3);
    EXPECT_EQ(lastSent(opCodes::C2G_MAGIC_STONE_ACTIVE).get("PetId").toInteger(), 301);
    // The server's pet update: the slot shows the stone and its row is in use.
    slotsOf(501, 301, "{[1100]=7110, [1101]=7111, [1102]=0}");
    EXPECT_EQ(rows().front(), "7111:" + Localize_cns("GEN_TIPS28") + ":off");
    EXPECT_EQ(in(gems(), GemInlayFrame::cellPart(2, "Icon"))->image(), gem_slots::lookOf(7111).icon);
    // The close shows the linkage window again.
    ASSERT_TRUE(tap("GemInlayFrame/return"));
    frames(10, 50);
    EXPECT_FALSE(gems()->isVisible());
    EXPECT_TRUE(linkage->isVisible());
}

TEST_F(GemStoryTest, FromTheFormationEditorThroughTheOverviewToActivationForThatPet) {
    auto* editor = window<EmbattleFrame>("EmbattleFrame");
    CampaignSystem::getInstance()->updateCampaignArray({18000, 0, 0, 0, 0, 0});
    editor->showWithListener(nullptr, {}, {}, BattleQueueType::Campaign, {}, {});
    frames(5, 50);
    ASSERT_TRUE(tap("EmbattleFrame/modaoBtn"));
    frames(5, 50);
    auto* overview = window<GemPetArrayFrame>("GemPetArrayFrame");
    ASSERT_TRUE(overview->isVisible());
    ASSERT_EQ(overview->shownPets().front().get("entry").toInteger(), 18000) << "the formation's pet first";
    EXPECT_FALSE(tap("EmbattleFrame/modaoBtn")) << "the overview stands over the editor";
    ASSERT_TRUE(tap("GemPetArrayFrame/gem"));
    ASSERT_TRUE(tap("GemPetArrayFrame/" + GemPetArrayFrame::gemRow(1, "checkGem_btn")));
    frames(20, 50);
    ASSERT_TRUE(gems()->isVisible());
    EXPECT_EQ(gems()->selectedEntry(), 18000);
    EXPECT_TRUE(overview->isVisible()) << "the overview stays beneath";
    ASSERT_TRUE(tap("GemInlayFrame/stone1_btn"));
    EXPECT_EQ(lastSent(opCodes::C2G_MAGIC_STONE_ACTIVE).get("PetId").toInteger(), 18000);
    ASSERT_TRUE(tap("GemInlayFrame/return"));
    frames(10, 50);
    EXPECT_TRUE(overview->isVisible());
}

TEST_F(GemStoryTest, FromTheSecondMenuThroughTheRoomsToAnUpgradeAndBack) {
    auto* hub = window<GemMenuFrame>("GemMenuFrame");
    auto* rooms = window<GemUpdateFrame>("GemUpdateFrame");
    auto* upgrade = window<GemMetallurgyFrame>("GemMetallurgyFrame");
    updateHero(Value::record({{"store_cash", 100000}}));
    gain(301, 7130, 20, false, itemRefStore::Material);
    gain(302, 7131, 20, false, itemRefStore::Material);
    // The second menu's stone button grows the hub out of itself.
    ASSERT_TRUE(tap("SecondMenuButton/second_btn"));
    frames(6, 50);
    { auto r = tap("SecondMenuFrame/gem"); ASSERT_TRUE(r.ok) << r.reason; }
    frames(6, 50);
    ASSERT_TRUE(hub->isVisible());
    // The rooms button asks for the levels; their answer opens the rooms.
    ASSERT_TRUE(tap("GemMenuFrame/GemPack_btn"));
    ASSERT_EQ(sentCount(opCodes::C2G_MAGIC_STONE_INSTRUCT), 1);
    roomLevels({{1100, 4}, {1101, 1}, {1102, 0}, {1103, 0}});
    frames(6, 50);
    ASSERT_TRUE(rooms->isVisible());
    EXPECT_EQ(control("GemUpdateFrame/rank1")->title(), "Lv.4");
    EXPECT_EQ(rooms->rowStones(1).size(), 2u) << "the green stones 7110 and 7112";
    // The green room's upgrade paints on the energy answer and sends the forge.
    ASSERT_TRUE(tap("GemUpdateFrame/use_btn1"));
    frames(6, 50);
    ASSERT_TRUE(upgrade->isVisible());
    energyAnswer(0);
    ASSERT_TRUE(tap("GemMetallurgyFrame/start_btn"));
    ASSERT_EQ(sentCount(opCodes::C2G_MAGIC_STONE_FORGE), 1);
    EXPECT_EQ(lastSent(opCodes::C2G_MAGIC_STONE_FORGE).get("roomToUpdate").toInteger(), 1100);
    // The new levels repaint the upgrade and reach the rooms, which show them at the next item update.
    roomLevels({{1100, 5}, {1101, 1}, {1102, 0}, {1103, 0}});
    EXPECT_EQ(upgrade->currentLevel(), 5);
    EXPECT_EQ(control("GemMetallurgyFrame/gold")->title(), "600");
    EXPECT_EQ(control("GemUpdateFrame/rank1")->title(), "Lv.4");
    gain(301, 7130, 15, false, itemRefStore::Material);
    EXPECT_EQ(control("GemUpdateFrame/rank1")->title(), "Lv.5");
    // Closing goes back to the rooms, then to the hub.
    ASSERT_TRUE(tap("GemMetallurgyFrame/return"));
    frames(6, 50);
    EXPECT_FALSE(upgrade->isVisible());
    ASSERT_TRUE(rooms->isVisible());
    ASSERT_TRUE(tap("GemUpdateFrame/return"));
    frames(6, 50);
    EXPECT_FALSE(rooms->isVisible());
    ASSERT_TRUE(hub->isVisible());
    ASSERT_TRUE(tap("GemMenuFrame/return"));
    frames(6, 50);
    EXPECT_FALSE(hub->isVisible());
}

}  // namespace
}  // namespace rpg::test
