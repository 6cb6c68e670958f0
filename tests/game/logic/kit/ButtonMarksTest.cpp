/*
 * Checks the marks put on a button: the red dot, the animated highlight box, and the dots
 * GuideSystem shows and hides by key. The fixture builds a frame with two buttons and a second,
 * separate frame. The tests hang marks on the buttons and find them again as children named
 * "btnTips" and "animbox". Hit tests and a tap show that a mark leaves the touch to its button.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/Widgets.h"
#include "game/logic/kit/ButtonMarks.h"
#include "game/logic/systems/GuideSystem.h"
#include "launch/ui/UiUtil.h"
#include "support/GameTest.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

// Receives the MouseUp of enter_btn: CreateElem gets the method as fun_index and the object to
// call it on as its last argument.
struct TapCounter : Object {
    int taps = 0;
    void onTap(const Value&) { ++taps; }
};

// A window's root frame with two buttons, and a frame of another window.
class ButtonMarksTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ui::UiSystem& ui = ui::UiSystem::get();
        root = ui.createFrame("MarkedFrame", nullptr);
        root->setSize(640, 960);
        other = ui.createFrame("OtherFrame", nullptr);
        other->setSize(100, 100);
        // The tests compute their expected places from these numbers, so a change here has to be
        // carried into them.
        ui_util::CreateElem({{.index_type = ui::ControlType::Button, .name = "enter_btn", .x = 100, .y = 200,
                              .w = 150, .h = 77, .event_name = ui::UiEvent::MouseUp,
                              .fun_index = &TapCounter::onTap},
                             {.index_type = ui::ControlType::Button, .name = "other_btn", .x = 300, .y = 200,
                              .w = 120, .h = 60}},
                            root, elems, &counter);
        button = elems["enter_btn"];
    }
    // What a finger reaches at the middle of a control.
    ui::Control* hitAtMiddle(ui::Control* c) {
        // hitTest takes screen coordinates, while x() and y() count from the parent. The dot at
        // 117 in a button at 100 is probed at 100 + 117 + 16.5 = 233.5.
        const ui::Rect r = c->screenRect();
        return ui::UiSystem::get().hitTest((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
    GuideSystem* guide() { return GuideSystem::getInstance(); }

    ui::Control* root = nullptr;
    ui::Control* other = nullptr;
    ui::Control* button = nullptr;
    ElemList elems;
    TapCounter counter;
};

TEST_F(ButtonMarksTest, TheRedDotIsTheButtonsBtnTipsChildAndLetsTapsThrough) {
    ui::Control* dot = UI_AddRedDot(root, button);
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(button->findChild("btnTips"), dot);
    EXPECT_EQ(dot->image(), "TanHao2");
    EXPECT_EQ(dot->title(), "");
    // The dot is 33 wide and sits in the button's top right corner: 150 - 33 = 117, counted from
    // the button's left edge.
    EXPECT_FLOAT_EQ(dot->x(), 150 - 33);
    EXPECT_FLOAT_EQ(dot->y(), 0);
    EXPECT_FLOAT_EQ(dot->width(), 33);
    EXPECT_FLOAT_EQ(dot->height(), 33);
    EXPECT_TRUE(dot->isShown());
    EXPECT_EQ(hitAtMiddle(dot), button) << "a tap on the dot is the button's";

    // Made once: a second call gives the same dot as it stands.
    dot->setVisible(false);
    // The dot was hidden first to show that a repeated call does not bring it back, unlike
    // UI_AddAnimbox, which shows its box again.
    EXPECT_EQ(UI_AddRedDot(root, button), dot);
    EXPECT_FALSE(dot->isVisible());
    EXPECT_EQ(button->children().size(), 1u);
    // It goes with its button, and a hidden button hides it.
    dot->setVisible(true);
    // The dot's own flag is on here, so isShown() can only turn false through the parent.
    button->setVisible(false);
    EXPECT_FALSE(dot->isShown());
}

TEST_F(ButtonMarksTest, AMarkIsRefusedForNoControlOrAnotherWindowsControl) {
    // Each expected line is announced before the call that logs it.
    expectErrorLine("UI_AddRedDot: no control to mark");
    EXPECT_EQ(UI_AddRedDot(root, nullptr), nullptr);
    expectErrorLine("UI_AddRedDot: OtherFrame is not inside MarkedFrame");
    EXPECT_EQ(UI_AddRedDot(root, other), nullptr);
    expectErrorLine("UI_AddAnimbox: no control to mark");
    EXPECT_EQ(UI_AddAnimbox(root, nullptr, "guideFang", 0, 0, 0, 0, true), nullptr);
    expectErrorLine("has no animation:nosuchanim");
    EXPECT_EQ(UI_AddAnimbox(root, button, "nosuchanim", 0, 0, 0, 0, true), nullptr);
    EXPECT_EQ(button->findChild("animbox"), nullptr) << "no box without its animation";
}

TEST_F(ButtonMarksTest, TheAnimboxCoversTheButtonByItsOffsetsAndPlays) {
    // The camp war page's highlight over its Enter button.
    ui::AnimBox* box = UI_AddAnimbox(root, button, "guideFang", -40, -5, 80, 15, true);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(button->findChild("animbox"), box);
    EXPECT_EQ(box->animation(), "guideFang");
    EXPECT_TRUE(box->isPlaying());
    EXPECT_TRUE(box->isShown());
    // The first two numbers shift the button's corner and the last two are added to its size: 100,
    // 200, 150, 77 with -40, -5, 80, 15 gives 60, 195, 230, 92.
    const ui::Rect r = box->screenRect();
    EXPECT_FLOAT_EQ(r.left, 100 - 40);
    EXPECT_FLOAT_EQ(r.top, 200 - 5);
    EXPECT_FLOAT_EQ(r.width(), 150 + 80);
    EXPECT_FLOAT_EQ(r.height(), 77 + 15);
    EXPECT_EQ(hitAtMiddle(box), button);
    ASSERT_TRUE(ui::testing::tap(button).ok);
    EXPECT_EQ(counter.taps, 1) << "the button under the highlight takes the tap";
    const int first = box->currentFrame();
    frames(1, 100);
    EXPECT_NE(box->currentFrame(), first) << "it plays on the frame loop";
    UI_AddRedDot(root, elems["other_btn"]);
    snapshotIfRequested("ButtonMarks_highlight_and_dot");

    // Asked again, the same box is set anew: hidden by its page, then shown once more.
    box->setVisible(false);
    // Zero offsets bring the box back to the button's own width of 150, which shows that the new
    // numbers replace the old ones and are not added to them.
    EXPECT_EQ(UI_AddAnimbox(root, button, "guideFang", 0, 0, 0, 0, false), box);
    EXPECT_TRUE(box->isVisible());
    EXPECT_FLOAT_EQ(box->screenRect().width(), 150);
}

TEST_F(ButtonMarksTest, TheTipServiceShowsAndHidesTheDotOfTheButtonsAKeyNames) {
    ui::Control* otherButton = elems["other_btn"];
    guide()->bindBtnTips("cam_war", root, button);
    guide()->bindBtnTips("cam_war", root, button);  // named twice, stands once
    guide()->bindBtnTips("boss", root, otherButton);
    EXPECT_EQ(guide()->btnTipsButtons("cam_war").size(), 1u);
    EXPECT_EQ(button->findChild("btnTips"), nullptr) << "no dot before the key is set";

    struct Step {
        const char* what;
        // Setting and clearing a key share one signature, so a member pointer lets the table hold
        // either.
        void (GuideSystem::*op)(const std::string&);
        const char* key;
        bool camWar, boss;
    };
    // The rows run in order on the same state, so each expectation includes what earlier rows
    // left: clearing cam_war still leaves the boss dot on.
    const Step steps[] = {
        {"set cam_war", &GuideSystem::showBtnList, "cam_war", true, false},
        {"set boss", &GuideSystem::showBtnList, "boss", true, true},
        {"clear cam_war", &GuideSystem::clearBtnTips, "cam_war", false, true},
        {"clear a key without buttons", &GuideSystem::clearBtnTips, "friend", false, true},
        {"set cam_war again", &GuideSystem::showBtnList, "cam_war", true, true},
    };
    auto shown = [](ui::Control* b) {
        // A button whose key was never set has no dot child at all, which counts as not shown, as
        // for other_btn in the first row.
        ui::Control* dot = b->findChild("btnTips");
        return dot && dot->isShown();
    };
    for (const Step& s : steps) {
        (guide()->*s.op)(s.key);
        EXPECT_EQ(shown(button), s.camWar) << s.what;
        EXPECT_EQ(shown(otherButton), s.boss) << s.what;
    }

    // A button named while its key is set shows the dot at once; a state's end takes every dot away.
    ui::Control* late = ui::UiSystem::get().createControl(ui::ControlType::Button, "late_btn");
    ASSERT_NE(late, nullptr);
    late->setSize(80, 80);
    root->addChild(late);
    // The key boss is still set from the steps above, so binding alone is enough to show the dot.
    guide()->bindBtnTips("boss", root, late);
    EXPECT_TRUE(shown(late));
    // This ends the keys but keeps the bindings: other_btn is still listed under boss below and
    // gets its dot back when the key is set again.
    guide()->clearState();
    EXPECT_FALSE(shown(button));
    EXPECT_FALSE(shown(late));
    EXPECT_FALSE(guide()->hasBtnTips("boss"));

    // A released button drops out of its key.
    late->release();
    frames(1, 16);
    // Two buttons were bound to boss, other_btn and late_btn; only the first is left.
    EXPECT_EQ(guide()->btnTipsButtons("boss").size(), 1u);
    guide()->showBtnList("boss");
    EXPECT_TRUE(shown(otherButton));
}

}  // namespace
}  // namespace rpg::test
