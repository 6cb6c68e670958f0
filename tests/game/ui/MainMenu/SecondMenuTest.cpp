/*
 * Checks the panel that the round button opens: its layout, the gates on its buttons, the ways it
 * closes and the screens it leads to. A gated button has a cover named after it with "kaifang"
 * added; while the gate is shut the button is disabled and the cover takes the tap and shows a
 * tip. The gates are computed anew when GUIDE_FUNC_LIST_UPDATE arrives, so a test that changes
 * them under an open panel delivers that message. Choosing a screen closes the panel, while locked
 * taps and the user centre leave it open.
 */
#include <gtest/gtest.h>

#include "game/logic/Defines.h"
#include "game/logic/systems/WingSystem.h"
#include "game/ui/Activity/Welfare/WelfareGetFrame.h"
#include "game/logic/kit/Actions.h"
#include "game/ui/Item/ItemBeiBaoFrame.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/messages/LegionMessages.h"
#include "game/ui/Legion/LegionFrame.h"
#include "game/ui/Legion/LegionListFrame.h"
#include "game/ui/MainMenu/SecondMenuFrame.h"
#include "game/ui/Ranklist/MainRankListFrame.h"
#include "game/ui/Wing/UnLockWingFrame.h"
#include "game/ui/Wing/WingsFrame.h"
#include "game/ui/MainMenu/MenuWindowTest.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

using namespace GuideFuncDefine;

// The functions that openAll() opens. The wing button does not follow one of these alone: it
// depends on the hero's level, and the system and welfar buttons stand open without any of them.
const int kGatedFuncs[] = {FIELD_FUNC_JUNBU,  FIELD_FUNC_HUODONG, FIELD_FUNC_SHEJIAO, FIELD_FUNC_JUNTUAN,
                           FIELD_FUNC_BEIBAO, FIELD_FUNC_RENWU,   FIELD_FUNC_MODAOSHI, FIELD_FUNC_RANK};

class SecondMenuTest : public MenuWindowTest {
protected:
    SecondMenuFrame* menu() { return window<SecondMenuFrame>("SecondMenuFrame"); }
    // The round button toggles, so the panel must be closed before this call; on an open panel the
    // press would try to close it and the check would fail.
    void openMenu() {
        press("SecondMenuButton/second_btn");
        ASSERT_TRUE(menu()->isVisible());
    }
    void openAll() {
        for (int f : kGatedFuncs) setFuncOpen(f, true);
    }
    // Serves buttons and covers alike, as a cover is found by the button's name with "kaifang"
    // added.
    bool enabled(const std::string& name) { return control("SecondMenuFrame/" + name)->isEnabled(); }
    // The legion windows wait for their list or their members: an answer ends the wait.
    void endLegionWait() {
        deliverAnswer<G2C_FACTION_LIST>(opCodes::G2C_FACTION_LIST, [](G2C_FACTION_LIST&) {});
    }
    // A press somewhere on the screen, as the launcher forwards it.
    void pressAt(float x, float y) {
        deliver("ROOTWINDOW_MOUSE_DOWN", Value::record({{"x", x}, {"y", y}}));
        settle();
    }
};

TEST_F(SecondMenuTest, ThePanelIsElevenButtonsInFourRowsAboveTheBar) {
    openMenu();
    ui::Control* root = menu()->getRootFrame();
    EXPECT_FLOAT_EQ(root->width(), 480);
    // A row is 127 high. Eleven buttons fill four rows, and one more button is enough to add the
    // height of a fifth.
    EXPECT_FLOAT_EQ(root->height(), 702 + 127) << "the promotion button opens a fifth row";
    const ui::Rect r = root->screenRect();
    EXPECT_FLOAT_EQ(r.left, 0);
    EXPECT_FLOAT_EQ(r.bottom, 960 - 135) << "anchored bottom left, raised by 135";
    EXPECT_EQ(root->layer(), ui::Layer::Bottom);
    // Rows start at y 50 and lie 127 apart, so the fourth is at 50 + 3 * 127 = 431. The second
    // column lies 136 to the right of the first, at 40 + 136 = 176.
    const struct {
        const char* name;
        float x, y;
    } places[] = {{"house_btn", 40, 50}, {"legion", 176, 177}, {"wing", 176, 304}, {"system", 176, 431}};
    for (const auto& p : places) {
        SCOPED_TRACE(p.name);
        ui::Control* button = control(std::string("SecondMenuFrame/") + p.name);
        ASSERT_NE(button, nullptr);
        EXPECT_FLOAT_EQ(button->x(), p.x);
        EXPECT_FLOAT_EQ(button->y(), p.y);
        ui::Control* title = control(std::string("SecondMenuFrame/") + p.name + "title");
        ASSERT_NE(title, nullptr);
        EXPECT_FLOAT_EQ(title->y(), p.y + 100);
        EXPECT_NE(control(std::string("SecondMenuFrame/") + p.name + "kaifang"), nullptr);
    }
    EXPECT_EQ(control("SecondMenuFrame/close_btn"), nullptr) << "no user centre on an ordinary channel";
    EXPECT_EQ(SecondMenuFrame::frameHeight(13), 702 + 127) << "a fifth row for later buttons";
    // The panel is already open, so the message is needed to show the buttons unlocked in the
    // snapshot.
    openAll();
    deliver("GUIDE_FUNC_LIST_UPDATE");
    snapshotIfRequested("MainMenu_SecondMenuFrame");
}

