// Every tour of data/demo/tours/ with the real rpg-client against both local servers, one client
// process each, bounded in time and a few side by side: the tour ends with status 0, and the game
// server's log holds no request it left unanswered. Each tour tells the windows it showed (the
// client's "window shown" lines); none of them may be one that no path of the running game opens
// (docs/windows.md), and every registered window that no tour shows is listed with its reason.
#include <gtest/gtest.h>
#include "TestPaths.h"
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <iostream>
#include <map>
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
#include "game/logic/TableUtil.h"
#include "game/logic/TimeUtil.h"
#include "game/logic/messages/TeamWire.h"
#include "game/logic/messages/TournamentWire.h"
#include "game/ui/Common/WndsMap.h"
#include "game/ui/WindowModules.h"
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
    "GemComposeFrame", "InviteChainDramaFrame",
    // Top-up and festival windows the layer shows on news the local server never sends.
    "MidAutumnFestivalFrame", "NationalDayFrame", "PayAWeekFrame", "RechargeRankFrame", "RechargeReturnDoubleFrame",
    "TimeLimitFeedBackFrame",
    // The arena's server-first milestones: no control of the arena opens them; shown by name only.
    "ChampionServerPrizeFrame",
    // The time-limited top-up rebate: the activity icon panel's handler for it is bound to no button,
    // and the layer may show it by name at no named moment.
    "TimeLimitRecharge",
    // The legion war's score lists: the legion warehouse page holds their only openers, which no
    // control of the page invokes.
    "LegionWarfareScoreFrame", "GlobalPointListFrame",
    // Their only openers, the invitation tab's achievements button and the legion warehouse's purchase
    // record button, are made hidden and never shown.
    "AchievementFrame", "LegionBuyRecordFrame",
    // The team and cross-server tournaments: the tournament page's team and team shop buttons are made
    // disabled and its cross-server button hidden, and nothing changes them; their lists, rooms and
    // results come only through those hubs.
    "GlobalWarfareExchangeFrame", "GlobalWarfareFrame", "GlobalWarfareHouseFrame", "GlobalWarfareRankFrame",
    "GlobalWarfareRegRankFrame", "GlobalWarfareVideoFrame", "WarfareTeamAccountFrame", "WarfareTeamBetFrame",
    "WarfareTeamExchangeFrame", "WarfareTeamFrame", "WarfareTeamHouseFrame", "WarfareTeamRegRankFrame",
    // No window opens them, by design.
    "ComboBoxFrame", "PlayerListFrame", "SacrificeSkillConfirmFrame",
    // Shown by name by the game-logic layer, at no named moment: the slot enchanting, and the sacrifice
    // skill series, which the circle opens on a skill list that only the layer asks for.
    "TeamSkillFrame", "SacrificeSkillFrame",
    // The item-source guide's way to it, "equiplotto", is always disabled; its popups come only from it.
    "EquipLottoFrame", "EquipLottoShowEquipTipsFrame", "EquipLottoTipsFrame",
    // Shown by the game-logic layer at no named moment: the titles screen (no control of the hero card
    // calls its opener), the pet awakening's equipment candidates and the field's debris exchange.
    "MainDesignationFrame", "SelectEquipmentFrame", "DebrisExChangeFrame",
    // The sacrifice skill series opens only on the skill list while the circle is shown, and nothing
    // asks for that list (the circle leaves the ask to the layer, with no moment): its windows follow.
    "AuthenticateSkillFrame", "BindSkillCancelFrame", "BindSkillConfirmFrame", "BindSkillFrame",
    "SkillBookAchievePathFrame", "SkillBookDetailFrame", "SkillDetailFrame",
    // The equipment selector's stone and promotion modes: no caller passes their types (the workshop
    // has no button for them).
    "EquipAddGemFrame", "EquipPromoteFrame",
    // The player card's fairy page: its tab is kept invisible and nothing shows the page by index.
    "FairyInfo_EquipResonanceFrame",
    // The tip system's text box, whose opener (AddCharacterTipsFrame) nothing calls, and the
    // new-function popup, which the layer shows at no named moment (its chat command is a debug run's).
    "ActivateButtonFrame", "CharacterTipsFrame",
    // Shown in a battle or a boss event the local server does not run.
    "FinalBossLeaveButtonFrame", "FinalBossTipsFrame", "SkyTowerTimerFrame",
    // The cross-server legion war's round scores and battle result: shown on its map and at the end
    // of its battles, which the battle server runs; the local server runs neither.
    "GlobalLegionWarScoreFrame", "GlobalLegionAccountFrame",
    // The camp war's past wars: the answer to the history request shows them, and no control sends it.
    "CampWarHistoryFrame",
    // The legion dungeon card's open-rights popup answers a tap on the open button that a plain member
    // sees disabled; the local server's roles lead the legions they found and join no other.
    "LegionActivityOpenPowerTipsFrame",
    // The invites' variants the game-logic layer alone asks for: the gained-item popup after a
    // failed invite (the drama's direction 0) and the got-pet popup's variant.
    "GetGiftFrame", "InviteSuccessExFrame",
    // A cut-scene's dialogue panel and fast-end button: no task, stage or entry plays a movie; only
    // a debug run's chat command does.
    "MovieDramaFrame", "FastEndMoiveFrame",
    // The stage clears' diamond popup, which the game-logic layer alone calls at no named moment; the
    // equipment growth goals, whose hub handler is bound to no button, else shown by the layer; the
    // lottery wheel's ten-draw results, which only the wheel (above, never opened) shows.
    "ConfirmAwardFrame", "EquipAdolesceFrame", "LottoTenTimesPriceFrame",
    // The misty forest's top bar, menu, prize cards and layer change: they show inside the forest, and
    // no screen names its entry (its object's requestStart).
    "FogForestTopFrame", "FogForestMenuFrame", "AreaPrizeFrame", "ExternalPrizeFrame", "SceneChangeEffectFrame",
    // The monster siege's page opens only from the notice bar's siege link, which comes in a server
    // notice the local server never sends; its map display and their dialogs follow.
    "MonAggressFrame", "MonAggressEntrustFrame", "MonAggressInspireFrame", "MonAggressIntroFrame",
    "MonAggressRankFrame",
    // The chaos world's death penalty wait, which the local server never sets.
    "BrokenDieTiemFrame",
};

