/*
 * Leads the player back to the login state, either after a confirmation or at once.
 */
#include "game/logic/RetryLogin.h"

#include "game/logic/GameNet.h"
#include "game/logic/GamePrecedures.h"
#include "game/logic/WindowHooks.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

void ConfirmRetryLogin(const std::string& msg, bool okOnly) {
    windowHooks().confirmDialog(msg, okOnly, [](bool yes) {
        if (yes) RetryLogin();
    });
}

void RetryLogin() {
    // The connection is closed before the state changes; with no dispatcher there is nothing to
    // close.
    if (GameNetDispatcher* game = GameNetDispatcher::getInstance()) game->disconnect();
    enterPrecedure(PRECEDURE_LOGIN);
}

}  // namespace rpg
