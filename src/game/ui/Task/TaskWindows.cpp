#include "game/ui/WindowModules.h"

#include "game/ui/Task/TaskFrame.h"
#include "game/ui/Task/TaskTraceFrame.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

void addTaskWindows(WindowFragment& f) {
    f.module("Task/TaskFrame", &loadTaskFrameModule);
    f.module("Task/TaskTraceFrame", &loadTaskTraceFrameModule);

    f.state(PRECEDURE_GAME, {.name = "TaskFrame", .mode = LOAD_RECYCLE_STATE, .path = "Task/TaskFrame"});
    f.state(PRECEDURE_GAME, {.name = "TaskTraceFrame", .mode = LOAD_RECYCLE_STATE, .path = "Task/TaskTraceFrame"});
}

}  // namespace rpg
