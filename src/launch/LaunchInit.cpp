/*
 * Loads the launcher's components, reads its settings and starts the version-update state; it also
 * hands over to the game and restarts the launcher in place. Importing the module defines the
 * component classes, sets the global switches from launch.ini and ends in StartLaunch.
 * RestartLaunch tears down what such a start built and imports the boot module again, which leads
 * back here. The file-level state separates what belongs to one start, such as the language, from
 * what must survive restarts, such as the first-start mark and the versions already restarted for.
 */
#include "launch/LaunchInit.h"

#include <cstdlib>
#include <map>
#include <set>

#include "core/Hooks.h"
#include "engine/AsyncFileSystem.h"
#include "engine/ConfigStore.h"
#include "engine/Engine.h"
#include "engine/FileSystem.h"
#include "engine/ModuleTable.h"
#include "engine/Package.h"
#include "engine/StoreSdk.h"
#include "engine/Viewport.h"
#include "launch/Boot.h"
#include "launch/LaunchHelper.h"
#include "launch/SdkHelper.h"
#include "launch/framework/Class.h"
#include "launch/framework/Csv.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"
#include "launch/framework/Modules.h"
#include "launch/framework/Precedure.h"
#include "launch/framework/Timer.h"
#include "launch/framework/net/HttpHelper.h"
#include "launch/ui/LaunchCns.h"
#include "launch/ui/LaunchConfirmUI.h"
#include "launch/ui/LaunchLogoUI.h"
#include "launch/ui/LaunchSceneUI.h"

