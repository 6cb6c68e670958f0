// The nearby-player lists of the map screens in a running client (WindowBench) with 100 and 1,000
// other players on the map: the shared sliding list (as the field maps' own window carries it), its
// first fill on a freshly loaded window and a refresh of the rows already made, and the light
// temple's panel opened on a freshly loaded HUD, each with the frame after it.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "WindowBench.h"
#include "game/logic/Defines.h"
#include "game/logic/scene/SceneManagers.h"
#include "game/logic/systems/HudActivities.h"
#include "game/ui/Activity/BrokenHistory/PlayerListFrame.h"
#include "game/ui/Activity/LightTemple/LightTempleBottomFrame.h"

namespace {

// `n` other players on the map, with status icons on every second one; gone with the object.
class Crowd {
public:
    explicit Crowd(int n) {
        for (int i = 1; i <= n; ++i) {
            rpg::Player* p = rpg::Player::New();
            rpg::Value record = rpg::Value::record({{"id", 50000 + i}, {"name", "Player " + std::to_string(i)},
                                                    {"level", 30 + i % 40}, {"body", 301}, {"VipLevel", 1}});
            if (i % 2) record.set("status", rpg::opStatusType::STATUS_TYPE_FIGHT | rpg::opStatusType::STATUS_TYPE_TEAM);
            p->setPropertyInfo(record);
            p->enterMap();
            rpg::ActorManager::getInstance()->addPlayer(p);
            players_.push_back(rpg::ObjectRef(p));
        }
    }
    ~Crowd() {
        for (rpg::ObjectRef& ref : players_)
            if (rpg::Object* p = ref.get()) rpg::Delete(p);
    }

private:
    std::vector<rpg::ObjectRef> players_;
};

void BM_NearbyListFirstFill(benchmark::State& state) {
    rpg::bench::WindowBench client;
    Crowd crowd(static_cast<int>(state.range(0)));
    auto* frame = client.wm().getWindow<rpg::PlayerListFrame>("PlayerListFrame");
    for (auto _ : state) {
        state.PauseTiming();
        frame->loadWnd();
        frame->showWnd();
        client.frames(1, 16);
        state.ResumeTiming();
        frame->nearby().onClickBtn();
        client.frames(1, 16);
        state.PauseTiming();
        frame->hideWnd();
        frame->unLoadWnd();
        client.frames(1, 16);
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(state.range(0));
}

void BM_NearbyListRefreshed(benchmark::State& state) {
    rpg::bench::WindowBench client;
    Crowd crowd(static_cast<int>(state.range(0)));
    auto* frame = client.wm().getWindow<rpg::PlayerListFrame>("PlayerListFrame");
    frame->loadWnd();
    frame->showWnd();
    frame->nearby().onClickBtn();
    client.frames(15, 16);
    for (auto _ : state) {
        frame->nearby().onClickRefreshBtn();
        client.frames(1, 16);
    }
    state.counters["rows"] = static_cast<double>(state.range(0));
}

void BM_LightTempleNearbyOpened(benchmark::State& state) {
    rpg::bench::WindowBench client;
    Crowd crowd(static_cast<int>(state.range(0)));
    auto* hud = client.wm().getWindow<rpg::LightTempleBottomFrame>("LightTempleBottomFrame");
    for (auto _ : state) {
        state.PauseTiming();
        hud->loadWnd();
        hud->showWnd();
        client.frames(1, 16);
        state.ResumeTiming();
        hud->onClickNearby(rpg::Value());
        client.frames(1, 16);
        state.PauseTiming();
        hud->hideWnd();
        hud->unLoadWnd();
        client.frames(1, 16);
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(state.range(0));
}

void BM_LightTempleNearbyRefilled(benchmark::State& state) {
    rpg::bench::WindowBench client;
    Crowd crowd(static_cast<int>(state.range(0)));
    auto* hud = client.wm().getWindow<rpg::LightTempleBottomFrame>("LightTempleBottomFrame");
    hud->loadWnd();
    hud->showWnd();
    hud->onClickNearby(rpg::Value());
    client.frames(1, 16);
    for (auto _ : state) {
        hud->onClickNearby(rpg::Value());  // closes
        hud->onClickNearby(rpg::Value());  // opens and fills the rows made before
        client.frames(1, 16);
    }
    state.counters["rows"] = static_cast<double>(state.range(0));
}

BENCHMARK(BM_NearbyListFirstFill)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NearbyListRefreshed)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LightTempleNearbyOpened)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LightTempleNearbyRefilled)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
