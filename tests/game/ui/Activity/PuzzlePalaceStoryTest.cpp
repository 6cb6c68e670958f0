// A player's way into the maze palace from the item-source guide's quick jump: the activity host on
// the palace's page, which asks for the best climb and shows the server's, the page's Enter, the
// server's entry putting the hero on the palace's map under its HUD, and the leave.
#include <gtest/gtest.h>

#include <string>

#include "core/Format.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/scene/SceneManagers.h"
#include "game/logic/systems/FastJumpSystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/ui/Activity/ActivityHubFixture.h"

namespace rpg::test {
namespace {

class PuzzlePalaceStoryTest : public ActivityHubTest {
protected:
    void step(const std::string& path) {
        auto r = tap(path);
        ASSERT_TRUE(r.ok) << path << ": " << r.reason;
        frames(6, 50);
    }
};

TEST_F(PuzzlePalaceStoryTest, TheQuickJumpLeadsToThePageWhoseEnterPutsTheHeroUnderTheHudUntilTheLeave) {
    const int64_t now = weekTime(kTuesday, 21, 40);
    setServerTime(now);
    ASSERT_TRUE(FastJumpSystem::getInstance()->doFastJump("PuzzlePalace"));
    frames(6, 50);
    ASSERT_TRUE(host()->isVisible());
    EXPECT_EQ(sentCount(opCodes::C2G_PUZZLE_PALACE_INFO), 1) << "the page asks for the best climb at its show";
    deliverServerEvent(EventDefine::PUZZLE_PALACE_INFO,
                       Value::record({{"bestRecord", Value::record({{"name", "Mira"}, {"body", 301}, {"floor", 12}})}}));
    frames(2, 50);
    EXPECT_EQ(control("ActivityFrame/puzzlePalacePanel/puzzle_name")->title(), "Mira");

    step("ActivityFrame/puzzlePalacePanel/enter_btn");
    EXPECT_EQ(sentCount(opCodes::C2G_PUZZLE_PALACE_ENTER), 1);
    const Value data = Value::record({{"activityEndTime", now + 63}, {"activityStage", 2}, {"curFloor", 1}, {"havePrize", 0}});
    const Value prizes = Value::list({Value::list({"item", 30010, 2}), Value::list({"rmb", 50})});
    deliverServerEvent(EventDefine::PUZZLE_PALACE_ENTER,
                       Value::record({{"mapId", 9002}, {"width", 40}, {"height", 40}, {"heroX", 20}, {"heroY", 20},
                                      {"data", data}, {"prizeFloor", 5}, {"prizes", prizes}}));
    frames(2, 50);
    EXPECT_TRUE(wm().isVisible("PuzzlePalaceMainFrame"));
    EXPECT_FALSE(host()->isVisible()) << "the page that led in stays outside the palace";
    EXPECT_EQ(MapSystem::getInstance()->getMapId(), 9002);
    EXPECT_EQ(control("PuzzlePalaceMainFrame/time_label")->title(), "01:03");
    step("PuzzlePalaceMainFrame/prize_btn");
    EXPECT_TRUE(wm().isVisible("PuzzlePalacePrizeFrame")) << "no prize waits: the next prize floor's preview";

    wm().hideWindow("PuzzlePalacePrizeFrame");
    // The HUD's leave (the main screen's notice entry stands over its button here).
    GetActivityAs<PuzzlePalaceActivity>(ActivityDefine::PuzzlePalace)->requestStop();
    EXPECT_EQ(sentCount(opCodes::C2G_PUZZLE_PALACE_LEAVE), 1);
    deliverServerEvent(EventDefine::PUZZLE_PALACE_LEAVE, Value::table());
    frames(2, 50);
    EXPECT_FALSE(wm().isVisible("PuzzlePalaceMainFrame"));
}

// Answers of the wrong shape change nothing: a best climb without a name, an entry without the
// stage's end.
TEST_F(PuzzlePalaceStoryTest, AnswersOfTheWrongShapeAreDropped) {
    expectErrorLine("MapEventSystem.onPalaceInfo dropped");
    deliverServerEvent(EventDefine::PUZZLE_PALACE_INFO, Value::record({{"bestRecord", Value::record({{"floor", 3}})}}));
    expectErrorLine("MapEventSystem.onPalaceEnter dropped");
    deliverServerEvent(EventDefine::PUZZLE_PALACE_ENTER,
                       Value::record({{"mapId", 9002}, {"data", Value::record({{"curFloor", 1}})}}));
    EXPECT_FALSE(wm().isVisible("PuzzlePalaceMainFrame"));
    EXPECT_NE(MapSystem::getInstance()->getMapId(), 9002);
}

}  // namespace
}  // namespace rpg::test
