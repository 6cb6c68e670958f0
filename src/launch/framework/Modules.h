#pragma once
#include <string>
#include <vector>

namespace rpg {

namespace engine {
class ModuleTable;
}

// Puts every framework module into the compiled-in module table, under "launch/framework/...".
void registerFrameworkModules(engine::ModuleTable& table);
// The framework modules' combined paths, in their load order.
std::vector<std::string> frameworkModulePaths();

// Runs the framework's modules directly, in their load order (for tests and tools that do not boot).
void loadFrameworkCore();
// Releases the framework singletons made by loadFrameworkCore.
void unloadFrameworkCore();

}  // namespace rpg
