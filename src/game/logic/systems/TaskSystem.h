#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <vector>
#include <string>

#include "game/logic/DataTables.h"
#include "game/logic/GameSystem.h"

namespace rpg {

// The hero's quests. The quests issue fills it in.
class TaskSystem : public GameSystem {
    RPG_CLASS(TaskSystem)
public:
    // The name of a task (TaskConfig), or the empty text for a task the table does not hold.
    std::string getTaskName(const Value& taskId) const { return GetDataRow("TaskConfig", taskId)["name"].text(); }

    void clearState() override { finished_.clear(), held_.clear(), taskTalk_.clear(), opTalk_.clear(); }
    // Whether the hero has finished the task.
    bool isTaskHasFinished(int64_t taskId) const { return finished_.count(taskId) != 0; }
    // Whether the hero holds the task now (taken, not yet finished).
    bool isTaskExsit(int64_t taskId) const { return held_.count(taskId) != 0; }
    // The server's task lists (tests set them directly).
    void setTaskFinished(int64_t taskId, bool finished) { mark(finished_, taskId, finished); }
    void setTaskHeld(int64_t taskId, bool held) { mark(held_, taskId, held); }

    // What an NPC offers to talk about: its tasks with their statuses (parallel lists), and its
    // functions as marks in order with each mark's dialogue id. The quests issue fills them from
    // the server; until then tests set them.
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
    // `state` (the quests issue fills it from the server; tests set it).
    Value getSortAllTaskIdList() const { return sortedTasks_; }
    void setSortAllTaskIdList(const Value& list) { sortedTasks_ = list.isTable() ? list : Value::table(); }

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
    std::set<int64_t> finished_;
    std::set<int64_t> held_;
    Value sortedTasks_ = Value::table();
};

}  // namespace rpg
