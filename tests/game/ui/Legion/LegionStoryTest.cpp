// A player's road into a legion, from the main screen: the join view out of the second menu, an
// application, a new legion, and the hub the legion button opens once the player is a member.
#include <gtest/gtest.h>

#include "game/logic/Defines.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/ui/Legion/LegionFrame.h"
#include "game/ui/Legion/LegionListFrame.h"
#include "game/ui/Legion/MakeLegionFrame.h"
#include "game/ui/MainMenu/SecondMenuFrame.h"
#include "game/ui/Legion/LegionFixture.h"

namespace rpg::test {
namespace {

class LegionStoryTest : public LegionTest {
protected:
    void step(const std::string& path) {
        press(path);
        frames(6, 50);
    }
};

TEST_F(LegionStoryTest, APlayerAppliesFoundsALegionAndOpensTheHub) {
    setFuncOpen(GuideFuncDefine::FIELD_FUNC_JUNTUAN, true);
    step("SecondMenuButton/second_btn");
    step("SecondMenuFrame/legion");
    auto* list = window<LegionListFrame>("LegionListFrame");
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->explodeOf(2)->origin(), control("SecondMenuFrame/legion")) << "the join view grows out of it";
    EXPECT_EQ(lastSent(opCodes::C2G_FACTION_INFO)["id"].toInteger(), 0);
    giveList({legion(1, 5, 100, "26-01-01 10:00:00"), legion(2, 4, 100, "26-01-01 10:00:00")});
    giveApplied({});
    frames(6, 50);

    step("LegionListFrame/listScroll/legion_item1/legion_apply1");
    EXPECT_EQ(lastSent(opCodes::C2G_FACTION_APPAY)["clubId"].toInteger(), 1);
    giveApplied({1});
    EXPECT_EQ(title("LegionListFrame/listScroll/legion_item1/legion_apply1"), "取消申请");

    step("LegionListFrame/create_btn");
    auto* maker = window<MakeLegionFrame>("MakeLegionFrame");
    ASSERT_TRUE(maker->isVisible());
    dynamic_cast<ui::Edit*>(control("MakeLegionFrame/name_edit"))->typeText("Wolves");
    step("MakeLegionFrame/create_btn");
    EXPECT_EQ(lastSent(opCodes::C2G_FACTION_CREATE)["clubName"].toString(), "Wolves");

    // The server makes the hero the leader of the new legion.
    updateHero(Value::record({{"faction", kMyLegion}, {"factionPos", 1}}));
    giveMeInfo(kMyLegion, 1);
    frames(6, 50);
    EXPECT_FALSE(list->isVisible());
    EXPECT_FALSE(maker->isVisible());

    step("SecondMenuButton/second_btn");
    step("SecondMenuFrame/legion");
    auto* hub = window<LegionFrame>("LegionFrame");
    ASSERT_TRUE(hub->isVisible());
    EXPECT_EQ(hub->getCurShowMenu(), 1);
    EXPECT_EQ(hub->frameAction->origin(), control("SecondMenuFrame/legion"));
    giveMembership(1);
    LegionInfoBody mine = card();
    mine.name = "Wolves";
    giveCard(mine);
    EXPECT_EQ(title("LegionFrame/news_wnd/name"), "Wolves");
}

}  // namespace
}  // namespace rpg::test