TEST_F(SecondMenuTest, GatesFollowTheFunctionsAndTheHeroLevel) {
    // One level short of the wing's gate at 30, so the step to 30 further down tests the exact
    // limit.
    setUpHero(Value::record({{"level", 29}}));
    setFuncOpen(FIELD_FUNC_BEIBAO, true);
    openMenu();
    // A button and its cover must be in opposite states: with both enabled a tap could reach
    // either, with both disabled a locked tap would show no tip.
    const struct {
        const char* name;
        bool open;
    } cases[] = {{"wing", false},  {"beiBao_btn", true}, {"social", false},
                 {"welfar", true}, {"system", true},     {"allActivity", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(enabled(c.name), c.open);
        EXPECT_EQ(enabled(std::string(c.name) + "kaifang"), !c.open);
    }
    EXPECT_FALSE(tap("SecondMenuFrame/wing").ok) << "a greyed button takes no tap";
    press("SecondMenuFrame/wingkaifang");
    EXPECT_TRUE(tipShown(Localize_cns("WING_OPEN_TIPS"))) << "the cover above it takes it";
    EXPECT_TRUE(menu()->isVisible()) << "a locked tap does not close the panel";

    setUpHero(Value::record({{"level", 30}}));
    setFuncOpen(FIELD_FUNC_SHEJIAO, true);
    // A single message must refresh both kinds of gate, the wing by the new level and social by
    // the function just opened.
    deliver("GUIDE_FUNC_LIST_UPDATE");
    EXPECT_TRUE(enabled("wing"));
    EXPECT_TRUE(enabled("social"));
    EXPECT_FALSE(enabled("wingkaifang"));
}

// No function is opened here, so the covers are in force. The stage number is split for the tip:
// 1004 reads as 1-4 and 1000 as 1-0.
TEST_F(SecondMenuTest, ALockedFunctionTellsTheStageThatOpensIt) {
    openMenu();
    const struct {
        const char* cover;
        std::string tip;  // empty: no tip
    } cases[] = {
        {"house_btnkaifang", "军部将在通关1-4后开启"},   // campaign 1004 names the function
        {"legionkaifang", "军团将在通关1-0后开启"},      // no campaign names it: stage 1000
        {"ranklistkaifang", ""},                          // no FuncInfoConfig row
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cover);
        // Tips of earlier cases stay in the list, so the case without a tip compares the count
        // with the one just before its press instead of with zero.
        const size_t before = tagTips().size();
        press(std::string("SecondMenuFrame/") + c.cover);
        if (c.tip.empty()) {
            EXPECT_EQ(tagTips().size(), before);
        } else {
            EXPECT_TRUE(tipShown(c.tip));
        }
    }
}

TEST_F(SecondMenuTest, ClosingRulesFollowCanClickClose) {
    openAll();
    // The click state bars a close by a press outside or by the round button. A choice closes the
    // panel even when barred, and a press inside does not close it even when allowed.
    const struct {
        const char* how;
        bool canClose;
        bool closes;
    } cases[] = {{"outside", true, true},  {"outside", false, false}, {"round", true, true},
                 {"round", false, false},  {"inside", true, false},   {"choice", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.how) + (c.canClose ? " allowed" : " barred"));
        openMenu();
        menu()->setClickState(c.canClose);
        const std::string how = c.how;
        // The panel is 480 wide and stands at the left edge, so x 600 is beside it and x 100 is
        // within it.
        if (how == "outside") pressAt(600, 100);
        else if (how == "inside") pressAt(100, 400);
        else if (how == "round") press("SecondMenuButton/second_btn");
        else press("SecondMenuFrame/ranklist");
        EXPECT_EQ(!menu()->isVisible(), c.closes);
        // A panel that stayed open is allowed to close again and shut by the round button, because
        // the next openMenu() needs it closed.
        if (menu()->isVisible()) {
            menu()->setClickState(true);
            press("SecondMenuButton/second_btn");
        }
        ASSERT_FALSE(menu()->isVisible());
        // A closed panel must give up its listener for presses; otherwise it would go on reacting
        // to taps on the screens beneath.
        EXPECT_EQ(registrationsOf(menu()).count("ROOTWINDOW_MOUSE_DOWN"), 0u);
    }
    // The choice is the last case, so the screen it opened is still there to be checked.
    EXPECT_TRUE(window<MainRankListFrame>("MainRankListFrame")->isVisible());
}

