// The widget toolkit: building and releasing a window of 300 controls from descriptions, a window of
// 3,001 beside ten of 301, one frame of 500 running controllers, and hit testing a tap in a tree of
// 2,000 controls.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "InTurns.h"
#include "core/Retire.h"
#include "engine/Engine.h"
#include "engine/ui/UiSystem.h"
#include "launch/ui/UiUtil.h"

namespace {

using rpg::ElemInfo;
using rpg::ui::ControlType;

rpg::ui::UiSystem& freshSystem() {
    std::string dir = (std::filesystem::temp_directory_path() / "rpg-bench-ui").string() + "/";
    rpg::engine::Engine::Options opts;
    opts.writableDir = dir;
    opts.appDir = dir;
    rpg::engine::Engine::reset(opts);
    rpg::ui::UiSystem& ui = rpg::ui::UiSystem::get();
    ui.images().registerImage("b2_default", "bench.png", 0, 0, 120, 60);
    return ui;
}

struct Handler : rpg::Object {
    void onTap(const rpg::Value&) { ++taps; }
    int taps = 0;
};

// `panels` panels of 9 controls each (buttons, labels, image boxes) and a rich text: 30 panels make
// a window of 301 controls, 300 panels one of 3,001.
std::vector<ElemInfo> windowOf(int panels) {
    std::vector<ElemInfo> elems;
    for (int p = 0; p < panels; ++p) {
        std::string panel = "panel" + std::to_string(p);
        float y = static_cast<float>(p % 10) * 90;
        elems.push_back({.index_type = ControlType::Window, .name = panel, .x = float(p / 10) * 210, .y = y,
                         .w = 200, .h = 85, .scale_image = "tips"});
        for (int i = 0; i < 9; ++i) {
            std::string name = panel + "_" + std::to_string(i);
            float x = static_cast<float>(i) * 22;
            switch (i % 3) {
                case 0:
                    elems.push_back({.index_type = ControlType::Button, .name = name, .parent = panel, .x = x, .y = 5,
                                     .title = "OK", .font = "ht_20_cc", .image = "b2",
                                     .event_name = rpg::ui::UiEvent::MouseUp, .fun_index = &Handler::onTap});
                    break;
                case 1:
                    elems.push_back({.index_type = ControlType::Label, .name = name, .parent = panel, .x = x, .y = 40,
                                     .w = 20, .h = 20, .title = "label", .font = "ht_18_lc", .color = "white"});
                    break;
                default:
                    elems.push_back({.index_type = ControlType::ImageBox, .name = name, .parent = panel, .x = x,
                                     .y = 60, .w = 20, .h = 20, .image = "zhuanShi"});
            }
        }
    }
    elems.push_back({.index_type = ControlType::RichDisplayer, .name = "text", .x = 0, .y = 900, .w = 640, .h = 60});
    return elems;
}

std::vector<ElemInfo> windowOf300() { return windowOf(30); }

void BM_BuildAndReleaseWindowOf300(benchmark::State& state) {
    rpg::ui::UiSystem& ui = freshSystem();
    const std::vector<ElemInfo> elems = windowOf300();
    Handler owner;
    for (auto _ : state) {
        rpg::ui::Control* frame = ui.createFrame("Bench");
        frame->setSize(640, 960);
        rpg::ElemList list;
        rpg::ui_util::CreateElem(elems, frame, list, &owner);
        benchmark::DoNotOptimize(list.size());
        rpg::ui_util::ReleaseWindow(frame);
        rpg::flushRetired();
    }
    state.counters["controls"] = static_cast<double>(elems.size());
}
BENCHMARK(BM_BuildAndReleaseWindowOf300)->Unit(benchmark::kMicrosecond);

// Builds `count` windows from `elems`, all alive at once, then releases them; answers the time.
double buildAndRelease(rpg::ui::UiSystem& ui, const std::vector<ElemInfo>& elems, int count, Handler& owner) {
    auto start = std::chrono::steady_clock::now();
    std::vector<rpg::ui::Control*> frames;
    for (int i = 0; i < count; ++i) {
        rpg::ui::Control* frame = ui.createFrame("Bench" + std::to_string(i));
        frame->setSize(640, 960);
        rpg::ElemList list;
        rpg::ui_util::CreateElem(elems, frame, list, &owner);
        benchmark::DoNotOptimize(list.size());
        frames.push_back(frame);
    }
    for (rpg::ui::Control* frame : frames) rpg::ui_util::ReleaseWindow(frame);
    rpg::flushRetired();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// One iteration: one window of 3,001 controls built and released (the figure) and ten windows of 301
// alive together (the baseline, as many controls in windows of the usual size), in turns. x_ten301 is
// the first time over the second, both taken in the same iterations so that the machine's load
// weighs on both alike; a cost per control that grows with the number of siblings shows as a ratio
// above 1.
void BM_WindowOf3001VersusTenOf301(benchmark::State& state) {
    rpg::ui::UiSystem& ui = freshSystem();
    const std::vector<ElemInfo> big = windowOf(300), small = windowOf(30);
    Handler owner;
    double bigMs = 0, smallMs = 0;
    bool bigFirst = true;
    for (auto _ : state)
        rpg::bench::inTurns(
            bigFirst,
            [&] {
                double ms = buildAndRelease(ui, big, 1, owner);
                bigMs += ms;
                state.SetIterationTime(ms / 1000);
            },
            [&] { smallMs += buildAndRelease(ui, small, 10, owner); });
    state.counters["controls"] = static_cast<double>(big.size());
    state.counters["ten301_ms"] = benchmark::Counter(smallMs, benchmark::Counter::kAvgIterations);
    state.counters["x_ten301"] = smallMs > 0 ? bigMs / smallMs : 0;
}
BENCHMARK(BM_WindowOf3001VersusTenOf301)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FrameWith500Controllers(benchmark::State& state) {
    rpg::ui::UiSystem& ui = freshSystem();
    rpg::ui::Control* frame = ui.createFrame("Effects");
    for (int i = 0; i < 500; ++i) {
        rpg::ui::Control* c = ui.createControl(ControlType::Label, "n" + std::to_string(i));
        c->setSize(40, 20);
        frame->addChild(c);
        // Long enough never to finish during the run.
        switch (i % 3) {
            case 0:
                rpg::ui_util::CreateControllerPosition(c, rpg::ui::MoveType::Inertial, 1e9, 0, 0, 640, 960,
                                                       rpg::ui::MoveXYType::Frame);
                break;
            case 1: rpg::ui_util::CreateControllerAlpha(c, 0, 1e9); break;
            default:
                rpg::ui_util::GuiControllerSequence(c, {rpg::ui_util::CreateControllerScale(c, 2, 1e9, true, false)});
        }
    }
    for (auto _ : state) rpg::engine::engine().advance(16);
    state.counters["controllers"] = static_cast<double>(ui.controllers().size());
}
BENCHMARK(BM_FrameWith500Controllers)->Unit(benchmark::kMicrosecond);

// 20 frames of 10 panels of 9 buttons, plus the frames and panels: 2,020 controls. With `walkAll` the
// frames and panels let touches through and only the first (lowest) frame has a button under the
// tap point, so a tap there walks the whole tree; otherwise the topmost frame's button takes it.
rpg::ui::UiSystem& treeOf2000(Handler& owner, bool walkAll) {
    rpg::ui::UiSystem& ui = freshSystem();
    for (int f = 0; f < 20; ++f) {
        rpg::ui::Control* frame = ui.createFrame("F" + std::to_string(f));
        frame->setSize(640, 960);
        frame->setTouchPassThrough(walkAll);
        float shift = walkAll && f == 0 ? 3 : 0;
        std::vector<ElemInfo> elems;
        for (int p = 0; p < 10; ++p) {
            std::string panel = "p" + std::to_string(p);
            elems.push_back({.index_type = ControlType::Window, .name = panel, .x = 0, .y = float(p) * 96,
                             .w = 640, .h = 96});
            for (int b = 0; b < 9; ++b)
                elems.push_back({.index_type = ControlType::Button, .name = panel + "b" + std::to_string(b),
                                 .parent = panel, .x = float(b) * 70 + shift, .y = 10, .w = 64, .h = 64,
                                 .event_name = rpg::ui::UiEvent::MouseUp, .fun_index = &Handler::onTap});
        }
        rpg::ElemList list;
        rpg::ui_util::CreateElem(elems, frame, list, &owner);
        if (walkAll)
            for (int p = 0; p < 10; ++p) list["p" + std::to_string(p)]->setTouchPassThrough(true);
    }
    return ui;
}

// The tap point: inside a button of the topmost frame, or (walking all) in the gap between buttons
// of every frame but the first, whose buttons are shifted onto it.
rpg::ui::Point tapPoint(bool walkAll) { return walkAll ? rpg::ui::Point{66, 900} : rpg::ui::Point{600, 900}; }

void BM_HitTestIn2000(benchmark::State& state) {
    Handler owner;
    bool walkAll = state.range(0) != 0;
    rpg::ui::UiSystem& ui = treeOf2000(owner, walkAll);
    rpg::ui::Point at = tapPoint(walkAll);
    if (!ui.hitTest(at.x, at.y)) state.SkipWithError("the point hits nothing");
    for (auto _ : state) benchmark::DoNotOptimize(ui.hitTest(at.x, at.y));
    state.counters["controls"] = static_cast<double>(ui.liveControls());
}
BENCHMARK(BM_HitTestIn2000)->Arg(0)->Arg(1)->ArgName("walkAll")->Unit(benchmark::kMicrosecond);

void BM_TapIn2000(benchmark::State& state) {
    Handler owner;
    bool walkAll = state.range(0) != 0;
    rpg::ui::UiSystem& ui = treeOf2000(owner, walkAll);
    rpg::ui::Point at = tapPoint(walkAll);
    for (auto _ : state) ui.tap(at.x, at.y);
    if (owner.taps == 0) state.SkipWithError("the tap reached no button");
}
BENCHMARK(BM_TapIn2000)->Arg(0)->Arg(1)->ArgName("walkAll")->Unit(benchmark::kMicrosecond);

}  // namespace
