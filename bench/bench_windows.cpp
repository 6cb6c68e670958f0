// Windows in a running client (WindowBench): every registered window made, loaded, shown, hidden and
// unloaded in turn; and a window's list of 100 and 1,000 rows built, dragged by a finger (per frame)
// and refreshed, each step followed by one frame of 16 ms as the client would run it; and the login's
// server list window with 100 and 1,000 servers, built at its show and rebuilt by a list update.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "WindowBench.h"
#include "engine/ui/UiSystem.h"
#include "game/logic/EventDefine.h"
#include "game/logic/systems/LoginSystem.h"
#include "game/ui/Item/FunTipsFrame.h"
#include "game/ui/MainMenu/NoticeListFrame.h"
#include "launch/framework/Event.h"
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

// A list box of `rows` rows in a shown window, as the server list builds one: 480 x 570 at (80, 200)
// with 10 points between rows, each row a button with a title and a label, answering a click.
class ListWindow {
public:
    ListWindow(rpg::bench::WindowBench& client, int rows) : rows_(rows) {
        window_ = client.show("DealFrame");
        rpg::ui_util::CreateElem({{.index_type = ControlType::ListBox, .name = "rows", .x = 80, .y = 200, .w = 480,
                                   .h = 570}},
                                 window_->getRootFrame(), elems_, window_);
        list_ = elems_.get<rpg::ui::ListBox>("rows");
        list_->setRowSpacing(10);
        list_->setTouchMoveEnable(true);
    }
    rpg::ui::ListBox* list() const { return list_; }
    void build() {
        rpg::ui::UiSystem& ui = rpg::ui::UiSystem::get();
        for (int i = 0; i < rows_; ++i) {
            rpg::ui::Control* row = ui.createControl(ControlType::Button, "server_" + std::to_string(i + 1));
            row->setSize(415, kRowHeight);
            row->setTitle("Server " + std::to_string(i + 1));
            row->subscribeEvent(rpg::ui::UiEvent::Click, [](const rpg::Value&) {});
            rpg::ui::Control* label = ui.createControl(ControlType::Label, row->name() + "_label2");
            label->setSize(200, 30);
            label->setTouchPassThrough(true);
            row->addChild(label);
            list_->addItem(row);
        }
    }
    void refresh(int round) {
        for (size_t i = 0; i < list_->itemCount(); ++i)
            list_->item(i)->setTitle("Server " + std::to_string(i + 1) + " (" + std::to_string(round) + ")");
    }
    void clear() { list_->removeAllItems(); }

private:
    static constexpr float kRowHeight = 60;
    int rows_;
    rpg::BaseWnd* window_ = nullptr;
    rpg::ElemList elems_;
    rpg::ui::ListBox* list_ = nullptr;
};

