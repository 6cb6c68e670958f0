// The combat team's and the social network's long lists in a running client (WindowBench) at 100
// and 1,000 rows: the team list, the applications and the social network's friends. The first fill
// opens a freshly loaded hub on the page and hands it its list; the refill hands the shown page the
// list again.
#include <benchmark/benchmark.h>

#include "WindowBench.h"
#include "engine/StoreSdk.h"
#include "game/logic/EventDefine.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Friend/FriendsFrame.h"
#include "game/ui/Friend/SocialFaceBookWindow.h"
#include "game/ui/Friend/SocialZhanDuiWindow.h"
#include "launch/SdkHelper.h"
#include "launch/framework/Event.h"

namespace {

// The values travel as the first benchmark argument: listArgs counts from Teams through
// NetworkFriends and the benchmarks cast the number back, so they must stay consecutive with these
// two at the ends.
enum List { Teams, Applications, NetworkFriends };

// Ids run from 1 to n and the other fields follow from them: for Teams, id 5 gives 3 members (5 %
// 3 + 1), leader 1005 and VIP level 0. Both other lists get player rows, though give() sends
// NetworkFriends the JSON text instead.
rpg::Value rowsOf(List list, int n) {
    rpg::Value rows = rpg::Value::table();
    for (int id = 1; id <= n; ++id) {
        const std::string name = "Player " + std::to_string(id);
        if (list == Teams)
            rows.push(rpg::Value::record({{"teamId", id}, {"teamName", "Team " + std::to_string(id)},
                                          {"teamMemberCount", id % 3 + 1}, {"teamLeaderId", 1000 + id},
                                          {"teamLeaderName", name}, {"teamLeaderBody", 301},
                                          {"teamLeaderVipLevel", id % 5}}));
        else
            rows.push(rpg::Value::record(
                {{"playerId", id}, {"playerName", name}, {"playerBody", 301}, {"playerVipLevel", id % 5}}));
    }
    return rows;
}

std::string networkFriends(int n) {
    std::string json = "[";
    // A comma goes before each entry but the first, so n = 2 gives two objects with one comma
    // between them and n = 0 gives "[]".
    for (int id = 1; id <= n; ++id)
        json += (id > 1 ? "," : "") + std::string("{\"name\":\"Friend ") + std::to_string(id) + "\",\"id\":\"fb" +
                std::to_string(id) + "\"}";
    return json + "]";
}

// The bench member is built before the constructor's body runs and destroyed after the
// destructor's body, so the settings below are made and undone while it exists.
struct Client {
    explicit Client(List list) : list(list) {
        if (list == NetworkFriends) {
            // Several benchmark runs share one process, so the module is loaded only when its
            // class is not there yet.
            if (!rpg::SdkHelper::Class()) rpg::loadSdkHelperModule();
            rpg::engine::storeSdk().setConfig("InviteFacebook", "true");
        }
        rpg::Value hero = rpg::GetHeroPropertyInfo();
        // Only the Applications run gets a hero with a nonzero corpsId.
        hero.set("corpsId", list == Applications ? 7 : 0);
        rpg::RoleSystem::getInstance()->setHeroInfo(hero);
    }
    ~Client() {
        // Puts the setting back so that it does not carry over into the next run.
        if (list == NetworkFriends) rpg::engine::storeSdk().setConfig("InviteFacebook", "false");
    }
    rpg::FriendsFrame* hub() { return bench.wm().getWindow<rpg::FriendsFrame>("FriendsFrame"); }
    void open() {
        if (list == NetworkFriends) {
            hub()->setFriendsFramePage("haoyou", "haoyou_windowcheckBox5");
            hub()->showWnd();
            return;
        }
        hub()->setFriendsFramePage("zhandui");
        hub()->showWnd();
        // The list is switched on the page object after the window is shown; if the page is
        // missing or of another type, the switch is skipped.
        if (auto* page = dynamic_cast<rpg::SocialZhanDuiWindow*>(hub()->page("zhandui")))
            page->onSwitchWnd(rpg::Value::record({{"name", list == Teams ? "corpsList" : "applyList"}}));
    }
    // Sends the rows or json filled in beforehand, whose size decides the load, so both benchmarks
    // build them before any timing.
    void give(int n) {
        switch (list) {
            case Teams: rpg::FireEvent(rpg::EventDefine::QUERY_TEAM_LIST, rpg::Value::record({{"teamList", rows}})); break;
            case Applications:
                rpg::FireEvent(rpg::EventDefine::QUERY_APPLY_LIST, rpg::Value::record({{"applyList", rows}}));
                break;
            case NetworkFriends: rpg::FireEvent("FBInviteFriendsInfo", rpg::Value(json)); break;
        }
        (void)n;
    }
    List list;
    rpg::bench::WindowBench bench;
    rpg::Value rows;
    std::string json;
};

void BM_CombatTeamListFirstFill(benchmark::State& state) {
    Client client(static_cast<List>(state.range(0)));
    const int n = static_cast<int>(state.range(1));
    client.rows = rowsOf(client.list, n);
    client.json = networkFriends(n);
    client.bench.timeFreshOpenings(state, client.hub(), [&] {
        client.open();
        client.give(n);
    });
    state.counters["rows"] = static_cast<double>(n);
}

void BM_CombatTeamListRefilled(benchmark::State& state) {
    Client client(static_cast<List>(state.range(0)));
    const int n = static_cast<int>(state.range(1));
    client.rows = rowsOf(client.list, n);
    client.json = networkFriends(n);
    // One untimed opening and fill come first, so the loop below meets a page that already holds
    // its list.
    client.open();
    client.give(n);
    client.bench.frames(5, 20);
    // No frame is run inside the loop, so work left to a later frame is not in the figure.
    for (auto _ : state) client.give(n);
    state.counters["rows"] = static_cast<double>(n);
    client.hub()->hideWnd();
}

void listArgs(benchmark::internal::Benchmark* b) {
    b->ArgNames({"list", "rows"});
    for (int list = Teams; list <= NetworkFriends; ++list)
        for (int rows : {100, 1000}) b->Args({list, rows});
}
BENCHMARK(BM_CombatTeamListFirstFill)->Apply(listArgs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CombatTeamListRefilled)->Apply(listArgs)->Unit(benchmark::kMillisecond);

}  // namespace
