// The team's answers: at the entry the hero leads a team of two with one online teammate (sample:
// data/game-server/team.json), and the team room, the team list, the applications and the
// invitations get answers from the same record: getting ready with a pair, moving formation pets
// within the team's six slots, the open teams of an activity, joining or creating a team, leaving,
// kicking, disbanding and the tower's invitation candidates.
#include <algorithm>

#include "game-server/Features.h"
#include "game/logic/Defines.h"
#include "game/logic/messages/TeamWire.h"

namespace rpg::tools {

namespace {

// The role's team: whether it is in one, the activity, the teammates (seats 2 and 3), the shared
// formation, and the open teams and candidates the lists show.
struct Team {
    static constexpr const char* kKey = "team";
    static constexpr const char* kFile = "team.json";
    int32_t inTeam = 0;
    int32_t state = 0;
    int32_t skytowerFloor = 0;
    std::vector<TeamMemberBody> mates;
    std::vector<int32_t> heroPets;
    uint8_t heroReady = 0;
    std::vector<TeamSlotBody> queue;
    std::vector<TeamListEntryBody> openTeams;
    std::vector<TeamCandidateBody> candidates;
    template <class V>
    void fields(V& v) {
        v("inTeam", inTeam);
        v("state", state);
        v("skytowerFloor", skytowerFloor);
        v("mates", mates);
        v("heroPets", heroPets);
        v("heroReady", heroReady);
        v("queue", queue);
        v("openTeams", openTeams);
        v("candidates", candidates);
    }
    std::string check() const {
        if (mates.size() + 1 > kTeamMaxMembers) return "more teammates than a team holds";
        if (queue.size() > kTeamSlots) return "more formation slots than six";
        for (const TeamListEntryBody& t : openTeams)
            if (t.membersList.empty() || t.membersList.size() > kTeamMaxMembers) return "an open team of no or four members";
        return "";
    }
};

TeamInfoBody teamOf(Answer& a) {
    const Team& t = a.part<Team>();
    TeamInfoBody info;
    info.state = t.state, info.captainId = a.roleId(), info.skytowerFloor = t.skytowerFloor;
    TeamMemberBody hero;
    hero.id = a.roleId(), hero.name = a.session().name, hero.level = static_cast<int32_t>(a.hero("level"));
    hero.body = a.session().body, hero.VipLevel = static_cast<int32_t>(a.hero("VIP_level")), hero.pos = 1;
    hero.status = ConfigTeamMemberStatus::ONLINE, hero.ready = t.heroReady, hero.pets = t.heroPets;
    info.membersList.push_back(hero);
    for (const TeamMemberBody& m : t.mates) info.membersList.push_back(m);
    info.teamDefenseQueue = t.queue;
    return info;
}

void sendTeam(Answer& a) { a.reply(opCodes::G2C_TEAM_INFO, teamOf(a)); }

void atEntry(Answer& a) {
    if (a.part<Team>().inTeam) sendTeam(a);
}

// C2G_TEAM_QUEUE: READY keeps the pair (at most two pets), UNREADY drops the mark, MOVE swaps two
// slots of the formation.
void queue(Answer& a) {
    TeamQueueAskBody in;
    if (!a.read(in)) return;
    Team& t = a.part<Team>();
    if (!t.inTeam) return a.refuse("no team");
    if (in.op == ConfigTeamQueue::READY || in.op == ConfigTeamQueue::UNREADY) {
        if (in.op == ConfigTeamQueue::READY && (in.args.empty() || in.args.size() > 2)) return a.refuse("not a pair");
        t.heroReady = in.op == ConfigTeamQueue::READY ? 1 : 0;
        if (t.heroReady) t.heroPets = in.args;
        return sendTeam(a);
    }
    if (in.op != ConfigTeamQueue::MOVE || in.args.size() != 2) return a.refuse("unknown queue step");
    const int32_t from = in.args[0], to = in.args[1];
    if (from < 1 || to < 1 || from > static_cast<int32_t>(kTeamSlots) || to > static_cast<int32_t>(kTeamSlots))
        return a.refuse("slot outside 1 to 6");
    t.queue.resize(kTeamSlots);
    std::swap(t.queue[static_cast<size_t>(from - 1)], t.queue[static_cast<size_t>(to - 1)]);
    TeamQueueBody out;
    out.teamDefenseQueue = t.queue;
    a.reply(opCodes::G2C_TEAM_COMBAT_QUEUE, out);
}

// C2G_TEAM_ACTIVITY_QUERY: the open teams (the chaos world's list asks for its band).
void activityQuery(Answer& a) {
    TeamActivityBody in;
    if (!a.read(in)) return;
    if (in.activity != ConfigTeamStatus::ACTIVITY_1 && in.activity != ConfigTeamStatus::ACTIVITY_2)
        return a.refuse("no such team activity");
    TeamListBody out;
    out.activity = in.activity == ConfigTeamStatus::ACTIVITY_2 ? 3 : in.activity;
    out.teamList = a.part<Team>().openTeams;
    a.reply(opCodes::G2C_TEAM_ACTIVITY_QUERY, out);
}

// C2G_TEAM_CREATE: a team of the hero alone for the activity.
void create(Answer& a) {
    TeamActivityBody in;
    if (!a.read(in)) return;
    Team& t = a.part<Team>();
    if (t.inTeam) return a.refuse("in a team already");
    t.inTeam = 1, t.state = in.activity, t.mates.clear(), t.queue.clear(), t.heroReady = 0;
    sendTeam(a);
}

// C2G_TEAM_APPLY: the sample captains take every applicant; the hero joins as the last seat.
void apply(Answer& a) {
    TeamTargetBody in;
    if (!a.read(in)) return;
    Team& t = a.part<Team>();
    if (t.inTeam) return a.refuse("in a team already");
    auto open = std::find_if(t.openTeams.begin(), t.openTeams.end(),
                             [&](const TeamListEntryBody& e) { return e.captainID == in.id; });
    if (open == t.openTeams.end()) return a.refuse("no such open team");
    if (open->membersList.size() >= kTeamMaxMembers) return a.refuse("the team is full");
    TeamInfoBody info;
    info.state = t.state, info.captainId = open->captainID;
    int32_t seat = 0;
    for (const TeamListMemberBody& m : open->membersList) {
        ++seat;
        info.membersList.push_back({seat == 1 ? open->captainID : open->captainID + seat, m.name, m.level, m.body,
                                    m.VipLevel, seat, ConfigTeamMemberStatus::ONLINE, 0, {}});
    }
    info.membersList.push_back({a.roleId(), a.session().name, static_cast<int32_t>(a.hero("level")),
                                a.session().body, 0, seat + 1, ConfigTeamMemberStatus::ONLINE, 0, {}});
    a.reply(opCodes::G2C_TEAM_INFO, info);
}

void leave(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    Team& t = a.part<Team>();
    if (!t.inTeam) return a.refuse("no team");
    t.inTeam = 0;
    a.reply(opCodes::G2C_TEAM_MEMBER_LEAVE, TeamMemberLeaveBody{a.roleId()});
}

void disband(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    Team& t = a.part<Team>();
    if (!t.inTeam) return a.refuse("no team");
    t.inTeam = 0;
    a.reply(opCodes::G2C_TEAM_DISBAND, EmptyBody{});
}

// C2G_TEAM_KICK: a teammate leaves the hero's team.
void kick(Answer& a) {
    TeamTargetBody in;
    if (!a.read(in)) return;
    Team& t = a.part<Team>();
    const auto gone = std::erase_if(t.mates, [&](const TeamMemberBody& m) { return m.id == in.id; });
    if (!t.inTeam || gone == 0) return a.refuse("no such teammate");
    a.reply(opCodes::G2C_TEAM_MEMBER_LEAVE, TeamMemberLeaveBody{in.id});
}

void inviteList(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    TeamCandidateListBody out;
    out.list = a.part<Team>().candidates;
    a.reply(opCodes::G2C_SKYTOWER_INVITE_LIST, out);
}

}  // namespace

void teamAnswers(FeatureSetup& s) {
    s.part<Team>();
    s.answer(opCodes::C2G_TEAM_QUEUE, &queue);
    s.answer(opCodes::C2G_TEAM_ACTIVITY_QUERY, &activityQuery);
    s.answer(opCodes::C2G_TEAM_CREATE, &create);
    s.answer(opCodes::C2G_TEAM_APPLY, &apply);
    s.answer(opCodes::C2G_TEAM_LEAVE, &leave);
    s.answer(opCodes::C2G_TEAM_DISBAND, &disband);
    s.answer(opCodes::C2G_TEAM_KICK, &kick);
    s.answer(opCodes::C2G_SKYTOWER_INVITE_LIST, &inviteList);
    s.atEntry(&atEntry);
}

}  // namespace rpg::tools
