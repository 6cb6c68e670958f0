#pragma once
#include <string>

namespace rpg::ui {

class Control;

// A text dump of a control tree, one control a line, children indented under their parent in draw
// order: name, type, position and size in the parent, and what differs from the defaults (hidden,
// layer, modal, disabled, alpha, scale, rotation, clipping, pass-through, title, image, text).
std::string dumpTree(const Control* root);

}  // namespace rpg::ui
