// The local login and game server under load, over loopback only:
// - BM_ServerLoad/N: N clients register, log in, enter and send a mix of feature requests (the
//   friend recommendations, a team line, now and then a world line that reaches every role) with
//   50 ms between them, for RPG_LOAD_SECONDS (default 60) seconds, arriving over its first quarter:
//   how many answers came, how many were told "server full", how many went unanswered (15 s), the
//   p50 and p99 round trip, and the server's RSS and threads, with the load average beside them;
// - BM_GameRequestsDuringRegistrations: the median round trip of game requests on an idle server
//   and while 1,000 registrations are written, and their ratio.
#ifdef RPG_HAS_GAME_SERVER
#include <benchmark/benchmark.h>
#include "TestPaths.h"
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "../tests/app/ServerWire.h"
#include "GameServer.h"
#include "game/logic/Defines.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/ChatWire.h"
#include "game/logic/messages/GameWire.h"
#include "game/logic/messages/LoginWire.h"

namespace {

using namespace rpg;
using namespace rpg::tools;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

struct FriendAsk {
    template <class V>
    void fields(V&) {}
};

double load1() {
    double l[1] = {0};
    return getloadavg(l, 1) == 1 ? l[0] : -1;
}

// A number of /proc/self/status ("VmRSS" in kB, "Threads").
long statusField(const std::string& name) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(name + ":", 0) == 0) return std::atol(line.c_str() + name.size() + 1);
    return -1;
}

GameServer::Options options(const std::string& dir) {
    GameServer::Options o;
    o.stateDir = dir;
    o.serversFile = RPG_DATA_DIR "/game-server/servers.csv";
    o.heroFile = RPG_DATA_DIR "/game-server/hero.csv";
    o.dataDir = RPG_DATA_DIR "/game-server";
    // RPG_LOAD_LOG=FILE keeps the server's log lines there, to see what became of the unanswered.
    if (const char* log = std::getenv("RPG_LOAD_LOG")) {
        auto out = std::make_shared<std::ofstream>(log);
        auto m = std::make_shared<std::mutex>();
        o.logSink = [out, m](const std::string& line) {
            std::lock_guard lock(*m);
            *out << line << "\n";
        };
    }
    return o;
}

std::string freshDir(const std::string& name) {
    const std::string dir = (fs::temp_directory_path() / name).string() + "/";
    fs::remove_all(dir);
    return dir;
}

// An answer slower than this counts as unanswered.
constexpr int kAnswerMs = 15000;

enum class Outcome { InGame, Full, Unanswered, Failed };
// Where a client went unanswered: its registration, its login exchange, its entry, a request.
enum Stage { kRegister, kLogin, kEntry, kRequest, kStages };
const char* const kStageNames[kStages] = {"unanswered_register", "unanswered_login", "unanswered_entry",
                                          "unanswered_request"};

// Registers `name`, logs in, makes a role and enters it; the game connection in `game` when in, the
// stage reached in `at`.
Outcome enterGame(GameServer& server, const std::string& name, std::unique_ptr<Wire>& game, Stage& at) {
    at = kRegister;
    httplib::Client http("127.0.0.1", server.port());
    http.set_read_timeout(10, 0);
    http.set_tcp_nodelay(true);
    auto r = http.Post("/account/register", "account=" + name + "&password=pw" + name, "application/x-www-form-urlencoded");
    if (!r) return Outcome::Unanswered;
    auto j = nlohmann::json::parse(r->body, nullptr, false);
    if (r->status != 200 || j.value("result", -1) != 0) return Outcome::Failed;
    at = kLogin;
    Wire login(server.loginPort(), kAnswerMs);
    RoleListBody list;
    login.send(LoginOpcodes::C2L_ACCOUNT_AUTH, AccountAuthBody{j.value("uid", ""), j.value("token", ""), 1});
    if (login.expect(LoginOpcodes::L2C_ROLE_LIST, list) != "") return Outcome::Unanswered;
    if (list.result == loginResult::SERVER_FULL) return Outcome::Full;
    RoleCreateResultBody made;
    login.send(LoginOpcodes::C2L_ROLE_CREATE, RoleCreateBody{name});
    if (login.expect(LoginOpcodes::L2C_ROLE_CREATE_RESULT, made) != "") return Outcome::Unanswered;
    RoleEnterAnswerBody way;
    login.send(LoginOpcodes::C2L_ROLE_ENTER, RoleEnterBody{made.role.id});
    if (login.expect(LoginOpcodes::L2C_ROLE_ENTER, way) != "") return Outcome::Unanswered;
    if (way.result != loginResult::OK) return Outcome::Failed;
    at = kEntry;
    game = std::make_unique<Wire>(server.gamePort(), kAnswerMs);
    game->send(opCodes::C2G_ENTER_GAME, EnterGameBody{made.role.id, way.sessionKey});
    while (true) {
        auto [id, frame] = game->next();
        if (id == 0) return Outcome::Unanswered;
        if (id != opCodes::G2C_ENTER_GAME) continue;
        EnterGameAnswerBody answer;
        std::string why;
        GameServer::unpack(frame.data(), frame.size(), answer, why);
        if (answer.result == loginResult::SERVER_FULL) return Outcome::Full;
        return answer.result == loginResult::OK ? Outcome::InGame : Outcome::Failed;
    }
}

