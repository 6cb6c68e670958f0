// The social hub's long lists in a running client (WindowBench) at 100 and 1,000 rows: the friend
// list, conversations, applications, the blacklist and the mail page. The first fill opens a freshly
// loaded hub on the page; the refill is the page's own list event (for conversations, a refresh of
// the hub) on the shown page.
#include <benchmark/benchmark.h>

#include "WindowBench.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/FriendMessages.h"
#include "game/logic/systems/FriendSystem.h"
#include "game/logic/systems/MailSystem.h"
#include "game/ui/Friend/FriendsFrame.h"
#include "launch/framework/Event.h"

namespace {

// Fills the friend and mail systems with n generated rows and times the hub showing them. The page
// value ties the steps together: the benchmark's first argument is cast to it, fill switches on it
// to choose which data to create, and kPages is indexed by it for the tabs and the event. Both
// benchmarks fill the data before they open the hub through openOn. One times that opening; the
// other opens the hub once and then times the page's event.
enum Page { Friends, Conversations, Applications, Blacklist, Mail };

struct PageCase {
    const char* tab;
    const char* subTab;  // "" for a tab without sub-tabs
    const char* event;
};
// Indexed by Page, so the entries must keep the enumerators' order: Applications is 2 and picks
// the third entry. A new page needs an entry here and a case in fill.
const PageCase kPages[] = {
    {"haoyou", "haoyou_windowcheckBox2", rpg::EventDefine::FRIEND_LIST_UPDATE},
    {"haoyou", "haoyou_windowcheckBox1", rpg::EventDefine::MESSAGE_LIST_UPDATE},
    {"haoyou", "haoyou_windowcheckBox3", rpg::EventDefine::STRANGER_LIST_UPDATE},
    {"haoyou", "haoyou_windowcheckBox4", rpg::EventDefine::BLACK_INFO_LIST},
    {"youjian", "", rpg::EventDefine::MAIL_LIST},
};

void fill(Page page, int n) {
    rpg::FriendSystem* friends = rpg::FriendSystem::getInstance();
    switch (page) {
        case Friends:
            // Remainders vary the rows: id 60 gets level 0, VipLevel 0 and isOnline 0, while id 61
            // gets level 1, VipLevel 1 and isOnline 1.
            for (int id = 1; id <= n; ++id)
                friends->setFriendInfo(rpg::Value::record({{"roleId", id}, {"roleName", "Friend " + std::to_string(id)},
                                                           {"level", id % 60}, {"body", 301}, {"VipLevel", id % 5},
                                                           {"isOnline", id % 3 == 0 ? 0 : 1}, {"friendShip", id}}));
            break;
        case Conversations:
            // Each id is added as a stranger before its one message arrives, under the same name
            // in both records.
            for (int id = 1; id <= n; ++id) {
                friends->addChatStranger(rpg::Value::record({{"roleId", id}, {"roleName", "P" + std::to_string(id)}}));
                friends->addReceivedMessage(rpg::Value::record(
                    {{"roleId", id}, {"name", "P" + std::to_string(id)}, {"data", "a line of chat #R red#n"}}));
            }
            break;
        case Applications: {
            // The message object comes from a lookup by opcode, so players is cleared first: rows
            // already in it would add to the n.
            auto* m = rpg::GetMessageAs<rpg::G2C_FRIEND_APPLY_LIST>(rpg::opCodes::G2C_FRIEND_APPLY_LIST);
            m->players.clear();
            for (int id = 1; id <= n; ++id) m->players.push_back({id, "Applicant " + std::to_string(id), id % 60, 301, 0, 1, 0});
            friends->onApplyList(nullptr, m);
            break;
        }
        case Blacklist: {
            std::vector<std::pair<int64_t, std::string>> entries;
            for (int id = 1; id <= n; ++id) entries.emplace_back(id, "Black " + std::to_string(id));
            friends->setBlackListEntries(std::move(entries));
            break;
        }
        case Mail: {
            rpg::Value mails = rpg::Value::table();
            // Status cycles through 0, 1 and 2, and only odd ids carry an item: mail 5 has status
            // 2 and one item entry, mail 6 status 0 and an empty value.
            for (int id = 1; id <= n; ++id)
                mails.push(rpg::Value::record({{"id", id}, {"status", id % 3}, {"send_time", 1798700000 + id},
                                               {"title", 1}, {"context", "Mail"},
                                               {"item", id % 2 ? rpg::Value::list({rpg::Value::list({10001, 2})})
                                                               : rpg::Value()}}));
            rpg::MailSystem::getInstance()->setMailList(mails);
            break;
        }
    }
}

// Chooses the page before showWnd, so that the hub is shown with its tab already set.
rpg::FriendsFrame* openOn(rpg::bench::WindowBench& client, Page page) {
    auto* hub = client.wm().getWindow<rpg::FriendsFrame>("FriendsFrame");
    hub->setFriendsFramePage(kPages[page].tab, kPages[page].subTab);
    hub->showWnd();
    return hub;
}

void BM_SocialListFirstFill(benchmark::State& state) {
    rpg::bench::WindowBench client;
    const Page page = static_cast<Page>(state.range(0));
    fill(page, static_cast<int>(state.range(1)));
    auto* hub = client.wm().getWindow<rpg::FriendsFrame>("FriendsFrame");
    // openOn looks the hub up again by name, so the callback covers the lookup and the choice of
    // tab as well as the showing.
    client.timeFreshOpenings(state, hub, [&] { openOn(client, page); });
    state.counters["rows"] = static_cast<double>(state.range(1));
}

void BM_SocialListRefilled(benchmark::State& state) {
    rpg::bench::WindowBench client;
    const Page page = static_cast<Page>(state.range(0));
    fill(page, static_cast<int>(state.range(1)));
    rpg::FriendsFrame* hub = openOn(client, page);
    client.frames(5, 20);
    // The loop leaves the rows alone, so each event meets the same data.
    for (auto _ : state) rpg::FireEvent(kPages[page].event);
    state.counters["rows"] = static_cast<double>(state.range(1));
    hub->hideWnd();
}

void pageArgs(benchmark::internal::Benchmark* b) {
    b->ArgNames({"page", "rows"});
    // Relies on Friends being the first enumerator and Mail the last. The pairs run from {0, 100}
    // and {0, 1000} to {4, 1000}, ten for each benchmark.
    for (int page = Friends; page <= Mail; ++page)
        for (int rows : {100, 1000}) b->Args({page, rows});
}
BENCHMARK(BM_SocialListFirstFill)->Apply(pageArgs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SocialListRefilled)->Apply(pageArgs)->Unit(benchmark::kMillisecond);

}  // namespace
