#pragma once

namespace rpg {

// The launcher's initialisation, the module "launch/init": sets the work path to "launch/" and
// imports the framework's modules in their load order.
void loadLaunchInitModule();

}  // namespace rpg
