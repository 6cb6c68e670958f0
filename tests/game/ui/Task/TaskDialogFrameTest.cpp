#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/TaskDialogue.h"
#include "game/logic/systems/TaskExecutor.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Task/TaskDialogFrame.h"
#include "launch/framework/LaunchDefine.h"
#include "support/Snapshot.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

constexpr const char* kElder = "2001";  // the sample NPC with a mask of two effects
constexpr const char* kSmith = "2002";  // a mask with the first effect only, no model

// A list of `n` entries: options "choice <i>" and the closing entry last.
Value optionList(int n) {
    Value list = Value::table();
    for (int i = 1; i <= n; ++i)
        list.push(Value::record({{"title", i < n ? "choice " + std::to_string(i) : "bye"}, {"args", i}}));
    return list;
}

class TaskDialogFrameTest : public WindowTest {
protected:
    void TearDown() override {
        GAME_FRESH = false;
        WindowTest::TearDown();
    }
    static TaskDialogue* talk() { return TaskDialogue::getInstance(); }
    TaskDialogFrame* dialog() { return window<TaskDialogFrame>("TaskDialogFrame"); }
    ui::Control* part(const std::string& name) { return dialog()->mElemList[name]; }
    bool shown(const std::string& name) {
        ui::Control* c = part(name);
        return c && c->isShown();
    }
    std::string text(const std::string& name) {
        auto* d = dynamic_cast<ui::RichDisplayer*>(part(name));
        return d ? d->plainText() : "<none>";
    }
    // Taps the control as the toolkit would: options by click, the root by a press.
    void tapOn(const std::string& path) { ASSERT_TRUE(tap("TaskDialogFrame/" + path)); }
};

// The controller's transform opens the dialog in its layouts and closes it.
TEST_F(TaskDialogFrameTest, LayoutsAndClosing) {
    ASSERT_NE(wm().findMadeWindow("TaskDialogFrame"), nullptr);
    EXPECT_EQ(registrationsOf(dialog()).count(EventDefine::TASK_DIALOG_TRANSFORM), 1u);
    struct Case {
        int index;
        float optionY;
    } cases[] = {{1, 402}, {2, 420}, {3, 402}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        talk()->transform(c.index);
        ASSERT_TRUE(dialog()->isVisible());
        EXPECT_EQ(dialog()->frameType, c.index);
        EXPECT_EQ(part("option_window")->y(), c.optionY);
        talk()->say(kElder, "Welcome", optionList(2));
        EXPECT_TRUE(shown("npc_window"));
        if (c.index == 2) {
            talk()->transform(2);
            EXPECT_FALSE(part("npc_window")->isVisible());
        }
    }
    // Any other index closes it and takes it out of the saved show stack.
    PushUIShow(nullptr);
    ASSERT_TRUE(wm().newestSnapshot()->orderOf(dialog()));
    talk()->transform(0);
    EXPECT_FALSE(dialog()->isVisible());
    EXPECT_FALSE(wm().newestSnapshot()->orderOf(dialog()));
    PopUIShow(nullptr);
    EXPECT_FALSE(dialog()->isVisible());
}

// An NPC line without options: no option area; only the root frame's jump data answers a tap.
TEST_F(TaskDialogFrameTest, LineWithoutOptionsAnsweredThroughTheRootFrame) {
    talk()->transform(1);
    ASSERT_TRUE(tap("TaskDialogFrame"));  // before any line: nothing
    EXPECT_TRUE(talk()->chosen().empty());
    talk()->say(kElder, "The roads are dangerous.");
    talk()->setFrameJumpData(Value("next"));
    EXPECT_FALSE(shown("option_window"));
    EXPECT_EQ(part("npc_name")->title(), "Village Elder");
    EXPECT_EQ(text("npc_text"), "The roads are dangerous.");
    ASSERT_TRUE(tap("TaskDialogFrame"));
    ASSERT_EQ(talk()->chosen().size(), 1u);
    EXPECT_EQ(talk()->chosen()[0].toString(), "next");
}