TEST_F(SecondMenuTest, ButtonsOpenTheirScreens) {
    openAll();
    // An empty setup is skipped by the loop, while check is called without a test and has to be
    // given. A setup runs before the panel opens.
    struct Case {
        const char* button;
        std::function<void()> setup;
        std::function<void()> check;
    };
    // The same button can lead to two screens. The legion button shows the list to a hero with
    // faction 0 and the hub to one with faction 7; the wing button shows the unlocking window
    // until the wings are active. Where an opening effect is checked, its origin must be the
    // button that was pressed.
    const Case cases[] = {
        {"fairy", nullptr, [this] { EXPECT_TRUE(wm().getWindow("FairyListFrame")->isVisible()); }},
        {"legion", [this] { updateHero(Value::record({{"faction", 0}})); },
         [this] {
             auto* list = window<LegionListFrame>("LegionListFrame");
             EXPECT_TRUE(list->isVisible());
             EXPECT_EQ(list->windowType(), 2);
             ASSERT_NE(list->explodeOf(2), nullptr);
             EXPECT_EQ(list->explodeOf(2)->origin(), control("SecondMenuFrame/legion"));
             endLegionWait();
         }},
        {"legion", [this] { updateHero(Value::record({{"faction", 7}})); },
         [this] {
             auto* hub = window<LegionFrame>("LegionFrame");
             EXPECT_TRUE(hub->isVisible());
             EXPECT_EQ(hub->getCurShowMenu(), 1);
             endLegionWait();
         }},
        {"beiBao_btn", nullptr,
         [this] {
             auto* bag = window<ItemBeiBaoFrame>("ItemBeiBaoFrame");
             EXPECT_TRUE(bag->isVisible());
             ASSERT_NE(bag->frameAction, nullptr);
             EXPECT_EQ(bag->frameAction->origin(), control("SecondMenuFrame/beiBao_btn"));
         }},
        {"wing", [] { WingSystem::getInstance()->setActive(false); },
         [this] { EXPECT_TRUE(window<UnLockWingFrame>("UnLockWingFrame")->isVisible()); }},
        {"wing", [] { WingSystem::getInstance()->setActive(true); },
         [this] {
             EXPECT_TRUE(window<WingsFrame>("WingsFrame")->isVisible());
             EXPECT_FALSE(window<UnLockWingFrame>("UnLockWingFrame")->isVisible());
         }},
        {"welfar", nullptr, [this] { EXPECT_TRUE(window<WelfareGetFrame>("WelfareGetFrame")->isVisible()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        if (c.setup) c.setup();
        openMenu();
        press(std::string("SecondMenuFrame/") + c.button);
        c.check();
        EXPECT_FALSE(menu()->isVisible()) << "a choice closes the panel";
        // Clears the screens between cases but spares the round button, which the next openMenu()
        // presses. The second wing case depends on this: it expects UnLockWingFrame hidden, which
        // the case before it had opened.
        wm().hideOtherWndExceptKeyWnd("SecondMenuButton", false);
    }
}

TEST_F(SecondMenuTest, TheUserCentreButtonStandsOnlyForItsChannel) {
    // Set before the panel is opened, as this channel key decides whether the button exists at
    // all.
    sdk().setConfig("QD_Key", "guildstore");
    openMenu();
    ui::Control* centre = control("SecondMenuFrame/close_btn");
    ASSERT_NE(centre, nullptr);
    EXPECT_FLOAT_EQ(centre->x(), 176);
    // Comes to 50 + 635 + 20 = 705: the start of a sixth row, lowered by 20.
    EXPECT_FLOAT_EQ(centre->y(), 50 + 5 * 127 + 20) << "below the fifth row";
    press("SecondMenuFrame/close_btn");
    EXPECT_EQ(sdk().callCount("ShowUserCenter"), 1u);
    EXPECT_TRUE(menu()->isVisible()) << "the user centre leaves the panel open";
}

}  // namespace
}  // namespace rpg::test
