// Private chat in a running client (WindowBench): the partner's history drawn at an opening with 100
// and 1,000 lines in the store (the rows are pooled, so later drawings refill them), and the heap in
// use after 10,000 delivered lines of one partner, which the store's bound holds.
#include <benchmark/benchmark.h>

#include <string>

#include "WindowBench.h"
#include "game/logic/systems/FriendSystem.h"
#include "game/ui/Chat/FriendChatFrame.h"

namespace {

using rpg::Value;
constexpr int64_t kPartner = 20001;

void deliver(int i) {
    rpg::FriendSystem::getInstance()->addReceivedMessage(
        Value::record({{"roleId", kPartner},
                       {"name", "Partner"},
                       {"data", "private line number " + std::to_string(i) + " #1"},
                       {"VipLevel", i % 16},
                       {"body", 0}}));
}

rpg::FriendChatFrame* loadChat(rpg::bench::WindowBench& client) {
    auto* chat = client.wm().getWindow<rpg::FriendChatFrame>("FriendChatFrame");
    chat->loadWnd();
    return chat;
}

// One opening draws the whole history; the hide between openings is not timed.
void BM_PrivateChatDrawHistory(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    rpg::bench::WindowBench client;
    rpg::FriendChatFrame* chat = loadChat(client);
    for (int i = 0; i < count; ++i) deliver(i);
    for (auto _ : state) {
        chat->showFriendChatFrame(kPartner, "Partner", 0);
        state.PauseTiming();
        chat->hideWnd();
        client.frames(1, 16);
        state.ResumeTiming();
    }
    state.counters["rows"] = chat->totalWndNumber;
}
BENCHMARK(BM_PrivateChatDrawHistory)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// The heap in use after 1,000 lines and after 10,000 delivered while the chat is open: the store
// keeps its bound per partner and the window's rows stop growing with it.
void BM_PrivateChatHeapAfterManyLines(benchmark::State& state) {
    rpg::bench::WindowBench client;
    rpg::FriendChatFrame* chat = loadChat(client);
    chat->showFriendChatFrame(kPartner, "Partner", 0);
    client.frames(6, 50);
    double after1k = 0, after10k = 0;
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) {
            deliver(i);
            if (i % 100 == 0) client.frames(1, 16);
            if (i == 999) {
                // The next opening draws the store's lines afresh: the rows are as many as it keeps.
                chat->hideWnd();
                chat->showFriendChatFrame(kPartner, "Partner", 0);
                after1k = rpg::bench::heapInUse();
            }
        }
        chat->hideWnd();
        chat->showFriendChatFrame(kPartner, "Partner", 0);
        client.frames(2, 16);
        after10k = rpg::bench::heapInUse();
    }
    state.counters["kept"] = static_cast<double>(rpg::FriendSystem::getInstance()->getFriendMessage(kPartner)->size());
    state.counters["rows"] = chat->totalWndNumber;
    state.counters["heap_after_1k_kb"] = after1k / 1024;
    state.counters["heap_after_10k_kb"] = after10k / 1024;
    state.counters["growth_kb"] = (after10k - after1k) / 1024;
}
BENCHMARK(BM_PrivateChatHeapAfterManyLines)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
