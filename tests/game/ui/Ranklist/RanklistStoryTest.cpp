// A player's road to another player's card through the leaderboards, from the main screen.
#include <gtest/gtest.h>

#include "game/logic/Defines.h"
#include "game/logic/kit/Actions.h"
#include "game/ui/Friend/PlayerInfo/PlayerAllInfoFrame.h"
#include "game/ui/Ranklist/RankListPages.h"
#include "game/ui/Ranklist/RanklistFixture.h"

namespace rpg::test {
namespace {

class RanklistStoryTest : public RanklistTest {
protected:
    // Running six frames of 50 after the tap gives the window it opens or closes time to finish
    // its animation before the next line looks at it.
    void step(const std::string& path) {
        press(path);
        frames(6, 50);
    }
};

TEST_F(RanklistStoryTest, APlayerBrowsesTheLevelBoardAndOpensAPlayersCard) {
    // The ranking function is opened first because this test reaches the hub through the main
    // screen's own buttons and not through openHub().
    setFuncOpen(GuideFuncDefine::FIELD_FUNC_RANK, true);
    step("SecondMenuButton/second_btn");
    step("SecondMenuFrame/ranklist");
    ASSERT_TRUE(hub()->isVisible());
    EXPECT_EQ(hub()->frameAction->origin(), control("SecondMenuFrame/ranklist")) << "the hub grows out of it";
    EXPECT_EQ(sentCount(opCodes::C2G_EXCITE_ALL_SERVER_FIRST_CAMP), 1);

    pressTab(3);
    EXPECT_EQ(lastSent(opCodes::C2G_ROLE_RANK).get("rankType").toInteger(), configRankType::RANK_PLR_LEVEL);
    // A row is read by position: level, role id, name, body. The hero's id is in the second row,
    // so the bar below must show place 2.
    Value list = Value::table();
    list.push(Value::list({45, 20002, "Ann", 301}));
    list.push(Value::list({30, kHero, "Hero", 18000}));
    list.push(Value::list({28, 20003, "Bob", 18006}));
    deliverServerEvent("RANKLIST_ROLE_LEVEL", Value::record({{"ranklist", list}}));
    EXPECT_EQ(title("MainRankListFrame/RoleLevel_wnd/rank_list/window1/name1"), "Ann");
    EXPECT_EQ(title("MainRankListFrame/RoleLevel_wnd/myrank_bar/myrank"), "我的排名：2");

    // The tap only sends a request by name. The card appears once the answer is delivered, so the
    // request is checked first and the card after it.
    step("MainRankListFrame/RoleLevel_wnd/rank_list/window1/head1");
    EXPECT_EQ(lastSent(opCodes::C2G_PLAYER_GET_CARD).get("playerName").toString(), "Ann");
    deliverAnswer<G2C_PLAYER_CARD>(opCodes::G2C_PLAYER_CARD, [](G2C_PLAYER_CARD& m) {
        m.roleId = 20002, m.roleName = "Ann", m.level = 45, m.body = 301;
    });
    auto* card = window<PlayerAllInfoFrame>("PlayerAllInfoFrame");
    ASSERT_TRUE(card->isVisible());
    EXPECT_EQ(card->getQueueType, 3) << "the campaign line-up";
    // The card is put away before the tap on the hub's own return button.
    card->hideWnd();
    frames(6, 50);

    step("MainRankListFrame/return");
    EXPECT_FALSE(hub()->isVisible()) << "it shrank back into the ranking button";
}

}  // namespace
}  // namespace rpg::test
