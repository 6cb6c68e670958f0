// The chat window in a running client (WindowBench): one World message received into a full list of
// 50 rows while the window is loaded (each message redraws the whole list), a channel fed 100 and
// 1,000 messages (the list keeps 50), and the heap in use after 10,000 received lines.
#include <benchmark/benchmark.h>

#include <string>

#include "WindowBench.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/ui/Chat/ChatInChannelFrame.h"
#include "launch/framework/Event.h"

namespace {

using rpg::Value;

Value worldMessage(int i) {
    return Value::record({{"packet", Value::record({{"channel", rpg::channelType::WORLD},
                                                    {"roleId", 20000 + i % 7},
                                                    {"name", "Player " + std::to_string(i % 7)},
                                                    {"data", "message number " + std::to_string(i) + " #1"},
                                                    {"VipLevel", i % 16},
                                                    {"body", 0}})}});
}

void receive(int i) { rpg::FireEvent(rpg::EventDefine::CHAT_RECV_CHANNEL_MSG, worldMessage(i)); }

rpg::ChatInChannelFrame* openChat(rpg::bench::WindowBench& client) {
    auto* chat = client.wm().getWindow<rpg::ChatInChannelFrame>("ChatInChannelFrame");
    chat->loadWnd();
    chat->SHOW_Action();
    client.frames(6, 50);
    return chat;
}

void BM_ChatReceiveIntoFullList(benchmark::State& state) {
    rpg::bench::WindowBench client;
    rpg::ChatInChannelFrame* chat = openChat(client);
    int i = 0;
    for (; i < rpg::ChatInChannelFrame::MAX_RECORD_NUM; ++i) receive(i);
    for (auto _ : state) receive(i++);
    state.counters["rows"] = chat->saveTotalChatCount;
}
BENCHMARK(BM_ChatReceiveIntoFullList)->Unit(benchmark::kMillisecond);

void BM_ChatFeedChannel(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    rpg::bench::WindowBench client;
    rpg::ChatInChannelFrame* chat = openChat(client);
    double kept = 0;
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) receive(i);
        state.PauseTiming();
        kept = static_cast<double>(chat->channelMessage[rpg::channelType::WORLD].size());
        chat->onPrecedureDeactive(Value());
        state.ResumeTiming();
    }
    state.counters["kept"] = kept;
}
BENCHMARK(BM_ChatFeedChannel)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// The heap in use after 1,000 lines and after 10,000: the store keeps 50 and the rows are reused, so
// the second figure stays where the first stands.
void BM_ChatHeapAfterManyLines(benchmark::State& state) {
    rpg::bench::WindowBench client;
    openChat(client);
    double after1k = 0, after10k = 0;
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) {
            receive(i);
            if (i % 100 == 0) client.frames(1, 16);
            if (i == 999) after1k = rpg::bench::heapInUse();
        }
        client.frames(2, 16);
        after10k = rpg::bench::heapInUse();
    }
    state.counters["heap_after_1k_kb"] = after1k / 1024;
    state.counters["heap_after_10k_kb"] = after10k / 1024;
    state.counters["growth_kb"] = (after10k - after1k) / 1024;
}
BENCHMARK(BM_ChatHeapAfterManyLines)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
