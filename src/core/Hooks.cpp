/*
 * Gives the flag and both hooks their storage and starting values, so neither hook starts out
 * empty.
 */
#include "core/Hooks.h"

namespace rpg {

bool GAME_DEBUG = false;

namespace hooks {
std::function<std::string(const std::string&)> localize = [](const std::string& key) { return key; };
std::function<bool()> isChinese = [] { return true; };
}  // namespace hooks

}  // namespace rpg
