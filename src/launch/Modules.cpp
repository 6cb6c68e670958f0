#include "launch/Modules.h"

#include "engine/ModuleTable.h"
#include "launch/Boot.h"
#include "launch/LaunchInit.h"
#include "launch/framework/Modules.h"
#include "launch/precedure/VersionUpdatePrecedure.h"
#include "launch/precedure/VersionUpdateWorkUnit.h"

namespace rpg {

void registerLaunchModules(engine::ModuleTable& table) {
    table.add("launch/main", &rpg::main);
    table.add("launch/init", &loadLaunchInitModule);
    table.add("launch/precedure/VersionUpdateWorkUnit", &loadVersionUpdateWorkUnitModule);
    table.add("launch/precedure/VersionUpdatePrecedure", &loadVersionUpdatePrecedureModule);
    registerFrameworkModules(table);
}

}  // namespace rpg
