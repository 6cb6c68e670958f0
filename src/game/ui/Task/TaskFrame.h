#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the task journal, recording the calls it gets until the window itself is built.
class TaskFrame : public StandInWnd {
    RPG_WINDOW(TaskFrame)
};

}  // namespace rpg
