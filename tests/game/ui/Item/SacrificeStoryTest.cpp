#include <gtest/gtest.h>

#include "core/Hooks.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/ui/Item/EquipMake/OnSacrificeFrame.h"
#include "game/ui/Item/EquipMake/SacrificeSkillFrame.h"
#include "game/ui/Item/SacrificeFixture.h"
#include "game/ui/PetInvite/SpaceTimeFrame.h"
#include "game/ui/Team/SacrificeFrame.h"

namespace rpg::test {
namespace {

class SacrificeStoryTest : public SacrificeFixture {};

// The player opens the hub from the main screen, the circle from the hub, raises the next node and
// watches the totals count up; then the skill list opens the series, a refine brings a new list, and
// the series closes back onto the circle.
TEST_F(SacrificeStoryTest, FromTheMainScreenToARaisedNodeAndARefinedSeries) {
    CampaignSystem::getInstance()->setCurOpenCampaign(SpaceTimeFrame::kSacrificeStage + 1);
    circle(1, {{183, 0, 3}, {184, 0, 1}, {185, 0, 0}}, 10, 4);
    hold(81001, 5);
    updateHero(Value::record({{"store_cash", 50000}}));

    setFuncOpen(GuideFuncDefine::FIELD_FUNC_TUJIAN, true);
    deliver(EventDefine::GUIDE_FUNC_LIST_UPDATE);
    auto opened = tap("MainMenuFrame/image_btn");
    ASSERT_TRUE(opened.ok) << opened.reason;
    frames(5, 50);
    ASSERT_TRUE(tap("SpaceTimeFrame/topWnd/teamSkill"));
    frames(5, 50);
    auto* circleWnd = window<SacrificeFrame>("SacrificeFrame");
    ASSERT_TRUE(circleWnd->isVisible());
    EXPECT_EQ(title("SacrificeFrame/attrStage/force1"), "4");

    ASSERT_TRUE(tap("SacrificeFrame/attrStage/btn_sacrifice"));
    frames(5, 50);
    ASSERT_TRUE(tap("OnSacrificeFrame/StartSacrifice"));
    EXPECT_EQ(lastSent(opCodes::C2G_LEARN_EQUIP_ENCHANT).get("index").toInteger(), 184);

    // The server raises the node; the totals count from 4 and 10 to 6 and 14 in a second.
    circle(1, {{183, 0, 3}, {184, 0, 3}, {185, 0, 1}}, 14, 6);
    window("OnSacrificeFrame")->hideWnd();
    frames(25, 20);
    EXPECT_EQ(title("SacrificeFrame/attrStage/force1"), "5");
    EXPECT_EQ(title("SacrificeFrame/attrStage/force2"), "12");
    frames(25, 20);
    EXPECT_EQ(title("SacrificeFrame/attrStage/force1"), "6");
    EXPECT_EQ(title("SacrificeFrame/attrStage/force2"), "14");

    // The skill list opens the series over the circle; a refine sends and the next list redraws.
    skills({{901, 1, 0}, {902, 1, 0}});
    auto* series = window<SacrificeSkillFrame>("SacrificeSkillFrame");
    ASSERT_TRUE(series->isVisible());
    frames(5, 50);
    ASSERT_TRUE(tap("SacrificeSkillFrame/succinct"));
    EXPECT_EQ(sentCount(opCodes::C2G_SKILL_SERIES_UPGRADE), 1);
    skills({{901, 1, 0}, {903, 1, 0}, {902, 0, 0}});
    EXPECT_EQ(control("SacrificeSkillFrame/place2/place2_icon")->image(), "skill_903");
    frames(20, 10);

    ASSERT_TRUE(tap("SacrificeSkillFrame/return"));
    frames(6, 50);
    EXPECT_FALSE(series->isVisible());
    EXPECT_TRUE(circleWnd->isVisible());
    EXPECT_TRUE(window("SpaceTimeFrame")->isVisible());
}

}  // namespace
}  // namespace rpg::test