// Reads frames until the answer `id` (a chat line: of that text) comes: false when it does not.
bool awaitAnswer(Wire& w, uint16_t id, const std::string& text = "") {
    while (true) {
        auto [got, frame] = w.next();
        if (got == 0) return false;
        if (got != id) continue;
        if (text.empty()) return true;
        ChannelMsgBody line;
        std::string why;
        if (GameServer::unpack(frame.data(), frame.size(), line, why) && line.data == text) return true;
    }
}

// One request of the mix and its answer: false when it went unanswered.
bool request(Wire& w, int client, int k) {
    if (k % 50 == 49) {
        const std::string text = "w" + std::to_string(client) + "-" + std::to_string(k);
        return w.send(opCodes::C2G_CHANNEL_SEND, ChannelSendBody{channelType::WORLD, text, ""}) &&
               awaitAnswer(w, opCodes::G2C_CHANNEL_MSG, text);
    }
    if (k % 3 == 2) {
        const std::string text = "t" + std::to_string(client) + "-" + std::to_string(k);
        return w.send(opCodes::C2G_CHANNEL_SEND, ChannelSendBody{channelType::TEAM, text, ""}) &&
               awaitAnswer(w, opCodes::G2C_CHANNEL_MSG, text);
    }
    return w.send(opCodes::C2G_FRIEND_RECOMMEND_FRIENDS, FriendAsk{}) && awaitAnswer(w, opCodes::G2C_FRIEND_RECOMMEND);
}

double percentile(std::vector<double>& v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))];
}

