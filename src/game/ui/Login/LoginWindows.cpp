#include "game/ui/WindowModules.h"

#include "game/ui/Login/LoginAuthFrame.h"
#include "game/ui/Login/LoginLogoFrame.h"
#include "game/ui/Login/LoginRecentFrame.h"
#include "game/ui/Login/LoginRegisterFrame.h"
#include "game/ui/Login/LoginRoleListFrame.h"
#include "game/ui/Login/LoginRoleSpecFrame.h"
#include "game/ui/Login/LoginSdkAuthFrame.h"
#include "game/ui/Login/LoginServerSpecFrame.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

void addLoginWindows(WindowFragment& f) {
    f.module("Login/LoginLogoFrame", &loadLoginLogoFrameModule);
    f.module("Login/LoginRoleSpecFrame", &loadLoginRoleSpecFrameModule);
    f.module("Login/LoginRecentFrame", &loadLoginRecentFrameModule);
    f.module("Login/LoginServerSpecFrame", &loadLoginServerSpecFrameModule);
    f.module("Login/LoginAuthFrame", &loadLoginAuthFrameModule);
    f.module("Login/LoginSdkAuthFrame", &loadLoginSdkAuthFrameModule);
    f.module("Login/LoginRegisterFrame", &loadLoginRegisterFrameModule);
    f.module("Login/LoginRoleListFrame", &loadLoginRoleListFrameModule);

    f.common({.name = "LoginLogoFrame",
              .mode = LOAD_RECYCLE,
              .path = "Login/LoginLogoFrame",
              .init = true,
              .common = true});
    f.state(PRECEDURE_LOGIN, {.name = "LoginRoleSpecFrame",
                              .mode = LOAD_RECYCLE,
                              .path = "Login/LoginRoleSpecFrame"});
    f.state(PRECEDURE_LOGIN, {.name = "LoginRecentFrame", .mode = LOAD_RECYCLE, .path = "Login/LoginRecentFrame"});
    f.state(PRECEDURE_LOGIN, {.name = "LoginServerSpecFrame",
                              .mode = LOAD_RECYCLE,
                              .path = "Login/LoginServerSpecFrame"});
    f.state(PRECEDURE_LOGIN, {.name = "LoginAuthFrame", .mode = LOAD_RECYCLE, .path = "Login/LoginAuthFrame"});
    f.state(PRECEDURE_LOGIN, {.name = "LoginSdkAuthFrame", .mode = LOAD_RECYCLE, .path = "Login/LoginSdkAuthFrame"});
    f.state(PRECEDURE_LOGIN, {.name = "LoginRegisterFrame",
                              .mode = LOAD_RECYCLE,
                              .path = "Login/LoginRegisterFrame"});
    f.state(PRECEDURE_LOGIN, {.name = "LoginRoleListFrame",
                              .mode = LOAD_RECYCLE,
                              .path = "Login/LoginRoleListFrame"});
}

}  // namespace rpg
