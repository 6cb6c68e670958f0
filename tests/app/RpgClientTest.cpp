#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/EngineTest.h"
#include "support/FileHelpers.h"

extern char** environ;

namespace rpg {
namespace {

namespace fs = std::filesystem;
using test::readFile;
using test::writeFile;

struct ClientRun {
    int exitCode = -1;
    std::string output;  // standard output and standard error together
};

// Runs the built client with `args` to its end; `env` entries ("NAME=value") replace the inherited ones.
ClientRun runClient(const std::vector<std::string>& args, const std::vector<std::string>& env = {}) {
    std::vector<std::string> envText;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        bool replaced = false;
        for (const auto& mine : env)
            replaced |= entry.compare(0, mine.find('=') + 1, mine, 0, mine.find('=') + 1) == 0;
        if (!replaced) envText.push_back(entry);
    }
    envText.insert(envText.end(), env.begin(), env.end());
    std::vector<char*> envp, argv{const_cast<char*>(RPG_CLIENT_PATH)};
    for (auto& e : envText) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> argText = args;
    for (auto& a : argText) argv.push_back(a.data());
    argv.push_back(nullptr);

    int fds[2];
    if (pipe(fds) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, RPG_CLIENT_PATH, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    ClientRun run;
    char buffer[4096];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) run.output.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    if (rc != 0) return run;
    int status = 0;
    waitpid(pid, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class RpgClientTest : public ::testing::Test {
protected:
    void SetUp() override { dir = test::makeTempDir("rpg-client"); }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    std::string dir;
};

bool says(const ClientRun& run, const std::string& text) { return run.output.find(text) != std::string::npos; }

TEST_F(RpgClientTest, FirstRunOnAFolderChangesTheVersionTheSecondDoesNot) {
    std::string writable = dir + "w/";
    ClientRun first = runClient({"--boot-only", "--writable", writable});
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_TRUE(says(first, "writable folder: " + writable)) << first.output;
    EXPECT_TRUE(says(first, "res folder: " + writable + "res/"));
    EXPECT_TRUE(says(first, "update folder: " + writable + "update/"));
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
    ASSERT_EQ(runClient({"--boot-only", "--app-dir", app, "--writable", writable}).exitCode, 0);
    writeFile(writable + "update/downloaded.png", "old");
    ClientRun same = runClient({"--boot-only", "--app-dir", app, "--writable", writable});
    EXPECT_TRUE(says(same, "version changed: no")) << same.output;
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
    ClientRun run = runClient({"--boot-only"}, {"XDG_DATA_HOME=" + dir + "xdg"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(says(run, "writable folder: " + dir + "xdg/rpg-client/")) << run.output;
    EXPECT_TRUE(fs::exists(dir + "xdg/rpg-client/cache.ini"));
}

TEST_F(RpgClientTest, HelpAndBadOptions) {
    ClientRun help = runClient({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(says(help, "Usage: rpg-client")) << help.output;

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
