#pragma once

namespace rpg {

namespace engine {
class ModuleTable;
}

// Puts the launcher's modules ("launch/main", the boot step; "launch/init") and the framework's
// into the compiled-in module table.
void registerLaunchModules(engine::ModuleTable& table);

}  // namespace rpg
