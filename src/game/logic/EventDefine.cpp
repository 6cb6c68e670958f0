/*
 * Builds the event table from the macro list and answers whether a name is in it; both containers
 * are made once, on first use.
 */
#include "game/logic/EventDefine.h"

#include <unordered_set>

namespace rpg {

const std::vector<EventDefineEntry>& eventDefineList() {
#define RPG_EVENT_ENTRY(name, subsystem) EventDefineEntry{#name, subsystem},
    static const std::vector<EventDefineEntry> list{RPG_EVENT_DEFINE_LIST(RPG_EVENT_ENTRY)};
#undef RPG_EVENT_ENTRY
    return list;
}

bool isEventDefined(const std::string& name) {
    // Holds std::string copies, so the lookup compares text and not pointers.
    static const std::unordered_set<std::string> names = [] {
        std::unordered_set<std::string> s;
        for (const auto& e : eventDefineList()) s.insert(e.name);
        return s;
    }();
    return names.count(name) != 0;
}

}  // namespace rpg
