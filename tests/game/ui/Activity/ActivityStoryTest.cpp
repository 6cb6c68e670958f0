// A player's road to the light temple from the main screen: the second menu's activity button, the
// daily list, the server's answer that the temple runs, its row, the host on the temple page, Enter,
// and back to the list.
#include <gtest/gtest.h>

#include <string>

#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/ui/Activity/OrdinaryActivity/LightTempleWindow.h"
#include "game/ui/Activity/ActivityHubFixture.h"

namespace rpg::test {
namespace {

class ActivityStoryTest : public ActivityHubTest {
protected:
    void step(const std::string& path) {
        auto r = tap(path);
        ASSERT_TRUE(r.ok) << path << ": " << r.reason;
        frames(6, 50);
    }
};

TEST_F(ActivityStoryTest, APlayerEntersTheLightTempleFromTheActivityList) {
    setServerTime(weekTime(kTuesday, 21, 40));
    setFuncOpen(GuideFuncDefine::FIELD_FUNC_HUODONG, true);
    step("SecondMenuButton/second_btn");
    step("SecondMenuFrame/richang");
    ASSERT_TRUE(list()->isVisible());
    EXPECT_EQ(sentCount(opCodes::C2G_ACTIVITY_TIME_INFO), 1);

    // The server reports the temple open: its row comes first, running.
    Value flags = Value::table();
    flags.set(static_cast<int64_t>(OrdinaryActivityIndex::SHENDIAN), true);
    deliverServerEvent(EventDefine::ACTIVITY_STATE_LIST, Value::record({{"stateList", flags}}));
    ui::Control* row = list()->rowWindow(1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(list()->mElemList[OrdinaryActivityFrame::rowPart(row, "title")]->title(), text("LIGHT_TEMPLE_CONTENT2"));
    step("OrdinaryActivityFrame/" + OrdinaryActivityFrame::rowPart(row, "btn"));

    ASSERT_TRUE(host()->isVisible());
    EXPECT_FALSE(list()->isVisible());
    EXPECT_EQ(control("ActivityFrame/title_label")->title(), text("LIGHT_TEMPLE_CONTENT2"));
    EXPECT_EQ(status(LightTempleWindow::kPanel), text("FINAL_BOSS_TIPS10"));
    auto* temple = GetActivityAs<LightTempleActivity>(ActivityDefine::LightTemple);
    ASSERT_NE(temple, nullptr);
    step("ActivityFrame/lightTemplePanel/Enter_btn");
    EXPECT_EQ(temple->calls(), (std::vector<std::string>{"requestStart"}));

    step("ActivityFrame/return");
    EXPECT_FALSE(host()->isVisible());
    EXPECT_TRUE(list()->isVisible());
    EXPECT_EQ(sentCount(opCodes::C2G_ACTIVITY_TIME_INFO), 2);
}

}  // namespace
}  // namespace rpg::test
