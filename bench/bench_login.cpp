// A whole login over loopback against the in-process login and game server: the token on the login
// connection, the role list, the role chosen, the game connection and the hero's entry, as the
// game logic runs them between frames.
#ifdef RPG_HAS_GAME_SERVER
#include <benchmark/benchmark.h>
#include "TestPaths.h"

#include <filesystem>

#include "GameServer.h"
#include "WindowBench.h"
#include "engine/Engine.h"
#include "engine/StoreSdk.h"
#include "game/logic/GamePrecedures.h"
#include "game/logic/OpCodes.h"
#include "game/logic/SecureStorage.h"
#include "game/logic/systems/Config.h"
#include "game/logic/WindowHooks.h"
#include "game/logic/messages/LoginMessages.h"
#include "game/logic/systems/LoginSystem.h"
#include "launch/SdkHelper.h"
#include "launch/framework/Precedure.h"

namespace {

int currentState() { return rpg::PrecedureManager::getInstance()->getCurrentPrecedureId(); }

void BM_LoopbackLogin(benchmark::State& state) {
    const std::string dir = (std::filesystem::temp_directory_path() / "rpg-bench-login").string() + "/";
    std::filesystem::remove_all(dir);
    rpg::tools::GameServer::Options o;
    o.stateDir = dir;
    o.serversFile = std::string(RPG_DATA_DIR) + "/game-server/servers.csv";
    o.heroFile = std::string(RPG_DATA_DIR) + "/game-server/hero.csv";
    rpg::tools::GameServer server(o);
    if (!server.start()) return state.SkipWithError(server.error().c_str());
    rpg::bench::WindowBench client(rpg::PRECEDURE_LOADING, true);
    if (!rpg::SdkHelper::Class()) rpg::loadSdkHelperModule();
    rpg::engine::storeSdk().setConfig("IsOfficialLogin", "true");
    rpg::engine::storeSdk().setConfig("LoginUrl", server.loginUrl());
    rpg::engine::Engine& e = rpg::engine::engine();
    rpg::LoginSystem* login = rpg::LoginSystem::getInstance();
    // No account remembered from an earlier run of the benchmarks.
    rpg::Config::getInstance()->setCommonSetting("string", "username", "");
    rpg::SecureStorage::remove("password");
    client.frames(1, 16);  // into the login state

    // Once: the account and its first role.
    login->startOfficiailRegister(rpg::Value::record({{"ACC", "benchplayer"}, {"PWD", "benchsecret1"}}));
    e.pumpUntil([&] { return rpg::GameAccount::getInstance()->getAuthorInfo().isTable() && login->getServerConfig().len(); });
    login->startBridgeAuth();
    e.pumpUntil([&] { return rpg::windowHooks().isWindowShown("LoginRoleSpecFrame"); });
    auto* create = rpg::GetMessageAs<rpg::C2L_ROLE_CREATE>(rpg::LoginOpcodes::C2L_ROLE_CREATE);
    create->name = "benchhero";
    rpg::SendLoginMessage(create);
    if (!e.pumpUntil([&] { return currentState() == rpg::PRECEDURE_GAME; }, 10000))
        return state.SkipWithError("the first login did not reach the game");

    for (auto _ : state) {
        state.PauseTiming();
        rpg::enterPrecedure(rpg::PRECEDURE_LOGIN);
        e.pumpUntil([&] { return !login->pendingRequest().size(); }, 5000);
        state.ResumeTiming();
        login->startBridgeAuth();
        e.pumpUntil([&] { return rpg::windowHooks().isWindowShown("LoginRoleListFrame"); }, 5000);
        login->startGameConnection(login->getRoleInfoList().get(int64_t{1}));
        if (!e.pumpUntil([&] { return currentState() == rpg::PRECEDURE_GAME; }, 5000))
            return state.SkipWithError("a login did not reach the game");
    }
    server.stop();
}
BENCHMARK(BM_LoopbackLogin)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
#endif
