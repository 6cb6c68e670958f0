// Every tour of data/demo/tours/ with the real rpg-client against both local servers, one client
// process each and bounded in time: the tour ends with status 0, and the game server's log holds no
// request it left unanswered. Each tour tells the windows it showed (the client's "window shown"
// lines); none of them may be one that no path of the running game opens (docs/windows.md).
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <iostream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "GameServer.h"
#include "ServerWire.h"
#include "UpdateServer.h"
#include "app/ClientProcess.h"
#include "app/LocalServers.h"
#include "game/logic/Defines.h"
#include "game/logic/messages/TeamWire.h"
#include "support/EngineTest.h"
#include "support/FileHelpers.h"

namespace rpg::test {
namespace {

namespace fs = std::filesystem;

// The registered windows that no path of the running game opens, with the reason each stands here
// (docs/windows.md, "Windows no running path opens"). The list only shrinks: a window that a tour
// shows, or that gains an opener, leaves it.
const std::set<std::string> kNoRunningPath = {
    // Left to the game-logic layer or to a caller that nothing names, with no moment to show them.
    "BHDoubleTimeFrame", "BrokeyHistroyBuffTimeFrame", "CallPetInTimeFrame", "ChatInsertFrame", "FullImageFrame",
    "GemListFrame", "GlobalLegionWarMainFrame", "GlobalLegionWarStartFrame", "LegionTipsFrame",
    "LegionWarfareMenuFrame", "MainMenuPopFrame", "OnLineInteractionFrame", "OutModel_LegionRankFrame",
    "PetInviteReviewFrame", "RelicDefendRecordFrame", "RelicOpenWelfareFrame", "RelicTipsFrame", "ResolveSureFrame",
    "SecondPayFrame", "TestPalyRobberTipsFrame", "UndressFrame", "WarHornBuyFrame",
    // No window opens them, by design.
    "ComboBoxFrame", "PlayerListFrame", "SacrificeSkillConfirmFrame",
    // The item-source guide's way to it, "equiplotto", is always disabled.
    "EquipLottoFrame",
    // Shown in a battle or a boss event the local server does not run.
    "FinalBossLeaveButtonFrame", "FinalBossTipsFrame", "SkyTowerTimerFrame",
};

// The windows a run showed, from its "window shown: NAME" lines.
std::set<std::string> shownWindows(const std::string& output) {
    std::set<std::string> shown;
    std::istringstream lines(output);
    const std::string mark = "window shown: ";
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(mark, 0) == 0) shown.insert(line.substr(mark.size()));
    return shown;
}

std::vector<std::string> tours() {
    std::vector<std::string> names;
    for (const auto& f : fs::directory_iterator(std::string(RPG_SOURCE_DIR) + "/data/demo/tours"))
        if (f.path().extension() == ".script") names.push_back(f.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A second role in the game beside the tour's, for the social tour: it leaves the team the sample
// gives it and takes the first team invitation it hears, until it is stopped.
class Mate {
public:
    static constexpr const char* kName = "TourMate";
    void start(tools::GameServer& server) {
        role_ = tools::enterRole(server, kName, 200);
        ASSERT_TRUE(role_.game);
        ASSERT_TRUE(role_.game->send(opCodes::C2G_TEAM_LEAVE, EmptyBody{}));
        thread_ = std::thread([this] {
            while (!stop_) {
                tools::Frame f = role_.game->next();
                if (f.first != opCodes::G2C_TEAM_APPLY_INFO) continue;
                const TeamApplyBody asks = tools::bodyOf<TeamApplyBody>(f);
                role_.game->send(opCodes::C2G_TEAM_REPLY_APPLY, TeamReplyApplyBody{asks.id, teamAccept::OK});
                accepted_ = true;
            }
        });
    }
    void stop() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
    }
    bool accepted() const { return accepted_; }

private:
    tools::EnteredRole role_;
    std::thread thread_;
    std::atomic<bool> stop_{false}, accepted_{false};
};

class TourTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        dir = makeTempDir("rpg-tour-" + GetParam());
        std::string error;
        ASSERT_TRUE(startLocalServers(dir, update, game, error)) << error;
        writeSdkSettings(dir + "sdk.ini", *update, *game);
    }
    void TearDown() override {
        if (HasFailure() && game)
            for (const auto& entry : game->log()) std::cerr << entry.line() << "\n";
        mate.stop();
        if (game) game->stop();
        if (update) update->stop();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    std::string dir;
    Mate mate;
    std::unique_ptr<tools::UpdateServer> update;
    std::unique_ptr<tools::GameServer> game;
};

TEST_P(TourTest, RunsToItsEndAndLeavesNoRequestUnanswered) {
    const std::string script = std::string(RPG_SOURCE_DIR) + "/data/demo/tours/" + GetParam() + ".script";
    if (GetParam() == "social") {
        ASSERT_NO_FATAL_FAILURE(mate.start(*game));
    }
    ClientRun run = runClient({"--writable", dir + "w/", "--sdk-settings", dir + "sdk.ini", "--time-limit", "90000",
                               "--run-for", "500", "--login-script", script},
                              {"RPG_DEMO_ACCOUNT=touring", "RPG_DEMO_PASSWORD=pwTour4Run"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    if (GetParam() == "social") {
        EXPECT_TRUE(mate.accepted()) << "the second role heard the tour's invitation";
    }
    for (const auto& entry : game->log())
        EXPECT_EQ(entry.line().find("unknown message"), std::string::npos) << entry.line();
    const std::set<std::string> shown = shownWindows(run.output);
    EXPECT_FALSE(shown.empty()) << run.output;
    std::string list;
    for (const std::string& name : shown) {
        list += (list.empty() ? "" : ", ") + name;
        EXPECT_EQ(kNoRunningPath.count(name), 0u) << name << " is shown by a tour: take it off the list";
    }
    std::cout << "[ tour ] " << GetParam() << " showed " << shown.size() << " windows: " << list << "\n";
}

INSTANTIATE_TEST_SUITE_P(Tours, TourTest, ::testing::ValuesIn(tours()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace rpg::test

namespace rpg::test {
namespace {

// The fight tour (data/demo/fight.script): the chapter map reached from the world map, a stage fought
// with one ultimate ordered, the victory screen's prizes taken; at a later entry the next stage open
// on the chapter map, fought and lost, and the defeat screen's advice; the server fought both (its
// log holds the entries and the orders, none refused).
class FightTourTest : public TourTest {};

TEST_P(FightTourTest, EntersAStageFromTheChapterMapFightsItAndTakesThePrizes) {
    const std::string script = std::string(RPG_SOURCE_DIR) + "/data/demo/fight.script";
    // A first run (the account registered, the team left, stage 1-1 won) and a later one (the login
    // by the countdowns, no team, stage 1-2 opened by the win and lost).
    const std::vector<std::string> marks = {"login script: tap FightFrame/fight_1",
                                            "login script: expect FightLostFrame/advice1"};
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        ClientRun run = runClient({"--writable", dir + "w/", "--sdk-settings", dir + "sdk.ini", "--time-limit",
                                   "150000", "--run-for", "500", "--login-script", script},
                                  {"RPG_DEMO_ACCOUNT=fighting", "RPG_DEMO_PASSWORD=pwFight4Run"});
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find(marks[round - 1]), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find(marks[2 - round]), std::string::npos) << run.output;
    }
    bool ordered = false;
    int entered = 0;
    for (const auto& entry : game->log()) {
        const std::string line = entry.line();
        EXPECT_EQ(line.find("unknown message"), std::string::npos) << line;
        if (line.find("C2G_FIGHT_") != std::string::npos) {
            EXPECT_EQ(line.find("refused"), std::string::npos) << line;
        }
        ordered = ordered || line.find("C2G_FIGHT_CMD") != std::string::npos;
        entered += line.find("C2G_FIGHT_ENTER_CAMPAIGN") != std::string::npos ? 1 : 0;
    }
    EXPECT_TRUE(entered == 2 && ordered) << [&] {
        std::string fights;
        for (const auto& entry : game->log())
            if (entry.what.find("FIGHT") != std::string::npos) fights += entry.line() + "\n";
        return fights;
    }();
}

INSTANTIATE_TEST_SUITE_P(Fight, FightTourTest, ::testing::Values("fight"));

}  // namespace
}  // namespace rpg::test
