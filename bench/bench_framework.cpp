// The framework's events and timers at scale. Each figure has its baseline in the same iterations: a
// fire to 100 handlers beside 100 direct calls of std::function, and frames with 10,000 running timers
// beside frames with 1,000; setting 10,000 timers is read beside setting 1,000.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "InTurns.h"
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
    // Out of line, as a window's handler defined in its own file is: the direct baseline would
    // otherwise have the handler's body inlined into its closure, which no dispatch can match.
    [[gnu::noinline]] void onEvent(const Value& args) { sum += args.toInteger(); }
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

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// One iteration: 1,000 fires of an event with 100 member-function handlers, then 1,000 rounds of
// the 100 direct calls of the baseline on the same owners; x_direct is the fires' time over the
// rounds' time, both taken in the same iterations so that the machine's load weighs on both alike.
void BM_FireEventTo100Handlers(benchmark::State& state) {
    auto owners = setUp(100);
    for (auto* o : owners) RegisterEvent("BENCH_EVENT", &BenchOwner::onEvent, o);
    std::vector<std::function<void(const Value&)>> calls;
    for (auto* o : owners) calls.push_back([o](const Value& args) { o->onEvent(args); });
    const std::string name = "BENCH_EVENT";
    Value args(1);
    double fireMs = 0, directMs = 0;
    bool fireFirst = true;
    for (auto _ : state) {
        rpg::bench::inTurns(
            fireFirst,
            [&] {
                auto start = std::chrono::steady_clock::now();
                for (int round = 0; round < 1000; ++round) FireEvent(name, args);
                fireMs += msSince(start);
            },
            [&] {
                auto start = std::chrono::steady_clock::now();
                for (int round = 0; round < 1000; ++round)
                    for (auto& call : calls) call(args);
                directMs += msSince(start);
            });
    }
    state.counters["fire_ns"] = benchmark::Counter(fireMs * 1e6 / 1000, benchmark::Counter::kAvgIterations);
    state.counters["direct_ns"] = benchmark::Counter(directMs * 1e6 / 1000, benchmark::Counter::kAvgIterations);
    state.counters["x_direct"] = directMs > 0 ? fireMs / directMs : 0;
    benchmark::DoNotOptimize(owners.front()->sum);
    tearDown(owners);
}
BENCHMARK(BM_FireEventTo100Handlers)->Unit(benchmark::kMicrosecond);

// Periods in milliseconds: five timers in eight tick on every frame, the others every 100, 250 or 1000 ms,
// as countdowns and animations mix in a window-heavy screen.
constexpr double kPeriods[] = {0, 0, 100, 250, 0, 0, 1000, 0};
double mixedPeriod(size_t i) { return kPeriods[i % std::size(kPeriods)]; }
double oneSecond(size_t) { return 1000; }

// Frames of 16 ms with `count` running timers, timer i of period periodOf(i), all set in one frame;
// the frames are timed after `settle` frames of `settleMs` in which every timer is called once.
// Returns their wall time in milliseconds.
double timeTimerFrames(int count, int frames, double (*periodOf)(size_t), double settleMs = 16, int settle = 10) {
    auto owners = setUp(count);
    for (size_t i = 0; i < owners.size(); ++i)
        Timer::getInstance()->setTimer(&BenchOwner::onTick, owners[i], periodOf(i));
    engine::engine().advance(settleMs, settle);
    auto start = std::chrono::steady_clock::now();
    engine::engine().advance(16, frames);
    double ms = msSince(start);
    benchmark::DoNotOptimize(owners.front()->elapsed);
    tearDown(owners);
    return ms;
}

// One iteration: 200 frames with 1,000 running timers and 200 frames with 10,000, each on a fresh
// engine, in turns; x_thousand is the second's time over the first's, both taken in the same
// iterations.
void BM_TenThousandTimersAgainstThousand(benchmark::State& state) {
    double thousandMs = 0, tenThousandMs = 0;
    bool tenThousandFirst = true;
    for (auto _ : state)
        rpg::bench::inTurns(
            tenThousandFirst, [&] { tenThousandMs += timeTimerFrames(10000, 200, mixedPeriod); },
            [&] { thousandMs += timeTimerFrames(1000, 200, mixedPeriod); });
    state.counters["frame_us_1000"] = benchmark::Counter(thousandMs * 1000 / 200, benchmark::Counter::kAvgIterations);
    state.counters["frame_us_10000"] =
        benchmark::Counter(tenThousandMs * 1000 / 200, benchmark::Counter::kAvgIterations);
    state.counters["x_thousand"] = thousandMs > 0 ? tenThousandMs / thousandMs : 0;
}
BENCHMARK(BM_TenThousandTimersAgainstThousand)->Unit(benchmark::kMillisecond);

// One iteration: 10,000 timers of one second against 1,000, all set in one frame and called once,
// in turns, each on a fresh engine: 60 frames in which none falls due (x_thousand, a frame's cost beyond its due calls), and 250
// frames (4 s) in which each is called four times (x_thousand_due).
void BM_TenThousandSecondTimersAgainstThousand(benchmark::State& state) {
    double thousandMs = 0, tenThousandMs = 0, thousandDueMs = 0, tenThousandDueMs = 0;
    bool tenThousandFirst = true, tenThousandDueFirst = true;
    for (auto _ : state) {
        rpg::bench::inTurns(
            tenThousandFirst, [&] { tenThousandMs += timeTimerFrames(10000, 60, oneSecond, 1000, 1); },
            [&] { thousandMs += timeTimerFrames(1000, 60, oneSecond, 1000, 1); });
        rpg::bench::inTurns(
            tenThousandDueFirst, [&] { tenThousandDueMs += timeTimerFrames(10000, 250, oneSecond, 1000, 1); },
            [&] { thousandDueMs += timeTimerFrames(1000, 250, oneSecond, 1000, 1); });
    }
    state.counters["frame_us_1000"] = benchmark::Counter(thousandMs * 1000 / 60, benchmark::Counter::kAvgIterations);
    state.counters["frame_us_10000"] = benchmark::Counter(tenThousandMs * 1000 / 60, benchmark::Counter::kAvgIterations);
    state.counters["x_thousand"] = thousandMs > 0 ? tenThousandMs / thousandMs : 0;
    state.counters["x_thousand_due"] = thousandDueMs > 0 ? tenThousandDueMs / thousandDueMs : 0;
}
BENCHMARK(BM_TenThousandSecondTimersAgainstThousand)->Unit(benchmark::kMillisecond);

// One iteration: as many timers as the argument set, one for each owner (killed again untimed).
void BM_SetTimers(benchmark::State& state) {
    auto owners = setUp(static_cast<int>(state.range(0)));
    Timer* timer = Timer::getInstance();
    std::vector<int> ids(owners.size());
    for (auto _ : state) {
        for (size_t i = 0; i < owners.size(); ++i)
            ids[i] = timer->setTimer(&BenchOwner::onTick, owners[i], mixedPeriod(i));
        state.PauseTiming();
        for (int id : ids) timer->killTimer(id);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    tearDown(owners);
}
BENCHMARK(BM_SetTimers)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rpg
