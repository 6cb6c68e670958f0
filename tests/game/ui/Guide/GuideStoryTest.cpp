#include <gtest/gtest.h>

#include "game/logic/EventDefine.h"
#include "game/ui/Guide/GuideMaskFrame.h"
#include "game/ui/Guide/GuideTipsFrame.h"
#include "game/ui/Guide/GuideFixture.h"
#include "game/logic/GuideTables.h"
#include "game/logic/OpCodes.h"

namespace rpg::test {
namespace {

class GuideStoryTest : public GuideFixture {};

// The player's story of one tutorial road: the guide logic spotlights the main menu's war button and
// points at it; the player taps it through the hole; the next step spotlights a stage of the chapter
// map; a battle comes and goes; the step ends with the unload that gives the map its swiping back.
TEST_F(GuideStoryTest, AStepOnTheMainMenuThroughABattleToTheChapterMap) {
    setFuncOpen(GuideFuncDefine::FIELD_FUNC_ZHENGZHAN, true);
    setFuncOpen(GuideFuncDefine::FIELD_FUNC_BUXIA, true);
    deliver(EventDefine::GUIDE_FUNC_LIST_UPDATE);
    ui::Control* war = control("MainMenuFrame/war_btn");
    ASSERT_NE(war, nullptr);
    ASSERT_TRUE(war->isEnabled());

    guide()->showGuideStep("GuideMaskFrame", Value::record({{"noHandle", true}}), war, "MainMenuFrame");
    guide()->showGuideStep("GuideTipsFrame",
                           Value::record({{"content", "Tap here to set out"}, {"guideType", 1},
                                          {"pointingInfo", Value::record({{"windowName", "MainMenuFrame/war_btn"},
                                                                          {"dir", "up"}})}}));
    auto* mask = window<GuideMaskFrame>("GuideMaskFrame");
    auto* tip = window<GuideTipsFrame>("GuideTipsFrame");
    EXPECT_EQ(tip->pointed(), war);
    EXPECT_FALSE(tap("MainMenuFrame/war_btn")) << "the view takes no input while the hole closes in";
    frames(50, 10);
    EXPECT_FALSE(tap("MainMenuFrame/partner_btn")) << "outside the hole nothing is reached";
    auto r = tap("MainMenuFrame/war_btn");
    ASSERT_TRUE(r) << r.reason;
    EXPECT_TRUE(window("WorldMapFrame")->isVisible());
    guide()->hideGuideStep("GuideTipsFrame", true);
    guide()->hideGuideStep("GuideMaskFrame");
    window("WorldMapFrame")->hideWnd();

    // The next step lies on the chapter map: its swiping stops from the step on.
    reach(9102);
    open(Value(kFirst));
    ui::Control* stage = control(CopyCardFrame::stageButtonPath(1, 2));
    ASSERT_NE(stage, nullptr);
    guide()->showGuideStep("GuideMaskFrame", Value::record({{"width", 20}, {"height", 20}}), stage, "CopyCardFrame");
    EXPECT_FALSE(map()->pageView()->touchMoveEnabled());
    frames(30, 10);
    const ui::Rect settled = mask->getRootFrame()->screenRect();
    EXPECT_FLOAT_EQ(settled.width(), stage->width() + 18);

    battleBegins();
    EXPECT_FALSE(mask->getRootFrame()->isVisible());
    EXPECT_FALSE(ui().activeModal()) << "nothing of the tutorial holds the battle's touches";
    frames(100, 10);
    battleEnds();
    EXPECT_TRUE(mask->getRootFrame()->isVisible());
    EXPECT_FLOAT_EQ(mask->getRootFrame()->width(), stage->width() + 18 + 1800) << "shrinking onto it again";
    frames(30, 10);
    EXPECT_EQ(mask->getRootFrame()->screenRect().left, settled.left);

    guide()->hideGuideStep("GuideMaskFrame");
    EXPECT_FALSE(map()->pageView()->touchMoveEnabled()) << "a hide alone keeps it";
    guide()->hideGuideStep("GuideMaskFrame", true);
    EXPECT_TRUE(map()->pageView()->touchMoveEnabled());
    EXPECT_TRUE(registrationsOf(mask).empty());
    EXPECT_EQ(timersOf(mask), 0);
}

// A new role's first entry meets the war button's guide as the client's table gives it: the
// spotlight on the war button while the guide speaks (a touch beside it brings the note), the lines
// turned by taps, the war button reached through the hole under the pointer tip, the animated
// pointer on the world map's first entry; the chapter map ends the guide, which goes to the server.
TEST_F(GuideStoryTest, ANewRolesFirstEntryMeetsTheWarGuideFromTheMainMenuToTheChapterMap) {
    setFuncOpen(GuideFuncDefine::FIELD_FUNC_ZHENGZHAN, true);
    setFuncOpen(GuideFuncDefine::FIELD_FUNC_BUXIA, true);
    deliver(EventDefine::GUIDE_FUNC_LIST_UPDATE);
    ui::Control* war = control("MainMenuFrame/war_btn");
    ASSERT_NE(war, nullptr);
    guide()->setNewbieRecord(0);
    deliver(EventDefine::HERO_ENTER_GAME);
    frames(1, GuideSystem::kGuideTickMs);
    ASSERT_TRUE(window("DramaTipsFrame")->isVisible());
    // The overlays are fetched anew at each step: a step's end unloads them.
    auto mask = [this] { return window<GuideMaskFrame>("GuideMaskFrame"); };
    EXPECT_FALSE(mask()->isVisible()) << "the lines come alone";

    ASSERT_TRUE(tap("DramaTipsFrame/leftDramaWindow"));
    EXPECT_TRUE(window("DramaTipsFrame")->isVisible()) << "the second line";
    ASSERT_TRUE(tap("DramaTipsFrame/leftDramaWindow"));
    EXPECT_FALSE(window("DramaTipsFrame")->isVisible());

    frames(1, GuideSystem::kGuideTickMs);
    ASSERT_TRUE(window("GuideTipsFrame")->isVisible());
    EXPECT_EQ(window<GuideTipsFrame>("GuideTipsFrame")->pointed(), war);
    ASSERT_TRUE(mask()->isVisible());
    frames(50, 10);
    // A touch beside the spotlight is turned away and brings the note, which a tap takes away; a
    // touch through the hole reaches the war button and brings none.
    ASSERT_NE(ui().hitTest(320, 300), war);
    ui().tap(320, 300);
    ASSERT_TRUE(window("ErrorDoTipsFrame")->isVisible());
    ASSERT_TRUE(tap("ErrorDoTipsFrame/note"));
    EXPECT_FALSE(window("ErrorDoTipsFrame")->isVisible());
    auto r = tap("MainMenuFrame/war_btn");
    ASSERT_TRUE(r) << r.reason;
    ASSERT_TRUE(window("WorldMapFrame")->isVisible());
    EXPECT_FALSE(window("ErrorDoTipsFrame")->isVisible());

    frames(1, GuideSystem::kGuideTickMs);
    EXPECT_FALSE(mask()->isVisible());
    EXPECT_FALSE(window("GuideTipsFrame")->isVisible());
    ASSERT_TRUE(window("AnimTipsFrame")->isVisible());
    frames(8, 50);
    EXPECT_TRUE(window("AnimTipsFrame")->getRootFrame()->isVisible()) << "after its delay";

    EXPECT_EQ(sentCount(opCodes::C2G_ROLE_NEWBIE_SETTING_RECORD), 0);
    reach(9102);
    open(Value(kFirst));
    frames(1, GuideSystem::kGuideTickMs);
    EXPECT_FALSE(window("AnimTipsFrame")->isVisible());
    EXPECT_EQ(lastSent(opCodes::C2G_ROLE_NEWBIE_SETTING_RECORD).get("errantry"),
              Value(int64_t{1} << FunctionSettingBit(GuideFuncDefine::FIELD_FUNC_ZHENGZHAN)));
    EXPECT_EQ(guide()->runningGuide(), 0);
}

}  // namespace
}  // namespace rpg::test
