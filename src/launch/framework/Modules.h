#pragma once

namespace rpg {

namespace engine {
class ModuleTable;
}

// Puts every framework module into the compiled-in module table, under "launch/framework/...".
void registerFrameworkModules(engine::ModuleTable& table);

// Runs the framework's modules directly, in their load order (for tests and tools that do not boot).
void loadFrameworkCore();
// Releases the framework singletons made by loadFrameworkCore.
void unloadFrameworkCore();

}  // namespace rpg
