#pragma once
#include <functional>
#include <string>

namespace rpg {

// The debug flag (the `debug` key of launch.ini). Lower layers read it; the launcher sets it.
extern bool GAME_DEBUG;

// Names that live in a higher layer but are called from a lower one. Each has a default that
// serves until the higher layer fills it in at its start.
namespace hooks {

// The text of a text key; the default gives the key itself.
extern std::function<std::string(const std::string& key)> localize;
// Whether the language is one of the two Chinese settings; the default language is "zh-cn".
extern std::function<bool()> isChinese;

}  // namespace hooks
}  // namespace rpg
