// The local server under abuse over real sockets: idle connections, peers that never read, one
// account logging in over and over, password guessing. Deadlines and waits are set short here.
#include <gtest/gtest.h>
#include "TestPaths.h"
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <sys/socket.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <thread>
#include <string>
#include <vector>

#include "GameServer.h"
#include "ServerWire.h"
#include "game/logic/Defines.h"
#include "game-server/ServerParts.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/ChatWire.h"
#include "game/logic/messages/GameWire.h"
#include "game/logic/messages/ItemWire.h"
#include "game/logic/messages/LoginWire.h"
#include "support/EngineTest.h"
#include "support/FileHelpers.h"

namespace rpg::tools {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Login {
    std::string uid, token;
};

class GameServerLimitsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = test::makeTempDir("game-limits");
        fs::copy(RPG_DATA_DIR "/game-server", dir + "data", fs::copy_options::recursive);
        test::writeFile(dir + "data/timed.csv", "after,at,action,name,record,for\n");
    }
    void TearDown() override {
        server.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    void start(const std::function<void(GameServer::Options&)>& tune = {}) {
        GameServer::Options o;
        o.stateDir = dir + "state";
        o.serversFile = RPG_DATA_DIR "/game-server/servers.csv";
        o.heroFile = dir + "data/hero.csv";
        o.dataDir = dir + "data";
        if (tune) tune(o);
        server = std::make_unique<GameServer>(o);
        ASSERT_TRUE(server->start()) << server->error();
    }
    nlohmann::json account(const std::string& path, const std::string& name, const std::string& password) {
        httplib::Client http("127.0.0.1", server->port());
        http.set_read_timeout(5, 0);
        http.set_tcp_nodelay(true);
        auto r = http.Post(path, "account=" + name + "&password=" + password, "application/x-www-form-urlencoded");
        if (!r || r->status != 200) return nullptr;
        return nlohmann::json::parse(r->body, nullptr, false);
    }
    Login registered(const std::string& name) {
        auto j = account("/account/register", name, "pw" + name);
        EXPECT_EQ(j.value("result", -1), 0) << name;
        return {j.value("uid", ""), j.value("token", "")};
    }
    // The role list's result for the token on a new login connection.
    int32_t authResult(const Login& a, std::unique_ptr<Wire>* keep = nullptr) {
        auto w = std::make_unique<Wire>(server->loginPort());
        EXPECT_TRUE(w->send(LoginOpcodes::C2L_ACCOUNT_AUTH, AccountAuthBody{a.uid, a.token, 1}));
        RoleListBody list;
        if (w->expect(LoginOpcodes::L2C_ROLE_LIST, list) != "") return -1;
        if (keep) *keep = std::move(w);
        return list.result;
    }
    // A role of that name made for the account and its session key: {role id, key}.
    std::pair<int32_t, std::string> roleAndKey(const Login& a, const std::string& name) {
        std::unique_ptr<Wire> w;
        EXPECT_EQ(authResult(a, &w), loginResult::OK);
        if (!w) return {0, ""};
        RoleCreateResultBody made;
        EXPECT_TRUE(w->send(LoginOpcodes::C2L_ROLE_CREATE, RoleCreateBody{name}));
        EXPECT_EQ(w->expect(LoginOpcodes::L2C_ROLE_CREATE_RESULT, made), "");
        RoleEnterAnswerBody way;
        EXPECT_TRUE(w->send(LoginOpcodes::C2L_ROLE_ENTER, RoleEnterBody{made.role.id}));
        EXPECT_EQ(w->expect(LoginOpcodes::L2C_ROLE_ENTER, way), "");
        EXPECT_EQ(way.result, loginResult::OK);
        return {made.role.id, way.sessionKey};
    }
    // A game connection whose role entered (its entry pushes still to read), or null.
    std::unique_ptr<Wire> inGame(int32_t roleId, const std::string& key, int timeoutMs = 5000,
                                 const std::function<void(int fd)>& beforeConnect = {}) {
        auto g = std::make_unique<Wire>(server->gamePort(), timeoutMs);
        EXPECT_TRUE(g->send(opCodes::C2G_ENTER_GAME, EnterGameBody{roleId, key}));
        while (true) {
            auto [id, frame] = g->next();
            if (id == 0) return nullptr;
            if (id != opCodes::G2C_ENTER_GAME) continue;
            EnterGameAnswerBody answer;
            std::string why;
            EXPECT_TRUE(GameServer::unpack(frame.data(), frame.size(), answer, why));
            return answer.result == loginResult::OK ? std::move(g) : nullptr;
        }
    }
    // Reads frames until a world line of that text comes back: false when none came in time.
    static bool heard(Wire& w, const std::string& text) {
        while (true) {
            auto [id, frame] = w.next();
            if (id == 0) return false;
            if (id != opCodes::G2C_CHANNEL_MSG) continue;
            ChannelMsgBody line;
            std::string why;
            if (GameServer::unpack(frame.data(), frame.size(), line, why) && line.data == text) return true;
        }
    }
    bool logged(const std::string& needle) {
        for (const auto& e : server->log())
            if (e.line().find(needle) != std::string::npos) return true;
        return false;
    }
    // Waits, bounded, until `done` holds.
    static bool eventually(const std::function<bool()>& done, int ms = 5000) {
        const auto until = Clock::now() + std::chrono::milliseconds(ms);
        while (!done()) {
            if (Clock::now() > until) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    std::string dir;
    std::unique_ptr<GameServer> server;
};

TEST_F(GameServerLimitsTest, IdleConnectionsFillTheirCapThenMakeWayAtTheirDeadline) {
    start([](GameServer::Options& o) {
        o.maxLoginConnections = 3;
        o.maxGameConnections = 3;
        o.helloMs = 400;
        o.frameMs = 400;
    });
    const Login ann = registered("ann");
    // Each cap filled: silent sockets, and one that started a frame and sends no more.
    std::vector<std::unique_ptr<Wire>> idle;
    for (int port : {server->loginPort(), server->gamePort()})
        for (int i = 0; i < 3; ++i) {
            idle.push_back(std::make_unique<Wire>(port));
            ASSERT_TRUE(idle.back()->connected());
            if (i == 0) {
                ASSERT_TRUE(idle.back()->sendRaw({9, 0}));
            }
        }
    // One more on either side is told the server is full within a second, then closed.
    {
        Wire w(server->loginPort(), 1000);
        RoleListBody full;
        ASSERT_EQ(w.expect(LoginOpcodes::L2C_ROLE_LIST, full), "");
        EXPECT_EQ(full.result, loginResult::SERVER_FULL);
        EXPECT_TRUE(w.closedByPeer());
        Wire g(server->gamePort(), 1000);
        EnterGameAnswerBody gameFull;
        ASSERT_EQ(g.expect(opCodes::G2C_ENTER_GAME, gameFull), "");
        EXPECT_EQ(gameFull.result, loginResult::SERVER_FULL);
    }
    // Past their deadline the idle ones are closed, and a login and an entry go through.
    for (auto& w : idle) EXPECT_TRUE(w->closedByPeer());
    idle.clear();
    auto [roleId, key] = roleAndKey(ann, "Knight");
    auto game = inGame(roleId, key);
    ASSERT_TRUE(game);
    EXPECT_TRUE(logged("login connect -1 [no token within 400 ms, closed]"));
    EXPECT_TRUE(logged("game connect -1 [no entry within 400 ms, closed]"));
    EXPECT_TRUE(logged("login frame -1 [not whole within 400 ms, closed]"));
    EXPECT_TRUE(logged("login connect 6 [3 connections open, answered server full]"));

    // A role in the game that says nothing (its player reading a window) outlives the deadline:
    // a silent connection opened beside it is closed, and the role is still answered.
    Wire silent(server->gamePort());
    EXPECT_TRUE(silent.closedByPeer());
    ASSERT_TRUE(game->send(opCodes::C2G_CHANNEL_SEND, ChannelSendBody{channelType::WORLD, "still here", ""}));
    EXPECT_TRUE(heard(*game, "still here"));
}

TEST_F(GameServerLimitsTest, EveryConnectionOfABurstOverTheCapIsToldTheServerIsFull) {
    start([](GameServer::Options& o) {
        o.maxLoginConnections = 2;
        o.maxGameConnections = 2;
    });
    // More than the listener keeps open at once while their peers read: each one has sent its first
    // message before it is turned away, and still reads "server full" before the end.
    constexpr int kBurst = 300;
    for (const bool login : {true, false}) {
        SCOPED_TRACE(login ? "login" : "game");
        const int port = login ? server->loginPort() : server->gamePort();
        std::vector<std::unique_ptr<Wire>> filling, burst;
        for (int i = 0; i < 2; ++i) filling.push_back(std::make_unique<Wire>(port));
        // Accepted in the order they connect: these two hold the cap before the burst comes.
        for (int i = 0; i < kBurst; ++i) {
            burst.push_back(std::make_unique<Wire>(port, 2000));
            ASSERT_TRUE(burst.back()->connected()) << i;
            if (login) ASSERT_TRUE(burst.back()->send(LoginOpcodes::C2L_ACCOUNT_AUTH, AccountAuthBody{"1", "t", 1}));
            else ASSERT_TRUE(burst.back()->send(opCodes::C2G_ENTER_GAME, EnterGameBody{1, "k"}));
        }
        int full = 0;
        for (auto& w : burst) {
            int32_t result = -1;
            if (login) {
                RoleListBody list;
                if (w->expect(LoginOpcodes::L2C_ROLE_LIST, list) == "") result = list.result;
            } else {
                EnterGameAnswerBody answer;
                if (w->expect(opCodes::G2C_ENTER_GAME, answer) == "") result = answer.result;
            }
            full += result == loginResult::SERVER_FULL;
        }
        EXPECT_EQ(full, kBurst);
    }
}

TEST_F(GameServerLimitsTest, APeerThatNeverReadsIsDroppedWhileTheSenderIsAnswered) {
    // Each case leaves the peer one way only: the queue bound is out of reach where the stall drops
    // it, and a stall of a minute where the queue does.
    struct Case {
        const char* what;
        size_t queueBytes;
        int writeStallMs;
        const char* line;
    } cases[] = {
        {"its queue passes the bound", 64 * 1024, 60000, "over 65536 bytes waiting to be read, dropped"},
        {"its writes stall", 256u << 20, 300, "read nothing for 300 ms, dropped"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.reset();
        fs::remove_all(dir + "state");
        start([&](GameServer::Options& o) {
            o.queueBytes = c.queueBytes;
            o.writeStallMs = c.writeStallMs;
            o.sendBufferBytes = 16 * 1024;  // the system's buffers fill soon
        });
        auto [talker, talkerKey] = roleAndKey(registered("talker"), "Talker");
        auto [sleeper, sleeperKey] = roleAndKey(registered("sleeper"), "Sleeper");
        // A small receive window, fixed before the connection is made: once the system's buffers on
        // both sides are full, not one more byte reaches the sleeper, however long the talker takes.
        auto sleeping = std::make_unique<Wire>(server->gamePort(), 30000, 4096);
        ASSERT_TRUE(sleeping->receiveBufferSet());
        ASSERT_TRUE(sleeping->send(opCodes::C2G_ENTER_GAME, EnterGameBody{sleeper, sleeperKey}));
        auto talking = inGame(talker, talkerKey);
        ASSERT_TRUE(talking);
        ASSERT_TRUE(eventually([&] { return server->rolesInGame().size() == 2; }));
        // Every line the talker sends comes back to it, while the sleeper's bytes pile up, until the
        // sleeper is dropped.
        const std::string text(240, 'w');
        const auto until = Clock::now() + std::chrono::milliseconds(test::kWaitMs);
        int sent = 0;
        for (; server->rolesInGame().size() == 2 && Clock::now() < until; ++sent) {
            const std::string line = std::to_string(sent) + text;
            ASSERT_TRUE(talking->send(opCodes::C2G_CHANNEL_SEND, ChannelSendBody{channelType::WORLD, line, ""}));
            ASSERT_TRUE(heard(*talking, line)) << "line " << sent << " unanswered";
        }
        EXPECT_TRUE(eventually([&] { return logged(c.line); })) << sent << " lines";
        EXPECT_TRUE(eventually([&] { return server->rolesInGame() == std::vector<int32_t>{talker}; }));
        ASSERT_TRUE(talking->send(opCodes::C2G_CHANNEL_SEND, ChannelSendBody{channelType::WORLD, "after", ""}));
        EXPECT_TRUE(heard(*talking, "after"));
    }
}

TEST_F(GameServerLimitsTest, RolesChangingTheirStateAtOnceKeepEveryChange) {
    start();
    // Each role spends potions (item 1, a stack of 50) from a thread of its own; the first role is
    // in the game twice, both sessions spending at once; a talker's world lines go meanwhile.
    constexpr int kRoles = 5, kUses = 12;
    std::vector<Login> logins;
    std::vector<int32_t> roles;
    std::vector<std::unique_ptr<Wire>> sessions;
    auto secondKey = [&](const Login& a, int32_t roleId) {
        std::unique_ptr<Wire> w;
        EXPECT_EQ(authResult(a, &w), loginResult::OK);
        RoleEnterAnswerBody way;
        if (!w) return way.sessionKey;
        EXPECT_TRUE(w->send(LoginOpcodes::C2L_ROLE_ENTER, RoleEnterBody{roleId}));
        EXPECT_EQ(w->expect(LoginOpcodes::L2C_ROLE_ENTER, way), "");
        return way.sessionKey;
    };
    for (int i = 0; i < kRoles; ++i) {
        logins.push_back(registered("spender" + std::to_string(i)));
        auto [roleId, key] = roleAndKey(logins.back(), "Spender" + std::to_string(i));
        roles.push_back(roleId);
        sessions.push_back(inGame(roleId, key));
        ASSERT_TRUE(sessions.back());
    }
    sessions.push_back(inGame(roles[0], secondKey(logins[0], roles[0])));
    ASSERT_TRUE(sessions.back());
    std::vector<std::vector<int32_t>> counts(sessions.size());
    std::vector<std::thread> threads;
    for (size_t s = 0; s < sessions.size(); ++s)
        threads.emplace_back([&, s] {
            for (int k = 0; k < kUses; ++k) {
                if (!sessions[s]->send(opCodes::C2G_ITEM_USE, ItemUseBody{1, 1})) return;
                while (true) {
                    auto [id, frame] = sessions[s]->next();
                    if (id == 0) return;
                    if (id != opCodes::G2C_ITEM_CHANGE) continue;
                    auto change = bodyOf<ItemChangeBody>(frame);
                    if (change.updated.size() == 1) counts[s].push_back(change.updated[0].item.count);
                    break;
                }
            }
        });
    threads.emplace_back([&] {
        auto [talker, key] = roleAndKey(registered("talker"), "Talker");
        auto talking = inGame(talker, key);
        for (int k = 0; talking && k < 40; ++k)
            if (!talking->send(opCodes::C2G_CHANNEL_SEND, ChannelSendBody{channelType::WORLD, "l" + std::to_string(k), ""}) ||
                !heard(*talking, "l" + std::to_string(k)))
                break;
    });
    for (auto& t : threads) t.join();
    // Every use was answered with a count of its own: none was lost to another session's.
    std::set<int32_t> first(counts[0].begin(), counts[0].end());
    first.insert(counts.back().begin(), counts.back().end());
    EXPECT_EQ(first.size(), size_t{2 * kUses});
    EXPECT_EQ(*first.begin(), 50 - 2 * kUses);
    for (int i = 1; i < kRoles; ++i) {
        ASSERT_EQ(counts[i].size(), size_t{kUses}) << i;
        EXPECT_EQ(counts[i].back(), 50 - kUses) << i;
    }
    // What was answered is what a restarted server reads back.
    sessions.clear();
    server.reset();
    start();
    for (int i = 0; i < kRoles; ++i) {
        SCOPED_TRACE(i);
        const std::string name = "spender" + std::to_string(i);
        const Login again{logins[i].uid, account("/account/auth", name, "pw" + name).value("token", "")};
        auto game = inGame(roles[i], secondKey(again, roles[i]));
        ASSERT_TRUE(game);
        ASSERT_TRUE(game->send(opCodes::C2G_ITEM_USE, ItemUseBody{1, 1}));
        int32_t left = -1;
        while (left < 0) {
            auto [id, frame] = game->next();
            ASSERT_NE(id, 0);
            if (id == opCodes::G2C_ITEM_CHANGE) left = bodyOf<ItemChangeBody>(frame).updated.at(0).item.count;
        }
        EXPECT_EQ(left, 50 - (i == 0 ? 2 : 1) * kUses - 1);
    }
}

TEST_F(GameServerLimitsTest, TokensAndKeysAreKeptPerAccountAndExpire) {
    start();
    const Login ann = registered("ann");
    Login bob = registered("bob");
    // Two thousand logins of one account leave the other's token as it was. Bob's digest is of one
    // round, so that the logins are quick: what is measured is the tokens, not the digest.
    server.reset();
    const std::string file = dir + "state/accounts/" + bob.uid + ".json";
    auto j = nlohmann::json::parse(test::readFile(file));
    j["accounts"][0]["rounds"] = 1;
    j["accounts"][0]["digest"] = secrets::digestOf("pwbob", j["accounts"][0]["salt"], 1);
    test::writeFile(file, j.dump());
    start();
    bob.token = account("/account/auth", "bob", "pwbob").value("token", "");
    const Login annNow{ann.uid, account("/account/auth", "ann", "pwann").value("token", "")};
    httplib::Client http("127.0.0.1", server->port());
    http.set_keep_alive(true);
    http.set_tcp_nodelay(true);
    Login last;
    for (int i = 0; i < 2000; ++i) {
        auto r = http.Post("/account/auth", "account=bob&password=pwbob", "application/x-www-form-urlencoded");
        ASSERT_TRUE(r && r->status == 200) << i;
        last = {bob.uid, nlohmann::json::parse(r->body).value("token", "")};
    }
    EXPECT_EQ(authResult(annNow), loginResult::OK);
    EXPECT_EQ(authResult(last), loginResult::OK);
    EXPECT_EQ(authResult(bob), loginResult::BAD_TOKEN) << "bob's oldest token gave way to his newest";
    EXPECT_EQ(authResult({bob.uid, annNow.token}), loginResult::BAD_TOKEN) << "a token opens its own account only";

    // Session keys: a few per account, the oldest of that account giving way.
    auto [annRole, annKey] = roleAndKey(annNow, "Ann");
    std::vector<std::string> bobKeys;
    std::unique_ptr<Wire> w;
    ASSERT_EQ(authResult(last, &w), loginResult::OK);
    RoleCreateResultBody made;
    ASSERT_TRUE(w->send(LoginOpcodes::C2L_ROLE_CREATE, RoleCreateBody{"Bob"}));
    ASSERT_EQ(w->expect(LoginOpcodes::L2C_ROLE_CREATE_RESULT, made), "");
    for (int i = 0; i < 6; ++i) {
        RoleEnterAnswerBody way;
        ASSERT_TRUE(w->send(LoginOpcodes::C2L_ROLE_ENTER, RoleEnterBody{made.role.id}));
        ASSERT_EQ(w->expect(LoginOpcodes::L2C_ROLE_ENTER, way), "");
        bobKeys.push_back(way.sessionKey);
    }
    EXPECT_FALSE(inGame(made.role.id, bobKeys[0])) << "past the four newest";
    EXPECT_TRUE(inGame(annRole, annKey)) << "another account's key is untouched";
    EXPECT_TRUE(inGame(made.role.id, bobKeys[5]));

    // With no time to live, neither opens anything.
    server.reset();
    start([](GameServer::Options& o) {
        o.tokenTtlSec = 0;
        o.keyTtlSec = 0;
    });
    EXPECT_EQ(authResult(registered("cat")), loginResult::BAD_TOKEN);
}

TEST_F(GameServerLimitsTest, WrongPasswordsAreSlowedThenTheRightOneLogsIn) {
    struct Case {
        const char* what;
        int freeGuesses, perAddress;
        bool oneAccount;  // every guess at one account, or each at another
    } cases[] = {
        {"one account guessed at", 5, 1000, true},
        {"one address guessing", 1000, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.reset();
        fs::remove_all(dir + "state");
        start([&](GameServer::Options& o) {
            o.freeGuesses = c.freeGuesses;
            o.freeGuessesPerAddress = c.perAddress;
            o.guessWaitMs = 50;
            o.maxGuessWaitMs = 400;
        });
        std::vector<std::string> names;
        for (int i = 0; i < (c.oneAccount ? 1 : 20); ++i) {
            names.push_back("acc" + std::to_string(i));
            registered(names.back());
        }
        int wrong = 0, slowed = 0;
        for (int i = 0; i < 20; ++i) {
            const int result = account("/account/auth", names[i % names.size()], "nope").value("result", -1);
            wrong += result == 3;
            slowed += result == 5;
        }
        EXPECT_EQ(wrong + slowed, 20);
        EXPECT_GE(wrong, 5) << "the first few are answered at once";
        EXPECT_GE(slowed, 1);
        EXPECT_TRUE(logged("wrong password, the next waits 50 ms"));
        EXPECT_TRUE(logged("[refused: too many wrong passwords, "));
        // The right password is refused while the wait lasts, and logs in after it.
        const std::string& name = names.back();
        EXPECT_TRUE(eventually([&] { return account("/account/auth", name, "pw" + name).value("result", -1) == 0; }, 3000));
    }
}

TEST_F(GameServerLimitsTest, ARegistrationWritesItsOwnAccountFileOnly) {
    start();
    const Login ann = registered("ann");
    const std::string annFile = dir + "state/accounts/" + ann.uid + ".json";
    struct stat before {};
    ASSERT_EQ(::stat(annFile.c_str(), &before), 0);
    std::vector<std::string> others;
    for (int i = 0; i < 30; ++i) others.push_back(registered("p" + std::to_string(i)).uid);
    roleAndKey(registered("q"), "Queen");
    struct stat after {};
    ASSERT_EQ(::stat(annFile.c_str(), &after), 0);
    EXPECT_EQ(before.st_ino, after.st_ino) << "ann's file was not written again";
    EXPECT_FALSE(fs::exists(dir + "state/state.json"));
    // Everything reads back from the account files.
    server.reset();
    start();
    for (int i = 0; i < 30; ++i) {
        const std::string name = "p" + std::to_string(i);
        EXPECT_EQ(account("/account/auth", name, "pw" + name).value("uid", ""), others[i]);
    }
    ASSERT_EQ(server->roles().size(), 1u);
    EXPECT_EQ(server->roles()[0].name, "Queen");
    EXPECT_EQ(registered("r").uid, std::to_string(std::stoll(others.back()) + 2)) << "uids go on after the last";

    // A file holding another account's records stops the start and is left as it is.
    server.reset();
    const std::string text = test::readFile(annFile);
    test::writeFile(dir + "state/accounts/999.json", text);
    GameServer::Options o;
    o.stateDir = dir + "state";
    GameServer broken(o);
    EXPECT_FALSE(broken.start());
    EXPECT_NE(broken.error().find("999.json: records of another uid than 999"), std::string::npos) << broken.error();
    EXPECT_EQ(test::readFile(dir + "state/accounts/999.json"), text);
}

}  // namespace
}  // namespace rpg::tools
