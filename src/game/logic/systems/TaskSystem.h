#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <vector>
#include <string>

#include "game/logic/DataTables.h"
#include "game/logic/GameSystem.h"

namespace rpg {

// A task entry's state (`state` of the entries of the task lists).
namespace TaskStatus {
inline constexpr int UNFINISH = 0;
inline constexpr int FINISH = 1;
}  // namespace TaskStatus

// A task's kind (`TaskType` of TaskConfig); any other number is a kind the windows do not name.
namespace taskType {
inline constexpr int Main = 1;
inline constexpr int Branch = 2;
inline constexpr int Special = 3;
}  // namespace taskType

// A task the hero holds: its property record carries `segment`, the ring of a repeating task.
class Task {
public:
    explicit Task(Value property = Value::table()) : property_(std::move(property)) {}
    const Value& getPropertyInfo() const { return property_; }

private:
    Value property_;
};

// The hero's quests: the task lists the windows show, each an ordered list of task entries (records
// with `taskId` and `state`, or with `type` "<main>_<sub>" and `state` for a describe-type task).
// The server's task messages fill them; tests set them. A change of a list fires TASK_UPDATELIST
// through `notifyTaskListUpdate`.
class TaskSystem : public GameSystem {
    RPG_CLASS(TaskSystem)
public:
    // A dynamic NPC's name, map id and cell {name, mapId, x, y}, or nil (`first` is unused; the quest
    // logic's dynamic NPCs are not built: it answers what DevCommands.h's devNpcPlaces holds).
    Value getDynamicNpcName(const Value& first, int64_t entry) const;
    // The name of a task (`TaskName` of TaskConfig), or the empty text for a task the table does not
    // hold.
    std::string getTaskName(const Value& taskId) const {
        return GetDataRow("TaskConfig", taskId)["TaskName"].text();
    }
    // The kind of a task (`TaskType` of TaskConfig): taskType::Main, Branch, Special, or 0.
    int getTaskType(const Value& taskId) const {
        return static_cast<int>(GetDataRow("TaskConfig", taskId)["TaskType"].toInteger());
    }
    // The TaskDescribe row of a describe-type entry's `type` ("<main>_<sub>"), or nil for a malformed
    // type or one the table does not hold.
    Value getTaskDescribe(const Value& type) const;
    // The task the hero holds, or null.
    const Task* getTask(int64_t taskId) const {
        auto it = tasks_.find(taskId);
        return it == tasks_.end() ? nullptr : &it->second;
    }
    void setTask(int64_t taskId, Value property) { tasks_.insert_or_assign(taskId, Task(std::move(property))); }

    void clearState() override {
        finished_.clear(), held_.clear(), taskTalk_.clear(), opTalk_.clear(), tasks_.clear();
        sortedTasks_ = Value::table(), traceTasks_ = Value::table(), petTasks_ = Value::table();
    }
    // Whether the hero has finished the task.
    bool isTaskHasFinished(int64_t taskId) const { return finished_.count(taskId) != 0; }
    // Whether the hero holds the task now (taken, not yet finished).
    bool isTaskExsit(int64_t taskId) const { return held_.count(taskId) != 0; }
    // The server's task lists (tests set them directly).
    void setTaskFinished(int64_t taskId, bool finished) { mark(finished_, taskId, finished); }
    void setTaskHeld(int64_t taskId, bool held) { mark(held_, taskId, held); }
    // The server's TASK_UPDATELIST {held = [taskId, ...]}: the tasks the hero holds now, in place of
    // those held before. A record without `held` (the client's own notice) changes nothing.
    void registerAnswers() override;
    void destory();
    void onServerTasks(const Value& args);

    // What an NPC offers to talk about: its tasks with their statuses (parallel lists), and its
    // functions as marks in order with each mark's dialogue id. Tests set
    // them.
    struct TaskTalkList {
        std::vector<int64_t> tasks;
        std::vector<int> statuses;
    };
    struct OpTalkList {
        std::map<int, int64_t> dialogs;
        std::vector<int> marks;
    };
    TaskTalkList getTaskTalkList(int64_t entry) const { return found(taskTalk_, entry); }
    OpTalkList getOpTalkList(int64_t entry) const { return found(opTalk_, entry); }
    void setTaskTalkList(int64_t entry, TaskTalkList list) { taskTalk_[entry] = std::move(list); }
    void setOpTalkList(int64_t entry, OpTalkList list) { opTalk_[entry] = std::move(list); }

    // The hero's tasks in the order the quest list shows them: a list of records with `taskId` and
    // `state` (tests set it).
    Value getSortAllTaskIdList() const { return sortedTasks_; }
    void setSortAllTaskIdList(const Value& list) { sortedTasks_ = listOrEmpty(list); }
    // The tasks to track on the main screen, and the pet tasks, in the same form.
    Value getSortTaskIdList() const { return traceTasks_; }
    void setSortTaskIdList(const Value& list) { traceTasks_ = listOrEmpty(list); }
    Value getSortPetTaskIdList() const { return petTasks_; }
    void setSortPetTaskIdList(const Value& list) { petTasks_ = listOrEmpty(list); }
    // Tells the windows that the task lists changed (TASK_UPDATELIST).
    void notifyTaskListUpdate();

private:
    template <class L>
    static L found(const std::map<int64_t, L>& lists, int64_t entry) {
        auto it = lists.find(entry);
        return it == lists.end() ? L{} : it->second;
    }
    std::map<int64_t, TaskTalkList> taskTalk_;
    std::map<int64_t, OpTalkList> opTalk_;
    static void mark(std::set<int64_t>& set, int64_t taskId, bool on) {
        if (on) set.insert(taskId);
        else set.erase(taskId);
    }
    static Value listOrEmpty(const Value& list) { return list.isTable() ? list : Value::table(); }
    std::set<int64_t> finished_;
    std::set<int64_t> held_;
    std::map<int64_t, Task> tasks_;
    Value sortedTasks_ = Value::table();
    Value traceTasks_ = Value::table();
    Value petTasks_ = Value::table();
};

}  // namespace rpg