// Options by the size of the list: buttons, background, close button, the closing entry, the lock.
TEST_F(TaskDialogFrameTest, OptionsByTheSizeOfTheList) {
    talk()->transform(1);
    // One entry: no button, no background, no lock; a tap anywhere answers the closing entry.
    talk()->say(kElder, "Farewell", optionList(1));
    EXPECT_FALSE(shown("option_window"));
    EXPECT_EQ(dialog()->waitTimer, 0);
    ASSERT_TRUE(tap("TaskDialogFrame"));
    ASSERT_EQ(talk()->chosen().size(), 1u);
    EXPECT_EQ(talk()->chosen()[0].toInteger(), 1);

    // Two: one button at y 100, background 260 high, close button at y 254, locked three seconds.
    talk()->say(kElder, "Will you help?", optionList(2));
    ASSERT_TRUE(shown("option_window"));
    EXPECT_TRUE(shown("option_1"));
    EXPECT_FALSE(shown("option_2"));
    EXPECT_EQ(part("option_1")->y(), 100);
    EXPECT_EQ(text("option_1_text"), "choice 1");
    EXPECT_EQ(part("optionBG")->height(), 260);
    EXPECT_EQ(part("closeBtn")->y(), 254);
    EXPECT_FALSE(part("option_window")->isEnabled());
    EXPECT_EQ(part("waitTime")->title(), "");
    frames(50, 20);  // 1 s
    EXPECT_EQ(part("waitTime")->title(), Localize_cns("COUNT_DOWN") + "2");
    frames(50, 20);  // 2 s
    EXPECT_EQ(part("waitTime")->title(), Localize_cns("COUNT_DOWN") + "1");
    EXPECT_FALSE(part("option_window")->isEnabled());
    frames(50, 20);  // 3 s
    EXPECT_TRUE(part("option_window")->isEnabled());
    EXPECT_FALSE(shown("waitTime"));
    EXPECT_EQ(dialog()->waitTimer, 0);
    snapshotIfRequested("TaskDialogFrame_layout1");
    tapOn("option_window/option_1");
    tapOn("option_window/closeBtn");
    ASSERT_EQ(talk()->chosen().size(), 3u);
    EXPECT_EQ(talk()->chosen()[1].toInteger(), 1);
    EXPECT_EQ(talk()->chosen()[2].toInteger(), 2);

    // More entries than buttons: the first five on the buttons, the last on the close button; the
    // background counts every entry.
    talk()->say(kElder, "Choose", optionList(8));
    for (int i = 1; i <= task_dialog::DIALOG_OPTION_MAX_COUNT; ++i) EXPECT_TRUE(shown("option_" + std::to_string(i)));
    EXPECT_EQ(part("optionBG")->height(), 84 * 8 + 92);
    ASSERT_EQ(talk()->options().size(), 6u);
    EXPECT_EQ(talk()->options().back().position, 8);
    EXPECT_EQ(talk()->options().back().args.toInteger(), 8);
}

TEST_F(TaskDialogFrameTest, LockByLayoutAndRestartedCountdown) {
    talk()->transform(3);
    talk()->say(kElder, "Pick", optionList(3));
    EXPECT_TRUE(part("option_window")->isEnabled());
    EXPECT_EQ(dialog()->waitTimer, 0);
    snapshotIfRequested("TaskDialogFrame_layout3");

    talk()->transform(2);
    talk()->say(kElder, "Pick", optionList(3));
    EXPECT_FALSE(part("option_window")->isEnabled());
    snapshotIfRequested("TaskDialogFrame_layout2");
    frames(75, 20);  // 1.5 s
    const int timer = dialog()->waitTimer;
    talk()->say(kElder, "Pick again", optionList(3));
    EXPECT_EQ(dialog()->waitTimer, timer);
    EXPECT_EQ(timersOf(dialog()), 1);
    frames(75, 20);  // 3 s after the first list: still locked
    EXPECT_FALSE(part("option_window")->isEnabled());
    frames(75, 20);  // 4.5 s: unlocked, two to three seconds after the second list
    EXPECT_TRUE(part("option_window")->isEnabled());
}

// The hero speaks in the lower side and shows no options; the NPC side stays behind the dimming.
TEST_F(TaskDialogFrameTest, HeroLineAndDimming) {
    talk()->transform(1);
    talk()->say(kElder, "Who are you?");
    talk()->say("0", "A traveller.", optionList(2));
    EXPECT_FALSE(shown("option_window"));
    EXPECT_TRUE(shown("role_window"));
    EXPECT_EQ(part("role_name")->title(), GetHeroProperty("name").text());
    EXPECT_TRUE(shown("npc_window"));
    talk()->say(kElder, "Welcome, traveller.");
    EXPECT_TRUE(shown("role_window"));
    const uint64_t dark = part("darkLayer")->order();
    EXPECT_LT(part("role_window")->order(), dark);
    EXPECT_GT(part("npc_window")->order(), dark);
    EXPECT_GT(part("option_window")->order(), dark);
    // The options of an NPC's line stand where the hero's line stood.
    talk()->say(kElder, "Then choose.", optionList(2));
    EXPECT_TRUE(shown("option_window"));
    EXPECT_FALSE(shown("role_window"));
}

// The NPC mask: its image and effects, the second effect off with 0, none without "coverHalfIcon".
TEST_F(TaskDialogFrameTest, MaskAndReviewModel) {
    talk()->transform(1);
    talk()->say(kElder, "Look");
    EXPECT_EQ(part("attack_label")->image(), "zheZhao_01");
    EXPECT_EQ(part("attack_label")->x(), 20);
    EXPECT_TRUE(shown("actorview1"));
    EXPECT_TRUE(shown("actorview2"));
    EXPECT_EQ(part("actorview2")->x(), 300);
    Effect* first = dialog()->effect1;
    ASSERT_NE(first, nullptr);
    talk()->say(kSmith, "Hammer");
    EXPECT_EQ(dialog()->effect1, first);  // made once, reused
    EXPECT_TRUE(shown("actorview1"));
    EXPECT_FALSE(shown("actorview2"));
    EXPECT_EQ(part("npc_bust")->image(), "bust_0");

    // In review mode the NPC's model stands in the portrait, kept while the model stays the same.
    GAME_FRESH = true;
    talk()->say(kElder, "Again");
    NpcActor* model = dialog()->npcActor;
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(dialog()->curNpcModelId, "3002");
    talk()->say(kElder, "And again");
    EXPECT_EQ(dialog()->npcActor, model);
    talk()->say(kSmith, "Default model");
    EXPECT_EQ(dialog()->curNpcModelId, "3001");

    // Hiding drops the effects and the model.
    talk()->transform(0);
    EXPECT_EQ(dialog()->effect1, nullptr);
    EXPECT_EQ(dialog()->npcActor, nullptr);
}

}  // namespace
}  // namespace rpg::test
