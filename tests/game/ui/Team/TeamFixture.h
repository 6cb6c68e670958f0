#pragma once
#include <string>
#include <vector>

#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/Defines.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/TeamMessages.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/TeamSystem.h"
#include "game/ui/Team/TeamMemberFrame.h"
#include "support/WindowTest.h"

namespace rpg::test {

// The team windows over the sample hero (id 10001, "Hero"): team records as the server sends them.
namespace team_sample {
inline constexpr int32_t kHero = 10001, kAnn = 20002, kBo = 20003;

inline TeamMemberBody member(int32_t id, std::string name, int32_t pos, bool online = true, bool ready = false,
                             std::vector<int32_t> pets = {}) {
    TeamMemberBody m;
    m.id = id, m.name = std::move(name), m.level = 30 + pos, m.body = 301, m.VipLevel = pos == 1 ? 2 : 0;
    m.pos = pos, m.status = online ? ConfigTeamMemberStatus::ONLINE : ConfigTeamMemberStatus::OFFLINE;
    m.ready = ready ? 1 : 0, m.pets = std::move(pets);
    return m;
}
inline TeamSlotBody slot(int32_t entry, int32_t force = 100) { return {kHero, entry, 10, 0, force}; }

// A team with the hero in seat `heroSeat` of `count` (1 to 3): the others Ann and Bo in the seats left.
inline TeamInfoBody team(int heroSeat = 1, int count = 3, int state = ConfigTeamStatus::ACTIVITY_1) {
    TeamInfoBody t;
    t.state = state;
    std::vector<std::pair<int32_t, std::string>> others = {{kAnn, "Ann"}, {kBo, "Bo"}};
    size_t next = 0;
    for (int seat = 1; seat <= count; ++seat) {
        if (seat == heroSeat) t.membersList.push_back(member(kHero, "Hero", seat));
        else t.membersList.push_back(member(others[next].first, others[next].second, seat)), ++next;
        if (seat == 1) t.captainId = t.membersList.back().id;
    }
    return t;
}
}  // namespace team_sample

class TeamTest : public WindowTest {
protected:
    void giveTeam(const TeamInfoBody& t) {
        deliverAnswer<G2C_TEAM_INFO>(opCodes::G2C_TEAM_INFO, [&](G2C_TEAM_INFO& m) { static_cast<TeamInfoBody&>(m) = t; });
    }
    void press(const std::string& path) {
        auto r = tap(path);
        ASSERT_TRUE(r.ok) << path << ": " << r.reason;
    }
    void answerDialog(bool yes) { press(std::string("ConfirmFrame/wnd/") + (yes ? "ok" : "cancel")); }
    bool shown(const std::string& path) {
        ui::Control* c = control(path);
        return c && c->isShown();
    }
    std::string title(const std::string& path) {
        ui::Control* c = control(path);
        return c ? c->title() : "<no control " + path + ">";
    }
    // An activity object put in place as the server's announcement would make it.
    template <class A>
    A* addActivity(const char* id) {
        A* a = A::New(id);
        ActivitySystem::getInstance()->addActivity(a);
        return a;
    }
    TeamMemberFrame* room() { return window<TeamMemberFrame>("TeamMemberFrame"); }
    // The room opened as an activity opens it: the window type and the callbacks, then a show.
    TeamMemberFrame* openRoom(int windowType, TeamMemberFrame::CallBack start = {},
                              TeamMemberFrame::CallBack ret = {}) {
        TeamMemberFrame* r = room();
        r->setWindowType(windowType, {}, nullptr, std::move(start), nullptr, {}, nullptr, std::move(ret));
        r->showWnd();
        frames(5, 50);
        return r;
    }
};

}  // namespace rpg::test
