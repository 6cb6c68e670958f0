#include "game/ui/Common/WndsMap.h"

#include <algorithm>
#include <set>

#include "engine/ModuleTable.h"
#include "game/ui/Common/WindowDesc.h"
#include "game/ui/WindowModules.h"
#include "launch/framework/Log.h"

namespace rpg {

WndsRegistry WndsMap;
std::map<std::string, WndRelation> WndsOpenRelationMap;
std::vector<std::string> WndsForbitFindWayMap;
std::map<std::string, std::vector<std::string>> FrameDelayLoadMap;

Value WndEntry::toValue() const {
    return Value::record({{"name", name},
                          {"mode", mode},
                          {"path", path},
                          {"autoshow", autoshow},
                          {"autoload", autoload},
                          {"init", init},
                          {"common", common}});
}

std::optional<WndEntry> WndEntry::fromValue(const Value& v) {
    if (!v.isTable() || !v["name"].isText() || !v["mode"].isInteger()) return std::nullopt;
    return WndEntry{.name = v["name"].text(),
                    .mode = static_cast<int>(v["mode"].toInteger()),
                    .path = v["path"].text(),
                    .autoshow = v["autoshow"].truthy(),
                    .autoload = v["autoload"].truthy(),
                    .init = v["init"].truthy(),
                    .common = v["common"].truthy()};
}

const WndGroup* WndsRegistry::commonGroup() const {
    for (const auto& g : groups_)
        if (!g.state) return &g;
    return nullptr;
}

const WndGroup* WndsRegistry::stateGroup(int state) const {
    for (const auto& g : groups_)
        if (g.state && *g.state == state) return &g;
    return nullptr;
}

const WndEntry* WndsRegistry::find(const std::string& name) const {
    auto in = [&name](const WndGroup* g) -> const WndEntry* {
        if (!g) return nullptr;
        for (const auto& e : g->entries)
            if (e.name == name) return &e;
        return nullptr;
    };
    if (const WndEntry* e = in(commonGroup())) return e;
    for (const auto& g : groups_)
        if (g.state)
            if (const WndEntry* e = in(&g)) return e;
    return nullptr;
}

std::string WndsRegistry::groupOf(const std::string& name) const {
    for (const auto& g : groups_)
        for (const auto& e : g.entries)
            if (e.name == name) return g.key();
    return "";
}

size_t WndsRegistry::size() const {
    size_t n = 0;
    for (const auto& g : groups_) n += g.entries.size();
    return n;
}

WndGroup& WndsRegistry::groupFor(std::optional<int> state) {
    for (auto& g : groups_)
        if (g.state == state) return g;
    WndGroup g;
    g.state = state;
    // The Common group leads, then the states by id.
    auto at = std::find_if(groups_.begin(), groups_.end(),
                           [&state](const WndGroup& other) { return !state || (other.state && *other.state > *state); });
    return *groups_.insert(at, std::move(g));
}

bool WndsRegistry::add(std::optional<int> state, WndEntry entry) {
    if (find(entry.name)) return false;
    groupFor(state).entries.push_back(std::move(entry));
    return true;
}

namespace {
std::vector<std::string> report(std::vector<std::string> problems) {
    for (const auto& p : problems) Log::Error("WndsMap %s", p);
    return problems;
}
}  // namespace

std::vector<std::string> assembleRegistry(const std::vector<FragmentFunction>& fragments, WndsRegistry& registry,
                                          std::map<std::string, std::vector<std::string>>& delayLoads) {
    registry.clear();
    delayLoads.clear();
    std::vector<std::string> problems;
    std::set<std::string> modules;
    std::vector<WindowFragment> made;
    for (FragmentFunction fn : fragments) {
        WindowFragment f;
        fn(f);
        for (const auto& m : f.modules()) {
            if (m.path.empty()) problems.push_back("a module without a path is described");
            else if (!modules.insert(m.path).second) problems.push_back("module " + m.path + " is described twice");
        }
        made.push_back(std::move(f));
    }
    for (const auto& f : made) {
        for (const WindowDesc* d : f.windows()) {
            if (d->registered() && d->path.empty()) {
                problems.push_back(d->name + " is registered without a module");
            } else if (d->registered()) {
                std::optional<int> state;
                if (d->group != COMMON_GROUP) state = d->group;
                if (!registry.add(state, d->entry()))
                    problems.push_back(d->name + " stands twice (in " + registry.groupOf(d->name) + " and again in " +
                                       (state ? std::to_string(*state) : "Common") + ")");
            }
            if (d->delayed.empty()) continue;
            std::vector<std::string>& paths = delayLoads[d->name];
            for (const WindowDesc* page : d->delayed) {
                if (!modules.count(page->path)) problems.push_back(d->name + " has no delayed module " + page->path);
                paths.push_back(page->path);
            }
        }
    }
    return report(std::move(problems));
}

std::vector<WindowFragment::Module> WindowFragment::modules() const {
    std::vector<Module> out;
    for (const WindowDesc* d : windows_)
        if (!d->path.empty()) out.push_back({d->path, d->load});
    for (const ModuleDesc* m : services_) out.push_back({m->path, m->load});
    return out;
}

std::vector<std::string> checkRegistryModules(const WndsRegistry& registry,
                                              const std::map<std::string, std::vector<std::string>>& delayLoads,
                                              const engine::ModuleTable& table) {
    const std::string prefix = std::string(kGameWorkPath) + kWindowModuleRoot;
    std::vector<std::string> problems;
    for (const auto& g : registry.groups())
        for (const auto& e : g.entries)
            if (!table.has(prefix + e.path)) problems.push_back(e.name + " path " + e.path + " not in the module table");
    for (const auto& [name, paths] : delayLoads)
        for (const auto& p : paths)
            if (!table.has(prefix + p)) problems.push_back(name + " delayed module " + p + " not in the module table");
    return report(std::move(problems));
}

bool forbidsFindWay(const std::string& name) {
    return std::find(WndsForbitFindWayMap.begin(), WndsForbitFindWayMap.end(), name) != WndsForbitFindWayMap.end();
}

void loadWndsMapModule() {
    assembleRegistry(windowFragments(), WndsMap, FrameDelayLoadMap);

    WndsOpenRelationMap = {
        {"TaskFrame", {.show = {.Mutex = {"SecondMenuButton"}}, .hide = {.Mutex = {"SecondMenuButton"}}}},
        {"MovieFightDialogFrame", {.show = {.Mutex = {"FightFrame"}}, .hide = {.Mutex = {"FightFrame"}}}},
        {"FightPrizeFrame", {.show = {.Mutex = {"FightFrame", "FightTimeFrame"}}}},
        {"FightLostFrame", {.show = {.Mutex = {"FightFrame", "FightTimeFrame"}}}},
        {"MiniChatFrame", {.show = {.Relation = {"ChatTraceFrame"}}, .hide = {.Relation = {"ChatTraceFrame"}}}},
        {"FightFrame", {.show = {.Relation = {"FightFunnalFrame"}}, .hide = {.Relation = {"FightFunnalFrame"}}}},
    };

    WndsForbitFindWayMap = {
        "ChangeCharacterFrame", "PayFrame",         "ChatInChannelFrame",   "DealFrame",
        "WorldMapFrame",        "SecondMenuFrame",  "SubordinateInfoFrame", "SpaceTimeFrame",
        "EventPlayerFrame",     "ConfirmFrame",     "BreakOutEventSelectorFrame",
        "FirstPayFrame",        "WelfareGetFrame",  "ActivityLottoFrame",   "TimeLimitRecharge",
        "EquipMakeFrame",       "SevenDayAimFrame",
    };
}

}  // namespace rpg
