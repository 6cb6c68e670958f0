#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/systems/TaskExecutor.h"
#include "game/logic/systems/TaskSystem.h"
#include "game/ui/Task/TaskFrame.h"
#include "launch/framework/LaunchDefine.h"
#include "support/Snapshot.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

Value entry(int64_t taskId, int state = TaskStatus::UNFINISH) {
    return Value::record({{"taskId", taskId}, {"state", state}});
}

Value line(const std::string& content, const Value& link = Value()) {
    return Value::record({{"content", content}, {"link", link}});
}

class TaskFrameTest : public WindowTest {
protected:
    static TaskSystem* tasks() { return TaskSystem::getInstance(); }
    static TaskExecutor* executor() { return TaskExecutor::getInstance(); }
    TaskFrame* journal() { return window<TaskFrame>("TaskFrame"); }
    ui::Control* row(int p) { return journal()->mElemList[TaskFrame::rowName(p)]; }
    ui::Control* part(int p, const char* name) { return journal()->mElemList[TaskFrame::rowPart(p, name)]; }
    // A displayer's text with its rows joined.
    std::string text(ui::Control* c) {
        auto* d = dynamic_cast<ui::RichDisplayer*>(c);
        if (!d) return "<none>";
        std::string t = d->plainText();
        std::erase(t, '\n');
        return t;
    }
    std::string tapPath(int p, const char* name = nullptr) {
        return "TaskFrame/taskScroll/" + TaskFrame::rowName(p) + (name ? "/" + TaskFrame::rowPart(p, name) : "");
    }
    // Three tasks: a main one with two links, a branch one finished, a special one without links.
    void threeTasks() {
        executor()->setTraceLines(902, {line("Go to the pass", "walk:pass"), line("Talk to the knight", "talk:knight")});
        executor()->setTraceLines(901, {line("Blade found")});
        executor()->setTracePrize(901, "#yellow200 coins");
        tasks()->setSortAllTaskIdList(
            Value::list({entry(902), entry(901, TaskStatus::FINISH), entry(401)}));
    }
    void open() {
        journal()->showWnd();
        frames(12, 20);  // the grow-out
    }
    std::vector<std::string> runs() const {
        std::vector<std::string> out;
        for (const std::string& call : executor()->linkCalls())
            if (call.rfind("run ", 0) == 0) out.push_back(call.substr(4));
        return out;
    }
};

// Rows slide in one by one, 150 ms apart, each from x -640 over 200 ms to its place.
TEST_F(TaskFrameTest, RowsRevealedOneByOne) {
    threeTasks();
    journal()->showWnd();
    for (int p = 1; p <= 3; ++p) EXPECT_FALSE(row(p)->isVisible()) << p;
    frames(14, 10);  // 140 ms
    EXPECT_FALSE(row(1)->isVisible());
    frames(1, 10);  // 150 ms
    ASSERT_TRUE(row(1)->isVisible());
    EXPECT_FALSE(row(2)->isVisible());
    EXPECT_LT(row(1)->x(), -500);
    frames(15, 10);  // 300 ms: row 1 half way, row 2 starts
    EXPECT_TRUE(row(2)->isVisible());
    EXPECT_FALSE(row(3)->isVisible());
    frames(15, 10);  // 450 ms
    EXPECT_TRUE(row(3)->isVisible());
    EXPECT_GT(timersOf(journal()), 0);
    frames(15, 10);  // 600 ms: the tick after the last row stops the timer
    EXPECT_EQ(timersOf(journal()), 0);
    frames(10, 20);
    for (int p = 1; p <= 3; ++p) {
        EXPECT_EQ(row(p)->x(), 0) << p;
        EXPECT_EQ(row(p)->y(), (p - 1) * 160) << p;
    }
}

