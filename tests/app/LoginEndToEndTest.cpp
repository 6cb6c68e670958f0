// The real rpg-client with both local servers and the demo's login script: a first run registers an
// account and makes a role, a second run takes the remembered account and both countdowns, and
// each reaches the game state.
#include <gtest/gtest.h>
#include "TestPaths.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/ClientProcess.h"
#include "app/LocalServers.h"
#include "support/EngineTest.h"
#include "support/FileHelpers.h"

namespace rpg::test {
namespace {

namespace fs = std::filesystem;

class LoginEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = makeTempDir("rpg-login-e2e");
        std::string error;
        ASSERT_TRUE(startLocalServers(dir, update, game, error)) << error;
        writeSdkSettings(dir + "sdk.ini", *update, *game);
    }
    void TearDown() override {
        if (game) game->stop();
        if (update) update->stop();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    ClientRun client(const std::string& script = "login.script", std::vector<std::string> more = {"--run-for", "1500"}) {
        std::vector<std::string> args = {"--writable", dir + "w/", "--sdk-settings", dir + "sdk.ini", "--time-limit", "120000",
                                         "--login-script", std::string(RPG_SOURCE_DIR) + "/data/demo/" + script};
        args.insert(args.end(), more.begin(), more.end());
        return runClient(args, {"RPG_DEMO_ACCOUNT=demoplayer", "RPG_DEMO_PASSWORD=" + password});
    }
    static bool says(const ClientRun& run, const std::string& text) { return run.output.find(text) != std::string::npos; }

    std::string dir;
    const std::string password = "pw4e2eRun77";
    std::unique_ptr<tools::UpdateServer> update;
    std::unique_ptr<tools::GameServer> game;
};

TEST_F(LoginEndToEndTest, AFirstRunRegistersAndMakesARoleAndASecondRunEntersByTheCountdowns) {
    ClientRun first = client();
    ASSERT_EQ(first.exitCode, 0) << first.output;
    for (const char* line : {"step: game logic started", "step: login", "login script: tap LoginAuthFrame/login_btn",
                             "login script: tap LoginRegisterFrame/register_btn",
                             "login script: tap LoginRoleSpecFrame/cfm_btn", "step: in the game as ", "exit status 0"})
        EXPECT_TRUE(says(first, line)) << line << "\n" << first.output;
    ASSERT_EQ(game->roles().size(), 1u);
    EXPECT_TRUE(says(first, "step: in the game as " + game->roles()[0].name + ", level ")) << first.output;
    // The first entry after an install shows the version's notes over the main screen.
    EXPECT_TRUE(says(first, "step: main screen shows MainMenuFrame, MainTopFrame, MiniChatFrame, SecondMenuButton, "
                            "UpdateNoticeFrame\n"))
        << first.output;

    ClientRun second = client();
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_TRUE(says(second, "step: in the game as " + game->roles()[0].name)) << second.output;
    EXPECT_FALSE(says(second, "login script: tap")) << "the countdowns enter by themselves\n" << second.output;
    EXPECT_TRUE(says(second, "step: main screen shows MainMenuFrame, MainTopFrame, MiniChatFrame, SecondMenuButton\n"))
        << second.output;
    EXPECT_EQ(game->roles().size(), 1u);
    // Each entry asked for the notices; the hero has not passed stage 1012, so the list stayed closed.
    int noticeLists = 0;
    for (const auto& entry : game->log()) noticeLists += entry.what == "/vomk/common/get_notice_info.php";
    EXPECT_EQ(noticeLists, 2);

    // The password went into a POST body and the protected storage, nowhere else.
    for (const ClientRun* run : {&first, &second}) EXPECT_FALSE(says(*run, password));
    for (const auto& entry : game->log()) EXPECT_EQ(entry.line().find(password), std::string::npos);
    for (const auto& file : fs::recursive_directory_iterator(dir + "w/")) {
        if (!file.is_regular_file() || file.path().string().find("secure") != std::string::npos) continue;
        EXPECT_EQ(readFile(file.path().string()).find(password), std::string::npos) << file.path();
    }
}

// A run that goes by its frames (--snapshot) counts the script's waits in frames too: the main
// screen's script waits for a notice board that does not come, and the picture at its end stands at
// the same frame of the main menu's turning ring in every run, however fast the frames went.
TEST_F(LoginEndToEndTest, TwoRunsThatGoByTheirFramesEndOnTheSamePicture) {
    ASSERT_EQ(client().exitCode, 0);
    std::vector<std::string> pictures;
    for (const char* name : {"a.png", "b.png"}) {
        ClientRun run = client("main-screen.script", {"--run-for", "2000", "--snapshot", dir + name});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_TRUE(says(run, "login script: NoticeListFrame did not come")) << run.output;
        pictures.push_back(readFile(dir + name));
    }
    ASSERT_FALSE(pictures[0].empty());
    EXPECT_TRUE(pictures[0] == pictures[1]) << "the two pictures differ";
}

}  // namespace
}  // namespace rpg::test
