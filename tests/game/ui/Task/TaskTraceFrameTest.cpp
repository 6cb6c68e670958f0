#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Hooks.h"
#include "engine/ui/Control.h"
#include "game/logic/Defines.h"
#include "game/logic/systems/TaskExecutor.h"
#include "game/logic/systems/TaskSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Task/TaskTraceFrame.h"
#include "launch/framework/LaunchDefine.h"
#include "support/Snapshot.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

// Sample tasks of TaskConfig: 902 main, 901 branch, 401 special.
constexpr int64_t kMain = 902;
constexpr int64_t kBranch = 901;

Value entry(int64_t taskId, int state = TaskStatus::UNFINISH) {
    return Value::record({{"taskId", taskId}, {"state", state}});
}

Value line(const std::string& content, const Value& link = Value(), bool allFinish = false) {
    return Value::record({{"content", content}, {"link", link}, {"AllFinish", allFinish}});
}

class TaskTraceFrameTest : public WindowTest {
protected:
    static TaskSystem* tasks() { return TaskSystem::getInstance(); }
    static TaskExecutor* executor() { return TaskExecutor::getInstance(); }
    TaskTraceFrame* task() { return window<TaskTraceFrame>("TaskTraceFrame"); }
    PetTaskTraceFrame* pet() { return window<PetTaskTraceFrame>("PetTaskTraceFrame"); }
    std::string image(const char* path) {
        ui::Control* c = control(path);
        return c ? c->image() : "<none>";
    }
    // Both lists track the same task, and the list change reaches the trackers.
    void track(int64_t taskId, std::vector<Value> lines, int state = TaskStatus::UNFINISH) {
        executor()->setTraceLines(taskId, std::move(lines));
        tasks()->setSortTaskIdList(Value::list({entry(taskId, state)}));
        tasks()->setSortPetTaskIdList(Value::list({entry(taskId, state)}));
        tasks()->notifyTaskListUpdate();
    }
    std::vector<std::string> runs() const {
        std::vector<std::string> out;
        for (const std::string& call : executor()->linkCalls())
            if (call.rfind("run ", 0) == 0) out.push_back(call.substr(4));
        return out;
    }
};

TEST_F(TaskTraceFrameTest, LoadedWithTheGameStateAndPlacedAtTheRightEdge) {
    ASSERT_TRUE(task() && pet());
    EXPECT_TRUE(task()->isLoaded());
    EXPECT_TRUE(pet()->isLoaded());
    track(kMain, {line("Talk to the knight")});
    ASSERT_TRUE(task()->isVisible());
    ui::Control* taskFrame = control("TaskTraceFrame");
    ui::Control* petFrame = control("PetTaskTraceFrame");
    ASSERT_TRUE(taskFrame && petFrame);
    EXPECT_EQ(taskFrame->screenRect().left, DESIGN_WIDTH - 147);
    EXPECT_EQ(taskFrame->screenRect().top, 660);
    EXPECT_EQ(petFrame->screenRect().top, 523);
    snapshotIfRequested("TaskTraceFrame_both");
}

// The button's image by kind and completion, in either tracker; a describe-type entry has its own.
TEST_F(TaskTraceFrameTest, ButtonImageByKindAndCompletion) {
    struct Case {
        int64_t taskId;
        bool allFinish;
        const char* taskImage;
        const char* petImage;
    };
    const Case cases[] = {
        {kMain, true, "zhuXian_wanCheng", "zhuXian_wanCheng"},
        {kMain, false, "zhuXian_weiWanCheng", "zhuXian_weiWanCheng"},
        {kBranch, true, "buXia_wanCheng", "buXia_weiWanCheng"},
        {kBranch, false, "buXia_weiWanCheng", "buXia_weiWanCheng"},
        {401, true, "buXia_wanCheng", "buXia_weiWanCheng"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taskId);
        track(c.taskId, {line("step", Value(), c.allFinish)});
        EXPECT_EQ(image("TaskTraceFrame/gps_btn"), c.taskImage);
        EXPECT_EQ(image("PetTaskTraceFrame/pet_gps_btn"), c.petImage);
    }

    tasks()->setSortTaskIdList(Value::list({Value::record({{"type", "1_1"}, {"state", 0}})}));
    tasks()->notifyTaskListUpdate();
    EXPECT_EQ(image("TaskTraceFrame/gps_btn"), "renWuDiWen");
    EXPECT_FALSE(task()->trackedEntry().get("link").isTable());

    tasks()->setSortTaskIdList(Value::list({Value::record({{"type", "1_x"}, {"state", 0}})}));
    tasks()->notifyTaskListUpdate();
    EXPECT_EQ(image("TaskTraceFrame/gps_btn"), "");
}

