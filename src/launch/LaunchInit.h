#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Value.h"

namespace rpg {

// Set by the application-update dialog when the player goes to the store: the next resume of the
// viewport (in the version-update state) restarts the launcher. False at every launcher start.
extern bool g_RestartOnResume;
// True at the first launcher start of the process, false after the first RestartLaunch; unset
// until the first start.
extern std::optional<bool> g_LaunchFirstInit;

// The launcher's initialisation, the module "launch/init": brings the framework and the launcher's
// components up in their fixed order, reads the run mode and debug switches from launch.ini,
// installs the viewport handlers at the first start of the process, and runs StartLaunch.
void loadLaunchInitModule();

// The module paths the initialisation imports under the work path "launch/", in order: the
// framework's, then "ui/LaunchSceneUI", "ui/LaunchLogoUI", "ui/LaucnConfirmUI", the widget factory
// "ui/ui_util", "LaunchHelper", "SdkHelper", "precedure/VersionUpdateWorkUnit" and
// "precedure/VersionUpdatePrecedure".
std::vector<std::string> launchInitModulePaths();

// Sends one analytics event through the store SDK as "name=<eventId>&body=<eventStr>", only in
// the normal run mode. A missing (nil) eventId is a programming error and raises.
void SDKAnalyzer(const Value& eventId, const Value& eventStr = Value());

// The store SDK's `language` setting (default "zh-cn"), read once per start.
std::string getLanguage();
bool isEnglish();  // "en"
// Forgets the language read, so that the next getLanguage reads the setting again (a test that
// changes it).
void forgetLanguage();
bool isThai();     // "tai"
bool isChinese();  // "zh-cn" or "zh-tw"

// Language folders (debug or Windows), the random seed, the package search order, the background
// images, the launcher screen set-up, then the version-update state (19), made and entered.
void StartLaunch();
// Clears the state manager and runs the game-logic layer's start, the module "script/init".
void StartGame();
// Tears the launcher down (HTTP client, resource registry and download errors, package index,
// launch screens, states, module cache) and runs the boot step again. Kept across it:
// g_VersionChange, g_LaunchFirstInit, the viewport handlers, the launcher dialogs' counter and the
// resource versions the launcher restarted for.
void RestartLaunch();
// Asks for the launcher's restart after its own resources of resource version `resVer` were
// fetched: true, and noted, the first time for a version in this process; false for a version the
// launcher restarted for already, so that a resource list that never settles cannot send it round
// for ever.
bool claimLaunchRestart(const std::string& resVer);

// The viewport handlers, installed once per process. The close handler returns whether it took the
// close: in the version-update and loading states it asks (or its question is still open).
bool OnVpCloseEvent();
void OnVpResumeEvent();

// The random seed of a start: the six lowest decimal digits of the time read from the units digit
// upward (the units digit of the time becomes the seed's highest digit).
int64_t launchRandomSeed(int64_t timeSeconds);

// Forgets what a launcher restart keeps (whether the launcher has started, the exit dialog's mark,
// g_VersionChange, the resource versions restarted for) and the cached versions, as in a new
// process: for tests that start the launcher on a fresh engine.
void resetLaunchProcessState();

}  // namespace rpg
