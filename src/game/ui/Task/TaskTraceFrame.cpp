#include "game/ui/Task/TaskTraceFrame.h"

#include "launch/framework/Log.h"

namespace rpg {

void TaskTraceFrame::onClickButton() {
    recordCall("onClickButton");
    Log::Warning("TaskTraceFrame.onClickButton no tracked task");
}

void loadTaskTraceFrameModule() { defineStandIn<TaskTraceFrame>("Task/TaskTraceFrame"); }

}  // namespace rpg