// The build and one frame is the figure; the close (every row released, then one frame) is timed
// apart and given beside it as close_us.
void BM_ListRowsBuilt(benchmark::State& state) {
    rpg::bench::WindowBench client;
    ListWindow list(client, static_cast<int>(state.range(0)));
    double closeMs = 0;
    for (auto _ : state) {
        list.build();
        client.frames(1, 16);
        state.PauseTiming();
        closeMs += rpg::bench::elapsedMs([&] {
            list.clear();
            client.frames(1, 16);
        });
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(state.range(0));
    state.counters["close_us"] = benchmark::Counter(closeMs * 1000, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ListRowsBuilt)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Each iteration is one 16 ms frame of a held finger moving 12 points along the list; the finger
// runs up and down between the list's ends, so every frame scrolls the list.
void BM_ListRowsDraggedPerFrame(benchmark::State& state) {
    rpg::bench::WindowBench client;
    ListWindow list(client, static_cast<int>(state.range(0)));
    list.build();
    rpg::ui::UiSystem& ui = rpg::ui::UiSystem::get();
    const float top = 210, bottom = 760;
    float y = bottom;
    float way = -12;
    ui.touchDown(300, y);
    for (auto _ : state) {
        if (y + way < top || y + way > bottom) way = -way;
        y += way;
        ui.touchMove(300, y);
        client.frames(1, 16);
        benchmark::DoNotOptimize(list.list()->scrollPos().y);
    }
    ui.touchUp(300, y);
    state.counters["rows"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_ListRowsDraggedPerFrame)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_ListRowsRefreshed(benchmark::State& state) {
    rpg::bench::WindowBench client;
    ListWindow list(client, static_cast<int>(state.range(0)));
    list.build();
    int round = 0;
    for (auto _ : state) {
        list.refresh(++round);
        client.frames(1, 16);
    }
    state.counters["rows"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_ListRowsRefreshed)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The login's server list of `count` servers, as the login service answers it.
void setLoginServers(int count) {
    std::string json = "{\"servers\":[";
    for (int id = 1; id <= count; ++id) {
        if (id > 1) json += ",";
        json += "{\"ServerID\":" + std::to_string(id) + ",\"ServerName\":\"Server " + std::to_string(id) +
                "\",\"IsNew\":" + (id % 7 == 0 ? "true" : "false") + ",\"State\":" + std::to_string(1 + id % 4) +
                ",\"Version\":\"1.0.0\"}";
    }
    rpg::LoginSystem::getInstance()->setServerListJson(json + "]}");
}

// The server list window shown (its controls and one row per server made) and hidden again.
void BM_LoginServerListBuilt(benchmark::State& state) {
    rpg::bench::WindowBench client(rpg::PRECEDURE_LOGIN);
    setLoginServers(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        client.show("LoginServerSpecFrame");
        client.frames(1, 16);
        state.PauseTiming();
        client.wm().hideWindow("LoginServerSpecFrame");
        client.frames(1, 16);
        state.ResumeTiming();
    }
    state.counters["servers"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_LoginServerListBuilt)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The shown server list told that the list changed: every row released and made anew.
void BM_LoginServerListRebuilt(benchmark::State& state) {
    rpg::bench::WindowBench client(rpg::PRECEDURE_LOGIN);
    setLoginServers(static_cast<int>(state.range(0)));
    client.show("LoginServerSpecFrame");
    for (auto _ : state) {
        rpg::FireEvent(rpg::EventDefine::LOGIN_SERVERLIST_UPDATE);
        client.frames(1, 16);
    }
    state.counters["servers"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_LoginServerListRebuilt)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

rpg::BaseWnd* showServerList(rpg::bench::WindowBench& client) {
    rpg::BaseWnd* w = client.show("LoginServerSpecFrame");
    client.frames(1, 16);
    return w;
}

void BM_LoginServerListScrollFrame(benchmark::State& state) {
    rpg::bench::WindowBench client(rpg::PRECEDURE_LOGIN);
    setLoginServers(static_cast<int>(state.range(0)));
    rpg::BaseWnd* w = showServerList(client);
    client.timeScrollFrames(state, w->mElemList.get<rpg::ui::ScrollArea>("server_list"));
}
BENCHMARK(BM_LoginServerListScrollFrame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_LoginServerListClose(benchmark::State& state) {
    rpg::bench::WindowBench client(rpg::PRECEDURE_LOGIN);
    setLoginServers(static_cast<int>(state.range(0)));
    rpg::BaseWnd* w = showServerList(client);
    client.timeCloses(state, w, [&] {
        w->loadWnd();
        w->showWnd();
    });
}
BENCHMARK(BM_LoginServerListClose)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

// ---- the notice board's list

namespace {

// A list answer of `count` notices, as the notice service sends it.
std::string noticeListAnswer(int count) {
    std::string json = "[";
    for (int id = 1; id <= count; ++id)
        json += (id > 1 ? ",[" : "[") + std::to_string(id) + "," + std::to_string(id % 2) + ",\"Notice " +
                std::to_string(id) + "\"]";
    return json + "]";
}

// The shown list (no address set, so its show asks nothing) handed a list answer: filled makes every
// row (the window is unloaded between rounds, outside the timing), refilled sets the rows made before.
void noticeListFill(benchmark::State& state, bool refill) {
    rpg::bench::WindowBench client;
    const std::string answer = noticeListAnswer(static_cast<int>(state.range(0)));
    auto* list = static_cast<rpg::NoticeListFrame*>(client.show("NoticeListFrame"));
    if (refill) list->onListAnswer(answer);
    for (auto _ : state) {
        list->onListAnswer(answer);
        client.frames(1, 16);
        if (refill) continue;
        state.PauseTiming();
        list->hideWnd();
        list->unLoadWnd();
        client.show("NoticeListFrame");
        client.frames(1, 16);
        state.ResumeTiming();
    }
    state.counters["notices"] = static_cast<double>(state.range(0));
}
void BM_NoticeListFilled(benchmark::State& state) { noticeListFill(state, false); }
void BM_NoticeListRefilled(benchmark::State& state) { noticeListFill(state, true); }
BENCHMARK(BM_NoticeListFilled)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NoticeListRefilled)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_NoticeListScrollFrame(benchmark::State& state) {
    rpg::bench::WindowBench client;
    auto* list = static_cast<rpg::NoticeListFrame*>(client.show("NoticeListFrame"));
    list->onListAnswer(noticeListAnswer(static_cast<int>(state.range(0))));
    client.frames(5, 20);
    client.timeScrollFrames(state, list->mElemList.get<rpg::ui::ScrollArea>("list"));
}
BENCHMARK(BM_NoticeListScrollFrame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_NoticeListClose(benchmark::State& state) {
    rpg::bench::WindowBench client;
    const std::string answer = noticeListAnswer(static_cast<int>(state.range(0)));
    auto* list = static_cast<rpg::NoticeListFrame*>(client.show("NoticeListFrame"));
    client.timeCloses(state, list, [&] {
        list->loadWnd();
        list->showWnd();
        list->onListAnswer(answer);
    });
}
BENCHMARK(BM_NoticeListClose)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

// ---- the item-source guide

namespace {

// The guide opened for the sample request that names all 32 approach kinds (33 buttons), then one
// frame; the buttons made at the first opening are refreshed at each later one.
void BM_FunTipsGuideBuiltForAllKinds(benchmark::State& state) {
    rpg::bench::WindowBench client;
    auto* guide = client.wm().getWindow<rpg::FunTipsFrame>("FunTipsFrame");
    guide->loadWnd();
    const rpg::Value request = rpg::Value::list({"item", 5004});
    double closeMs = 0;
    for (auto _ : state) {
        guide->SHOW_Action(request);
        client.frames(1, 16);
        state.PauseTiming();
        // The close: the return and the frames of its slide-out, timed apart as close_us.
        closeMs += rpg::bench::elapsedMs([&] {
            guide->onClickReturn(rpg::Value());
            client.frames(15, 16);
        });
        state.ResumeTiming();
    }
    state.counters["buttons"] = static_cast<double>(guide->getButtons().size());
    state.counters["close_us"] = benchmark::Counter(closeMs * 1000, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FunTipsGuideBuiltForAllKinds)->Unit(benchmark::kMicrosecond);

}  // namespace
