#include "launch/ui/LaunchUIInit.h"

namespace rpg {

void ui_launch_init() {}

void loadUiLaunchInitModule() {}

}  // namespace rpg
