/*
 * Picks the part of a "|" separated text that belongs to the hero's school, and keeps a record of
 * every text asked for.
 */
#include "game/logic/SchoolText.h"

#include "game/logic/StringUtil.h"
#include "game/logic/systems/RoleSystem.h"

namespace rpg {

std::vector<std::string>& schoolTextCalls() {
    static std::vector<std::string> calls;
    return calls;
}

std::string GetStringSplitBySchool(const std::string& text) {
    schoolTextCalls().push_back(text);
    const std::vector<std::string> parts = Split(text, "|");
    const int64_t school = GetHeroPropertyInfo().get("school").toInteger();
    // Schools count from 1, the parts from 0: of a|b|c, school 2 gets b, while 0 or 4 falls back
    // to a.
    if (school >= 1 && static_cast<size_t>(school) <= parts.size()) return parts[static_cast<size_t>(school - 1)];
    return parts.empty() ? std::string() : parts.front();
}

}  // namespace rpg
