#pragma once

namespace rpg {

// Registers the launcher's four fonts and its images (a channel's images first, where their files
// exist, so that they win over the launcher's own), then loads the image set description
// "launch/data/04_dengLuJieMian02.xml". An image of width or height 0 raises.
void ui_launch_init();

// The module "launch/ui/ui_launch_init": defines the set-up above.
void loadUiLaunchInitModule();

}  // namespace rpg
