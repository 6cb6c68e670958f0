// Actors in a running client (WindowBench): one frame of 200 players on a map, each with its
// overhead frame (name, status icons, HP bar), every HP bar redrawn each frame, while 50 combat
// numbers pop over 50 fighters. A frame here is the HP updates, the new numbers and one engine
// frame of 16 ms (anchors following, timers, controllers).
#include <benchmark/benchmark.h>

#include <vector>

#include "WindowBench.h"
#include "game/logic/Defines.h"
#include "game/logic/scene/ActorServices.h"
#include "game/logic/scene/SceneManagers.h"
#include "game/ui/Character/ActorFrames.h"

namespace {

rpg::Value loss(int64_t point) {
    return rpg::Value::record({{"Type", rpg::Value("hp")}, {"nature", rpg::Value("-")}, {"point", rpg::Value(point)}});
}

void BM_FrameOf200ActorsWithOverheadFramesAnd50CombatNumbers(benchmark::State& state) {
    rpg::bench::WindowBench client;
    rpg::MapSystem::getInstance()->enterMap(50001, 40, 40, 1, 1);
    std::vector<rpg::Player*> players;
    for (int i = 0; i < 200; ++i) {
        auto* p = rpg::Player::New();
        p->actor().setCell(i % 20, 2 + i / 20 * 3);
        p->enterMap();
        rpg::SetActorName(*p, "Player" + std::to_string(i), std::to_string(i % 60));
        rpg::SetActorStatus(*p, rpg::opStatusType::STATUS_TYPE_FIGHT | rpg::opStatusType::STATUS_TYPE_TICKET);
        players.push_back(p);
    }
    std::vector<rpg::FightActor*> fighters;
    for (int i = 0; i < 50; ++i) {
        auto* f = rpg::FightActor::New();
        f->actor().setCell(i % 10, 30 + i / 10);
        f->enterMap();
        fighters.push_back(f);
    }
    int64_t n = 0;
    for (auto _ : state) {
        ++n;
        for (size_t i = 0; i < players.size(); ++i)
            rpg::SetActorHP(*players[i], static_cast<double>((n + i) % 100) / 100);
        for (rpg::FightActor* f : fighters) rpg::ShowCombatInfo(*f, loss(100 + n % 900));
        client.frames(1, 16);
    }
    for (auto* p : players) rpg::Delete(p);
    for (auto* f : fighters) rpg::Delete(f);
    client.frames(1, 16);
    state.counters["actors"] = 200;
    state.counters["numbers"] = 50;
}
BENCHMARK(BM_FrameOf200ActorsWithOverheadFramesAnd50CombatNumbers)->Unit(benchmark::kMillisecond);

}  // namespace
