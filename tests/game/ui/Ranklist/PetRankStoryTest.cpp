// A player's road from the main screen to another player's pet and through the sky tower's bands.
#include <gtest/gtest.h>

#include "game/logic/Defines.h"
#include "game/ui/Item/ItemHintFrame/ItemHintFrame.h"
#include "game/ui/Ranklist/PetRankFixture.h"
#include "game/ui/Ranklist/SkyTowerRankWnd.h"

namespace rpg::test {
namespace {

class PetRankStoryTest : public PetRankTest {
protected:
    // Runs frames after the press so that windows have time to open or close before the next path
    // is looked up.
    void step(const std::string& path) {
        press(path);
        frames(6, 50);
    }
};

TEST_F(PetRankStoryTest, APlayerOpensAPetCardThenTurnsTheSkyTowersBands) {
    // The ranking function is opened for the player before the menu is used, because the road
    // starts at the main screen's button and not at openHub.
    setFuncOpen(GuideFuncDefine::FIELD_FUNC_RANK, true);
    step("SecondMenuButton/second_btn");
    step("SecondMenuFrame/ranklist");
    ASSERT_TRUE(hub()->isVisible());

    pressTab(4);
    EXPECT_EQ(lastSent(opCodes::C2G_ROLE_RANK).get("rankType").toInteger(), configRankType::RANK_PET_MAX_FROCE);
    giveBoard(sampleRows(3), true);
    pressOver(cell(true, 2, "rank_bg"));
    EXPECT_EQ(lastSent(opCodes::C2G_ROLE_PET_LIST_INFO).get("rankRoleId").toInteger(), 20002);
    givePet(18006, "Violet");
    frames(6, 50);
    ASSERT_TRUE(card()->isVisible());
    EXPECT_EQ(cardName(), "Violet");
    step("UnderlingInfoFrame/infoWnd/equip1");
    auto* hint = window<ItemHintFrame>("ItemHintFrame");
    ASSERT_TRUE(hint->isVisible()) << "the worn weapon's tips";
    EXPECT_FALSE(hint->getDealButton()->isVisible());
    // The item tips are closed first, so that the next press reaches the pet card's own close
    // button.
    hint->hideWnd();
    frames(6, 50);
    step("UnderlingInfoFrame/return");
    EXPECT_FALSE(card()->isVisible());

    pressTab(8);
    EXPECT_FALSE(shown("MainRankListFrame/return")) << "the page brings its own close button";
    Value bands = Value::table();
    // Two bands of three players each, named by band and place: "P21" is the first player of band
    // 2.
    for (int b = 1; b <= 2; ++b) {
        Value band = Value::table();
        for (int n = 1; n <= 3; ++n)
            band.push(Value::record({{"name", "P" + std::to_string(b) + std::to_string(n)}, {"body", 301},
                                     {"force", 150000}, {"layer", 30}, {"time", 95}}));
        bands.push(band);
    }
    deliverServerEvent("SKYTOWER_TOP_RANK", Value::record({{"enemyList", bands}}));
    // Dragging 120 to the left turns from the first band to the second, whose rows are then in
    // view to be tapped.
    auto r = ui::testing::swipe(control(pagePath("SkyTowerRank_wnd", "pageView")), -120, 0);
    ASSERT_TRUE(r.ok) << r.reason;
    frames(6, 50);
    clearSent();
    pressOver(pagePath("SkyTowerRank_wnd", "pageView/rankList2/b2_window1/b2_name1"));
    // The tower asks for the player's card with kind 1, where the heads on the ranking boards ask
    // with 3.
    EXPECT_EQ(cardAsked(), std::make_pair(std::string("P21"), 1));
    frames(6, 50);
    step("MainRankListFrame/SkyTowerRank_wnd/close_btn");
    EXPECT_FALSE(hub()->isVisible());
}

}  // namespace
}  // namespace rpg::test
