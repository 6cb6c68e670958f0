#include "launch/LaunchInit.h"

#include <string>

#include "launch/Boot.h"
#include "launch/framework/Modules.h"

namespace rpg {

namespace {
const std::string kLaunchWorkPath = "launch/";
}

void loadLaunchInitModule() {
    import_setWorkPath(kLaunchWorkPath);
    for (const std::string& path : frameworkModulePaths()) {
        // Framework paths are combined ones; import puts the work path in front again.
        bool underWorkPath = path.compare(0, kLaunchWorkPath.size(), kLaunchWorkPath) == 0;
        import(underWorkPath ? path.substr(kLaunchWorkPath.size()) : path);
    }
}

}  // namespace rpg
