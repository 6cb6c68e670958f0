#pragma once

namespace rpg {

// The module function of the interface kit: defines the action, cloud, scroll-list, icon-box and
// empty-mascot classes, makes the window templates the decorator of ui_util::SetLookAndFeelWindow,
// and reads the kit's images and animations (ui/kit.xml, ui/kit_anims.xml) and the common
// animations (ui/anims.xml) that the kit's marks play.
void loadInterfaceKitModule();

}  // namespace rpg
