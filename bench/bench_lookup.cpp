// Finding controls and reading rich text the way list rows do:
// - a row's part looked up in an element list of 10,000 names by a name put together in place
//   (ElemName), beside the same lookup by a name built as a string (what the windows did) and a
//   plain map looked up with keys built beforehand;
// - weak references to 10,000 objects resolved, beside raw pointers to the same objects;
// - N rich-text rows cleared and written again with their unchanged texts (converted from "#"
//   tokens, as the windows do) and read as a renderer reads them, beside the same rows written with
//   a text that changes each time;
// The timings of a figure and its baseline are taken in the same iterations, in turns, as the
// thread's CPU time.
#include <benchmark/benchmark.h>

#include <ctime>
#include <iterator>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "InTurns.h"
#include "WindowBench.h"
#include "core/Value.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"
#include "game/logic/kit/XmlConverter.h"
#include "launch/ui/UiUtil.h"

// Its own namespace: the benchmarks are built in units of several files.
namespace lookup_bench {

// The thread's CPU time in milliseconds: on a machine shared by builds, wall time mostly measures
// the time the thread waited for a core.
double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Adds the CPU time `run` takes to `ms`.
template <class Run>
void timed(double& ms, Run&& run) {
    const double start = cpuMs();
    run();
    ms += cpuMs() - start;
}

constexpr const char* kParts[] = {"frame", "icon", "name", "count", "tips"};
constexpr int kRows = 2000;  // 2,000 rows of 5 parts: 10,000 names

// Every part of every row looked up once a round, by ElemName, by a built string and in a plain
// map by prebuilt keys. x_prebuilt and x_built are the ElemName lookup's time over each baseline's.
void BM_ElemListRowPartLookup(benchmark::State& state) {
    rpg::bench::WindowBench client;
    rpg::ui::UiSystem& ui = rpg::ui::UiSystem::get();
    const std::string page = "DaoJuFrame";
    rpg::ElemList elems;
    std::unordered_map<std::string, rpg::ui::Control*> plain;
    std::vector<std::string> keys;
    std::vector<rpg::ui::Control*> made;
    for (int k = 1; k <= kRows; ++k)
        for (const char* part : kParts) {
            std::string name = page + "_" + part + std::to_string(k);
            rpg::ui::Control* c = ui.createControl(rpg::ui::ControlType::Label, name);
            ui.rootWindow()->addChild(c);
            made.push_back(c);
            elems.set(name, c);
            plain[name] = c;
            keys.push_back(name);
        }
    double viewMs = 0, builtMs = 0, plainMs = 0;
    size_t found = 0;
    bool first = true;
    for (auto _ : state) {
        rpg::bench::inTurns(
            first,
            [&] {
                timed(viewMs, [&] {
                    for (int k = 1; k <= kRows; ++k)
                        for (const char* part : kParts) found += elems[rpg::ElemName(page, "_", part, k)] != nullptr;
                });
            },
            [&] {
                timed(plainMs, [&] {
                    for (const std::string& key : keys) {
                        auto it = plain.find(key);
                        found += it != plain.end() && it->second;
                    }
                });
            });
        timed(builtMs, [&] {
            for (int k = 1; k <= kRows; ++k)
                for (const char* part : kParts) found += elems[page + "_" + part + std::to_string(k)] != nullptr;
        });
    }
    benchmark::DoNotOptimize(found);
    const double lookups = static_cast<double>(kRows) * std::size(kParts);
    state.counters["view_ns"] =
        benchmark::Counter(viewMs * 1e6 / lookups, benchmark::Counter::kAvgIterations);
    state.counters["built_ns"] =
        benchmark::Counter(builtMs * 1e6 / lookups, benchmark::Counter::kAvgIterations);
    state.counters["prebuilt_ns"] =
        benchmark::Counter(plainMs * 1e6 / lookups, benchmark::Counter::kAvgIterations);
    state.counters["x_prebuilt"] = plainMs > 0 ? viewMs / plainMs : 0;
    state.counters["x_built"] = builtMs > 0 ? viewMs / builtMs : 0;
    for (rpg::ui::Control* c : made) c->release();
    client.frames(1, 16);
}
BENCHMARK(BM_ElemListRowPartLookup)->Unit(benchmark::kMillisecond);

struct Counted : rpg::Object {
    int64_t value = 1;
};

// 10,000 references resolved and their objects read, against raw pointers to the same objects in
// the same order; x_raw is the references' time over the pointers'.
void BM_WeakRefResolve(benchmark::State& state) {
    constexpr int kCount = 10000;
    std::vector<std::unique_ptr<Counted>> objects;
    std::vector<rpg::ObjectRef> refs;
    std::vector<Counted*> raw;
    for (int i = 0; i < kCount; ++i) {
        objects.push_back(std::make_unique<Counted>());
        refs.emplace_back(objects.back().get());
        raw.push_back(objects.back().get());
    }
    double refMs = 0, rawMs = 0;
    int64_t sum = 0;
    bool first = true;
    for (auto _ : state) {
        rpg::bench::inTurns(
            first,
            [&] {
                timed(refMs, [&] {
                    for (int round = 0; round < 10; ++round)
                        for (const rpg::ObjectRef& ref : refs)
                            if (auto* o = static_cast<Counted*>(ref.get())) sum += o->value;
                });
            },
            [&] {
                timed(rawMs, [&] {
                    for (int round = 0; round < 10; ++round)
                        for (Counted* o : raw) {
                            benchmark::DoNotOptimize(o);
                            if (o) sum += o->value;
                        }
                });
            });
    }
    benchmark::DoNotOptimize(sum);
    const double resolves = 10.0 * kCount;
    state.counters["ref_ns"] = benchmark::Counter(refMs * 1e6 / resolves, benchmark::Counter::kAvgIterations);
    state.counters["raw_ns"] = benchmark::Counter(rawMs * 1e6 / resolves, benchmark::Counter::kAvgIterations);
    state.counters["x_raw"] = rawMs > 0 ? refMs / rawMs : 0;
}
BENCHMARK(BM_WeakRefResolve)->Unit(benchmark::kMillisecond);

// N displayers of a journal row's size, each written with a trace line and read (its rows, as a
// renderer reads them) per refresh: unchanged texts against texts that change every refresh.
// x_changed is the unchanged refresh's time over the changing one's.
void BM_RichTextRowsRefresh(benchmark::State& state) {
    rpg::bench::WindowBench client;
    rpg::ui::UiSystem& ui = rpg::ui::UiSystem::get();
    const int n = static_cast<int>(state.range(0));
    const rpg::XmlStyle style{.default_color = "ublack", .defalut_font = "ht_20_lc", .no_change_font = true};
    std::vector<rpg::ui::RichDisplayer*> rows;
    for (int i = 0; i < n; ++i) {
        auto* d = dynamic_cast<rpg::ui::RichDisplayer*>(
            ui.createControl(rpg::ui::ControlType::RichDisplayer, "rich" + std::to_string(i)));
        d->setSize(380, 40);
        ui.rootWindow()->addChild(d);
        rows.push_back(d);
    }
    const auto refresh = [&](int turn) {
        size_t seen = 0;
        for (int i = 0; i < n; ++i) {
            const std::string text = "Go to #yellowthe old well#rf and find " + std::to_string(i + turn) + " stones";
            rpg::ui::RichDisplayer* d = rows[static_cast<size_t>(i)];
            d->clear();
            d->addText(rpg::XmlConverter::parseText(text, style));
            d->scrollToLastRow();
            seen += d->rowCount();
        }
        benchmark::DoNotOptimize(seen);
    };
    refresh(0);
    double sameMs = 0, changedMs = 0;
    int turn = 0;
    bool first = true;
    for (auto _ : state) {
        // The changing refresh writes a new text; the unchanged one writes the last text again.
        rpg::bench::inTurns(
            first, [&] { timed(sameMs, [&] { refresh(turn); }); }, [&] { timed(changedMs, [&] { refresh(++turn); }); });
    }
    state.counters["same_ms"] = benchmark::Counter(sameMs, benchmark::Counter::kAvgIterations);
    state.counters["changed_ms"] = benchmark::Counter(changedMs, benchmark::Counter::kAvgIterations);
    state.counters["x_changed"] = changedMs > 0 ? sameMs / changedMs : 0;
    for (auto* d : rows) d->release();
    client.frames(1, 16);
}
BENCHMARK(BM_RichTextRowsRefresh)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace lookup_bench
