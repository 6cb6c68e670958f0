/*
 * Runs modules by path and counts the runs, each counted before its function is called.
 */
#include "engine/ModuleTable.h"

#include "engine/Engine.h"

namespace rpg::engine {

bool ModuleTable::run(const std::string& path) {
    auto it = modules_.find(path);
    if (it == modules_.end()) {
        engine().log().write(LogLevel::Error, "ModuleTable.run no module " + path);
        return false;
    }
    ++runs_[path];
    // The copy keeps the function alive if the module replaces its own entry while running.
    auto fn = it->second;
    fn();
    return true;
}

int ModuleTable::runCount(const std::string& path) const {
    auto it = runs_.find(path);
    return it == runs_.end() ? 0 : it->second;
}

}  // namespace rpg::engine
