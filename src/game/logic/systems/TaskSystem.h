#pragma once
#include <cstdint>
#include <set>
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

    void clearState() override { finished_.clear(), held_.clear(); }
    // Whether the hero has finished the task.
    bool isTaskHasFinished(int64_t taskId) const { return finished_.count(taskId) != 0; }
    // Whether the hero holds the task now (taken, not yet finished).
    bool isTaskExsit(int64_t taskId) const { return held_.count(taskId) != 0; }
    // The server's task lists (tests set them directly).
    void setTaskFinished(int64_t taskId, bool finished) { mark(finished_, taskId, finished); }
    void setTaskHeld(int64_t taskId, bool held) { mark(held_, taskId, held); }

private:
    static void mark(std::set<int64_t>& set, int64_t taskId, bool on) {
        if (on) set.insert(taskId);
        else set.erase(taskId);
    }
    std::set<int64_t> finished_;
    std::set<int64_t> held_;
};

}  // namespace rpg