// A tap runs the last link that a trace answer brought; answers without one add nothing.
TEST_F(TaskTraceFrameTest, TapRunsTheLastRecordedLink) {
    track(kMain, {line("a", "walk:1"), line("b"), line("c", "walk:3")});
    ASSERT_TRUE(tap("TaskTraceFrame/gps_btn"));
    track(kMain, {line("a", "walk:1"), line("b", "walk:2"), line("c", "")});
    ASSERT_TRUE(tap("PetTaskTraceFrame/pet_gps_btn"));
    EXPECT_EQ(runs(), (std::vector<std::string>{"walk:3", "walk:2"}));

    // A trace with no answer leaves the button blank; its tap runs nothing.
    track(kBranch, {});
    EXPECT_EQ(image("TaskTraceFrame/gps_btn"), "");
    GAME_DEBUG = true;
    ASSERT_TRUE(tap("TaskTraceFrame/gps_btn"));
    EXPECT_TRUE(logged("TaskTraceFrame.onClickButton the taskElem is nil!  table"));
    EXPECT_EQ(runs().size(), 2u);
}

TEST_F(TaskTraceFrameTest, StateChangesHideAndShowBoth) {
    track(kMain, {line("a", "walk:1")});
    ASSERT_TRUE(task()->isVisible() && pet()->isVisible());
    PushUIShow(nullptr);
    setGameStateType(state_type::COMBAT_BASE_STATE);
    EXPECT_FALSE(task()->isVisible());
    EXPECT_FALSE(pet()->isVisible());
    // The pet tracker leaves the saved show stack, so that its pop cannot bring it back.
    EXPECT_TRUE(wm().newestSnapshot()->orderOf(task()));
    EXPECT_FALSE(wm().newestSnapshot()->orderOf(pet()));

    // Back on the map both show with what the lists hold now.
    executor()->setTraceLines(kMain, {line("a", "walk:1", true)});
    setGameStateType(state_type::LIVE_BASE_STATE);
    EXPECT_TRUE(task()->isVisible() && pet()->isVisible());
    EXPECT_EQ(image("TaskTraceFrame/gps_btn"), "zhuXian_wanCheng");
}

// A list change in a fight refreshes a hidden tracker without showing it; the next one after the
// fight shows it, wherever the game is.
TEST_F(TaskTraceFrameTest, ListChangeDuringAFight) {
    setGameStateType(state_type::COMBAT_BASE_STATE);
    setFight(true);
    track(kMain, {line("a", "walk:1")});
    EXPECT_FALSE(task()->isVisible());
    EXPECT_EQ(image("TaskTraceFrame/gps_btn"), "zhuXian_weiWanCheng");
    setFight(false);
    track(kMain, {line("a", "walk:1")});
    EXPECT_TRUE(task()->isVisible());

    // An empty list hides it, and the task tracker says so (in debug).
    GAME_DEBUG = true;
    tasks()->setSortTaskIdList(Value::table());
    tasks()->notifyTaskListUpdate();
    EXPECT_FALSE(task()->isVisible());
    EXPECT_TRUE(logged("TaskTraceFrame.refreshFrame the sortTaskList is empty!"));
}

// The item-source guide shows the tracker and taps it at once: on an empty list it hides again and
// the tap only warns.
TEST_F(TaskTraceFrameTest, GuideOnAnEmptyList) {
    GAME_DEBUG = true;
    task()->showWnd();
    task()->onClickButton();
    EXPECT_FALSE(task()->isVisible());
    EXPECT_TRUE(logged("TaskTraceFrame.onClickButton the taskElem is nil!  nil"));
    EXPECT_TRUE(runs().empty());
}

}  // namespace
}  // namespace rpg::test
