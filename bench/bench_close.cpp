// Closing a window of rows while the rest of the client holds many event registrations, and
// starting a slide-in action on every row. Freeing a control must cost that control alone: the
// close of N rows is timed beside the same close with no other registration, in the same
// iterations, and the counter x_alone is the one over the other (1 is independent of them).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "InTurns.h"
#include "core/Retire.h"
#include "engine/Engine.h"
#include "engine/ui/UiSystem.h"
#include "launch/framework/Event.h"
#include "launch/framework/Modules.h"
#include "launch/ui/UiUtil.h"

namespace rpg {
namespace {

using ui::ControlType;

constexpr int kRegistrations = 10000;
constexpr int kEventNames = 100;  // the registrations spread over as many names, as a client's are

struct Listener : Object {
    void onEvent(const Value&) { ++calls; }
    int calls = 0;
};

void freshFramework() {
    engine::Engine::Options options;
    options.writableDir = (std::filesystem::temp_directory_path() / "rpg-bench-close").string() + "/";
    engine::Engine::reset(options);
    loadFrameworkCore();
}

std::string eventName(int i) { return "BENCH_EVENT_" + std::to_string(i % kEventNames); }

// Other windows' registrations: `count` owners, each registered for one of the names.
class Registrations {
public:
    explicit Registrations(int count) : owners_(static_cast<size_t>(count)) {
        for (size_t i = 0; i < owners_.size(); ++i)
            RegisterEvent(eventName(static_cast<int>(i)), &Listener::onEvent, &owners_[i]);
    }
    ~Registrations() {
        for (size_t i = 0; i < owners_.size(); ++i)
            UnRegisterEvent(eventName(static_cast<int>(i)), &Listener::onEvent, &owners_[i]);
    }

private:
    std::vector<Listener> owners_;
};

// A frame of `rows` rows of five controls each (the row, its icon, two labels and a button), the
// row sliding in from the right when `slideIn`.
ui::Control* windowOfRows(int rows, bool slideIn) {
    ui::UiSystem& system = ui::UiSystem::get();
    ui::Control* frame = system.createFrame("Rows");
    frame->setSize(640, 960);
    for (int r = 0; r < rows; ++r) {
        std::string name = "item_" + std::to_string(r);
        ui::Control* row = system.createControl(ControlType::Window, name);
        row->setSize(600, 90);
        frame->addChild(row);
        const ControlType parts[] = {ControlType::ImageBox, ControlType::Label, ControlType::Label,
                                     ControlType::Button};
        int i = 0;
        for (ControlType type : parts) {
            ui::Control* part = system.createControl(type, name + "_" + std::to_string(i++));
            part->setSize(60, 40);
            row->addChild(part);
        }
        if (slideIn)
            ui_util::CreateControllerPosition(row, ui::MoveType::Inertial, 300, 640, float(r) * 90, 20,
                                              float(r) * 90, ui::MoveXYType::Frame);
    }
    return frame;
}

double closeMs(ui::Control* frame) {
    auto start = std::chrono::steady_clock::now();
    ui_util::ReleaseWindow(frame);
    flushRetired();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// One iteration closes a window of N rows (each sliding in) twice, in alternating order: once with
// 10,000 registrations of other owners alive (the figure) and once with none (the baseline).
void BM_CloseRowsBesideRegistrations(benchmark::State& state) {
    freshFramework();
    const int rows = static_cast<int>(state.range(0));
    double besideMs = 0, aloneMs = 0;
    bool besideFirst = true;
    for (auto _ : state) {
        state.PauseTiming();
        double beside = 0, alone = 0;
        for (int pass = 0; pass < 2; ++pass) {
            bool withOthers = (pass == 0) == besideFirst;
            std::optional<Registrations> others;
            if (withOthers) others.emplace(kRegistrations);
            ui::Control* frame = windowOfRows(rows, true);
            (withOthers ? beside : alone) = closeMs(frame);
        }
        besideFirst = !besideFirst;
        state.SetIterationTime(beside / 1000);
        besideMs += beside;
        aloneMs += alone;
        state.ResumeTiming();
    }
    state.counters["registrations"] = kRegistrations;
    state.counters["alone_ms"] = benchmark::Counter(aloneMs, benchmark::Counter::kAvgIterations);
    state.counters["x_alone"] = aloneMs > 0 ? besideMs / aloneMs : 0;
}
BENCHMARK(BM_CloseRowsBesideRegistrations)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

// Starting a slide-in on each row of a window of 10,000 rows (the figure) against a window of 1,000
// (the baseline), in the same iterations and in turns: x_thousand stays near 10 when each start costs the same
// however many run already.
void BM_SlideInPerRow(benchmark::State& state) {
    freshFramework();
    auto slideIns = [](int rows) {
        ui::Control* frame = windowOfRows(rows, false);
        std::vector<ui::Control*> each;
        for (ui::Control* row : frame->children()) each.push_back(row);
        auto start = std::chrono::steady_clock::now();
        int r = 0;
        for (ui::Control* row : each) {
            ui_util::CreateControllerPosition(row, ui::MoveType::Inertial, 300, 640, float(r) * 90, 20,
                                              float(r) * 90, ui::MoveXYType::Frame);
            ++r;
        }
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        ui_util::ReleaseWindow(frame);
        flushRetired();
        return ms;
    };
    double tenMs = 0, oneMs = 0;
    bool tenFirst = true;
    for (auto _ : state)
        rpg::bench::inTurns(
            tenFirst,
            [&] {
                double ten = slideIns(10000);
                tenMs += ten;
                state.SetIterationTime(ten / 1000);
            },
            [&] { oneMs += slideIns(1000); });
    state.counters["thousand_ms"] = benchmark::Counter(oneMs, benchmark::Counter::kAvgIterations);
    state.counters["x_thousand"] = oneMs > 0 ? tenMs / oneMs : 0;
}
BENCHMARK(BM_SlideInPerRow)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rpg
