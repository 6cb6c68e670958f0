#pragma once
#include <string>

namespace rpg {

// The launcher's text table, "launch\data\launch_cns.csv": rows keyed by a text key with the text
// in the column `msg`.
inline constexpr const char* kLaunchCnsFile = "launch\\data\\launch_cns.csv";

// Reads the launcher's text table (again), replacing what was read before. A table that cannot be
// read leaves every key showing as itself.
void loadLaunchCns();

// The text of `key`; a key the table does not hold gives the key itself.
std::string Launch_cns(const std::string& key);

}  // namespace rpg
