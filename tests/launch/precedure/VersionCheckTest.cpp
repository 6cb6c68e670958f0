// The version-update state's start and its talk with the update server: the error report, the
// application check, when the package index is fetched, and the failures of the two requests.
#include "engine/ErrorReporter.h"
#include "engine/Viewport.h"
#include "launch/LaunchHelper.h"
#include "launch/precedure/LauncherFixture.h"
#include "launch/ui/LaunchCns.h"

namespace rpg::test {
namespace {

class VersionCheckTest : public LauncherTest {};

// The rows cover the choice of address: ReportUrl wins when it holds a real address, while an
// empty value or the bare word "ReportUrl" gives way to logicErrorUrl. With both empty, or in mode
// 2, mode 3, a debug run or on Windows, no report is set up.
TEST_F(VersionCheckTest, ErrorReportIsSetUpOnlyInNormalReleaseRunsOffWindows) {
    struct Case {
        engine::Platform platform;
        const char* mode;
        const char* debug;
        const char* reportUrl;
        const char* logicErrorUrl;
        std::string url;  // empty: no report set up
        const char* pf;
    } cases[] = {
        {engine::Platform::Android, "1", "false", "http://r/a", "", "http://r/a", "android"},
        {engine::Platform::IPhone, "1", "false", "ReportUrl", "http://logic/e", "http://logic/e", "ios"},
        {engine::Platform::IPad, "1", "false", "", "http://logic/e", "http://logic/e", "ios"},
        {engine::Platform::WindowsPhone, "1", "false", "http://r/a", "", "http://r/a", "wp"},
        {engine::Platform::Android, "1", "false", "", "", "", ""},
        {engine::Platform::Android, "2", "false", "http://r/a", "", "", ""},
        {engine::Platform::Android, "3", "false", "http://r/a", "", "", ""},
        {engine::Platform::Android, "1", "true", "http://r/a", "", "", ""},
        {engine::Platform::Windows, "1", "false", "http://r/a", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.debug + " " + engine::platformName(c.platform) + " " + c.reportUrl);
        options.platform = c.platform;
        sdkSettings["ReportUrl"] = c.reportUrl;
        sdkSettings["QD_Key"] = "chan";
        launchIni = {{"mode", c.mode}, {"debug", c.debug}, {"logicErrorUrl", c.logicErrorUrl}};
        // The options, SDK settings and ini are filled in before the restart, because the new run
        // takes its reporter setup from them.
        restartProcess();
        engine::ErrorReporter& reporter = eng().reporter();
        EXPECT_EQ(reporter.httpUrl(), c.url);
        if (c.url.empty()) {
            EXPECT_EQ(reporter.getUserMsg(), "");
        } else {
            // The pairs are searched for one by one, so the message may order them freely and
            // carry others besides.
            for (std::string pair : {std::string("qdKey=chan"), std::string("resVer=1.0.0"), "pf=" + std::string(c.pf)})
                EXPECT_NE(reporter.getUserMsg().find(pair), std::string::npos) << reporter.getUserMsg();
        }
        // Of the five rows without an address, just the fifth (Android, mode 1, no debug, both
        // addresses empty) expects the logged error. The runs that are not meant to report stay
        // silent about it.
        bool expectMissingUrl = std::string(c.mode) == "1" && std::string(c.debug) == "false" &&
                                c.platform != engine::Platform::Windows && c.url.empty();
        EXPECT_EQ(log().contains(engine::LogLevel::Error, "game.initReport url==null"), expectMissingUrl);
    }
}

// A higher last number (1.0.7), an empty version and a lower one (0.9.0) let the launch go on to
// the game; 1.1.0 and 2.0.0 bring up the dialog.
TEST_F(VersionCheckTest, OnlyAMajorOrMinorStepOfTheApplicationAsksForTheStore) {
    struct Case {
        const char* clientVer;
        const char* shopApp;
        int answer;  // -1: no dialog expected, 0 no, 1 yes
        std::string browser;
    } cases[] = {
        {"1.0.7", "false", -1, ""},
        {"", "false", -1, ""},
        {"0.9.0", "false", -1, ""},
        {"1.1.0", "false", 1, "@base/app"},
        {"2.0.0", "true", 1, "app:home"},
        {"1.1.0", "false", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.clientVer) + " answer " + std::to_string(c.answer));
        server->setVersionField("clientVer", c.clientVer);
        sdkSettings["IsShopApp"] = c.shopApp;
        // Earlier rows run through to the game and ask for resources, so the counts are cleared to
        // make the zero for /res/ below speak for this row alone.
        server->clearRequests();
        restartProcess();
        ASSERT_TRUE(runUntil([&] { return gameStarted() || dialog(); }));
        if (c.answer < 0) {
            EXPECT_TRUE(runToGame()) << dialogKey();
            continue;
        }
        ASSERT_EQ(dialogKey(), "LAUNCH_UPDATE_APP_INFO");
        EXPECT_EQ(dialog()->okButton()->title(), Launch_cns("LAUNCH_UPDATE_YES"));
        EXPECT_EQ(dialog()->cancelButton()->title(), Launch_cns("LAUNCH_UPDATE_CANCEL"));
        answer(c.answer == 1);
        // That nothing was requested can be seen only after the launch has had some frames in
        // which it could have gone on.
        frames(3, 20);
        EXPECT_EQ(requests("/res/"), 0u) << "the launch stops at the application check";
        EXPECT_FALSE(gameStarted());
        const auto& calls = engine::device().browserCalls();
        if (c.answer == 1) {
            ASSERT_EQ(calls.size(), 1u);
            // The server's address is known only at run time, so the table holds the mark
            // "@base/app" and it is put together here; "app:home" is compared as it stands.
            std::string expected = c.browser == "@base/app" ? server->baseUrl() + "/app" : c.browser;
            EXPECT_EQ(calls[0], expected);
            // Yes leaves the application running and marks it for a restart on resume, whereas no
            // asks for the exit without opening a browser.
            EXPECT_TRUE(g_RestartOnResume);
            EXPECT_FALSE(eng().exitRequested());
        } else {
            EXPECT_TRUE(calls.empty());
            EXPECT_TRUE(eng().exitRequested());
        }
    }
}

// Three runs share one writable folder, so each starts from what the one before left there.
TEST_F(VersionCheckTest, PackageIndexIsFetchedForANewerVersionOrWhenItIsNotOnTheDevice) {
    boot();
    ASSERT_TRUE(runToGame());
    EXPECT_EQ(requests("/res/pkginfo.pkg"), 1u) << "a first install has an older resource version";

    // Same version as answered, not in review, index in the update folder: nothing asked.
    server->clearRequests();
    restartProcess();
    ASSERT_TRUE(runToGame());
    EXPECT_EQ(requests("/res/pkginfo.pkg"), 0u);

    // The index gone from the writable folder: asked again, though the versions are equal.
    std::filesystem::remove(writable + "update/pkginfo.pkg");
    // The installed version is untouched and just the index file is gone, so a request in this run
    // can come from nothing but the missing file.
    restartProcess();
    ASSERT_TRUE(runToGame());
    EXPECT_EQ(requests("/res/pkginfo.pkg"), 1u);
    EXPECT_EQ(readFile(writable + "update/pkginfo.pkg"), *server->tree()->index);
}

TEST_F(VersionCheckTest, RefusedIndexBodyKeepsTheOldIndexAndOffersTheIndexRequestAgain) {
    installed("1.0.0", "1.0.0");
    // Copied before serve changes what the server offers, so that the later comparison is with the
    // index that was on the device.
    std::string oldIndex = *server->tree()->index;
    placeIndex();
    serve({{"data/new.txt", "new"}});
    // With a count of 1 the fault spoils the first index request and lets the second through,
    // which gives the total of two below.
    server->addFault({.path = "/res/pkginfo.pkg", .kind = tools::UpdateServer::FaultKind::IndexNotZip, .count = 1});
    boot();
    ASSERT_TRUE(runUntil([] { return dialog() != nullptr; }));
    EXPECT_EQ(dialogKey(), "LAUNCH_GET_VERSION_FAIL_INFO");
    // The missing-address test shows the same message text, so the tag is what tells the two
    // failures apart: 200 here, 100 there.
    EXPECT_EQ(dialog()->msgText(), Launch_cns("LAUNCH_GET_VERSION_FAIL_INFO") + "(tag:200 code:0)");
    EXPECT_EQ(readFile(writable + "update/pkginfo.pkg"), oldIndex);
    EXPECT_EQ(requests("/version"), 1u);

    answer(true);
    ASSERT_TRUE(runToGame()) << dialogKey();
    // The retry repeats the index request alone; the version answer already received is kept, so
    // its count stays at one.
    EXPECT_EQ(requests("/version"), 1u);
    EXPECT_EQ(requests("/res/pkginfo.pkg"), 2u);
    EXPECT_EQ(readFile(writable + "update/data/new.txt"), "new");
}

TEST_F(VersionCheckTest, MissingUpdateAddressFailsLikeAnUnusableAddressInsteadOfWaitingForEver) {
    sdkSettings.erase("UpdateUrl");
    boot();
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->msgText(), Launch_cns("LAUNCH_GET_VERSION_FAIL_INFO") + "(tag:100 code:3)");
    // The list is compared whole, so a step recorded after the begin of the check would fail the
    // test as well.
    EXPECT_EQ(analytics(), (std::vector<std::string>{"ACTIVE_APP", "CHECK_VERSION_BEGIN"}));
}

TEST_F(VersionCheckTest, VersionLabelAndInfoTextDuringTheRequest) {
    // The two versions differ on purpose: the label has to show the second, 1.0.3.
    installed("1.0.0", "1.0.3");
    boot();
    ASSERT_NE(scene(), nullptr);
    EXPECT_EQ(scene()->versionText(), format(Launch_cns("LAUNCH_RES_VERSION_INFO"), "1.0.3"));
    EXPECT_EQ(scene()->infoText(), Launch_cns("LAUNCH_GET_VERSION_INFO"));
    EXPECT_EQ(scene()->progressText(), format(Launch_cns("LAUNCH_LOADING_PERCENT"), 0));
    EXPECT_EQ(engine::viewport().fitPolicy(), engine::Viewport::FitPolicy::ShowAll);
}

}  // namespace
}  // namespace rpg::test
