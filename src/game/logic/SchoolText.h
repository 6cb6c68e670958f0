#pragma once
#include <string>
#include <vector>

namespace rpg {

// The part of a configuration text for the hero's school: the text holds one part per school,
// "|" between them, the first for school 1. A text of one part serves every school; a school
// without its own part (or a hero without a school) takes the first.
std::string GetStringSplitBySchool(const std::string& text);
// The texts asked for, in order (tests check them).
std::vector<std::string>& schoolTextCalls();

}  // namespace rpg
