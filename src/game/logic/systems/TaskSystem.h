#pragma once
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
};

}  // namespace rpg
