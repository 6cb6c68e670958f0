// Every tour of data/demo/tours/ with the real rpg-client against both local servers, one client
// process each and bounded in time: the tour ends with status 0, and the game server's log holds no
// request it left unanswered.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GameServer.h"
#include "UpdateServer.h"
#include "app/ClientProcess.h"
#include "support/EngineTest.h"
#include "support/FileHelpers.h"

namespace rpg::test {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> tours() {
    std::vector<std::string> names;
    for (const auto& f : fs::directory_iterator(std::string(RPG_SOURCE_DIR) + "/data/demo/tours"))
        if (f.path().extension() == ".script") names.push_back(f.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

class TourTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        dir = makeTempDir("rpg-tour-" + GetParam());
        writeFile(dir + "tree/data/a.txt", "alpha");
        tools::UpdateServer::Options u;
        u.resourceDir = dir + "tree/";
        update = std::make_unique<tools::UpdateServer>(u);
        ASSERT_TRUE(update->start()) << update->error();
        tools::GameServer::Options g;
        g.stateDir = dir + "game-state/";
        g.serversFile = std::string(RPG_SOURCE_DIR) + "/data/game-server/servers.csv";
        g.heroFile = std::string(RPG_SOURCE_DIR) + "/data/game-server/hero.csv";
        g.dataDir = std::string(RPG_SOURCE_DIR) + "/data/game-server";
        g.noticesDir = std::string(RPG_SOURCE_DIR) + "/data/game-server/notices";
        game = std::make_unique<tools::GameServer>(g);
        ASSERT_TRUE(game->start()) << game->error();
        writeFile(dir + "sdk.ini", "[sdk]\nUpdateUrl=" + update->versionUrl() + "\nReportUrl=" + update->baseUrl() +
                                       "/report\nIsOfficialLogin=true\nLoginUrl=" + game->loginUrl() +
                                       "\nPublicNoticeUrl=" + game->loginUrl() + "vomk/common/get_notice_info.php" +
                                       "\nPublicNoticeContentUrl=" + game->loginUrl() +
                                       "vomk/common/get_notice_detail.php" + "\n[device]\nwifi=true\n");
    }
    void TearDown() override {
        if (game) game->stop();
        if (update) update->stop();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    std::string dir;
    std::unique_ptr<tools::UpdateServer> update;
    std::unique_ptr<tools::GameServer> game;
};

TEST_P(TourTest, RunsToItsEndAndLeavesNoRequestUnanswered) {
    const std::string script = std::string(RPG_SOURCE_DIR) + "/data/demo/tours/" + GetParam() + ".script";
    ClientRun run = runClient({"--writable", dir + "w/", "--sdk-settings", dir + "sdk.ini", "--time-limit", "90000",
                               "--run-for", "500", "--login-script", script},
                              {"RPG_DEMO_ACCOUNT=touring", "RPG_DEMO_PASSWORD=pwTour4Run"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    for (const auto& entry : game->log())
        EXPECT_EQ(entry.line().find("unknown message"), std::string::npos) << entry.line();
}

INSTANTIATE_TEST_SUITE_P(Tours, TourTest, ::testing::ValuesIn(tours()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace rpg::test

namespace rpg::test {
namespace {

// The fight tour (data/demo/fight.script): the chapter map reached from the world map, a stage fought
// with one ultimate ordered, the victory screen's prizes taken, twice; the server fought it (its log
// holds the entries and the orders, none refused).
class FightTourTest : public TourTest {};

TEST_P(FightTourTest, EntersAStageFromTheChapterMapFightsItAndTakesThePrizes) {
    const std::string script = std::string(RPG_SOURCE_DIR) + "/data/demo/fight.script";
    // A first run (the account registered, the team left) and a later one (the login by the
    // countdowns, no team, the stage won before and the next one's unlock played on the map).
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        ClientRun run = runClient({"--writable", dir + "w/", "--sdk-settings", dir + "sdk.ini", "--time-limit",
                                   "150000", "--run-for", "500", "--login-script", script},
                                  {"RPG_DEMO_ACCOUNT=fighting", "RPG_DEMO_PASSWORD=pwFight4Run"});
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find("login script: tap FightFrame/fight_1"), std::string::npos) << run.output;
    }
    bool ordered = false, entered = false;
    for (const auto& entry : game->log()) {
        const std::string line = entry.line();
        EXPECT_EQ(line.find("unknown message"), std::string::npos) << line;
        if (line.find("C2G_FIGHT_") != std::string::npos) {
            EXPECT_EQ(line.find("refused"), std::string::npos) << line;
        }
        ordered = ordered || line.find("C2G_FIGHT_CMD") != std::string::npos;
        entered = entered || line.find("C2G_FIGHT_ENTER_CAMPAIGN") != std::string::npos;
    }
    EXPECT_TRUE(entered && ordered) << [&] {
        std::string fights;
        for (const auto& entry : game->log())
            if (entry.what.find("FIGHT") != std::string::npos) fights += entry.line() + "\n";
        return fights;
    }();
}

INSTANTIATE_TEST_SUITE_P(Fight, FightTourTest, ::testing::Values("fight"));

}  // namespace
}  // namespace rpg::test
