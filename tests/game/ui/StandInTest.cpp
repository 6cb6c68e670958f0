#include <gtest/gtest.h>

#include "game/logic/EventDefine.h"
#include "game/ui/Activity/BrokenHistory/BrokenHistroyFrame.h"
#include "game/ui/Chat/ChannelMrg.h"
#include "game/ui/Item/EquipMake/DustToLegendFrame.h"
#include "game/ui/Pay/PayFrame.h"
#include "game/ui/Pet/ImmolationFrame.h"
#include "game/ui/PetInvite/SelectPetToChallengeFrame.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

using Names = std::vector<std::string>;

// The stand-ins do the least their callers rely on, and record what they were asked.
class StandInTest : public WindowTest {};

TEST_F(StandInTest, TheChaosWorldMapPopsTheShowStackWhenClosedAfterBeingAskedTo) {
    wm().showWindow("DealFrame");
    PushUIShow(nullptr);
    auto* map = window<BrokenHistroyFrame>("BrokenHistroyFrame");
    map->SetNeedPopShow();
    map->showWnd();
    ASSERT_TRUE(tap("BrokenHistroyFrame/close_btn"));
    EXPECT_FALSE(map->isVisible());
    EXPECT_TRUE(wm().isVisible("DealFrame"));
    EXPECT_EQ(wm().showStackDepth(), 0u);

    // Once only: the next close leaves the screen as it is.
    PushUIShow(nullptr);
    map->showWnd();
    ASSERT_TRUE(tap("BrokenHistroyFrame/close_btn"));
    EXPECT_FALSE(wm().isVisible("DealFrame"));
    EXPECT_EQ(map->callNames(), (Names{"SetNeedPopShow", "onLoad", "onShow", "onHide", "onShow", "onHide"}));
}

TEST_F(StandInTest, SmallRulesOfTheNamedOperations) {
    auto* pay = window<PayFrame>("PayFrame");
    pay->showPayFrame(4);
    EXPECT_FALSE(pay->isVisible());
    pay->showPayFrame(2);
    EXPECT_TRUE(pay->isVisible());
    EXPECT_EQ(pay->page, 2);

    auto* dust = window<DustToLegendFrame>("DustToLegendFrame");
    dust->setPos("", "yiFu");
    EXPECT_EQ(dust->group, "qualityRare");
    EXPECT_EQ(dust->tab, "yiFu");
    dust->setPos("qualityLegend", "belt");
    EXPECT_EQ(dust->group, "qualityLegend");
    EXPECT_EQ(dust->tab, "wuQi");

    auto* recruit = window<SelectPetToChallengeFrame>("SelectPetToChallengeFrame");
    recruit->setQuickRecruitArgs(3, 20, 1, {30, 10, 20}, 0);
    EXPECT_EQ(recruit->petToShow, (std::vector<int64_t>{10, 20, 30}));

    auto* levelling = window<ImmolationFrame>("ImmolationFrame");
    int returns = 0;
    levelling->setSubordinateId(7, 40, [&returns] { ++returns; });
    levelling->showWnd();
    levelling->hideWnd();
    EXPECT_TRUE(levelling->petTargetLevel.isNil());
    EXPECT_FALSE(levelling->returnCallBack);
    EXPECT_EQ(levelling->subordinateId.toInteger(), 7);

    ChannelMrg* channels = ChannelMrg::getInstance();
    EXPECT_FALSE(channels->IsPublicNoticeOn());
    channels->setPublicNoticeIsOn(true);
    EXPECT_TRUE(channels->IsPublicNoticeOn());
    EXPECT_EQ(channels->callCount("setPublicNoticeIsOn"), 1);
}

}  // namespace
}  // namespace rpg::test