void BM_ServerLoad(benchmark::State& state) {
    const int clients = static_cast<int>(state.range(0));
    const char* env = std::getenv("RPG_LOAD_SECONDS");
    const int seconds = std::clamp(env ? std::atoi(env) : 60, 1, 600);
    for (auto _ : state) {
        const std::string dir = freshDir("rpg-bench-load");
        GameServer server(options(dir));
        if (!server.start()) return state.SkipWithError(server.error().c_str());
        const long threadsBefore = statusField("Threads");
        std::atomic<long> answered{0}, full{0}, unanswered{0}, failed{0}, inGame{0};
        std::atomic<long> unansweredAt[kStages] = {0, 0, 0, 0};
        std::mutex m;
        std::vector<double> latencies;
        std::atomic<long> peakThreads{0}, peakRss{0};
        const Clock::time_point end = Clock::now() + std::chrono::seconds(seconds);
        std::vector<std::thread> threads;
        // The clients arrive over the first quarter of the run, as players do, not in one instant.
        const Clock::time_point begin = Clock::now();
        const auto arrival = std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(seconds)) / 4 / clients;
        for (int i = 0; i < clients; ++i)
            threads.emplace_back([&, i] {
                std::this_thread::sleep_until(begin + arrival * i);
                std::unique_ptr<Wire> game;
                Stage at = kRegister;
                switch (enterGame(server, "load" + std::to_string(i), game, at)) {
                case Outcome::Full: ++full; return;
                case Outcome::Unanswered: ++unanswered, ++unansweredAt[at]; return;
                case Outcome::Failed: ++failed; return;
                case Outcome::InGame: ++inGame; break;
                }
                std::vector<double> mine;
                for (int k = 0; Clock::now() < end; ++k) {
                    const Clock::time_point t0 = Clock::now();
                    if (!request(*game, i, k)) {
                        ++unanswered, ++unansweredAt[kRequest];
                        break;
                    }
                    mine.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
                    ++answered;
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
                }
                std::lock_guard lock(m);
                latencies.insert(latencies.end(), mine.begin(), mine.end());
            });
        // The server's threads: the process's, less the clients' own and the one before them.
        while (Clock::now() < end) {
            peakThreads = std::max(peakThreads.load(), statusField("Threads") - threadsBefore - clients);
            peakRss = std::max(peakRss.load(), statusField("VmRSS"));
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }
        for (auto& t : threads) t.join();
        server.stop();
        fs::remove_all(dir);
        state.counters["in_game"] = static_cast<double>(inGame);
        state.counters["answered"] = static_cast<double>(answered);
        state.counters["server_full"] = static_cast<double>(full);
        state.counters["unanswered"] = static_cast<double>(unanswered);
        state.counters["failed"] = static_cast<double>(failed);
        for (int k = 0; k < kStages; ++k) state.counters[kStageNames[k]] = static_cast<double>(unansweredAt[k]);
        state.counters["p50_ms"] = percentile(latencies, 0.5);
        state.counters["p99_ms"] = percentile(latencies, 0.99);
        state.counters["rss_MB"] = static_cast<double>(peakRss) / 1024;
        state.counters["server_threads"] = static_cast<double>(peakThreads);
        state.counters["load1"] = load1();
    }
}
BENCHMARK(BM_ServerLoad)->Arg(50)->Arg(200)->Arg(1000)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// Each player asks for its friend recommendations in turn until `done`: the round trips, in ms.
std::vector<double> roundTrips(std::vector<std::unique_ptr<Wire>>& players, const std::function<bool()>& done) {
    std::mutex m;
    std::vector<double> all;
    std::vector<std::thread> threads;
    for (size_t i = 0; i < players.size(); ++i)
        threads.emplace_back([&, i] {
            std::vector<double> mine;
            while (!done()) {
                const Clock::time_point t0 = Clock::now();
                if (!request(*players[i], static_cast<int>(i), 0)) break;
                mine.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
            }
            std::lock_guard lock(m);
            all.insert(all.end(), mine.begin(), mine.end());
        });
    for (auto& t : threads) t.join();
    return all;
}

void BM_GameRequestsDuringRegistrations(benchmark::State& state) {
    constexpr int kPlayers = 4, kRegistrations = 1000, kRegistrars = 8;
    for (auto _ : state) {
        const std::string dir = freshDir("rpg-bench-registrations");
        GameServer server(options(dir));
        if (!server.start()) return state.SkipWithError(server.error().c_str());
        std::vector<std::unique_ptr<Wire>> players(kPlayers);
        for (int i = 0; i < kPlayers; ++i)
            if (Stage at; enterGame(server, "player" + std::to_string(i), players[i], at) != Outcome::InGame)
                return state.SkipWithError("a player did not enter");
        const Clock::time_point idleEnd = Clock::now() + std::chrono::seconds(2);
        std::vector<double> idle = roundTrips(players, [&] { return Clock::now() >= idleEnd; });
        std::atomic<int> next{0}, registered{0};
        std::vector<std::thread> registrars;
        for (int r = 0; r < kRegistrars; ++r)
            registrars.emplace_back([&] {
                httplib::Client http("127.0.0.1", server.port());
                http.set_keep_alive(true);
                http.set_tcp_nodelay(true);
                for (int i; (i = next++) < kRegistrations;) {
                    const std::string form = "account=new" + std::to_string(i) + "&password=pw";
                    auto res = http.Post("/account/register", form, "application/x-www-form-urlencoded");
                    if (res && res->status == 200) ++registered;
                }
            });
        const Clock::time_point busyStart = Clock::now();
        std::vector<double> busy = roundTrips(players, [&] { return next >= kRegistrations; });
        for (auto& t : registrars) t.join();
        const double busySeconds = std::chrono::duration<double>(Clock::now() - busyStart).count();
        server.stop();
        fs::remove_all(dir);
        const double idleMedian = percentile(idle, 0.5), busyMedian = percentile(busy, 0.5);
        state.counters["idle_median_ms"] = idleMedian;
        state.counters["busy_median_ms"] = busyMedian;
        state.counters["ratio"] = idleMedian > 0 ? busyMedian / idleMedian : 0;
        state.counters["registered"] = static_cast<double>(registered.load());
        state.counters["registrations_s"] = busySeconds;
        state.counters["load1"] = load1();
    }
}
BENCHMARK(BM_GameRequestsDuringRegistrations)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
#endif
