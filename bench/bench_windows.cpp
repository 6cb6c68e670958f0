// Windows in a running client (WindowBench): every registered window made, loaded, shown, hidden and
// unloaded in turn, and a window's list of 100 and 1,000 rows built, refreshed and cleared, each
// step followed by one frame of 16 ms as the client would run it.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "WindowBench.h"
#include "engine/ui/UiSystem.h"
#include "launch/ui/UiUtil.h"

namespace {

using rpg::ElemInfo;
using rpg::ui::ControlType;

void BM_WalkEveryRegisteredWindow(benchmark::State& state) {
    rpg::bench::WindowBench client;
    std::vector<std::string> names;
    for (const auto& group : rpg::WndsMap.groups())
        for (const auto& entry : group.entries) names.push_back(entry.name);
    for (auto _ : state) {
        for (const auto& name : names) {
            rpg::BaseWnd* w = client.wm().getWindow(name);
            w->loadWnd();
            w->showWnd();
            w->hideWnd();
            w->unLoadWnd();
        }
        client.frames(1, 16);
    }
    state.counters["windows"] = static_cast<double>(names.size());
}
BENCHMARK(BM_WalkEveryRegisteredWindow)->Unit(benchmark::kMillisecond);

// A list box of `rows` rows of a label and a button each, in a shown window's root frame.
class ListWindow {
public:
    ListWindow(rpg::bench::WindowBench& client, int rows) : rows_(rows) {
        window_ = client.show("DealFrame");
        rpg::ui_util::CreateElem({{.index_type = ControlType::ListBox, .name = "rows", .x = 0, .y = 0, .w = 600,
                                   .h = 800}},
                                 window_->getRootFrame(), elems_, window_);
        list_ = elems_.get<rpg::ui::ListBox>("rows");
    }
    void build() {
        rpg::ui::UiSystem& ui = rpg::ui::UiSystem::get();
        for (int i = 0; i < rows_; ++i) {
            rpg::ui::Control* row = ui.createControl(ControlType::Window, "row" + std::to_string(i));
            row->setSize(600, 80);
            rpg::ElemList cells;
            rpg::ui_util::CreateElem({{.index_type = ControlType::Label, .name = "name", .x = 10, .y = 10, .w = 300,
                                       .h = 60, .title = "row", .font = "ht_24_lc"},
                                      {.index_type = ControlType::Button, .name = "go", .x = 450, .y = 10, .w = 140,
                                       .h = 60, .title = "go", .font = "ht_24_cc"}},
                                     row, cells, window_);
            list_->addItem(row);
        }
    }
    void refresh(int round) {
        for (size_t i = 0; i < list_->itemCount(); ++i)
            if (rpg::ui::Control* name = list_->item(i)->findChild("name"))
                name->setTitle("row " + std::to_string(i) + " round " + std::to_string(round));
    }
    void clear() { list_->removeAllItems(); }

private:
    int rows_;
    rpg::BaseWnd* window_ = nullptr;
    rpg::ElemList elems_;
    rpg::ui::ListBox* list_ = nullptr;
};

void BM_ListRowsBuilt(benchmark::State& state) {
    rpg::bench::WindowBench client;
    ListWindow list(client, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        list.build();
        client.frames(1, 16);
        state.PauseTiming();
        list.clear();
        client.frames(1, 16);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ListRowsBuilt)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_ListRowsRefreshed(benchmark::State& state) {
    rpg::bench::WindowBench client;
    ListWindow list(client, static_cast<int>(state.range(0)));
    list.build();
    int round = 0;
    for (auto _ : state) {
        list.refresh(++round);
        client.frames(1, 16);
    }
}
BENCHMARK(BM_ListRowsRefreshed)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
