#pragma once
#include <optional>
#include <string>
#include <vector>

#include "launch/ui/UiUtil.h"

namespace rpg {

// The window templates, reached through ui_util::SetLookAndFeelWindow once the kit is loaded.
namespace ui_lookandfeel_set {

// Sizes `window` to w x h, places it at (x, y) (centred on its parent when both are absent), adds
// the named template's controls under it and returns them by name. An unknown template logs an error
// line and returns an empty list.
ElemList decorate(const std::string& lookAndFeel, ui::Control* window, float w, float h,
                  std::optional<float> x = std::nullopt, std::optional<float> y = std::nullopt);

// The templates there are, and the names of the controls each one makes.
std::vector<std::string> templateNames();
std::vector<std::string> controlNames(const std::string& lookAndFeel);

}  // namespace ui_lookandfeel_set

}  // namespace rpg
