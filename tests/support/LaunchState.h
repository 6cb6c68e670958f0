#pragma once
// The launch layer's process state under a guard (support/ProcessState.h), for every test of a
// program that includes this header: the game-logic support and the launcher fixture do.
#include "launch/Boot.h"
#include "launch/LaunchInit.h"
#include "launch/precedure/VersionUpdatePrecedure.h"
#include "launch/precedure/VersionUpdateWorkUnit.h"
#include "support/ProcessState.h"

namespace rpg::test {

// The boot step's folders, the launcher's marks and its download settings as they were. The
// module loader's record of what it ran cannot be read, so it goes back to a new process's, empty:
// a launcher that reached the game's start leaves "script/init" recorded, and the next test's
// game-logic start would be taken for one that already ran.
inline ProcessStateRestore saveLaunchState() {
    return [writable = g_WritablePath, res = g_ResPath, update = g_UpdatePath, pkgInfo = g_PkgInfoName,
            restartOnResume = g_RestartOnResume, resDirty = g_LaunchResDirty,
            downloads = launchDownloaderOptions()] {
        import_reset();
        resetLaunchProcessState();
        g_WritablePath = writable;
        g_ResPath = res;
        g_UpdatePath = update;
        g_PkgInfoName = pkgInfo;
        g_RestartOnResume = restartOnResume;
        g_LaunchResDirty = resDirty;
        launchDownloaderOptions() = downloads;
    };
}

[[maybe_unused]] inline const bool kLaunchStateGuarded = addProcessStateGuard("launch state", &saveLaunchState);

}  // namespace rpg::test
