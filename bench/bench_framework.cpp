#include <benchmark/benchmark.h>

#include <vector>

#include "core/Retire.h"
#include "engine/Engine.h"
#include "launch/framework/Event.h"
#include "launch/framework/Modules.h"
#include "launch/framework/Timer.h"

namespace rpg {
namespace {

class BenchOwner : public Object {
    RPG_CLASS(BenchOwner)
public:
    void onEvent(const Value& args) { sum += args.toInteger(); }
    void onTick(double ms) { elapsed += ms; }
    int64_t sum = 0;
    double elapsed = 0;
};

// A fresh engine with the framework loaded, and `count` owners.
std::vector<BenchOwner*> setUp(int count) {
    engine::Engine::reset();
    loadFrameworkCore();
    resetClass("BenchOwner");
    BenchOwner::define(nullptr);
    std::vector<BenchOwner*> owners;
    for (int i = 0; i < count; ++i) owners.push_back(BenchOwner::New());
    return owners;
}

void tearDown(const std::vector<BenchOwner*>& owners) {
    for (auto* o : owners) Delete(o);
    unloadFrameworkCore();
    flushRetired();
}

// One iteration: one fire of an event with 100 member-function handlers.
void BM_FireEventTo100Handlers(benchmark::State& state) {
    auto owners = setUp(100);
    for (auto* o : owners) RegisterEvent("BENCH_EVENT", &BenchOwner::onEvent, o);
    Value args(1);
    for (auto _ : state) FireEvent("BENCH_EVENT", args);
    state.SetItemsProcessed(state.iterations() * 100);
    benchmark::DoNotOptimize(owners.front()->sum);
    tearDown(owners);
}
BENCHMARK(BM_FireEventTo100Handlers);

// One iteration: 1,000 frames of 16 ms with 1,000 running timers. Half tick on every frame, the
// others every 100, 250 or 1000 ms, as countdowns and animations mix in a window-heavy screen.
void BM_Run1000TimersFor1000Frames(benchmark::State& state) {
    auto owners = setUp(1000);
    const double periods[] = {0, 0, 100, 250, 0, 0, 1000, 0};
    for (size_t i = 0; i < owners.size(); ++i)
        Timer::getInstance()->setTimer(&BenchOwner::onTick, owners[i], periods[i % std::size(periods)]);
    for (auto _ : state) engine::engine().advance(16, 1000);
    state.counters["frames"] = benchmark::Counter(1000, benchmark::Counter::kIsIterationInvariantRate);
    benchmark::DoNotOptimize(owners.front()->elapsed);
    tearDown(owners);
}
BENCHMARK(BM_Run1000TimersFor1000Frames)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rpg
