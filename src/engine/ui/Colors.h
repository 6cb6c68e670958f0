#pragma once
#include <string>
#include <string_view>

#include "engine/ui/Types.h"

namespace rpg::ui {

// Reads a colour: one of the named colours (the usual web colour names plus the game's "ublack"),
// or "#rrggbb" / "#rrggbbaa". Case does not matter. Returns false for anything else.
bool parseColor(std::string_view text, Color& out);
// The colour of a name; an unknown name logs one error line per name and gives white.
Color colorByName(std::string_view text);
// Whether two texts are equal when case is ignored (ASCII).
bool equalsIgnoreCase(std::string_view a, std::string_view b);
// The name of a named colour, or "#rrggbbaa" for any other.
std::string colorText(Color c);

}  // namespace rpg::ui
