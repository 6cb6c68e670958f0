#include "game/ui/Task/TaskTraceFrame.h"

#include "launch/framework/Log.h"

namespace rpg {

void TaskTraceFrame::onClickButton() {
    recordCall("onClickButton");
    Log::Warning("TaskTraceFrame.onClickButton no tracked task");
}

WindowDesc TaskTraceFrame::describe() {
    return {.path = "Task/TaskTraceFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

}  // namespace rpg
