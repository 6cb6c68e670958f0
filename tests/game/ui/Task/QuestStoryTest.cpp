/*
 * Plays one quest from conversation to journey, driving the dialogue, task and executor singletons
 * directly and checking the windows that react to them. Taps on the dialog add answers to the
 * talk's chosen list. The task lists and trace lines are then filled in by hand, and one
 * notification refreshes the journal and both trackers. The accepted answer does not itself create
 * the task here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Control.h"
#include "game/logic/systems/TaskDialogue.h"
#include "game/logic/systems/TaskExecutor.h"
#include "game/logic/systems/TaskSystem.h"
#include "game/ui/Task/TaskDialogFrame.h"
#include "game/ui/Task/TaskFrame.h"
#include "game/ui/Task/TaskTraceFrame.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

class QuestStoryTest : public WindowTest {};

// The player talks to the elder, takes the task and finds it in the journal and on both trackers.
TEST_F(QuestStoryTest, TalkTakeTheTaskAndFollowIt) {
    TaskDialogue* talk = TaskDialogue::getInstance();
    auto* dialog = window<TaskDialogFrame>("TaskDialogFrame");
    talk->transform(1);
    ASSERT_TRUE(dialog->isVisible());
    talk->say("2001", "The knight needs help at the pass.");
    talk->setFrameJumpData(Value("next"));
    ASSERT_TRUE(tap("TaskDialogFrame"));
    // Speaker "0" is the hero, whose line is also answered by a tap on the root frame.
    talk->say("0", "I will go.");
    talk->setFrameJumpData(Value("next"));
    ASSERT_TRUE(tap("TaskDialogFrame"));
    talk->say("2001", "Will you swear the oath?",
              Value::list({Value::record({{"title", "I swear"}, {"args", "accept"}}),
                           Value::record({{"title", "Later"}, {"args", "leave"}})}));
    frames(150, 20);  // the three-second lock
    ASSERT_TRUE(tap("TaskDialogFrame/option_window/option_1"));
    // Two root taps and one option tap make three answers.
    ASSERT_EQ(talk->chosen().size(), 3u);
    EXPECT_EQ(talk->chosen().back().toString(), "accept");
    talk->transform(0);
    EXPECT_FALSE(dialog->isVisible());

    // The server's lists arrive: the journal (open) and both trackers follow them.
    auto* journal = window<TaskFrame>("TaskFrame");
    journal->showWnd();
    frames(20, 20);
    EXPECT_EQ(journal->curWindowList.size(), 0u);
    // The trace must be in place before the notification, because a tracker whose trace brings no
    // answer keeps a blank button.
    TaskExecutor::getInstance()->setTraceLines(902, {Value::record({{"content", "Go to the pass"}, {"link", "walk:pass"}})});
    const Value list = Value::list({Value::record({{"taskId", 902}, {"state", 0}})});
    TaskSystem* tasks = TaskSystem::getInstance();
    tasks->setSortAllTaskIdList(list);
    tasks->setSortTaskIdList(list);
    tasks->setSortPetTaskIdList(list);
    tasks->notifyTaskListUpdate();
    EXPECT_EQ(journal->curWindowList.size(), 1u);
    EXPECT_TRUE(window<TaskTraceFrame>("TaskTraceFrame")->isVisible());
    EXPECT_TRUE(window<PetTaskTraceFrame>("PetTaskTraceFrame")->isVisible());
    EXPECT_EQ(control("TaskTraceFrame/gps_btn")->image(), "zhuXian_weiWanCheng");
    // The row appears after 150 ms and slides for 200 ms, so 20 frames of 20 ms leave it at rest
    // before the tap.
    frames(20, 20);
    ASSERT_TRUE(tap("TaskFrame/taskScroll/taskItem1/taskItem1_go"));
    EXPECT_FALSE(journal->isVisible());
    EXPECT_EQ(TaskExecutor::getInstance()->linkCalls().back(), "run walk:pass");
}

}  // namespace
}  // namespace rpg::test
