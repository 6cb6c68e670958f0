// The real rpg-client against the local update server: headless runs end by themselves with the
// exit status that says how, and a client killed in the middle of a download picks up where it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "UpdateServer.h"
#include "app/ClientProcess.h"
#include "engine/Package.h"
#include "support/EngineTest.h"
#include "support/FileHelpers.h"
#include "support/TestSeed.h"

namespace rpg::test {
namespace {

namespace fs = std::filesystem;
using FaultKind = tools::UpdateServer::FaultKind;

class HeadlessRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = makeTempDir("rpg-headless");
        tree = dir + "tree/";
        writeFile(tree + "data/a.txt", "alpha");
        writeFile(tree + "data/b.bin", std::string(5000, 'b'));
        writeFile(tree + "launch/data/l.txt", "launcher");
    }
    void TearDown() override {
        if (server) server->stop();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    void startServer() {
        tools::UpdateServer::Options o;
        o.resourceDir = tree;
        server = std::make_unique<tools::UpdateServer>(o);
        ASSERT_TRUE(server->start()) << server->error();
        writeSdk("");
    }
    void writeSdk(const std::string& extra) {
        writeFile(dir + "sdk.ini", "[sdk]\nUpdateUrl=" + server->versionUrl() + "\nReportUrl=" + server->baseUrl() +
                                       "/report\n" + extra);
    }
    ClientRun client(std::vector<std::string> args, const std::function<bool(const std::string&)>& killWhen = {}) {
        std::vector<std::string> all = {"--writable", dir + "w/", "--sdk-settings", dir + "sdk.ini", "--time-limit", "120000"};
        all.insert(all.end(), args.begin(), args.end());
        return runClient(all, {}, killWhen);
    }

    // What the downloads have put in update/ so far: the bytes of the listed files and of the
    // partial downloads, and how many listed files are there.
    struct Written {
        uint64_t bytes = 0;
        size_t files = 0;
    };
    Written written() const {
        Written out;
        std::string base = dir + "w/update/";
        std::error_code ec;
        for (auto it = fs::recursive_directory_iterator(base, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec)) {
            std::string rel = it->path().string().substr(base.size());
            bool listed = server->tree()->find(rel) != nullptr;
            if (!listed && rel.find(".dl-") == std::string::npos) continue;
            uint64_t size = it->is_regular_file(ec) ? it->file_size(ec) : 0;
            out.bytes += ec ? 0 : size;
            out.files += listed ? 1 : 0;
        }
        return out;
    }

    // Every file left in update/ is a listed one with its listed bytes (partial downloads aside),
    // and the package index is absent or a whole package.
    ::testing::AssertionResult updateHoldsOnlyGoodFiles() const {
        std::string base = dir + "w/update/";
        std::error_code ec;
        for (auto it = fs::recursive_directory_iterator(base, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec)) {
            if (!it->is_regular_file(ec)) continue;
            std::string rel = it->path().string().substr(base.size());
            std::string bytes = readFile(it->path().string());
            if (rel == "pkginfo.pkg") {
                if (!engine::PackageSet::isPackageData(bytes)) return ::testing::AssertionFailure() << "a damaged index";
                continue;
            }
            if (rel.find(".dl-") != std::string::npos || rel.find(".tmp") != std::string::npos) continue;
            const auto* e = server->tree()->find(rel);
            if (!e || *e->bytes != bytes) return ::testing::AssertionFailure() << rel << " is no listed file";
        }
        return ::testing::AssertionSuccess();
    }
    bool updateMatchesTree() const {
        for (const auto& e : server->tree()->entries)
            if (readFile(dir + "w/update/" + e.path) != *e.bytes) return false;
        return true;
    }
    std::string cachedResVer() const {
        std::string ini = readFile(dir + "w/cache.ini");
        size_t at = ini.find("resVer=");
        return at == std::string::npos ? "" : ini.substr(at + 7, ini.find('\n', at) - at - 7);
    }

    std::string dir, tree;
    std::unique_ptr<tools::UpdateServer> server;
};

TEST_F(HeadlessRunTest, AFreshRunPrintsItsStepsAndProgressAndASecondRunDownloadsNothing) {
    startServer();
    ClientRun first = client({});
    ASSERT_EQ(first.exitCode, 0) << first.output;
    for (const char* line : {"step: launcher started", "step: version check: asking the update server",
                             "step: registration: done", "step: download: every file in place",
                             "step: launcher restarted", "step: game logic started", "progress: [####################] 100%",
                             "download: 3 files", "exit status 0"})
        EXPECT_TRUE(says(first, line)) << line << "\n" << first.output;
    EXPECT_TRUE(updateMatchesTree());
    EXPECT_EQ(cachedResVer(), "1.0.1");

    server->clearRequests();
    ClientRun second = client({});
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_TRUE(says(second, "download: nothing to download")) << second.output;
    EXPECT_FALSE(says(second, "step: launcher restarted"));
    EXPECT_EQ(server->requestCount("/res/"), 0u);
}

TEST_F(HeadlessRunTest, ExitStatusesTellHowTheRunEnded) {
    startServer();
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::vector<std::string> args;
        int status;
        std::string says;
    };
    std::vector<Case> cases = {
        {"store refused", [&] { server->setVersionField("clientVer", "1.1.0"); }, {"--answer", "no"}, 3,
         "the launcher left the application"},
        {"store refused by key", [&] { server->setVersionField("clientVer", "1.1.0"); },
         {"--answer", "yes", "--answer", "LAUNCH_UPDATE_APP_INFO=no"}, 3, "dialog LAUNCH_UPDATE_APP_INFO"},
        {"download refused", [&] { writeSdk("[device]\nwifi=false\n"); }, {"--answer", "LAUNCH_UPDATE_RES_INFO=no"}, 3,
         "step: download: refused"},
        {"download accepted", [&] { writeSdk("[device]\nwifi=false\n"); }, {"--answer", "yes"}, 0,
         "answer: yes"},
        {"question without an answer option", [&] { writeSdk("[device]\nwifi=false\n"); }, {}, 5,
         "no answer given for the dialog LAUNCH_UPDATE_RES_INFO"},
        {"dead end", [&] { server->addFault({.path = "/version", .kind = FaultKind::Status, .status = 404}); },
         {"--answer", "yes"}, 4, "stopped at the dialog LAUNCH_SERVER_VERSION_FAIL_INFO, which has no answer"},
        {"unreadable answer", [&] { server->setVersionBody("[]"); }, {"--answer", "yes"}, 4,
         "stopped at the dialog LAUNCH_PARSE_VERSION_FAIL_INFO"},
        {"retries used up", [&] { server->addFault({.path = "/version", .kind = FaultKind::Close}); },
         {"--answer", "yes", "--retries", "2", "--retry-wait", "10"}, 5,
         "gave up after 2 retries at the dialog LAUNCH_GET_VERSION_FAIL_INFO"},
        {"retry answered no", [&] { server->addFault({.path = "/version", .kind = FaultKind::Close}); },
         {"--answer", "no"}, 5, "only offers its one button"},
        {"retry that works", [&] { server->addFault({.path = "/version", .kind = FaultKind::Close, .count = 1}); },
         {"--answer", "yes", "--retry-wait", "10"}, 0, "game logic started"},
        {"time limit", [&] { server->addFault({.path = "/version", .kind = FaultKind::Stall, .stallMs = 3000}); },
         {"--time-limit", "300"}, 6, "time limit of 300 ms passed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir + "w/");
        server->clearFaults();
        server->setVersionBody("");
        server->setVersionField("clientVer", "1.0.0");
        writeSdk("");
        c.arrange();
        ClientRun run = client(c.args);
        EXPECT_EQ(run.exitCode, c.status) << run.output;
        EXPECT_TRUE(says(run, c.says)) << run.output;
        EXPECT_TRUE(says(run, "exit status " + std::to_string(c.status))) << run.output;
    }
}

TEST_F(HeadlessRunTest, ApplicationUpdateOpensTheStoreAndTheResumeRestartsTheLauncher) {
    startServer();
    server->setVersionField("clientVer", "1.1.0");
    // The same old build comes back, so the store is offered again after the restart, and again
    // after every restart: the run is stopped at the second offer rather than at a time limit that
    // a loaded machine could reach before the restart.
    const std::string opened = "step: browser opened at " + server->baseUrl() + "/app";
    ClientRun run = client({"--answer", "yes", "--resume-after", "50"}, [&](const std::string& output) {
        const size_t restart = output.find("step: launcher restarted");
        return restart != std::string::npos && output.find(opened, restart) != std::string::npos;
    });
    EXPECT_TRUE(run.killed) << run.output;
    EXPECT_TRUE(says(run, opened)) << run.output;
    EXPECT_TRUE(says(run, "step: back from the browser (viewport resume)")) << run.output;
    EXPECT_TRUE(says(run, "step: launcher restarted")) << run.output;
}

// Ten kills at random moments of a download, each followed by a new start on the same folder;
// every time the files left behind are whole listed files (or partial downloads), and the last
// start completes. The update server holds each run's transfers at its chosen byte until the client
// is killed, so every kill falls inside the download however fast or slow the machine is. The
// moments and the files come from one seed, printed on failure: RPG_TEST_SEED=<seed> replays it.
TEST_F(HeadlessRunTest, AClientKilledDuringItsDownloadEndsWithEveryResourceMatchingTheList) {
    const unsigned seed = testSeed(20261229);
    SCOPED_TRACE("files and kill moments from seed " + std::to_string(seed) + " (RPG_TEST_SEED replays it)");
    std::mt19937 rng(seed);
    for (int i = 0; i < 600; ++i) {
        std::string bytes(1500 + i % 7 * 300, '\0');
        for (char& c : bytes) c = static_cast<char>(rng());
        writeFile(tree + "data/f" + std::to_string(i / 50) + "/" + std::to_string(i) + ".bin", bytes);
    }
    std::string big(400000, '\0');
    for (char& c : big) c = static_cast<char>(rng());
    writeFile(tree + "data/big.bin", big);
    startServer();
    uint64_t total = 0;
    for (const auto& e : server->tree()->entries) total += e.size;
    const size_t files = server->tree()->entries.size();

    // Ten shares of at most 6 % of the bytes: the last kill leaves at least 40 % of them unsent.
    std::uniform_real_distribution<double> shareOfAll(0.005, 0.06);
    for (int k = 0; k < 10; ++k) {
        const uint64_t share = 1 + static_cast<uint64_t>(shareOfAll(rng) * double(total));
        server->holdResourcesAfter(share);
        ClientRun run = client({}, [&](const std::string&) { return server->holding(); });
        EXPECT_TRUE(run.killed) << "kill " << k << " after " << share << " bytes\n" << run.output;
        EXPECT_LT(written().files, files) << "kill " << k << " came after the download";
        EXPECT_TRUE(updateHoldsOnlyGoodFiles()) << "after a kill " << share << " bytes into a run, of " << total;
        if (cachedResVer() == "1.0.1") {
            EXPECT_TRUE(updateMatchesTree()) << "the version moved before the files";
        }
    }
    server->releaseHold();
    ClientRun last = client({});
    ASSERT_EQ(last.exitCode, 0) << last.output;
    EXPECT_TRUE(updateMatchesTree());
    EXPECT_EQ(cachedResVer(), "1.0.1");
}

}  // namespace
}  // namespace rpg::test
