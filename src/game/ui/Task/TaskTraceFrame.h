#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the task tracker, recording the calls it gets until the window itself is built. It tracks no
// task yet.
class TaskTraceFrame : public StandInWnd {
    RPG_WINDOW(TaskTraceFrame)
public:
    // Runs the tracked task's last link; without a tracked task it only warns.
    void onClickButton();
};

}  // namespace rpg
