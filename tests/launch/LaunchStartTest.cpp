/*
 * Starts the launcher in-process through its module table and follows it from initialisation to
 * the hand-over to the game, with the version-update state replaced by a stub. A test first sets
 * launch.ini, SDK settings or the platform, then calls boot(), which imports launch/main. It then
 * checks the globals, the viewport handlers and the current precedure. Nearly everything it
 * touches is process-wide state, so the fixture resets it before and after each test. Settings
 * made after boot() come too late for values that are read once per start.
 */
#include "launch/LaunchInit.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/Hooks.h"
#include "core/ScriptError.h"
#include "engine/AsyncFileSystem.h"
#include "engine/ConfigStore.h"
#include "engine/FileSystem.h"
#include "engine/ModuleTable.h"
#include "engine/Package.h"
#include "engine/StoreSdk.h"
#include "engine/Viewport.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/Widgets.h"
#include "launch/Boot.h"
#include "launch/LaunchHelper.h"
#include "launch/Modules.h"
#include "launch/SdkHelper.h"
#include "launch/framework/Csv.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"
#include "launch/framework/Precedure.h"
#include "launch/ui/LaunchCns.h"
#include "launch/ui/LaunchConfirmUI.h"
#include "launch/ui/LaunchSceneUI.h"
#include "support/FileHelpers.h"
#include "support/FrameworkTest.h"

namespace rpg {
namespace {

// Stands for the version-update state: it only records that it became current.
class StubUpdateState : public BasePrecedure {
public:
    void init(Args&) { loadLaunchCns(); }
    void onActive(int) override { ++activations; }
    // Static because the launcher creates the state through the class model, so a test holds no
    // object to ask. Restarts add to the same count, which is how a second activation shows up as
    // 2.
    static int activations;
};
int StubUpdateState::activations = 0;

class LaunchStartTest : public test::FrameworkTest {
protected:
    // Leftover launcher state and import records go first, so that boot() starts from nothing. The
    // module table is filled last, as the later entries take the place of modules the launcher
    // imports by path.
    void SetUp() override {
        FrameworkTest::SetUp();
        resetLaunchProcessState();
        import_reset();
        StubUpdateState::activations = 0;
        // Taken with its closing separator: the tests append file names to it directly.
        writable = eng().files().getWritablePath();
        engine::ModuleTable& modules = eng().modules();
        registerLaunchModules(modules);
        // An empty body satisfies the import without bringing in real update work.
        modules.add("launch/precedure/VersionUpdateWorkUnit", [] {});
        // The stub is defined under the name the launcher looks up. Resetting that name first lets
        // the body run again on a restart without an "already define" error, which the restart
        // test checks for.
        modules.add("launch/precedure/VersionUpdatePrecedure", [] {
            resetClass("VersionUpdatePrecedure");
            inherit<StubUpdateState>(BasePrecedure::Class(), "VersionUpdatePrecedure");
        });
        // Stands for the game's own entry script and only counts how often it is reached. It
        // captures the fixture, so it may run only while the test is alive.
        modules.add("script/init", [this] { ++gameStarts; });
    }
    // Dialogs are hidden and states cleared while the engine is still up; the base class takes
    // that down last. The hook, the print switch and the mode are put back by hand because booting
    // or a test body changes them, and they would otherwise carry over into the next test.
    void TearDown() override {
        for (LaucnConfirmUI* d : LaucnConfirmUI::shownDialogs()) d->hide();
        PrecedureManager::getInstance()->clear();
        import_reset();
        resetLaunchProcessState();
        hooks::isChinese = [] { return true; };
        setPrintEnabled(true);
        GAME_MODE = GAME_NORMAL;
        FrameworkTest::TearDown();
    }

