// The promotion hub's daily top-up milestones in a running client (WindowBench) with 100 and 1,000
// milestones, granted and issued by turns: one repaint as HERO_INFO_UPDATE brings it, with the frame
// after it (compare BM_ListRowsRefreshed).
#include <benchmark/benchmark.h>

#include "WindowBench.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameLogic.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/ServerClock.h"
#include "game/ui/Activity/Recharge/AllActivityFrame.h"
#include "launch/framework/Event.h"

namespace {

// The setup up to the loop is untimed. It registers the activity, loads and fills the window, and
// draws a frame, so the first timed pass already repaints existing rows.
void BM_DailyMilestonesRepainted(benchmark::State& state) {
    rpg::bench::WindowBench client;
    const int n = static_cast<int>(state.range(0));
    rpg::Value data = rpg::Value::table();
    rpg::Value prices = rpg::Value::table(), given = rpg::Value::table();
    // Three cases take turns: k = 3 goes into prices with 3 % 2 + 1 = 2 and k = 6 with 1, k = 4
    // goes into given, and k = 5 is in neither. A repaint therefore meets each state in about a
    // third of the rows.
    for (int k = 1; k <= n; ++k) {
        data.push(rpg::Value::list({k * 10, rpg::Value::list({rpg::Value::list({40024, 2}), rpg::Value::list({40026, 1}),
                                                              rpg::Value::list({7001, k % 5 + 1})})}));
        if (k % 3 == 0) prices.set(k, k % 2 + 1);
        if (k % 3 == 1) given.set(k, 1);
    }
    rpg::ActivitySystem* activities = rpg::ActivitySystem::getInstance();
    activities->setAllRechergeActivity(rpg::Value::list({"dailyAccRecharge"}));
    // The key must be the one listed just above and passed to updateFrame below. The end time is
    // set ahead of the server's clock.
    activities->setRechargeActivityInfo(
        "dailyAccRecharge",
        rpg::Value::record({{"actkey", "dailyPay"}, {"etime", rpg::GetServerTime() + 86400}, {"data", data}}));
    rpg::Icon_OpenLoadedWindows("AllActivityFrame");
    client.frames(12, 20);
    auto* hub = client.wm().getWindow<rpg::AllActivityFrame>("AllActivityFrame");
    hub->updateFrame("dailyAccRecharge", rpg::Value::record({{"cur", 500}, {"prices", prices}, {"given", given}}));
    client.frames(1, 16);
    for (auto _ : state) {
        // The event carries no data, so each pass repaints from the same state set above.
        rpg::FireEvent(rpg::EventDefine::HERO_INFO_UPDATE);
        client.frames(1, 16);
    }
    state.counters["rows"] = static_cast<double>(n);
    hub->hideWnd();
}
BENCHMARK(BM_DailyMilestonesRepainted)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
