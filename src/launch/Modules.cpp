#include "launch/Modules.h"

#include "engine/ModuleTable.h"
#include "launch/Boot.h"
#include "launch/LaunchInit.h"
#include "launch/framework/Modules.h"

namespace rpg {

void registerLaunchModules(engine::ModuleTable& table) {
    table.add("launch/main", &rpg::main);
    table.add("launch/init", &loadLaunchInitModule);
    registerFrameworkModules(table);
}

}  // namespace rpg