namespace rpg {

bool g_RestartOnResume = false;
// Has three states: empty before the first start in the process, true during it, and false from
// the first RestartLaunch on.
std::optional<bool> g_LaunchFirstInit;

namespace {

const std::string kLaunchWorkPath = "launch/";
const char* const kLaunchIni = "launch.ini";
const char* const kLaunchSection = "launch";
const char* const kUiUtilPath = "launch/ui/ui_util";

// The launcher's own components, after the framework's, in their load order.
const char* const kLauncherModules[] = {
    "ui/LaunchSceneUI",
    "ui/LaunchLogoUI",
    "ui/LaucnConfirmUI",
    "ui/ui_util",
    "LaunchHelper",
    "SdkHelper",
    "precedure/VersionUpdateWorkUnit",
    "precedure/VersionUpdatePrecedure",
};

// Empty means not asked yet; getLanguage fills it at the first question.
std::optional<std::string> g_language;
bool g_exitDialogOpen = false;
// The classes the last initialisation defined: a restart forgets their names before it defines
// them again, so that redefining them is no error.
std::set<std::string> g_launcherClasses;
// The resource versions the launcher restarted itself for in this process.
std::set<std::string> g_restartedForResVers;

// The configuration search takes the bare prefix while the file search needs it under the writable
// folder. The prefix must end with "/".
void addLanguageFolder(const std::string& prefix) {
    g_ConfigSearchPath.push_back(prefix);
    engine::engine().files().addSearchPath(g_WritablePath + prefix);
}

void onExitAnswer(const Value&, bool confirmed) {
    // Cleared for both answers, so that after a "no" the next close request can open the dialog
    // again.
    g_exitDialogOpen = false;
    if (confirmed) engine::viewport().exit();
}

}  // namespace

std::vector<std::string> launchInitModulePaths() {
    std::vector<std::string> paths;
    for (const std::string& path : frameworkModulePaths()) {
        // The widget factory loads with the launcher screens, wherever the framework lists it.
        if (path == kUiUtilPath) continue;
        // import puts the work path in front again, so "launch/x" has to be listed as "x" or it
        // would be looked up as "launch/launch/x".
        bool underWorkPath = path.compare(0, kLaunchWorkPath.size(), kLaunchWorkPath) == 0;
        paths.push_back(underWorkPath ? path.substr(kLaunchWorkPath.size()) : path);
    }
    for (const char* path : kLauncherModules) paths.emplace_back(path);
    return paths;
}

void loadLaunchInitModule() {
    // The language is read anew at every start, the components' own CSV reads included.
    g_language.reset();
    hooks::isChinese = [] { return isChinese(); };

    // A restart has emptied the work path, so it must be set before the component imports below.
    import_setWorkPath(kLaunchWorkPath);
    // A copy taken before the imports, so the loop after them can tell which classes they defined.
    // A name counts as the launcher's when it is new or now points to another record; classes that
    // were there before and did not change stay out of the restart's reset.
    std::map<std::string, const ClassRecord*> before = registeredClasses();
    for (const std::string& path : launchInitModulePaths()) import(path);
    g_launcherClasses.clear();
    for (const auto& [name, record] : registeredClasses()) {
        auto it = before.find(name);
        if (it == before.end() || it->second != record) g_launcherClasses.insert(name);
    }

    // StartLaunch appends the language folders to this list; starting from the single empty prefix
    // keeps them from piling up over restarts.
    g_ConfigSearchPath = {""};
    g_RestartOnResume = false;
    // Fills only the empty state, so the false set by RestartLaunch survives and the viewport
    // handlers are registered by the first start alone.
    if (!g_LaunchFirstInit) g_LaunchFirstInit = true;

    if (*g_LaunchFirstInit) {
        engine::Viewport& view = engine::viewport();
        view.onClose(&OnVpCloseEvent);
        view.onResume(&OnVpResumeEvent);
    }

    engine::ConfigStore& config = engine::engine().config();
    GAME_MODE = static_cast<int>(config.getInt(kLaunchIni, kLaunchSection, "mode", GAME_NORMAL));
    GAME_DEBUG = config.getBool(kLaunchIni, kLaunchSection, "debug", false);
    GAME_GUIDE = config.getBool(kLaunchIni, kLaunchSection, "guide", true);
    NET_STAT = config.getBool(kLaunchIni, kLaunchSection, "net_stat", false);
    TOOL_MODE = static_cast<int>(config.getInt(kLaunchIni, kLaunchSection, "tool", 1));
    // LaunchHelper::parse may set this during a start, so each start begins with it off.
    GAME_FRESH = false;

    setPrintEnabled(GAME_DEBUG);

    StartLaunch();
}

void SDKAnalyzer(const Value& eventId, const Value& eventStr) {
    // Checked ahead of the mode, so a nil id raises even in modes that send nothing.
    if (eventId.isNil()) Log::raise("SDKAnalyzer eventId is nil");
    if (GAME_MODE != GAME_NORMAL) return;
    Value body = eventStr.isNil() ? Value("") : eventStr;
    Log::Debug("=========SDKAnalyzer %s %s", eventId, body);
    engine::storeSdk().analytics("name=" + eventId.toString() + "&body=" + body.toString());
}

std::string getLanguage() {
    // Straight from the SDK: the CSV reader asks while the launcher's components are still loading.
    if (!g_language) g_language = engine::storeSdk().getStringConfig("language", "zh-cn");
    return *g_language;
}

bool isEnglish() { return getLanguage() == "en"; }
void forgetLanguage() { g_language.reset(); }
bool isThai() { return getLanguage() == "tai"; }
bool isChinese() {
    std::string language = getLanguage();
    return language == "zh-cn" || language == "zh-tw";
}

// Reverses the decimal digits and keeps the first six, so the fastest-changing digits weigh most.
// 1700000123 gives 321000 and one second later 421000; 1700000120 gives "021000", which reads as
// 21000. Six digits always fit the conversion to unsigned.
int64_t launchRandomSeed(int64_t timeSeconds) {
    // Negating as unsigned stays defined even for the smallest int64_t, whose magnitude a signed
    // value cannot hold.
    uint64_t magnitude = timeSeconds < 0 ? 0 - static_cast<uint64_t>(timeSeconds) : static_cast<uint64_t>(timeSeconds);
    std::string digits = std::to_string(magnitude);
    std::string reversed(digits.rbegin(), digits.rend());
    return std::stoll(reversed.substr(0, 6));
}

void StartLaunch() {
    engine::Engine& e = engine::engine();
    engine::FileSystem& files = e.files();
    SdkHelper* sdk = SdkHelper::getInstance();

    if (GAME_DEBUG || e.targetPlatform() == engine::Platform::Windows) {
        std::string language = sdk->getStringConfigDef("language", "zh-cn");
        std::string first = "language/" + language + "/";
        std::string second = "../Language/" + language + "/";
        addLanguageFolder(first);
        addLanguageFolder(second);
        // Extends the file search only; the configuration search path does not get this folder.
        if (sdk->getBoolConfigDef("18Sex", false)) files.addSearchPath(g_WritablePath + second + "18sex/");
    }

    std::srand(static_cast<unsigned>(launchRandomSeed(Clock::getInstance()->getDataTimeBySeconds())));

    files.packages().setSearchFirst(LaunchHelper::getInstance()->isSeachPkgFirst());

    engine::Viewport& view = engine::viewport();
    view.setBackgroundImage("launch/data/bianKuangDi.jpg");
    if (view.hasTitleBackground()) view.setTitleBackgroundImage("launch/data/dingBiangKuang.jpg");

    import("ui/ui_launch_init");

    // Made by its class name, as the version-update module defined it.
    ClassRecord* record = findClass("VersionUpdatePrecedure");
    // Without the class no state is entered: the start ends here with the error line.
    if (!record) {
        Log::Error("StartLaunch class:%s not define", "VersionUpdatePrecedure");
        return;
    }
    Object* made = record->create();
    auto* precedure = dynamic_cast<BasePrecedure*>(made);
    if (!precedure) {
        // The object was already created, so it is deleted here before it is given up.
        Delete(made);
        Log::Error("StartLaunch class:%s is no state", "VersionUpdatePrecedure");
        return;
    }
    PrecedureManager* manager = PrecedureManager::getInstance();
    // Registered before the change, because changePrecedure names the state by its id alone.
    manager->registerPrecedure(PRECEDURE_VERSION_UPDATE, precedure);
    manager->changePrecedure(PRECEDURE_VERSION_UPDATE);
}

// The work path has to change before the import, so that "init" resolves to "script/init".
void StartGame() {
    PrecedureManager::getInstance()->clear();
    import_setWorkPath("script/");
    import("init");
}

// The order matters: running requests, downloads, screens and states are dropped first, then the
// loaded paths and class names are forgotten, and the import comes last because it runs the whole
// new start before it returns.
void RestartLaunch() {
    g_LaunchFirstInit = false;
    HttpHelper_destory();
    engine::AsyncFileSystem& async = engine::asyncFileSystem();
    async.clear();
    async.clearDownloadErrors();
    engine::engine().files().packages().removePackage(g_PkgInfoName);
    LaunchLogoUI::releaseInstance();
    LaunchSceneUI::releaseInstance();
    PrecedureManager::getInstance()->clear();
    // Without this "launch/main" would count as loaded and be skipped. It also empties the work
    // path, so the full module path below resolves.
    import_reset();
    for (const std::string& name : g_launcherClasses) resetClass(name);
    import("launch/main");
}

// True the first time a version is passed and false on every repeat until resetLaunchProcessState.
// The set is not cleared by RestartLaunch, so a caller that asks first restarts at most once per
// version.
bool claimLaunchRestart(const std::string& resVer) { return g_restartedForResVers.insert(resVer).second; }

bool OnVpCloseEvent() {
    int current = PrecedureManager::getInstance()->getCurrentPrecedureId();
    if (current != PRECEDURE_VERSION_UPDATE && current != PRECEDURE_LOADING) return false;
    // A repeated close request while the question is open is answered true without opening a
    // second dialog.
    if (g_exitDialogOpen) return true;
    LaucnConfirmUI* dialog = LaucnConfirmUI::New(LAUNCH_DIALOG_YES_OR_NO);
    dialog->setMsgText(Launch_cns("LAUNCH_EXIT_GAME_CONFIRM"), Launch_cns("LAUNCH_YES"), Launch_cns("LAUNCH_NO"));
    // Set before show, so that an answer arriving during that call is not overwritten afterwards.
    g_exitDialogOpen = true;
    dialog->show(&onExitAnswer);
    return true;
}

void OnVpResumeEvent() {
    if (PrecedureManager::getInstance()->getCurrentPrecedureId() != PRECEDURE_VERSION_UPDATE) return;
    // Outside the version-update state the flag is left as it is, and a later resume in that state
    // can still act on it.
    if (!g_RestartOnResume) return;
    // Cleared first, so one request leads to one restart.
    g_RestartOnResume = false;
    RestartLaunch();
}

// Puts back the process-wide marks that RestartLaunch keeps on purpose; with the first-start mark
// empty, the next load registers the viewport handlers again.
void resetLaunchProcessState() {
    g_LaunchFirstInit.reset();
    g_exitDialogOpen = false;
    g_VersionChange = false;
    g_restartedForResVers.clear();
    forgetCachedVersions();
}

}  // namespace rpg