TEST_F(TaskFrameTest, RowsShowTitleKindTraceRewardAndState) {
    threeTasks();
    tasks()->setTask(903, Value::record({{"segment", 3}}));
    executor()->setTraceLines(903, {line("Win a fight"), line("Win another")});
    tasks()->setSortAllTaskIdList(Value::list({entry(902), entry(901, TaskStatus::FINISH), entry(903), entry(401)}));
    open();
    EXPECT_EQ(part(1, "title")->title(), Localize_cns("ZUOSHUMINGHAO") + "The Knight's Oath" +
                                             Localize_cns("YOUSHUMINGHAO"));
    EXPECT_EQ(part(1, "kind")->title(), Localize_cns("ZHUXIANTASK"));
    EXPECT_EQ(part(2, "kind")->title(), Localize_cns("ZHIXIANTASK"));
    EXPECT_EQ(part(4, "kind")->title(), Localize_cns("BUXIATASK"));
    EXPECT_EQ(text(part(1, "trace")), "Go to the passTalk to the knight");
    EXPECT_EQ(text(part(2, "prize")), "200 coins");
    EXPECT_EQ(part(2, "state")->image(), "yiWanCheng");
    EXPECT_EQ(part(1, "state")->image(), "");
    // A repeating task's ring stands before every trace line.
    const std::string ring = format(Localize_cns("TASK_HOOP_TITLE_EX"), 3);
    EXPECT_EQ(text(part(3, "trace")), ring + "Win a fight" + ring + "Win another");
    EXPECT_EQ(journal()->getRootFrame()->layer(), ui::Layer::Top);
    EXPECT_EQ(journal()->mElemList["return"]->image(), "anNiu1_default") << "the template's return button in the journal's look";
    snapshotIfRequested("TaskFrame_rows");
    // A list update writes each row's texts anew in place of the old ones.
    tasks()->notifyTaskListUpdate();
    EXPECT_EQ(text(part(1, "trace")), "Go to the passTalk to the knight");
    EXPECT_EQ(text(part(2, "prize")), "200 coins");
}