    // Call it before boot(). Each setting needs its own line ending, so "mode=1\n" gives a file of
    // "[launch]" followed by "mode=1". Without the reload the config store would not be told about
    // the new text.
    void launchIni(const std::string& lines) {
        test::writeFile(writable + "launch.ini", "[launch]\n" + lines);
        eng().config().reload("launch.ini");
    }
    void boot() { import("launch/main"); }
    int current() { return PrecedureManager::getInstance()->getCurrentPrecedureId(); }
    engine::StoreSdk& sdk() { return engine::storeSdk(); }
    // Arguments of the SDK calls named "analytics", in call order; other SDK calls are passed
    // over.
    std::vector<std::string> analytics() {
        std::vector<std::string> out;
        for (const auto& c : sdk().calls())
            if (c.func == "analytics") out.push_back(c.args);
        return out;
    }
    // Null both for no dialog and for more than one, so a doubled dialog fails a test just as a
    // missing one does.
    LaucnConfirmUI* onlyDialog() {
        auto shown = LaucnConfirmUI::shownDialogs();
        return shown.size() == 1 ? shown[0] : nullptr;
    }

    std::string writable;
    int gameStarts = 0;
};

TEST_F(LaunchStartTest, InitialisationReadsTheRunModeAndEntersTheUpdateState) {
    // Values differ from the ones expected without settings, so each check below shows that its
    // key was really read. The last key has to keep this spelling to be found.
    launchIni("mode=2\ndebug=false\nguide=false\nnet_stat=true\ntool=3\nseachPkgFirst=true\n");
    boot();
    EXPECT_EQ(GAME_MODE, GAME_TEST);
    EXPECT_FALSE(GAME_DEBUG);
    EXPECT_FALSE(GAME_GUIDE);
    EXPECT_TRUE(NET_STAT);
    EXPECT_EQ(TOOL_MODE, 3);
    EXPECT_FALSE(GAME_FRESH);
    // Nothing in the ini names printing: it follows debug, and stays on in the test that sets
    // debug=true.
    EXPECT_FALSE(printEnabled());
    // The mark is an optional. value_or(false) makes "never set" fail in the same way as "not the
    // first start".
    EXPECT_TRUE(g_LaunchFirstInit.value_or(false));
    EXPECT_FALSE(g_RestartOnResume);

    EXPECT_EQ(current(), PRECEDURE_VERSION_UPDATE);
    EXPECT_EQ(StubUpdateState::activations, 1);
    EXPECT_TRUE(eng().files().packages().searchFirst());
    EXPECT_EQ(engine::viewport().backgroundImage(), "launch/data/bianKuangDi.jpg");
    EXPECT_EQ(engine::viewport().titleBackgroundImage(), "launch/data/dingBiangKuang.jpg");
    // The restart and resume tests expect 2 again, so a new start must replace the handlers and
    // not add to them.
    EXPECT_EQ(engine::viewport().handlerCount(), 2u);
    // Every component ran once, the screen set-up too.
    for (const std::string& path : launchInitModulePaths())
        EXPECT_EQ(eng().modules().runCount("launch/" + path), 1) << path;
    EXPECT_EQ(eng().modules().runCount("launch/ui/ui_launch_init"), 1);
    EXPECT_NE(LaunchHelper::Class(), nullptr);
    EXPECT_NE(SdkHelper::Class(), nullptr);
}

TEST_F(LaunchStartTest, DefaultsServeWithoutLaunchIni) {
    // Without the app path a launch.ini lying there cannot answer, and the empty one in the
    // writable folder holds no key. What remains are the built-in defaults.
    eng().files().removeSearchPath(eng().files().getAppPath());
    test::writeFile(writable + "launch.ini", "");
    eng().config().reload("launch.ini");
    boot();
    EXPECT_EQ(GAME_MODE, GAME_NORMAL);
    EXPECT_TRUE(GAME_GUIDE);
    EXPECT_FALSE(NET_STAT);
    EXPECT_EQ(TOOL_MODE, 1);
    EXPECT_FALSE(eng().files().packages().searchFirst());
}

TEST_F(LaunchStartTest, AnalyticsAreSentOnlyInNormalMode) {
    launchIni("mode=1\n");
    boot();
    SDKAnalyzer(Value(SdkEventDefine::ACTIVE_APP));
    SDKAnalyzer(Value(SdkEventDefine::CHECK_VERSION_BEGIN), "a=b&c");
    // A missing body still leaves "&body=" in the text, and a given body goes in unescaped:
    // "a=b&c" becomes "body=a=b&c".
    EXPECT_EQ(analytics(), (std::vector<std::string>{"name=ACTIVE_APP&body=", "name=CHECK_VERSION_BEGIN&body=a=b&c"}));
    EXPECT_THROW(SDKAnalyzer(Value()), ScriptError);

    // Changed after boot, which shows that the mode is looked at on each call and not fixed at the
    // start.
    GAME_MODE = GAME_TEST;
    SDKAnalyzer(Value(SdkEventDefine::ACTIVE_APP));
    GAME_MODE = GAME_TOOL;
    SDKAnalyzer(Value(SdkEventDefine::ACTIVE_APP));
    EXPECT_EQ(analytics().size(), 2u);
    // A nil event raises even in a mode that sends nothing, so the argument is checked before the
    // mode.
    EXPECT_THROW(SDKAnalyzer(Value()), ScriptError);
}

TEST_F(LaunchStartTest, AnalyticsLogADebugLineWhenDebugging) {
    launchIni("debug=true\n");
    boot();
    SDKAnalyzer(Value(SdkEventDefine::ACTIVE_APP));
    EXPECT_TRUE(logged("=========SDKAnalyzer ACTIVE_APP "));
    EXPECT_TRUE(printEnabled());
}

// One start of the launcher; folders tells whether the language folders are expected, and name
// becomes the test's suffix.
struct LanguageCase {
    const char* name;
    bool debug;
    engine::Platform platform;
    bool folders;
};

class LanguageFolderTest : public LaunchStartTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguageFolderTest, LanguageFoldersOnlyWhenDebuggingOrOnWindows) {
    const LanguageCase& c = GetParam();
    eng().setTargetPlatform(c.platform);
    // Has to be set before boot(), which builds the search paths from it.
    sdk().setConfig("language", "en");
    launchIni(std::string("debug=") + (c.debug ? "true" : "false") + "\n");
    boot();
    const auto& paths = eng().files().searchPaths();
    bool first = std::find(paths.begin(), paths.end(), writable + "language/en/") != paths.end();
    bool second = std::find(paths.begin(), paths.end(), writable + "../Language/en/") != paths.end();
    if (c.folders) {
        // The order counts: the plain path comes first, then the two language folders. These
        // entries are relative, while the file system's list holds the same folders behind the
        // writable path.
        EXPECT_EQ(g_ConfigSearchPath, (std::vector<std::string>{"", "language/en/", "../Language/en/"}));
        EXPECT_TRUE(first);
        EXPECT_TRUE(second);
    } else {
        EXPECT_EQ(g_ConfigSearchPath, std::vector<std::string>{""});
        EXPECT_FALSE(first);
        EXPECT_FALSE(second);
    }
}

// Either condition is enough by itself: the iPhone row has only debug, the Windows row only the
// platform, and the Android row has neither.
INSTANTIATE_TEST_SUITE_P(Platforms, LanguageFolderTest,
                         ::testing::Values(LanguageCase{"PhoneRelease", false, engine::Platform::Android, false},
                                           LanguageCase{"PhoneDebug", true, engine::Platform::IPhone, true},
                                           LanguageCase{"WindowsRelease", false, engine::Platform::Windows, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LaunchStartTest, TheAdultFolderGoesOnlyIntoTheFileSearch) {
    eng().setTargetPlatform(engine::Platform::Windows);
    // No language is set here, so the folders expected below are those of zh-cn. Windows is chosen
    // because a release start elsewhere adds no language folders.
    sdk().setConfig("18Sex", "true");
    boot();
    const auto& paths = eng().files().searchPaths();
    EXPECT_NE(std::find(paths.begin(), paths.end(), writable + "../Language/zh-cn/18sex/"), paths.end());
    // The extra folder must not show up in this list, which keeps its three usual entries.
    EXPECT_EQ(g_ConfigSearchPath, (std::vector<std::string>{"", "language/zh-cn/", "../Language/zh-cn/"}));
}

TEST_F(LaunchStartTest, TheSeedReadsTheLowestSixDigitsBackwards) {
    // The last six digits are 567890; backwards that is 098765, and the leading zero drops out of
    // the number.
    EXPECT_EQ(launchRandomSeed(1234567890), 98765);
    // The last six digits are 000123. Their zeros count and end up behind: 321000.
    EXPECT_EQ(launchRandomSeed(1700000123), 321000);
    // A number with fewer than six digits is not padded: 42 gives 24, not 240000.
    EXPECT_EQ(launchRandomSeed(42), 24);
    // The smallest int64_t has no positive counterpart, so it cannot simply be negated first. It
    // ends in 775808, which gives 808577 without a sign.
    EXPECT_EQ(launchRandomSeed(std::numeric_limits<int64_t>::min()), 808577);
}

// An empty language means that the setting is left unset, not that it is set to an empty text.
struct LanguageQueryCase {
    const char* language;
    bool english, thai, chinese;
};

class LanguageQueryTest : public LaunchStartTest, public ::testing::WithParamInterface<LanguageQueryCase> {};

TEST_P(LanguageQueryTest, LanguageQueriesReadTheSdkSetting) {
    const LanguageQueryCase& c = GetParam();
    if (*c.language) sdk().setConfig("language", c.language);
    boot();
    EXPECT_EQ(isEnglish(), c.english);
    EXPECT_EQ(isThai(), c.thai);
    EXPECT_EQ(isChinese(), c.chinese);
    // The core hook must give the launcher's answer, so booting has to replace the hook's earlier
    // function.
    EXPECT_EQ(hooks::isChinese(), c.chinese);
    // Read once per start.
    sdk().setConfig("language", "tai");
    EXPECT_EQ(isThai(), c.thai);
}

// The match is on the whole text: "en" is English but "en-us" is none of the three. Chinese covers
// "zh-tw" and also the unset case.
INSTANTIATE_TEST_SUITE_P(Languages, LanguageQueryTest,
                         ::testing::Values(LanguageQueryCase{"", false, false, true},
                                           LanguageQueryCase{"zh-tw", false, false, true},
                                           LanguageQueryCase{"en", true, false, false},
                                           LanguageQueryCase{"en-us", false, false, false},
                                           LanguageQueryCase{"tai", false, true, false}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in such a
                             // name, and no empty one. So "" becomes "unset" and "zh-tw" becomes
                             // "zh_tw".
                             std::string n = *info.param.language ? info.param.language : "unset";
                             std::replace(n.begin(), n.end(), '-', '_');
                             return n;
                         });

TEST_F(LaunchStartTest, CloseAsksOnceWhileUpdatingAndYesLeaves) {
    boot();
    EXPECT_TRUE(engine::viewport().raiseClose()) << "the question takes the close";
    EXPECT_TRUE(engine::viewport().raiseClose()) << "while it is open, a close is still taken";
    ASSERT_EQ(LaucnConfirmUI::shownDialogs().size(), 1u);
    // Valid only until the dialog is closed; further down the test asks for the new one and does
    // not reuse this pointer.
    LaucnConfirmUI* dialog = onlyDialog();
    EXPECT_EQ(dialog->type(), LAUNCH_DIALOG_YES_OR_NO);
    EXPECT_EQ(dialog->msgText(), "确定要退出游戏吗？");
    EXPECT_EQ(dialog->okButton()->title(), "确定");
    EXPECT_EQ(dialog->cancelButton()->title(), "取消");

    // Saying no must also clear the mark that a question is open, or the next close would be taken
    // without showing a dialog.
    ASSERT_TRUE(ui::testing::tap(dialog->cancelButton()));
    EXPECT_FALSE(eng().exitRequested());
    engine::viewport().raiseClose();
    ASSERT_NE(onlyDialog(), nullptr);
    ASSERT_TRUE(ui::testing::tap(onlyDialog()->okButton()));
    EXPECT_TRUE(eng().exitRequested());
}

TEST_F(LaunchStartTest, CloseAsksDuringLoadingButNotInTheGame) {
    boot();
    PrecedureManager* manager = PrecedureManager::getInstance();
    for (int id : {PRECEDURE_GAME, PRECEDURE_LOADING}) {
        // Both ids get a state of the stub class. The lookup works only after boot(), since
        // importing the module is what defines the class.
        auto* state = static_cast<BasePrecedure*>(findClass("VersionUpdatePrecedure")->create());
        manager->registerPrecedure(id, state);
    }
    manager->changePrecedure(PRECEDURE_GAME);
    EXPECT_FALSE(engine::viewport().raiseClose()) << "in the game nothing takes the close: a window closes";
    EXPECT_TRUE(LaucnConfirmUI::shownDialogs().empty());
    manager->changePrecedure(PRECEDURE_LOADING);
    EXPECT_TRUE(engine::viewport().raiseClose());
    EXPECT_EQ(LaucnConfirmUI::shownDialogs().size(), 1u);
}

TEST_F(LaunchStartTest, ResumeRestartsOnlyWhileUpdatingWithAStoreVisitPending) {
    boot();
    // In the update state but with no store visit pending: launch/main must not run again.
    engine::viewport().raiseResume();
    EXPECT_EQ(eng().modules().runCount("launch/main"), 1);

    PrecedureManager* manager = PrecedureManager::getInstance();
    manager->registerPrecedure(PRECEDURE_LOGIN, static_cast<BasePrecedure*>(findClass("VersionUpdatePrecedure")->create()));
    manager->changePrecedure(PRECEDURE_LOGIN);
    // Now the other half alone: a visit is pending, but the current state is the login. Nothing
    // restarts and the mark stays set for later.
    g_RestartOnResume = true;
    engine::viewport().raiseResume();
    EXPECT_EQ(eng().modules().runCount("launch/main"), 1);
    EXPECT_TRUE(g_RestartOnResume);

    // With both conditions met, the same event restarts once: the run count goes from 1 to 2 and
    // the mark is used up.
    manager->changePrecedure(PRECEDURE_VERSION_UPDATE);
    engine::viewport().raiseResume();
    EXPECT_EQ(eng().modules().runCount("launch/main"), 2);
    EXPECT_FALSE(g_RestartOnResume);
    EXPECT_EQ(current(), PRECEDURE_VERSION_UPDATE);
    EXPECT_EQ(engine::viewport().handlerCount(), 2u);
}

TEST_F(LaunchStartTest, RestartRebuildsTheLauncherAndKeepsWhatThePartKeeps) {
    // Not a real archive: the restart has to get through with such a file lying in the update
    // folder.
    test::writeFile(writable + "update/pkginfo.pkg", "not looked at");
    boot();
    // Of these three marks, g_VersionChange must survive the restart, while the other two must
    // come back false.
    g_VersionChange = true;
    GAME_FRESH = true;
    g_RestartOnResume = true;
    // Both old pointers serve only for comparing addresses. They are not read through after the
    // restart, which replaces the helper and its class record.
    LaunchHelper* oldHelper = LaunchHelper::getInstance();
    ClassRecord* oldRecord = LaunchHelper::Class();
    LaunchSceneUI::getInstance()->show();
    // Gives the restart one resource and one download error to throw away; both lists are expected
    // empty afterwards.
    engine::asyncFileSystem().defineResource("data/a.csv", 1, 10);
    engine::asyncFileSystem().recordError({});
    engine::viewport().raiseClose();
    // The number the next dialog's frame will get, taken with the exit dialog already open. The
    // count must go on across the restart, so that a new frame cannot share the name of one still
    // open.
    int nextDialog = LaucnConfirmUI::nextFrameNumber();
    // Only complaints raised by the restart itself should be found below.
    log().clearLines();

    RestartLaunch();

    EXPECT_FALSE(GAME_FRESH);
    EXPECT_TRUE(g_VersionChange);
    EXPECT_FALSE(g_RestartOnResume);
    // Compared with false directly, so an unset optional fails too.
    EXPECT_EQ(g_LaunchFirstInit, false);
    EXPECT_EQ(engine::viewport().handlerCount(), 2u);
    EXPECT_EQ(eng().modules().runCount("launch/main"), 2);
    EXPECT_EQ(eng().modules().runCount("launch/init"), 2);
    EXPECT_EQ(StubUpdateState::activations, 2);
    EXPECT_EQ(current(), PRECEDURE_VERSION_UPDATE);
    EXPECT_NE(LaunchHelper::Class(), oldRecord);
    EXPECT_NE(LaunchHelper::getInstance(), oldHelper);
    EXPECT_EQ(engine::asyncFileSystem().resourceCount(), 0u);
    EXPECT_TRUE(engine::asyncFileSystem().downloadErrors().empty());
    EXPECT_EQ(ui::testing::find("LaunchSceneUI"), nullptr);
    // The list is rebuilt and not extended; a start that only appended would leave the empty entry
    // in it twice.
    EXPECT_EQ(g_ConfigSearchPath, std::vector<std::string>{""});
    // Every class was defined anew without a complaint.
    EXPECT_FALSE(logged("already define"));

    // The exit dialog opened before the restart is still the one open: the mark was kept.
    engine::viewport().raiseClose();
    EXPECT_EQ(LaucnConfirmUI::shownDialogs().size(), 1u);
    LaucnConfirmUI* next = LaucnConfirmUI::New(LAUNCH_DIALOG_MSG);
    EXPECT_EQ(next->frame()->name(), "LaunchSceneUI_" + std::to_string(nextDialog));
    next->hide();
}

TEST_F(LaunchStartTest, RestartDropsTheMountedPackageIndex) {
    boot();
    engine::PackageSet& packages = eng().files().packages();
    // The smallest package: an archive with no files, found through the update folder.
    test::writeFile(g_UpdatePath + g_PkgInfoName, std::string("PK\x05\x06", 4) + std::string(18, '\0'));
    // A result of zero or more means mounted. Asserted, since otherwise the check after the
    // restart would pass without ever having had a package to drop.
    ASSERT_GE(packages.mountPackage(g_PkgInfoName), 0);
    RestartLaunch();
    EXPECT_FALSE(packages.isMounted(g_PkgInfoName));
}

TEST_F(LaunchStartTest, StartGameHandsOverToTheGameTree) {
    boot();
    StartGame();
    EXPECT_EQ(gameStarts, 1);
    // -1 stands for no current state: the launcher has left its last one and the list of states is
    // empty.
    EXPECT_EQ(current(), -1);
    EXPECT_TRUE(PrecedureManager::getInstance()->precedureList().empty());
    // The launcher's own operations stay.
    EXPECT_EQ(hooks::isChinese(), true);
    SDKAnalyzer(Value(SdkEventDefine::FIRST_LOADING_BEGIN));
    EXPECT_EQ(analytics().back(), "name=FIRST_LOADING_BEGIN&body=");
}

}  // namespace
}  // namespace rpg