// The registered windows that no tour shows, beside those of kNoRunningPath, with the reason each.
// The list only shrinks: a window that a tour comes to show leaves it, and a window that no tour shows
// must stand here or in kNoRunningPath.
constexpr const char* kBattle = "a battle";
constexpr const char* kNotYet = "not yet toured";
std::map<std::string, std::string> byReason(
    std::initializer_list<std::pair<const char*, std::initializer_list<const char*>>> groups) {
    std::map<std::string, std::string> out;
    for (const auto& [why, names] : groups)
        for (const char* name : names) out.emplace(name, why);
    return out;
}
const std::map<std::string, std::string> kUntoured = byReason({
    // Shown in a fight or on the way into one (the line-up, the stage sheet, the chapter map's entry),
    // which the fight tour and the battle tests take.
    {kBattle,
    {
      "ArchedDoorFrame", "BossAutoFightFrame", "BossHPFrame", "BossSKillFrame", "BossWaiteFrame",
      "CampaignInfoFrame", "ChampionPlaybackFrame", "FightAttackFrame", "FightAwardFrame",
      "FightDoubleHitFrame", "FightFunnalTargetFrame", "FightLostFrame",
      "FightMovieFrame", "FightPkPrizeFrame", "FightSkillBoardFrame", "FightStartFrame",
      "InspireSkillUpdateFrame", "MovieFightDialogFrame",
      "PassBattleSurprise", "PrepareFightFrame", "SkyTowerGetEnterKeyFrame",
      "WeapConfirmFrame",
      // The legion dungeon's revive wait, once the hero has died in one of its fights, and the arena's
      // challenge cooldown, which a fought challenge starts.
      "ChampionTipsFrame", "LegionDieTipsFrame",
    }},
    // The stone hub's onOpenPower is their only way in, and no control of the hub is bound to it.
    {"no opener: the stone hub binds no control to its energy injection", {"GemAddPowerFrame", "GemPowerFrame"}},
    {kNotYet,
    {
      "BuffExplainFrame", "BuffInfoFrame", "PetCombatForceTipsFrame", "TaskDialogFrame",
    }},
});

