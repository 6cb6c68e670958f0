#pragma once
#include <string>

namespace rpg::ui {

// Error and debug lines of the toolkit. The log device reads its text as a format, so a "%" of the
// line is doubled before it is written.
void logError(const std::string& line);
void logDebug(const std::string& line);

}  // namespace rpg::ui
