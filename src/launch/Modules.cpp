/*
 * Ties each launcher module path to the function that loads it. Nothing is loaded here: the table
 * only receives function pointers, and registerFrameworkModules adds the framework's own entries
 * to the same table.
 */
#include "launch/Modules.h"

#include "engine/ModuleTable.h"
#include "launch/Boot.h"
#include "launch/LaunchHelper.h"
#include "launch/LaunchInit.h"
#include "launch/SdkHelper.h"
#include "launch/framework/Modules.h"
#include "launch/precedure/VersionUpdatePrecedure.h"
#include "launch/precedure/VersionUpdateWorkUnit.h"
#include "launch/ui/LaunchConfirmUI.h"
#include "launch/ui/LaunchLogoUI.h"
#include "launch/ui/LaunchSceneUI.h"
#include "launch/ui/LaunchUIInit.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

void registerLaunchModules(engine::ModuleTable& table) {
    table.add("launch/main", &rpg::main);
    table.add("launch/init", &loadLaunchInitModule);
    table.add("launch/ui/LaunchSceneUI", &loadLaunchSceneUIModule);
    table.add("launch/ui/LaunchLogoUI", &loadLaunchLogoUIModule);
    // The path has to match, letter for letter, the "ui/LaucnConfirmUI" that launchInitModulePaths
    // gives for import under "launch/"; a change to one spelling needs the same change in the
    // other.
    table.add("launch/ui/LaucnConfirmUI", &loadLaunchConfirmUIModule);
    table.add("launch/ui/ui_launch_init", &loadUiLaunchInitModule);
    table.add("launch/ui/ui_util", &loadUiUtilModule);
    table.add("launch/LaunchHelper", &loadLaunchHelperModule);
    table.add("launch/SdkHelper", &loadSdkHelperModule);
    table.add("launch/precedure/VersionUpdateWorkUnit", &loadVersionUpdateWorkUnitModule);
    table.add("launch/precedure/VersionUpdatePrecedure", &loadVersionUpdatePrecedureModule);
    registerFrameworkModules(table);
}

}  // namespace rpg
