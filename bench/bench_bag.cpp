// The bag pages in a running client (WindowBench), with 100, 1,000 and 10,000 items in the page's
// store:
// the first fill of a new page (rows made and filled), the in-place refresh of the props page after
// one ITEM_UPDATE, the full refresh of the equipment page after one ITEM_UPDATE, and a tab switch
// (the bag window's props tab, then its equipment tab); one frame of a page scrolled by a finger,
// and a page's close.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "WindowBench.h"
#include "engine/ui/UiSystem.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/ui/Item/ItemBeiBaoFrame.h"
#include "game/ui/Item/ItemBeiBaoFrame/DaoJuFrame.h"
#include "game/ui/Item/ItemBeiBaoFrame/EquipFrame.h"
#include "launch/ui/UiUtil.h"

namespace {

using rpg::Value;

using rpg::bench::fillProps;

// n weapons of mixed quality.
void fillWeapons(int n) {
    std::vector<Value> items;
    const int entries[] = {5001, 5002, 5004, 5005};
    for (int i = 1; i <= n; ++i)
        items.push_back(Value::record({{"id", i},
                                       {"entry", entries[i % 4]},
                                       {"count", 1},
                                       {"equip_quality", 100 + i % 5},
                                       {"enhance_level", i % 11},
                                       {"equip_gems", Value::list({6101})}}));
    rpg::ItemSystem::getInstance()->setStoreItems(rpg::itemRefStore::Equip, items);
}

// A root frame of the bench's own, as the bag window hands its pages.
rpg::ui::Control* pageRoot() {
    rpg::ElemList made;
    rpg::ui::Control* root = rpg::ui::UiSystem::get().rootWindow();
    rpg::ui_util::CreateElem(
        {{.index_type = rpg::ui::ControlType::Window, .name = "BagBench", .x = 0, .y = 0, .w = 640, .h = 960}}, root,
        made, nullptr, root);
    return made["BagBench"];
}

void BM_BagPageFirstFill(benchmark::State& state) {
    rpg::bench::WindowBench client;
    fillProps(static_cast<int>(state.range(0)));
    rpg::ui::Control* root = pageRoot();
    for (auto _ : state) {
        auto page = std::make_unique<rpg::DaoJuFrame>(nullptr, root);
        page->onShow();
        state.PauseTiming();
        page->onHide();
        page.reset();
        client.frames(1, 16);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BagPageFirstFill)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// A shown, settled page of n items, then one ITEM_UPDATE of the item `changed(turn)` per iteration.
template <class Page>
void refreshAfterUpdate(benchmark::State& state, void (*fill)(int), int store, Value (*changed)(int turn)) {
    rpg::bench::WindowBench client;
    fill(static_cast<int>(state.range(0)));
    auto page = std::make_unique<Page>(nullptr, pageRoot());
    page->onShow();
    client.frames(static_cast<int>(state.range(0)) + 6, 50);
    int turn = 0;
    for (auto _ : state) rpg::ItemSystem::getInstance()->updateItem(store, changed(++turn), false);
    page->onHide();
}

void BM_BagPageInPlaceRefresh(benchmark::State& state) {
    refreshAfterUpdate<rpg::DaoJuFrame>(state, fillProps, rpg::itemRefStore::DaoJu, [](int turn) {
        return Value::record({{"id", 2}, {"entry", 6003}, {"count", 1 + turn % 9}});
    });
}
BENCHMARK(BM_BagPageInPlaceRefresh)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_BagPageFullRefresh(benchmark::State& state) {
    refreshAfterUpdate<rpg::EquipFrame>(state, fillWeapons, rpg::itemRefStore::Equip, [](int turn) {
        return Value::record(
            {{"id", 2}, {"entry", 5002}, {"count", 1}, {"equip_quality", 103}, {"enhance_level", 1 + turn % 20}});
    });
}
BENCHMARK(BM_BagPageFullRefresh)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The bag window's tabs: from the equipment page to the props page and back, both pages made.
void BM_BagTabSwitch(benchmark::State& state) {
    rpg::bench::WindowBench client;
    fillProps(static_cast<int>(state.range(0)));
    fillWeapons(static_cast<int>(state.range(0)));
    auto* bag = client.wm().getWindow<rpg::ItemBeiBaoFrame>("ItemBeiBaoFrame");
    bag->loadWnd();
    bag->SHOW_Action(1);
    client.frames(60, 50);
    bag->openPage(2);
    bag->openPage(1);
    for (auto _ : state) {
        bag->openPage(2);
        bag->openPage(1);
    }
    bag->hideWnd();
    client.frames(30, 50);
}
BENCHMARK(BM_BagTabSwitch)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// One 16 ms frame of a shown, settled props page scrolled by a finger's step.
void BM_BagPageScrollFrame(benchmark::State& state) {
    rpg::bench::WindowBench client;
    fillProps(static_cast<int>(state.range(0)));
    auto page = std::make_unique<rpg::DaoJuFrame>(nullptr, pageRoot());
    page->onShow();
    client.frames(static_cast<int>(state.range(0)) + 6, 50);
    client.timeScrollFrames(state, page->scrollWidget());
    page->onHide();
}
BENCHMARK(BM_BagPageScrollFrame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// A shown props page closed: hidden, its controls released with it and freed in the next frame.
void BM_BagPageClose(benchmark::State& state) {
    rpg::bench::WindowBench client;
    fillProps(static_cast<int>(state.range(0)));
    rpg::ui::Control* root = pageRoot();
    for (auto _ : state) {
        state.PauseTiming();
        auto page = std::make_unique<rpg::DaoJuFrame>(nullptr, root);
        page->onShow();
        client.frames(5, 20);
        state.ResumeTiming();
        page->onHide();
        page.reset();
        client.frames(1, 16);
    }
}
BENCHMARK(BM_BagPageClose)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