// Windows a tour shows or not by the time its answers take (the waiting mark of a slow answer): on
// neither side of the comparison.
const std::set<std::string> kByTiming = {"MsgWaitingFrame"};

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
    ~Mate() { stop(); }
    bool start(tools::GameServer& server) {
        role_ = tools::enterRole(server, kName, 200);
        if (!role_.game || !role_.game->send(opCodes::C2G_TEAM_LEAVE, EmptyBody{})) return false;
        thread_ = std::thread([this] {
            while (!stop_) {
                tools::Frame f = role_.game->next();
                if (f.first != opCodes::G2C_TEAM_APPLY_INFO) continue;
                const TeamApplyBody asks = tools::bodyOf<TeamApplyBody>(f);
                role_.game->send(opCodes::C2G_TEAM_REPLY_APPLY, TeamReplyApplyBody{asks.id, teamAccept::OK});
                accepted_ = true;
            }
        });
        return true;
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

// The legion war tour's server starts this far into its sample timeline: the war runs from the start
// (it opens at +600) and its flag call (+900) comes 30 s after it, once the tour is in the game.
constexpr uint32_t kWarTimelineFrom = 870;

// The camp war tour's server starts its clock on a Tuesday evening, five minutes into the camp war's
// half hour (21:00 to 21:30 local time, Tuesday to Thursday).
int64_t campWarEvening() { return utils::getTimeFromString("2026-12-29 21:05:00").value_or(0); }

// The tournament tour's server starts this far into its sample timeline: the solo tournament's
// registration is closed but still taken (its first round comes 5 s after the start, its match
// moment a minute later, once the tour is in the game).
constexpr uint32_t kTournamentTimelineFrom = 3720;

// The tournament tour's account and role. `enterRole` gives the account the password "pw" and its
// name, the tours' own (RPG_DEMO_PASSWORD).
constexpr const char* kEntrant = "Tour4Run";

// The next event of that name on a role's connection, as a record; nil when it does not come.
Value eventOn(tools::Wire& game, const std::string& name) {
    for (int i = 0; i < 5000; ++i) {
        const tools::Frame f = game.next();
        if (f.first == 0) return Value();
        if (f.first != opCodes::G2C_FIRE_EVENT) continue;
        const ServerEventBody e = tools::bodyOf<ServerEventBody>(f);
        if (e.eventName == name) return table_util::load(e.record);
    }
    return Value();
}

// The tournament tour's role before the tour logs it in: registered for the solo tournament (the
// hub's own button shows only in the registration stage, ten minutes before the matches) and its
// campaign formation made the line-up, as the waiting room's ready button confirms it. Its
// connection stays until the first round's pairing comes on it, so that the waiting room is not
// brought up again at the tour's entry and the hub's enter, with its gate, is the tour's way in;
// then it closes, and the tour's client takes the role into the game.
bool registerEntrant(tools::GameServer& server) {
    tools::EnteredRole role = tools::enterRole(server, kEntrant, 10000);
    if (!role.game || !role.game->send(opCodes::C2G_WUDOU_APPLY, TournamentApplyBody{0})) return false;
    if (eventOn(*role.game, "WUDOU_WAR_DETAIL").get("isApply").toInteger() != 1) return false;
    if (!role.game->send(opCodes::C2G_WUDOU_GET_PREPARE, EmptyBody{})) return false;
    const Value formation = eventOn(*role.game, "WUDOU_WAR_PREPARE").get("queue");
    TournamentReadyBody ready;
    for (int32_t slot = 1; slot <= 6; ++slot)
        if (const int64_t entry = formation.get(Value(int64_t{slot})).toInteger(); entry > 0)
            ready.queue.push_back({slot, static_cast<int32_t>(entry)});
    if (ready.queue.empty() || !role.game->send(opCodes::C2G_WUDOU_SET_READY, ready)) return false;
    if (eventOn(*role.game, "WUDOU_WAR_PREPARE").get("ready").toInteger() != 1) return false;
    return eventOn(*role.game, "WUDOU_WAR_PREPARE").get("info").get("targetId").toInteger() != 0;
}

// The account a tour logs in with: "touring", or an account of data/game-server/sample-roles.csv
// whose roles enter with the progress the tour needs (the pets' gifts and sacrifice, the workshop's
// upgrades: they open with stages the sample hero has not passed; the tutorial's tour: a role with no
// guide done; the camp war's: a role of the level it asks; the tournament's: the role the test
// registered; the wing's activation: a role whose wing is not active, below VIP level 2).
std::string accountOf(const std::string& tour) {
    if (tour == "petcare") return "veteran";
    if (tour == "stones") return "artisan";
    if (tour == "guide") return "newcomer";
    if (tour == "campwar") return "warrior";
    if (tour == "tournament") return kEntrant;
    if (tour == "wingunlock") return "learner";
    return "touring";
}

// The store settings a tour runs with beside the servers' addresses: the share tour's store allows
// the invitation's shares.
std::string sdkSettingsOf(const std::string& tour) { return tour == "share" ? "InviteShare=true\n" : ""; }

// The store login's tour logs in through the store, whose login choice shows two ways in: the store
// stands in for an account service of its own, so the test makes the account with the login
// service and the store answers its login with that account's uid and token. "" when the account
// could not be made.
constexpr const char* kStoreTour = "sdklogin";
std::string storeLoginSettings(tools::GameServer& game) {
    httplib::Client http("127.0.0.1", game.port());
    auto r = http.Post("/account/register", "account=storeplayer&password=pwStore4Run", "application/x-www-form-urlencoded");
    if (!r || r->status != 200) return "";
    const nlohmann::json answer = nlohmann::json::parse(r->body, nullptr, false);
    if (!answer.is_object() || answer.value("result", -1) != 0) return "";
    return "ShowLoginSelect=1\nLoginAnswerCode=0\nLoginAnswerParams=uid=" + answer.value("uid", "") +
           "&token=" + answer.value("token", "") + "&name=storeplayer\n";
}

// One tour's run against servers of its own.
struct TourOutcome {
    std::string tour;
    std::string problem;  // the servers or the second role did not start
    ClientRun run;
    std::vector<std::string> log;  // the game server's
    std::vector<std::string> updateLog;  // the update server's requests: path, range, status, fault
    bool withMate = false, mateAccepted = false;
};

TourOutcome runTour(const std::string& tour) {
    TourOutcome out;
    out.tour = tour;
    out.withMate = tour == "social";
    const std::string dir = makeTempDir("rpg-tour-" + tour);
    std::unique_ptr<tools::UpdateServer> update;
    std::unique_ptr<tools::GameServer> game;
    Mate mate;
    const uint32_t timelineFrom =
        tour == "legionwar" ? kWarTimelineFrom : tour == "tournament" ? kTournamentTimelineFrom : 0;
    if (!startLocalServers(dir, update, game, out.problem, timelineFrom, tour == "campwar" ? campWarEvening() : 0)) {
    } else if (out.withMate && !mate.start(*game)) {
        out.problem = "the second role did not enter the game";
    } else if (tour == "tournament" && !registerEntrant(*game)) {
        out.problem = "the tournament's role was not registered with a line-up";
    } else if (const std::string store = tour == kStoreTour ? storeLoginSettings(*game) : "";
               tour == kStoreTour && store.empty()) {
        out.problem = "the store's account was not made";
    } else {
        writeSdkSettings(dir + "sdk.ini", *update, *game, tour == kStoreTour ? store : sdkSettingsOf(tour),
                         tour != kStoreTour);
        // The version check's failure offers a retry, which a player takes: under heavy load the
        // package index once came back as no package (the update server's log is printed then).
        // The tournament tour waits a minute for its match moment, then plays the battle.
        const std::string limit = tour == "tournament" ? "150000" : "90000";
        out.run = runClient({"--writable", dir + "w/", "--sdk-settings", dir + "sdk.ini", "--time-limit", limit,
                             "--run-for", "500", "--answer", "LAUNCH_GET_VERSION_FAIL_INFO=yes", "--login-script",
                             std::string(RPG_SOURCE_DIR) + "/data/demo/tours/" + tour + ".script"},
                            {"RPG_DEMO_ACCOUNT=" + accountOf(tour), "RPG_DEMO_PASSWORD=pwTour4Run"});
        out.mateAccepted = mate.accepted();
    }
    mate.stop();
    if (update)
        for (const tools::UpdateServer::Request& r : update->requests())
            out.updateLog.push_back(r.path + " " + r.range + " " + std::to_string(r.status) + " " + r.fault);
    if (game) {
        for (const auto& entry : game->log()) out.log.push_back(entry.line());
        game->stop();
    }
    if (update) update->stop();
    std::error_code ec;
    fs::remove_all(dir, ec);
    return out;
}

// The tours run side by side, this many at once (each a client process and two servers of its own).
constexpr size_t kToursAtOnce = 4;

std::vector<TourOutcome> runTours(const std::vector<std::string>& names) {
    std::vector<TourOutcome> outcomes(names.size());
    std::atomic<size_t> next{0};
    std::vector<std::thread> workers;
    for (size_t w = 0; w < std::min(kToursAtOnce, names.size()); ++w)
        workers.emplace_back([&] {
            for (size_t i; (i = next++) < names.size();) outcomes[i] = runTour(names[i]);
        });
    for (std::thread& t : workers) t.join();
    return outcomes;
}

// Every tour ends with status 0 and leaves no request unanswered; the windows the tours show, put
// together, leave out only those of kNoRunningPath and kUntoured.
TEST(Tours, EachRunsToItsEndAndTogetherTheyShowEveryWindowButTheListed) {
    std::vector<std::string> names = tours();
    ASSERT_FALSE(names.empty());
    // The legion war and tournament tours wait for their server's timeline: they start first.
    std::stable_partition(names.begin(), names.end(),
                          [](const std::string& n) { return n == "legionwar" || n == "tournament"; });
    std::set<std::string> shownByAny;
    bool allRan = true;
    for (const TourOutcome& o : runTours(names)) {
        SCOPED_TRACE("tour " + o.tour);
        const bool ran = o.problem.empty() && o.run.exitCode == 0;
        allRan = allRan && ran;
        EXPECT_EQ(o.problem, "");
        EXPECT_EQ(o.run.exitCode, 0) << o.run.output;
        if (o.withMate) {
            EXPECT_TRUE(o.mateAccepted) << "the second role heard the tour's invitation";
        }
        if (o.tour == "legionwar") {
            EXPECT_TRUE(std::any_of(o.log.begin(), o.log.end(), [](const std::string& line) {
                return line.find("C2G_FACTIONWAR_ADD_FLAG") != std::string::npos && line.find("flag added") != std::string::npos;
            })) << "the flag notice's button planted the flag";
        }
        bool unknown = false;
        for (const std::string& line : o.log) {
            EXPECT_EQ(line.find("unknown message"), std::string::npos) << line;
            unknown = unknown || line.find("unknown message") != std::string::npos;
        }
        if (!ran || unknown)
            for (const std::string& line : o.log) std::cerr << line << "\n";
        if (!ran)
            for (const std::string& line : o.updateLog) std::cerr << "update server: " << line << "\n";
        const std::set<std::string> shown = shownWindows(o.run.output);
        EXPECT_FALSE(shown.empty()) << o.run.output;
        std::string list;
        for (const std::string& name : shown) {
            list += (list.empty() ? "" : ", ") + name;
            EXPECT_EQ(kNoRunningPath.count(name), 0u) << name << " is shown by a tour: take it off the list";
        }
        shownByAny.insert(shown.begin(), shown.end());
        std::cout << "[ tour ] " << o.tour << " showed " << shown.size() << " windows: " << list << "\n";
    }

    WndsRegistry registry;
    std::map<std::string, std::vector<std::string>> delays;
    ASSERT_TRUE(assembleRegistry(windowFragments(), registry, delays).empty());
    for (const auto& [name, why] : kUntoured) {
        EXPECT_NE(registry.find(name), nullptr) << name << " is not registered";
        EXPECT_EQ(kNoRunningPath.count(name), 0u) << name << " stands on both lists";
    }
    std::vector<std::string> unlisted, toured;
    size_t untoured = 0;
    for (const WndGroup& group : registry.groups())
        for (const WndEntry& entry : group.entries) {
            if (kByTiming.count(entry.name)) continue;
            const bool listed = kUntoured.count(entry.name) || kNoRunningPath.count(entry.name);
            if (shownByAny.count(entry.name)) {
                if (listed) toured.push_back(entry.name);
                continue;
            }
            ++untoured;
            if (!listed) unlisted.push_back(entry.name);
        }
    std::cout << "[ tours ] " << shownByAny.size() << " windows shown; " << untoured << " of " << registry.size()
              << " registered windows shown by no tour\n";
    std::map<std::string, int> byWhy{{"no running path opens it (docs/windows.md)", 0}};
    for (const auto& [name, why] : kUntoured)
        if (!shownByAny.count(name)) ++byWhy[why];
    for (const std::string& name : kNoRunningPath)
        if (!shownByAny.count(name)) ++byWhy["no running path opens it (docs/windows.md)"];
    for (const auto& [why, count] : byWhy) std::cout << "[ tours ]   " << count << ": " << why << "\n";
    auto joined = [](const std::vector<std::string>& v) {
        std::string s;
        for (const std::string& n : v) s += (s.empty() ? "" : ", ") + n;
        return s;
    };
    EXPECT_TRUE(toured.empty()) << "shown by a tour now, take them off the list: " << joined(toured);
    // A tour that stopped early shows fewer windows than it will: the list is checked on whole runs.
    if (allRan) {
        EXPECT_TRUE(unlisted.empty()) << "shown by no tour and on no list: " << joined(unlisted);
    }
}

// The fixture of a tour run in a test of its own: both servers in a folder of its own.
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
        if (game) game->stop();
        if (update) update->stop();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    std::string dir;
    std::unique_ptr<tools::UpdateServer> update;
    std::unique_ptr<tools::GameServer> game;
};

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
