#include "game/ui/WindowModules.h"

#include "game/ui/Task/TaskFrame.h"
#include "game/ui/Task/TaskTraceFrame.h"

namespace rpg {

void addTaskWindows(WindowFragment& f) {
    f.add(TaskFrame::description());
    f.add(TaskTraceFrame::description());
}

}  // namespace rpg
