/*
 * Feeds hero records, function unlocks, map changes and time into the game state and reads the
 * result off the bottom bar's labels, buttons, experience image and turning ring. The data and the
 * redraw are separate steps: a test first changes the state and then delivers the event, or calls
 * the refresh, that makes the bar read it. The bar keeps what it last drew, so in the table-driven
 * tests each case starts from the picture the previous one left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Control.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/scene/SceneManagers.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Common/StandInWnd.h"
#include "game/ui/Deal/DealFrame.h"
#include "game/ui/Item/EquipMake/EquipMakeFrame.h"
#include "game/ui/MainMenu/MainMenuFrame.h"
#include "game/ui/Map/WorldMapFrame.h"
#include "game/ui/Pet/SubordinateInfoFrame.h"
#include "game/ui/PetInvite/SpaceTimeFrame.h"
#include "launch/framework/LaunchDefine.h"
#include "support/Snapshot.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

using F = std::vector<int>;
// One function for each of the five buttons. setFuncOpen() is called with these ids, and the
// server's record carries the same ones.
const F kAllFuncs{GuideFuncDefine::FIELD_FUNC_GONGFANG, GuideFuncDefine::FIELD_FUNC_BUXIA,
                  GuideFuncDefine::FIELD_FUNC_ZHENGZHAN, GuideFuncDefine::FIELD_FUNC_TUJIAN,
                  GuideFuncDefine::FIELD_FUNC_JIAOYI};
constexpr float kExpBarW = 312;  // the width of "jinYanTiao"

class MainMenuFrameTest : public WindowTest {
protected:
    // GAME_MODE is a global that outlives the test, so a mode left by the enter-game test would
    // change how later tests refresh.
    void TearDown() override {
        GAME_MODE = GAME_NORMAL;
        WindowTest::TearDown();
    }
    MainMenuFrame* bar() { return window<MainMenuFrame>("MainMenuFrame"); }
    ui::Control* ctl(const std::string& name) { return bar()->mElemList[name]; }
    std::string text(const std::string& name) { return ctl(name)->title(); }
    // How much of the experience image the bar draws.
    float barWidth() {
        // Adds up the widths of the drawn pieces and skips operations without a rectangle, so a
        // bar that draws nothing measures 0.
        float w = 0;
        for (const auto& op : ctl("experience_label")->draws())
            if (op->rect) w += op->rect->right - op->rect->left;
        return w;
    }
    // Replaces the whole hero record with the sample one, changed in two fields. It delivers no
    // event, so the bar shows the new figures only after the caller sends one.
    void heroAt(int level, Value experience) {
        Value hero = sampleHero();
        hero.set("level", level);
        hero.set("experience", experience);
        setHero(hero);
    }
    void openAll() {
        for (int f : kAllFuncs) setFuncOpen(f, true);
    }
};

TEST_F(MainMenuFrameTest, TheGameStateShowsTheBarAtTheBottomWithTheSampleHero) {
    ASSERT_TRUE(bar()->isVisible());
    ui::Control* root = bar()->getRootFrame();
    EXPECT_EQ(root->layer(), ui::Layer::Bottom);
    EXPECT_EQ(root->screenRect().bottom, DESIGN_HEIGHT);
    // A left edge at half of the width left over by 640 puts a bar of that width in the middle of
    // the screen.
    EXPECT_EQ(root->screenRect().left, (DESIGN_WIDTH - 640) / 2);
    EXPECT_EQ(text("rank"), "Lv.30");
    EXPECT_EQ(text("experience_number_label"), "1200/3100");
    for (const char* b : {"equip_make_btn", "partner_btn", "war_btn", "image_btn", "shop_btn"})
        EXPECT_FALSE(ctl(b)->isEnabled()) << b << ": no function is open in the sample state";
    EXPECT_TRUE(tap("MainMenuFrame/war_btn").reason.find("disabled") != std::string::npos)
        << "a closed function's button takes no tap";
}

// The image is drawn for 10 points more than the figures say: 1200 of 3100 gives 1210 / 3100 *
// 312, about 121.8, and 0 gives about 1.0. Without a next level or an experience value the text is
// "max" and the bar is full. A need of 0 must give width 0, not a division by zero.
TEST_F(MainMenuFrameTest, ExperienceFiguresAndBar) {
    struct Case {
        const char* what;
        int level;
        Value experience;
        std::string figures;
        float bar;
    } cases[] = {
        {"within a level", 30, 1200, "1200/3100", (1200 + 10) / 3100.0f * kExpBarW},
        {"a level just begun shows the sliver of 10", 30, 0, "0/3100", 10 / 3100.0f * kExpBarW},
        {"the top level: no row for the next", 40, 500, "max", kExpBarW},
        {"no experience field", 20, Value(), "max", kExpBarW},
        {"a next level that needs nothing draws an empty bar", 0, 0, "0/0", 0},
    };
    // The cases share one bar, so the last one also proves that a full bar of 312 shrinks back to
    // 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        heroAt(c.level, c.experience);
        deliver(EventDefine::HERO_INFO_UPDATE);
        EXPECT_EQ(text("rank"), "Lv." + std::to_string(c.level));
        EXPECT_EQ(text("experience_number_label"), c.figures);
        EXPECT_NEAR(barWidth(), c.bar, 0.01);
        if (c.level == 40) snapshotIfRequested("MainMenuFrame", bar()->getRootFrame());
    }
}

TEST_F(MainMenuFrameTest, WithoutAHeroRecordOrLevelNothingChanges) {
    // One record is empty, the other has experience but no level. The expected texts are those of
    // the sample hero, so a refresh that wrote the experience of 5 before it missed the level
    // would fail here.
    for (Value hero : {Value(), Value::record({{"experience", 5}})}) {
        setHero(hero);
        deliver(EventDefine::HERO_INFO_UPDATE);
        EXPECT_EQ(text("rank"), "Lv.30");
        EXPECT_EQ(text("experience_number_label"), "1200/3100");
    }
}

TEST_F(MainMenuFrameTest, HeroEnterGameRefreshesInTheNormalModeOnly) {
    struct Case {
        int mode;
        bool refreshes;
    } cases[] = {{GAME_NORMAL, true}, {GAME_TEST, false}, {GAME_TOOL, false}};
    // Each case takes a new level, so a label left from the case before cannot pass for a refresh.
    // In the second case the hero is at 32 while the label still reads "Lv.31" until
    // HERO_INFO_UPDATE arrives.
    int level = 31;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        GAME_MODE = c.mode;
        heroAt(level, 0);
        deliver(EventDefine::HERO_ENTER_GAME);
        // Read between the two events, because the second one refreshes in every mode and would
        // hide the difference.
        std::string before = text("rank");
        EXPECT_EQ(before == "Lv." + std::to_string(level), c.refreshes) << before;
        deliver(EventDefine::HERO_INFO_UPDATE);
        EXPECT_EQ(text("rank"), "Lv." + std::to_string(level)) << "a property change refreshes in every mode";
        ++level;
    }
}

TEST_F(MainMenuFrameTest, EachOpenButtonOpensItsScreen) {
    // Opening the functions changes only the state; the buttons take taps after the event that
    // follows.
    openAll();
    deliver(EventDefine::GUIDE_FUNC_LIST_UPDATE);
    struct Case {
        const char* button;
        const char* window;
        const char* call;  // the stand-in's call, when the window is one
        std::vector<int64_t> args;
    } cases[] = {
        {"equip_make_btn", "EquipMakeFrame", "SHOW_Action", {}},
        {"partner_btn", "SubordinateInfoFrame", "SHOW_Action", {1}},
        {"war_btn", "WorldMapFrame", "SHOW_Action", {}},
        {"image_btn", "SpaceTimeFrame", "onShow", {}},
        {"shop_btn", "DealFrame", "onShow", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        auto r = tap(std::string("MainMenuFrame/") + c.button);
        ASSERT_TRUE(r.ok) << r.reason;
        EXPECT_TRUE(window(c.window)->isVisible());
        if (auto* standIn = dynamic_cast<StandInRecord*>(window(c.window))) {
            const StandInCall* call = standIn->lastCall(c.call);
            ASSERT_NE(call, nullptr);
            std::vector<int64_t> args;
            // The recorded arguments count from 1, so the loop runs from 1 up to and including
            // len(). For partner_btn it reads index 1 and gets {1}; for a call without arguments
            // it does not run.
            for (size_t i = 1; i <= call->args.len(); ++i) args.push_back(call->args[static_cast<int64_t>(i)].toInteger());
            EXPECT_EQ(args, c.args);
        }
        if (auto* hub = dynamic_cast<EquipMakeFrame*>(window(c.window))) {
            ASSERT_NE(hub->frameAction, nullptr);
            EXPECT_EQ(hub->frameAction->origin(), ctl(c.button)) << "the workshop grows out of its button";
        }
        if (auto* partner = dynamic_cast<SubordinateInfoFrame*>(window(c.window))) {
            ASSERT_NE(partner->frameAction, nullptr);
            EXPECT_EQ(partner->frameAction->origin(), ctl(c.button)) << "the partners grow out of their button";
        }
        // Hidden again so that the next button is tapped without this screen standing over the
        // bar.
        window(c.window)->hideWnd();
    }
}

TEST_F(MainMenuFrameTest, AFunctionUnlockedWhileShownEnablesItsButtonAtOnce) {
    const std::pair<int, const char*> buttons[] = {
        {GuideFuncDefine::FIELD_FUNC_GONGFANG, "equip_make_btn"}, {GuideFuncDefine::FIELD_FUNC_BUXIA, "partner_btn"},
        {GuideFuncDefine::FIELD_FUNC_ZHENGZHAN, "war_btn"},      {GuideFuncDefine::FIELD_FUNC_TUJIAN, "image_btn"},
        {GuideFuncDefine::FIELD_FUNC_JIAOYI, "shop_btn"},
    };
    // The functions open one at a time, so each button is seen closed, still closed after its own
    // unlock, and open after the event, whatever the earlier ones did.
    for (const auto& [func, button] : buttons) {
        SCOPED_TRACE(button);
        setFuncOpen(func, true);
        EXPECT_FALSE(ctl(button)->isEnabled()) << "not before the list's event";
        deliver(EventDefine::GUIDE_FUNC_LIST_UPDATE);
        EXPECT_TRUE(ctl(button)->isEnabled());
    }
}

TEST_F(MainMenuFrameTest, TheServersFunctionRecordOpensTheButtons) {
    // The ids arrive here as one save record inside a hero update. The test sends no
    // GUIDE_FUNC_LIST_UPDATE itself, so handling the message has to both store the functions and
    // refresh the buttons.
    deliverAnswer<G2C_HERO_INFO_UPDATE>(opCodes::G2C_HERO_INFO_UPDATE, [](G2C_HERO_INFO_UPDATE& m) {
        m.saveRecords.push_back({opSaveRecordKey::GuideFuncOpen, {kAllFuncs.begin(), kAllFuncs.end()}});
    });
    for (int f : kAllFuncs) EXPECT_TRUE(GuideSystem::getInstance()->isFuncOpen(f)) << f;
    for (const char* b : {"equip_make_btn", "partner_btn", "war_btn", "image_btn", "shop_btn"})
        EXPECT_TRUE(ctl(b)->isEnabled()) << b;
}

TEST_F(MainMenuFrameTest, TheWorldMapButtonIsOffOnTheFieldMapsUntilTheNextRefresh) {
    setFuncOpen(GuideFuncDefine::FIELD_FUNC_ZHENGZHAN, true);
    // 50014 to 50019 switch the button off; 50013 and 50020 are the neighbours just outside that
    // range and leave it on.
    struct Case {
        int mapId;
        bool enabled;
    } cases[] = {{50014, false}, {50015, false}, {50016, false}, {50017, false},
                 {50018, false}, {50019, false}, {50013, true},  {50020, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mapId);
        MapSystem::getInstance()->enterMap(c.mapId, 20, 20, 1, 1);
        // The map counts only in this refresh, so it must come after enterMap().
        bar()->onRefreshBtn();
        EXPECT_EQ(ctl("war_btn")->isEnabled(), c.enabled);
        // The gold has nothing to do with the button; any property change serves. The hero is
        // still on the same map when the button comes on, and the next case therefore starts with
        // it enabled.
        updateHero(Value::record({{"gold", 1}}));
        EXPECT_TRUE(ctl("war_btn")->isEnabled()) << "a property change sets it from its function again";
    }
}

TEST_F(MainMenuFrameTest, TheRingTurnsWhileShownAndAHiddenBarLetsItsTurnEnd) {
    ui::Control* ring = ctl("Circle_frame");
    // 60 frames of 100 ms are 6 seconds for 180 degrees, so a turn takes 12 seconds. The next 90
    // frames bring the total to 15 seconds, a full turn and 90 degrees.
    frames(60, 100);
    EXPECT_NEAR(ring->rotation(), 180, 1);
    frames(90, 100);
    EXPECT_NEAR(ring->rotation(), 90, 1) << "a new turn followed the first";

    frames(30, 100);  // half way through the second turn
    bar()->hideWnd();
    frames(60, 100);
    // The ended turn rests at 360 and does not go back to 0; a new turn is what starts from 0
    // again.
    EXPECT_NEAR(ring->rotation(), 360, 1) << "the turn under way ended";
    frames(60, 100);
    EXPECT_NEAR(ring->rotation(), 360, 1) << "no new turn while hidden";

    bar()->showWnd();
    frames(30, 100);
    EXPECT_NEAR(ring->rotation(), 90, 1) << "a show starts a turn";
}

}  // namespace
}  // namespace rpg::test
