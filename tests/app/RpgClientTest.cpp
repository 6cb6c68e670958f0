/*
 * Runs the client as a process of its own and judges it from outside, by its exit code, its
 * printed lines and the files it leaves. The boot tests run it several times on one writable
 * folder, because the version state kept there by one run decides what the next one reports. The
 * last test covers the command line alone, where a run ends before any version check.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/ClientProcess.h"
#include "support/EngineTest.h"
#include "support/FileHelpers.h"

namespace rpg {
namespace {

namespace fs = std::filesystem;
using test::ClientRun;
using test::readFile;
using test::runClient;
using test::says;
using test::writeFile;

// Gives each test a fresh folder. Paths are built as dir + "w/", so dir has to end in a slash for
// them to fall inside what TearDown removes.
class RpgClientTest : public ::testing::Test {
protected:
    void SetUp() override { dir = test::makeTempDir("rpg-client"); }
    void TearDown() override {
        // With an error code passed in, a failed removal does not throw and so cannot fail the
        // test.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    std::string dir;
};

TEST_F(RpgClientTest, FirstRunOnAFolderChangesTheVersionTheSecondDoesNot) {
    std::string writable = dir + "w/";
    ClientRun first = runClient({"--boot-only", "--writable", writable});
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_TRUE(says(first, "writable folder: " + writable)) << first.output;
    EXPECT_TRUE(says(first, "res folder: " + writable + "res/"));
    EXPECT_TRUE(says(first, "update folder: " + writable + "update/"));
    // The cached version is printed after it has taken the shipped one, so it reads 1.0.0 even on
    // a new folder; only the "version changed" line tells the two runs apart.
    EXPECT_TRUE(says(first, "application version: cached 1.0.0, shipped 1.0.0"));
    EXPECT_TRUE(says(first, "resource version: cached 1.0.0, shipped 1.0.0"));
    EXPECT_TRUE(says(first, "version changed: yes"));
    EXPECT_FALSE(says(first, "[Error]")) << first.output;
    EXPECT_NE(readFile(writable + "cache.ini").find("appVer=1.0.0"), std::string::npos);

    ClientRun second = runClient({"--boot-only", "--writable", writable});
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_TRUE(says(second, "version changed: no")) << second.output;
    EXPECT_FALSE(says(second, "[Error]")) << second.output;
}

TEST_F(RpgClientTest, HigherShippedApplicationVersionRemovesTheUpdateFolder) {
    std::string app = dir + "app/", writable = dir + "w/";
    writeFile(app + "version.ini", "[version]\nappVer=1.0.0\nresVer=1.0.0\n");
    // This run fills the cache with 1.0.0. The file is planted after it, since a first run counts
    // as a version change too.
    ASSERT_EQ(runClient({"--boot-only", "--app-dir", app, "--writable", writable}).exitCode, 0);
    writeFile(writable + "update/downloaded.png", "old");
    ClientRun same = runClient({"--boot-only", "--app-dir", app, "--writable", writable});
    EXPECT_TRUE(says(same, "version changed: no")) << same.output;
    // The file outlives a run with equal versions, which ties its later removal to the raised
    // version.
    ASSERT_TRUE(fs::exists(writable + "update/downloaded.png"));

    writeFile(app + "version.ini", "[version]\nappVer=1.1.0\nresVer=1.1.2\n");
    ClientRun newer = runClient({"--boot-only", "--app-dir", app, "--writable", writable});
    ASSERT_EQ(newer.exitCode, 0) << newer.output;
    EXPECT_TRUE(says(newer, "version changed: yes")) << newer.output;
    EXPECT_TRUE(says(newer, "application version: cached 1.1.0, shipped 1.1.0"));
    EXPECT_TRUE(says(newer, "resource version: cached 1.1.2, shipped 1.1.2"));
    EXPECT_FALSE(fs::exists(writable + "update/downloaded.png"));
}

TEST_F(RpgClientTest, WithoutAWritableOptionThePerUserFolderIsUsed) {
    // Pointing XDG_DATA_HOME into the test's folder keeps the run out of the real user's data.
    ClientRun run = runClient({"--boot-only"}, {"XDG_DATA_HOME=" + dir + "xdg"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(says(run, "writable folder: " + dir + "xdg/rpg-client/")) << run.output;
    EXPECT_TRUE(fs::exists(dir + "xdg/rpg-client/cache.ini"));
}

TEST_F(RpgClientTest, HelpAndBadOptions) {
    ClientRun help = runClient({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(says(help, "Usage: rpg-client")) << help.output;

    // An option is not taken as a folder name: "--app-dir --writable" reports that --app-dir lacks
    // its folder.
    struct Case {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"--frobnicate"}, "unknown option '--frobnicate'"},
        {{"--writable"}, "option --writable needs a folder"},
        {{"--app-dir", "--writable", dir}, "option --app-dir needs a folder"},
        {{"--app-dir", dir + "nowhere", "--writable", dir}, "no application folder " + dir + "nowhere"},
        {{"extra"}, "unknown option 'extra'"},
    };
    for (const auto& c : cases) {
        ClientRun run = runClient(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.message;
        EXPECT_TRUE(says(run, "rpg-client: " + c.message)) << run.output;
        EXPECT_FALSE(says(run, "version changed")) << c.message;
    }
}

}  // namespace
}  // namespace rpg
