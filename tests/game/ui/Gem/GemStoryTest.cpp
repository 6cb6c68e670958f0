#include <gtest/gtest.h>

#include "game/logic/EventDefine.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/ui/Campaign/EmbattleFrame.h"
#include "game/ui/Gem/GemFixture.h"
#include "game/ui/Gem/GemPetArrayFrame.h"
#include "game/ui/Gem/GemSlots.h"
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

}  // namespace
}  // namespace rpg::test
