#pragma once

namespace rpg {

// The module function of the interface kit: defines the action, cloud, scroll-list and icon-box
// classes, makes the window templates the decorator of ui_util::SetLookAndFeelWindow, and reads the
// kit's images and animations (ui/kit.xml, ui/kit_anims.xml).
void loadInterfaceKitModule();

}  // namespace rpg
