#include "game/ui/Task/TaskTraceFrame.h"

#include "launch/framework/Log.h"

namespace rpg {

WindowDesc TaskTraceFrame::describe() {
    return {.path = "Task/TaskTraceFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void TaskTraceFrame::onClickButton() {
    recordCall("onClickButton");
    Log::Warning("TaskTraceFrame.onClickButton no tracked task");
}

}  // namespace rpg