// A long journal makes the rows near its view only; a row far below is made, filled, when its path
// is looked up, and stands where the list puts it.
TEST_F(TaskFrameTest, AFarRowIsMadeWhenItsPathIsLookedUp) {
    Value list = Value::table();
    for (int i = 1; i <= 40; ++i) list.push(entry(i % 2 ? 901 : 902));
    tasks()->setSortAllTaskIdList(list);
    open();
    EXPECT_EQ(row(37), nullptr) << "out of view";
    ui::Control* title = ui::testing::find(tapPath(38, "title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->title(), Localize_cns("ZUOSHUMINGHAO") + "The Knight's Oath" + Localize_cns("YOUSHUMINGHAO"));
    EXPECT_EQ(row(38)->y(), 37 * 160);
}

// A kind the journal does not name keeps the kind text of the row's previous task.
TEST_F(TaskFrameTest, UnknownKindKeepsTheRowsKindText) {
    GetDataTable("TaskConfig").set(950, Value::record({{"TaskName", "Odd"}, {"TaskType", 9}}));
    tasks()->setSortAllTaskIdList(Value::list({entry(950)}));
    open();
    EXPECT_EQ(part(1, "kind")->title(), Localize_cns("ZHUXIANTASK"));
    tasks()->setSortAllTaskIdList(Value::list({entry(901)}));
    tasks()->notifyTaskListUpdate();
    tasks()->setSortAllTaskIdList(Value::list({entry(950)}));
    tasks()->notifyTaskListUpdate();
    EXPECT_EQ(part(1, "kind")->title(), Localize_cns("ZHIXIANTASK"));
}

TEST_F(TaskFrameTest, DetailPanelOpensUnderATappedRow) {
    threeTasks();
    open();
    frames(40, 20);
    ASSERT_TRUE(tap(tapPath(2)));
    ui::Control* panel = journal()->mElemList["taskPanel"];
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->x(), 14);
    EXPECT_EQ(panel->y(), 246);
    EXPECT_EQ(row(3)->y(), 460);
    EXPECT_EQ(text(journal()->mElemList["taskPanel_describe"]), "A blade was lost in the old mine.");
    EXPECT_EQ(text(journal()->mElemList["taskPanel_demend"]), "Bring the blade back to the smith.");
    snapshotIfRequested("TaskFrame_openPanel");

    ASSERT_TRUE(tap(tapPath(2)));
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(row(3)->y(), 320);

    // A list change closes the panel and reveals the rows again.
    ASSERT_TRUE(tap(tapPath(1)));
    ASSERT_TRUE(panel->isVisible());
    tasks()->notifyTaskListUpdate();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(journal()->curWindowIndex, 0);
    EXPECT_FALSE(row(1)->isVisible());
    frames(15, 10);
    EXPECT_TRUE(row(1)->isVisible());
}

// Go runs the row's last link, an empty one too, and hides the journal at once.
TEST_F(TaskFrameTest, GoRunsTheLastLink) {
    threeTasks();
    executor()->setTraceLines(401, {line("Look", "walk:mill"), line("Listen")});
    open();
    frames(40, 20);
    ASSERT_TRUE(tap(tapPath(1, "go")));
    EXPECT_FALSE(journal()->isVisible());
    open();
    frames(40, 20);
    ASSERT_TRUE(tap(tapPath(3, "go")));
    EXPECT_EQ(runs(), (std::vector<std::string>{"talk:knight", ""}));

    // A row whose trace brought nothing has no link: its Go does nothing.
    executor()->setTraceLines(401, {});
    open();
    frames(40, 20);
    ASSERT_TRUE(tap(tapPath(3, "go")));
    EXPECT_TRUE(journal()->isVisible());
    EXPECT_EQ(runs().size(), 2u);
}

// A task without its TaskConfig row, or a describe-type entry without its TaskDescribe row, keeps
// an unfilled row that does nothing.
TEST_F(TaskFrameTest, TaskWithoutItsRow) {
    expectErrorLine("TaskFrame.refreshItemWindow the taskRef is empty:777");
    expectErrorLine("TaskFrame.refreshNorItemWindow the taskRef is empty:9_9");
    tasks()->setSortAllTaskIdList(Value::list({entry(777), Value::record({{"type", "9_9"}, {"state", 0}})}));
    open();
    frames(20, 20);
    for (int row : {1, 2}) {
        EXPECT_EQ(part(row, "title")->title(), Localize_cns("TASK_PANEL_TEST")) << row;
        ASSERT_TRUE(tap(tapPath(row))) << row;
        EXPECT_FALSE(journal()->mElemList["taskPanel"]->isVisible()) << row;
        ASSERT_TRUE(tap(tapPath(row, "go"))) << row;
        EXPECT_TRUE(journal()->isVisible()) << row;
        EXPECT_TRUE(runs().empty()) << row;
    }
}

// A describe-type task talks to its NPC; its panel shows the row's story and condition.
TEST_F(TaskFrameTest, DescribeTypeEntry) {
    tasks()->setSortAllTaskIdList(Value::list({Value::record({{"type", "1_1"}, {"state", 0}})}));
    open();
    frames(20, 20);
    EXPECT_EQ(part(1, "title")->title(), "Daily Patrol");
    EXPECT_EQ(text(part(1, "prize")), "500 coins");
    ASSERT_TRUE(tap(tapPath(1)));
    EXPECT_EQ(text(journal()->mElemList["taskPanel_describe"]), "Patrol the roads around the town.");
    EXPECT_EQ(text(journal()->mElemList["taskPanel_demend"]),
              Localize_cns("TASK_TIPS") + "Reach level 10Walk the roads once a day.");
    ASSERT_TRUE(tap(tapPath(1, "go")));
    ASSERT_EQ(runs().size(), 1u);
    EXPECT_EQ(runs()[0].rfind("talk:51", 0), 0u);
}

// Closing shrinks back into the menu button first; a hide stops the reveal at once.
TEST_F(TaskFrameTest, CloseAndHideStopTheReveal) {
    threeTasks();
    journal()->showWnd();
    frames(16, 10);
    ASSERT_TRUE(tap("TaskFrame/return"));
    EXPECT_TRUE(journal()->isVisible());
    frames(15, 20);
    EXPECT_FALSE(journal()->isVisible());
    EXPECT_EQ(timersOf(journal()), 0);

    journal()->showWnd();
    frames(16, 10);
    wm().hideWindow("TaskFrame");
    EXPECT_EQ(timersOf(journal()), 0);
    EXPECT_TRUE(registrationsOf(journal()).empty());
}

}  // namespace
}  // namespace rpg::test
