#include "game/ui/Task/TaskFrame.h"

namespace rpg {

void loadTaskFrameModule() { defineStandIn<TaskFrame>("Task/TaskFrame"); }

}  // namespace rpg
