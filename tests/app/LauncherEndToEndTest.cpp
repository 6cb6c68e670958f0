// The launcher end to end: booted for real against the local update server on an ephemeral port,
// with a temporary writable folder, through the version check, the registration and the download
// to the start of the game, in the situations a phone meets: first install, second start, resource
// and application updates, a changed launcher, micro update, review mode, no Wi-Fi, a server that
// is down or answers badly, damaged or interrupted transfers, unsafe lists, update checking off,
// and file writes that fail at any point of an update.
#include <filesystem>
#include "TestPaths.h"
#include <functional>

#include "engine/ErrorReporter.h"
#include "engine/Package.h"
#include "engine/Viewport.h"
#include "launch/LaunchHelper.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/precedure/LauncherFixture.h"
#include "launch/ui/LaunchCns.h"

namespace rpg::test {
namespace {

namespace fs = std::filesystem;
using Fault = tools::UpdateServer::Fault;
using FaultKind = tools::UpdateServer::FaultKind;

class LauncherEndToEndTest : public LauncherTest {
protected:
    int boots() { return eng().modules().runCount("launch/main"); }
};

// ---- Installs and updates --------------------------------------------------------------------

TEST_F(LauncherEndToEndTest, FreshInstallOfTheSampleSetThenASecondStartThatAsksForNoResource) {
    for (engine::Platform platform : {engine::Platform::Android, engine::Platform::Windows}) {
        SCOPED_TRACE(engine::platformName(platform));
        fs::remove_all(writable);
        options.platform = platform;
        ASSERT_TRUE(server->loadTree(std::string(RPG_DATA_DIR) + "/update-server/res/"));
        server->clearRequests();
        restartProcess();
        ASSERT_TRUE(runToGame()) << dialogKey();
        EXPECT_TRUE(updateMatchesTree());
        EXPECT_EQ(cachedResVer(), "1.0.1");
        EXPECT_TRUE(g_VersionChange);
        EXPECT_EQ(boots(), 2) << "the sample set changes a launcher resource, so the launcher restarts once";
        EXPECT_EQ(requests("/res/") - 1, server->tree()->entries.size()) << "the index, then each resource once";
        EXPECT_EQ(eng().reporter().httpUrl().empty(), true) << "no report address in these settings";

        server->clearRequests();
        restartProcess();
        ASSERT_TRUE(runToGame()) << dialogKey();
        EXPECT_EQ(requests("/res/"), 0u) << "a second start asks for nothing but the versions";
        EXPECT_EQ(requests("/version"), 1u);
        EXPECT_EQ(boots(), 1);
        EXPECT_FALSE(g_VersionChange);
    }
}

TEST_F(LauncherEndToEndTest, ResourceUpdateFetchesOnlyWhatChanged) {
    boot();
    ASSERT_TRUE(runToGame());
    Files next = sampleTree();
    next["data/ui/a.txt"] = std::string(3000, 'b');  // same size, other bytes: only the CRC32 tells
    next["data/new.txt"] = "new";
    serve(next);
    server->setVersionField("resourceVer", "1.0.2");
    server->clearRequests();
    restartProcess();
    ASSERT_TRUE(runToGame()) << dialogKey();
    EXPECT_TRUE(updateMatchesTree());
    EXPECT_EQ(requests("/res/data/ui/a.txt"), 1u);
    EXPECT_EQ(requests("/res/data/new.txt"), 1u);
    EXPECT_EQ(requests("/res/"), 3u) << "the index and the two changed files";
    EXPECT_EQ(cachedResVer(), "1.0.2");
}

TEST_F(LauncherEndToEndTest, ApplicationUpdateOpensTheStoreAndAfterAResumeGoesOnWithTheNewBuild) {
    boot();
    ASSERT_TRUE(runToGame());
    writeFile(writable + "update/data/old-build.txt", "left from the old build");

    server->setVersionField("clientVer", "1.1.0");
    server->clearRequests();
    restartProcess();
    ASSERT_TRUE(runUntil([] { return dialog() != nullptr; }));
    ASSERT_EQ(dialogKey(), "LAUNCH_UPDATE_APP_INFO");
    answer(true);
    ASSERT_EQ(engine::device().browserCalls().size(), 1u);
    EXPECT_EQ(engine::device().browserCalls()[0], server->baseUrl() + "/app");
    frames(5, 100);
    EXPECT_EQ(requests("/res/"), 0u) << "the launch waits for the player to come back";

    // The store installed the new build meanwhile: its shipped version and the server's new tree.
    writeFile(writable + "version.ini", "[version]\nappVer=1.1.0\nresVer=1.1.0\n");
    eng().config().reload("version.ini");
    Files next = sampleTree();
    next["data/v110.txt"] = "new build";
    serve(next);
    server->setVersionField("resourceVer", "1.1.1");
    engine::viewport().raiseResume();
    EXPECT_EQ(boots(), 2);
    ASSERT_TRUE(runToGame()) << dialogKey();
    EXPECT_FALSE(fs::exists(writable + "update/data/old-build.txt")) << "the update folder of the old build is gone";
    EXPECT_TRUE(updateMatchesTree());
    EXPECT_EQ(cachedResVer(), "1.1.1");
    EXPECT_EQ(GetCacheAppVer(), "1.1.0");
}

TEST_F(LauncherEndToEndTest, ChangedLauncherResourceRestartsTheLauncherOnTheNextTickThenStartsTheGame) {
    boot();
    ASSERT_TRUE(runToGame());
    Files next = sampleTree();
    next["launch/data/notice.txt"] = "a new notice";
    serve(next);
    server->setVersionField("resourceVer", "1.0.2");
    restartProcess();
    ASSERT_TRUE(runUntil([] { return count(analytics(), "DOWNLOAD_RES_FINISH") > 0; })) << dialogKey();
    EXPECT_EQ(boots(), 1) << "not from inside the callback that finished the download";
    EXPECT_FALSE(gameStarted());
    frames(1, 1);
    EXPECT_EQ(boots(), 2);
    ASSERT_TRUE(runToGame()) << dialogKey();
    EXPECT_EQ(readFile(writable + "update/launch/data/notice.txt"), "a new notice");
    EXPECT_EQ(count(analytics(), "DOWNLOAD_RES_BEGIN"), 1) << "the restarted launcher has nothing left to fetch";
    EXPECT_EQ(cachedResVer(), "1.0.2");
}

// ---- Restarts of the launcher ------------------------------------------------------------------

// Two rows for one launcher path that disagree: the registry keeps the last one, but the first one
// counts the launcher as out of date at every start. The launcher restarts only after it fetched
// and verified one of its own resources, so the run ends at the game or at the failure question.
TEST_F(LauncherEndToEndTest, LauncherRowsThatDisagreeRestartTheLauncherAtMostOnce) {
    const std::string path = "launch/data/notice.txt";
    serve({{path, "a new notice"}, {"data/b.txt", "b"}});
    auto row = [&](const std::string& p, uint64_t extraBytes) {
        const auto& e = *server->tree()->find(p);
        return p + "," + std::to_string(e.crc32) + "," + std::to_string(e.size + extraBytes) + ",10\n";
    };
    struct Case {
        const char* name;
        bool listedRowLast;  // the row that matches the served file comes last, so the registry keeps it
    } cases[] = {{"the listed row last", true}, {"a size that is never served last", false}};
    // Runs until the game or a dialog, then a second longer, in which a pending restart would show.
    auto runToRest = [this] {
        bool rested = runUntil([this] { return gameStarted() || dialog(); });
        frames(10, 100);
        return rested;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(writable);
        installed("1.0.0", "1.0.1");
        std::string rows = c.listedRowLast ? row(path, 7) + row(path, 0) : row(path, 0) + row(path, 7);
        writeFile(writable + "update/pkginfo.pkg",
                  makeIndex("path,crc32,size,weight\nstring,uint32,uint64,int\n" + rows + row("data/b.txt", 0),
                            "package,file\nstring,string\n"));
        server->clearRequests();
        restartProcess();
        ASSERT_TRUE(runToRest()) << "the launcher goes round";
        if (c.listedRowLast) {
            EXPECT_TRUE(gameStarted()) << dialogKey();
            EXPECT_EQ(readFile(writable + "update/" + path), "a new notice");
            EXPECT_EQ(boots(), 2) << "one restart for the fetched launcher resource";
        } else {
            EXPECT_EQ(dialogKey(), kDownloadFailKey);
            EXPECT_EQ(boots(), 1);
        }
        EXPECT_EQ(requests("/version"), static_cast<size_t>(boots()));

        // The next start has nothing to fetch however the first row reads.
        if (c.listedRowLast) {
            server->clearRequests();
            restartProcess();
            ASSERT_TRUE(runToRest()) << "the launcher goes round";
            EXPECT_TRUE(gameStarted()) << dialogKey();
            EXPECT_EQ(boots(), 1);
            EXPECT_EQ(requests("/version"), 1u);
            EXPECT_EQ(requests("/res/"), 0u);
        }
    }
}

// Micro update leaves the launcher resources of patch weight to the on-demand downloader: they stay
// out of date at every start, and only a fetched base one is worth a restart.
TEST_F(LauncherEndToEndTest, MicroUpdateLauncherResourcesLeftForLaterRestartTheLauncherAtMostOnce) {
    struct Case {
        const char* name;
        bool baseLauncherResource;
        int boots;
    } cases[] = {{"only a patch launcher resource", false, 1}, {"and a base one", true, 2}};
    launchIni["microUpdate"] = "true";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(writable);
        Files files = {{"launch/data/later.txt", "fetched when opened"}, {"data/a.txt", "a"}};
        if (c.baseLauncherResource) files["launch/data/now.txt"] = "fetched by the launcher";
        serve(files);
        server->setWeight("launch/data/later.txt", RESOURCE_WEIGHT_PATCH);
        for (int start = 0; start < 2; ++start) {
            SCOPED_TRACE(start == 0 ? "the update" : "the next start");
            server->clearRequests();
            restartProcess();
            ASSERT_TRUE(runToGame()) << dialogKey();
            frames(10, 100);
            EXPECT_EQ(boots(), start == 0 ? c.boots : 1);
            EXPECT_EQ(requests("/version"), static_cast<size_t>(boots()));
            EXPECT_EQ(requests("/res/launch/data/later.txt"), 0u);
            EXPECT_EQ(cachedResVer(), "1.0.1");
        }
    }
}

// A launcher resource fetched again for a resource version the launcher already restarted for (it
// went missing in between) starts the game: one restart per version and process, whatever the list.
TEST_F(LauncherEndToEndTest, ASecondRestartForTheSameResourceVersionStartsTheGameInstead) {
    serve({{"launch/data/notice.txt", "a notice"}, {"data/a.txt", "a"}});
    boot();
    ASSERT_TRUE(runToGame()) << dialogKey();
    ASSERT_EQ(boots(), 2);

    fs::remove(writable + "update/launch/data/notice.txt");
    gameStarts = 0;
    RestartLaunch();
    ASSERT_TRUE(runToGame()) << dialogKey();
    frames(10, 100);
    EXPECT_EQ(readFile(writable + "update/launch/data/notice.txt"), "a notice");
    EXPECT_EQ(boots(), 3);

    // A new resource version is worth a restart of its own.
    serve({{"launch/data/notice.txt", "another notice"}, {"data/a.txt", "a"}});
    server->setVersionField("resourceVer", "1.0.2");
    gameStarts = 0;
    RestartLaunch();
    ASSERT_TRUE(runToGame()) << dialogKey();
    EXPECT_EQ(boots(), 5);
    EXPECT_EQ(readFile(writable + "update/launch/data/notice.txt"), "another notice");
}

TEST_F(LauncherEndToEndTest, MicroUpdateFetchesBaseResourcesFirstAndTheRestOnDemand) {
    Files files;
    for (int i = 0; i < 100; ++i) files["data/f" + std::to_string(i) + ".txt"] = "file " + std::to_string(i);
    serve(files);
    for (int i = 20; i < 100; ++i) server->setWeight("data/f" + std::to_string(i) + ".txt", RESOURCE_WEIGHT_PATCH);
    // 15 of the 20 base resources are already on the device.
    installed("1.0.0", "1.0.0");
    for (int i = 0; i < 15; ++i) writeFile(writable + "update/data/f" + std::to_string(i) + ".txt", files["data/f" + std::to_string(i) + ".txt"]);
    launchIni["microUpdate"] = "true";
    boot();
    ASSERT_TRUE(runToGame()) << dialogKey();
    EXPECT_EQ(requests("/res/data/"), 5u);
    for (int i = 15; i < 20; ++i) EXPECT_TRUE(fs::exists(writable + "update/data/f" + std::to_string(i) + ".txt"));
    EXPECT_FALSE(fs::exists(writable + "update/data/f20.txt"));
    engine::Downloader* onDemand = engine::asyncFileSystem().onDemandDownloader();
    ASSERT_NE(onDemand, nullptr) << "the on-demand downloader outlives the launcher";
    EXPECT_EQ(onDemand->getWritePath(), writable + "res/");
    EXPECT_EQ(cachedResVer(), "1.0.1");

    // The game opens a resource that is not on the device: it is fetched into res/ on the spot.
    std::string text;
    EXPECT_TRUE(eng().files().readAll("data/f42.txt", text));
    EXPECT_EQ(text, "file 42");
    EXPECT_TRUE(fs::exists(writable + "res/data/f42.txt"));
}

TEST_F(LauncherEndToEndTest, ReviewModeKeepsTheClientVersionAndTakesTheReviewTree) {
    std::string reviewDir = tempDir + "review/";
    writeTree(reviewDir, {{"data/review.txt", "for the reviewers"}});
    ASSERT_TRUE(server->loadReviewTree(reviewDir));
    server->setVersionField("resourceVer", "1.0.8");
    server->setVersionField("resReviewUpdateUrl", server->reviewUrl());
    installed("1.0.0", "1.0.9");
    boot();
    ASSERT_TRUE(runToGame()) << dialogKey();
    EXPECT_TRUE(GAME_FRESH);
    EXPECT_TRUE(engine::asyncFileSystem().crcCheck()) << "review mode compares CRC32 though the versions are equal";
    EXPECT_EQ(requests("/review/pkginfo.pkg"), 1u) << "review mode always fetches the index";
    EXPECT_EQ(requests("/res/"), 0u);
    EXPECT_EQ(readFile(writable + "update/data/review.txt"), "for the reviewers");
    EXPECT_EQ(cachedResVer(), "1.0.9");
}

TEST_F(LauncherEndToEndTest, NotOnWifiTheDownloadWaitsForTheAnswerAndYesFetchesIt) {
    wifi = false;
    boot();
    ASSERT_TRUE(runUntil([] { return dialog() != nullptr; }));
    ASSERT_EQ(dialogKey(), "LAUNCH_UPDATE_RES_INFO");
    frames(5, 100);
    EXPECT_EQ(requests("/res/data/"), 0u);
    answer(true);
    ASSERT_TRUE(runToGame()) << dialogKey();
    EXPECT_TRUE(updateMatchesTree());
}

// ---- The update server down or answering badly ---------------------------------------------

TEST_F(LauncherEndToEndTest, VersionServerDownThenRetriedWhenItIsBack) {
    // Down: every connection to the version address ends without an answer. The server keeps its
    // port meanwhile, so nothing else on the machine can come to listen there.
    server->addFault({.path = "/version", .kind = FaultKind::Close});
    boot();
    ASSERT_TRUE(runUntil([] { return dialog() != nullptr; }));
    ASSERT_EQ(dialogKey(), "LAUNCH_GET_VERSION_FAIL_INFO");
    EXPECT_NE(dialog()->msgText().find("(tag:100 code:"), std::string::npos) << dialog()->msgText();
    EXPECT_FALSE(launchDialogInfo(dialog()).textKey.empty());
    EXPECT_EQ(dialog()->okButton()->title(), Launch_cns("LAUNCH_CONFIRM_RETRY"));
    EXPECT_FALSE(dialog()->cancelButton()->isVisible());

    answer(true);
    ASSERT_TRUE(runUntil([] { return dialog() != nullptr; })) << "still down: asked again";
    EXPECT_EQ(dialogKey(), "LAUNCH_GET_VERSION_FAIL_INFO");

    server->clearFaults();
    answer(true);
    ASSERT_TRUE(runToGame()) << dialogKey();
    EXPECT_EQ(count(analytics(), "CHECK_VERSION_BEGIN"), 1) << "a retry is not a new version check";
    EXPECT_TRUE(updateMatchesTree());
}

TEST_F(LauncherEndToEndTest, IndexRequestFailingShowsTag200AndIsRetriedAsTheIndexRequest) {
    // The HTTP client tries a request once more by itself when a kept-alive connection was closed
    // under it, so the connection is closed twice.
    server->addFault({.path = "/res/pkginfo.pkg", .kind = FaultKind::Close, .count = 2});
    boot();
    ASSERT_TRUE(runUntil([] { return dialog() != nullptr; }));
    EXPECT_NE(dialog()->msgText().find("(tag:200 code:"), std::string::npos) << dialog()->msgText();
    answer(true);
    ASSERT_TRUE(runToGame()) << dialogKey();
    EXPECT_EQ(requests("/version"), 1u);
    EXPECT_EQ(requests("/res/pkginfo.pkg"), 3u);
}

TEST_F(LauncherEndToEndTest, AnIndexCutShortOrStalledMidwayIsNotKeptAndTheRetryFetchesItWhole) {
    struct Case {
        const char* what;
        Fault fault;
    } cases[] = {
        {"cut", {.path = "/res/pkginfo.pkg", .kind = FaultKind::Cut, .count = 1, .cutFraction = 0.5}},
        {"stalled", {.path = "/res/pkginfo.pkg", .kind = FaultKind::Stall, .count = 1, .stallMs = 50, .cutFraction = 0.5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(writable);
        server->clearRequests();
        server->addFault(c.fault);
        restartProcess();
        ASSERT_TRUE(runUntil([] { return dialog() != nullptr; }));
        EXPECT_NE(dialog()->msgText().find("(tag:200 code:"), std::string::npos) << dialog()->msgText();
        EXPECT_FALSE(fs::exists(writable + "update/pkginfo.pkg")) << "half an index is never written";
        answer(true);
        ASSERT_TRUE(runToGame()) << dialogKey();
        EXPECT_EQ(requests("/res/pkginfo.pkg"), 2u);
        EXPECT_EQ(readFile(writable + "update/pkginfo.pkg"), *server->tree()->index);
        EXPECT_TRUE(updateMatchesTree());
    }
}

TEST_F(LauncherEndToEndTest, UnusableVersionAnswersStopAtADialogWithoutAnAnswer) {
    struct Case {
        const char* body;  // nullptr: a 404
        const char* key;
        bool parseLine;
    } cases[] = {
        {"[]", "LAUNCH_PARSE_VERSION_FAIL_INFO", false},
        {"<html>not json</html>", "LAUNCH_PARSE_VERSION_FAIL_INFO", true},
        {"{\"resourceVer\":\"1.0.1\"}", "LAUNCH_PARSE_VERSION_FAIL_INFO", false},
        {"{\"clientVer\":\"one\",\"resourceVer\":\"1.0.1\",\"resourceUpdateUrl\":\"http://x/\"}",
         "LAUNCH_PARSE_VERSION_FAIL_INFO", true},
        // Read as older than every version, it would fetch the index and compare every CRC32 at
        // every start, and never be stored as reached.
        {"{\"resourceVer\":\"abc\",\"resourceUpdateUrl\":\"http://x/\"}", "LAUNCH_PARSE_VERSION_FAIL_INFO", true},
        {nullptr, "LAUNCH_SERVER_VERSION_FAIL_INFO", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body ? c.body : "404");
        server->clearFaults();
        server->setVersionBody(c.body ? c.body : "");
        if (!c.body) server->addFault({.path = "/version", .kind = FaultKind::Status, .status = 404});
        server->clearRequests();
        restartProcess();
        ASSERT_TRUE(runUntil([] { return dialog() != nullptr; }));
        EXPECT_EQ(dialogKey(), c.key);
        EXPECT_FALSE(launchDialogInfo(dialog()).hasAnswer);
        std::string url = server->versionUrl();
        std::string expected = c.body ? Launch_cns(c.key) + url : format(Launch_cns(c.key), url, 404);
        EXPECT_EQ(dialog()->msgText(), expected);
        EXPECT_EQ(dialog()->okButton()->title(), Launch_cns("LAUNCH_CONFIRM_YES"));
        EXPECT_EQ(log().contains(engine::LogLevel::Error, "LaunchHelper.parase"), c.parseLine);
        EXPECT_EQ(log().contains(engine::LogLevel::Error, "VersionUpdate_CheckResource.onHttpResponse " + url),
                  c.body != nullptr);
        answer(true);
        frames(10, 100);
        EXPECT_EQ(requests("/res/"), 0u) << "nothing follows";
        EXPECT_FALSE(gameStarted());
        EXPECT_EQ(count(analytics(), "CHECK_VERSION_FINISH"), c.body ? 1 : 0);
    }
}

// ---- Damaged and interrupted transfers --------------------------------------------------------

TEST_F(LauncherEndToEndTest, TooManyBytesNeverReachTheFileAndTheRetryFetchesItRight) {
    server->addFault({.path = "/res/data/ui/a.txt", .kind = FaultKind::TooManyBytes, .count = 1});
    boot();
    ASSERT_TRUE(runToGame()) << dialogKey();
    EXPECT_EQ(requests("/res/data/ui/a.txt"), 2u);
    EXPECT_TRUE(updateMatchesTree());
}

TEST_F(LauncherEndToEndTest, CutTransferResumesWithARangeAndA200ToTheRangeStartsAgain) {
    std::string big(800000, '\0');
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7 + i / 1000);
    for (bool ignoreRange : {false, true}) {
        SCOPED_TRACE(ignoreRange ? "200 to the Range request" : "206");
        fs::remove_all(writable);
        serve({{"data/big.bin", big}});
        server->clearFaults();
        server->clearRequests();
        server->addFault({.path = "/res/data/big.bin", .kind = FaultKind::Cut, .count = 1, .cutFraction = 0.5});
        if (ignoreRange) server->addFault({.path = "/res/data/big.bin", .kind = FaultKind::IgnoreRange, .count = 1});
        restartProcess();
        ASSERT_TRUE(runToGame()) << dialogKey();
        EXPECT_EQ(readFile(writable + "update/data/big.bin"), big);
        std::vector<tools::UpdateServer::Request> fetches;
        for (const auto& r : server->requests())
            if (r.path == "/res/data/big.bin") fetches.push_back(r);
        ASSERT_EQ(fetches.size(), 2u);
        EXPECT_TRUE(fetches[0].range.empty());
        EXPECT_EQ(fetches[1].range.rfind("bytes=", 0), 0u) << "the second request asks for the rest";
        EXPECT_NE(fetches[1].range, "bytes=0-");
        EXPECT_EQ(fetches[1].status, ignoreRange ? 200 : 206);
    }
}

TEST_F(LauncherEndToEndTest, UnsafeListPathsAreDroppedBeforeRegistration) {
    serve({{"data/ok.txt", "ok"}});
    const auto& ok = *server->tree()->find("data/ok.txt");
    std::string row = "," + std::to_string(ok.crc32) + "," + std::to_string(ok.size) + ",10\n";
    std::string reslist = "path,crc32,size,weight\nstring,uint32,uint64,int\n" + std::string("data/ok.txt") + row +
                          "../escaped.txt" + row + "data/../../escaped2.txt" + row + "/tmp/escaped3.txt" + row +
                          "c:/escaped4.txt" + row + "C:\\escaped5.txt" + row + "launch/../launch.txt" + row;
    std::string pkglist = "package,file\nstring,string\n../evil.zip,ui/a.txt\npkg/ui.zip,../../x.txt\n";
    installed("1.0.0", "1.0.1");
    writeFile(writable + "update/pkginfo.pkg", makeIndex(reslist, pkglist));
    boot();
    ASSERT_TRUE(runToGame()) << dialogKey();
    EXPECT_EQ(requests("/res/pkginfo.pkg"), 0u) << "the versions are equal: the index on the device is used";
    EXPECT_EQ(requests("/res/"), 1u) << "only the safe row is fetched";
    EXPECT_EQ(readFile(writable + "update/data/ok.txt"), "ok");
    EXPECT_EQ(engine::asyncFileSystem().resourceCount(), 1u);
    EXPECT_EQ(eng().files().packages().mappingCount(), 0u);
    EXPECT_EQ(boots(), 1) << "a refused launch path never marks the launcher out of date";
    for (const char* refused : {"../escaped.txt", "data/../../escaped2.txt", "/tmp/escaped3.txt", "c:/escaped4.txt",
                                "C:\\escaped5.txt", "launch/../launch.txt", "../evil.zip", "../../x.txt"})
        EXPECT_TRUE(log().contains(engine::LogLevel::Error, std::string("refused ") + refused)) << refused;
    for (auto it = fs::recursive_directory_iterator(tempDir); it != fs::recursive_directory_iterator(); ++it)
        EXPECT_EQ(it->path().filename().string().find("escaped"), std::string::npos) << it->path();
    EXPECT_FALSE(fs::exists("/tmp/escaped3.txt"));
}

TEST_F(LauncherEndToEndTest, UpdateCheckingOffUsesTheIndexOnTheDeviceAndAsksNothing) {
    boot();
    ASSERT_TRUE(runToGame());
    server->setVersionField("resourceVer", "1.0.2");
    server->clearRequests();
    launchIni["checkUpdate"] = "false";
    restartProcess();
    frames(20, 10);
    EXPECT_TRUE(gameStarted());
    EXPECT_TRUE(server->requests().empty());
    EXPECT_EQ(count(analytics(), "CHECK_VERSION_BEGIN"), 0);
    EXPECT_EQ(count(analytics(), "CHECK_VERSION_FINISH"), 0);
    EXPECT_EQ(count(analytics(), "DEFINE_RES_FINISH"), 1);
    EXPECT_EQ(engine::asyncFileSystem().resourceCount(), server->tree()->entries.size());
    EXPECT_EQ(cachedResVer(), "1.0.1");
}

// ---- File writes that fail -----------------------------------------------------------------------

// Every write or rename of a small update, in turn, fails from that point on. Whatever is left in
// update/ is absent or matches the list, the cached version stays, and a clean run then completes.
TEST_F(LauncherEndToEndTest, FailedWritesAtEveryPointOfAnUpdateLeaveNoDamage) {
    serve({{"data/a.txt", "alpha"}, {"data/b.bin", std::string(70000, 'b')}, {"launch/data/l.txt", "launcher"}});
    // A fresh install whose file operations are counted or failed from the boot on.
    auto freshInstall = [&](const std::function<void()>& arm) {
        engine::fileFaults().reset();
        fs::remove_all(writable);
        installed("1.0.0", "1.0.0");
        arm();
        restartProcess();
    };
    auto runToRest = [&] {
        runUntil([&] { return gameStarted() || dialog() != nullptr || eng().exitRequested(); });
        // A retry question about failed tasks is answered no; any other dialog is where it rests.
        if (dialog() && dialogKey() == kDownloadFailKey) answer(false);
    };
    freshInstall([] { engine::fileFaults().count(); });
    runToRest();
    ASSERT_TRUE(gameStarted()) << dialogKey();
    ASSERT_TRUE(updateMatchesTree());
    const int writes = engine::fileFaults().seen(engine::FileOp::Write);
    const int renames = engine::fileFaults().seen(engine::FileOp::Rename);
    ASSERT_GT(writes, 3);
    ASSERT_GT(renames, 3);

    for (engine::FileOp op : {engine::FileOp::Write, engine::FileOp::Rename}) {
        for (int n = 1; n <= (op == engine::FileOp::Write ? writes : renames); ++n) {
            SCOPED_TRACE((op == engine::FileOp::Write ? "write " : "rename ") + std::to_string(n));
            freshInstall([&] { engine::fileFaults().failAt(op, n, true); });
            runToRest();
            // Transfers arrive in chunks of their own sizes, so a run may make fewer writes than
            // the counted one; then nothing failed and the update simply completed.
            const bool failed = engine::fileFaults().seen(op) >= n;
            engine::fileFaults().reset();
            EXPECT_TRUE(updateHoldsOnlyGoodFiles());
            EXPECT_EQ(cachedResVer(), failed ? "1.0.0" : "1.0.1");

            restartProcess();
            runToRest();
            EXPECT_TRUE(gameStarted()) << dialogKey();
            EXPECT_TRUE(updateMatchesTree());
            EXPECT_EQ(cachedResVer(), "1.0.1");
        }
    }
}

}  // namespace
}  // namespace rpg::test
