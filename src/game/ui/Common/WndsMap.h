#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Value.h"

namespace rpg {

namespace engine {
class ModuleTable;
}

// Load modes of a registry entry.
inline constexpr int LOAD_ALWAYS = 0;         // once loaded, the window stays loaded
inline constexpr int LOAD_RECYCLE = 1;        // unloaded every time it is hidden
inline constexpr int LOAD_RECYCLE_STATE = 2;  // unloaded when its application state ends

// The group numbers windows pass to the toolkit when they make their root frame modal in a group.
namespace MODAL_GROUP_ID {
inline constexpr int MiNI_BEIBAO = 1;
inline constexpr int MAIN_BTN = 2;
inline constexpr int GuideTips = 3;
inline constexpr int CLICKACTOR = 4;
inline constexpr int CHAT_INSERT = 5;
inline constexpr int CHAT_INSERT_FACE = 6;
inline constexpr int SKILL_TIPS = 7;
}  // namespace MODAL_GROUP_ID

// One registry entry. Written with designated initializers in this member order.
struct WndEntry {
    std::string name{};    // the window's class name
    int mode = LOAD_ALWAYS;
    std::string path{};    // the module defining the class, relative to the module root "game/logic/ui/"
    bool autoshow = false; // shown when its state starts; spared by hideOtherWndExceptKeyWnd unless told
    bool autoload = false; // made and loaded (not shown) when its state starts, for a window that must
                           // hear its events from the state's start on
    bool init = false;     // made (not loaded) when the manager starts
    bool common = false;   // belongs to no state: never saved by the show stack, never hidden by
                           // hideOtherWndExceptKeyWnd

    // The entry as the record handed to the window's `new`, and back. A value that is no entry
    // record gives nothing.
    Value toValue() const;
    static std::optional<WndEntry> fromValue(const Value& v);
};

// One group of the registry: "Common", or the windows of one application state.
struct WndGroup {
    std::optional<int> state;  // absent: the Common group
    std::vector<WndEntry> entries;

    std::string key() const { return state ? std::to_string(*state) : "Common"; }
};

// The window registry: the Common group first, then one group per state by state id. A window name
// stands in one group only.
class WndsRegistry {
public:
    const std::vector<WndGroup>& groups() const { return groups_; }
    const WndGroup* commonGroup() const;
    const WndGroup* stateGroup(int state) const;
    // The entry of a name: the Common group first, then the groups of the states.
    const WndEntry* find(const std::string& name) const;
    // The group key ("Common" or the state id) a name stands in, or "".
    std::string groupOf(const std::string& name) const;
    size_t size() const;

    // Adds an entry to a group (nothing: Common). A name that stands already is refused and false.
    bool add(std::optional<int> state, WndEntry entry);
    void clear() { groups_.clear(); }

private:
    WndGroup& groupFor(std::optional<int> state);
    std::vector<WndGroup> groups_;
};

// The show and hide rules of one window: on its show, `Mutex` names are hidden and `Relation` names
// shown; on its hide, `Relation` names are hidden and `Mutex` names shown again.
struct RelationRule {
    std::vector<std::string> Mutex{};
    std::vector<std::string> Relation{};
};
struct WndRelation {
    RelationRule show{};
    RelationRule hide{};
};

struct WindowDesc;

// A module of the window layer that defines no window (a service the windows share).
struct ModuleDesc {
    std::string path;
    void (*load)() = nullptr;
};

// What one window folder contributes: the descriptions of its windows and of the service modules
// it holds, one line each. The module table, the registry entries and the delayed modules are
// derived from them.
class WindowFragment {
public:
    using ModuleFunction = void (*)();

    void add(const WindowDesc& window) { windows_.push_back(&window); }
    void add(const ModuleDesc& module) { services_.push_back(&module); }

    const std::vector<const WindowDesc*>& windows() const { return windows_; }
    const std::vector<const ModuleDesc*>& services() const { return services_; }

    // Every module of the fragment, the windows' first, with the function that runs it.
    struct Module {
        std::string path;
        ModuleFunction fn;
    };
    std::vector<Module> modules() const;

private:
    std::vector<const WindowDesc*> windows_;
    std::vector<const ModuleDesc*> services_;
};
using FragmentFunction = void (*)(WindowFragment&);

// The registry module's tables, filled when it loads.
extern WndsRegistry WndsMap;
extern std::map<std::string, WndRelation> WndsOpenRelationMap;
extern std::vector<std::string> WndsForbitFindWayMap;
extern std::map<std::string, std::vector<std::string>> FrameDelayLoadMap;

// The module root of the windows, under the game's work path.
inline constexpr const char* kWindowModuleRoot = "game/logic/ui/";
// The game's work path, before the module root in the module table.
inline constexpr const char* kGameWorkPath = "script/";

// Builds the registry from the fragments, in order. Every problem found is logged at Error level and
// returned: a name standing twice (the first entry is kept), a module path described twice, a
// description without a path, or a delayed window that no fragment describes.
std::vector<std::string> assembleRegistry(const std::vector<FragmentFunction>& fragments, WndsRegistry& registry,
                                          std::map<std::string, std::vector<std::string>>& delayLoads);
// The problems of a registry against a module table: each entry path and delayed module that the
// table does not hold under the work path and module root. Logged at Error level and returned.
std::vector<std::string> checkRegistryModules(const WndsRegistry& registry,
                                              const std::map<std::string, std::vector<std::string>>& delayLoads,
                                              const engine::ModuleTable& table);

// Whether a name is in the no-walk list.
bool forbidsFindWay(const std::string& name);

// The registry module: fills the four tables from the window layer's fragments.
void loadWndsMapModule();

}  // namespace rpg
