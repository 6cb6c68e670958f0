#pragma once

namespace rpg {

// Where the interface kit's module stands in the module table, relative to the game's work path.
inline constexpr const char* kInterfaceKitModule = "game/logic/kit/kit";

// The module function of the interface kit: defines the action and cloud classes, makes the window
// templates the decorator of ui_util::SetLookAndFeelWindow, and reads the kit's images and
// animations (ui/kit.xml, ui/kit_anims.xml).
void loadInterfaceKitModule();

}  // namespace rpg
