// The team's answers: at the entry the hero leads a team of two with one online teammate (sample:
// data/game-server/team.json), and the team room, the team list, the applications and the
// invitations get answers from the same record: getting ready with a pair, moving formation pets
// within the team's six slots, the open teams of an activity, joining or creating a team, leaving,
// kicking, disbanding and the tower's invitation candidates.
#include <algorithm>

#include "game-server/Features.h"
#include "game-server/RequestBodies.h"
#include "game/logic/Defines.h"
#include "game/logic/messages/ChaosWorldWire.h"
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
    std::vector<int32_t> activityData;  // what the team's activity was handed (C2G_TEAM_ACTIVITY_DATA)
    template <class V>
    void fields(V& v) {
        v("activityData", activityData);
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


// ---- between roles in the game: invitations, the captain's seat and the team's steps

// An invitation waiting for its answer: the inviter's team as it stood when the invitation went out.
struct TeamInvites {
    std::map<int32_t, std::map<int32_t, TeamInfoBody>> byInvitee;  // invitee -> inviter -> team
};
constexpr size_t kInvitesKept = 16;  // per invitee; the oldest inviter gives way

bool teamRoleInGame(Answer& a, int32_t roleId) {
    const std::vector<int32_t> roles = a.world().rolesInGame();
    return std::find(roles.begin(), roles.end(), roleId) != roles.end();
}

// C2G_TEAM_INVITE: the hero's team invites a role in the game, which hears it as an application
// (G2C_TEAM_APPLY_INFO with the inviter) and answers it with C2G_TEAM_REPLY_APPLY.
void invite(Answer& a) {
    TeamTargetBody in;
    if (!a.read(in)) return;
    Team& t = a.part<Team>();
    if (!t.inTeam) return a.refuse("no team");
    if (t.mates.size() + 1 >= kTeamMaxMembers) return a.refuse("the team is full");
    if (in.id == a.roleId()) return a.refuse("the role itself");
    if (!teamRoleInGame(a, in.id)) return a.refuse("role " + std::to_string(in.id) + " is not in the game");
    auto& waiting = a.shared<TeamInvites>().byInvitee[in.id];
    if (!waiting.count(a.roleId()) && waiting.size() >= kInvitesKept) waiting.erase(waiting.begin());
    waiting[a.roleId()] = teamOf(a);
    TeamApplyBody asks;
    asks.id = a.roleId(), asks.name = a.session().name, asks.level = static_cast<int32_t>(a.hero("level"));
    asks.body = a.session().body, asks.VipLevel = static_cast<int32_t>(a.hero("VIP_level"));
    asks.skytowerFloor = t.skytowerFloor;
    a.pushTo(in.id, opCodes::G2C_TEAM_APPLY_INFO, asks);
}

// C2G_TEAM_REPLY_APPLY: the answer to an invitation. With OK the role joins the inviter's team (both
// hear the team with the role in its next seat), while the role is in no team and the inviter is in
// the game; REJECT drops it.
void replyInvite(Answer& a) {
    TeamReplyApplyBody in;
    if (!a.read(in)) return;
    if (in.result != teamAccept::OK && in.result != teamAccept::REJECT) return a.refuse("result OK or REJECT");
    auto& invites = a.shared<TeamInvites>().byInvitee;
    auto mine = invites.find(a.roleId());
    if (mine == invites.end() || !mine->second.count(in.id)) return a.refuse("no invitation of " + std::to_string(in.id));
    TeamInfoBody team = mine->second[in.id];
    if (in.result == teamAccept::OK) {
        Team& t = a.part<Team>();
        if (t.inTeam) return a.refuse("in a team already");
        if (!teamRoleInGame(a, in.id)) return a.refuse("the inviter left the game");
        if (team.membersList.size() >= kTeamMaxMembers) return a.refuse("the team is full");
        TeamMemberBody me;
        me.id = a.roleId(), me.name = a.session().name, me.level = static_cast<int32_t>(a.hero("level"));
        me.body = a.session().body, me.VipLevel = static_cast<int32_t>(a.hero("VIP_level"));
        me.pos = static_cast<int32_t>(team.membersList.size()) + 1, me.status = ConfigTeamMemberStatus::ONLINE;
        team.membersList.push_back(me);
        a.reply(opCodes::G2C_TEAM_INFO, team);
        a.pushTo(in.id, opCodes::G2C_TEAM_INFO, team);
    }
    mine->second.erase(in.id);
    if (mine->second.empty()) invites.erase(mine);
}

// C2G_TEAM_CAPTAIN: the captain's seat goes to a teammate.
void handCaptaincy(Answer& a) {
    TeamTargetBody in;
    if (!a.read(in)) return;
    Team& t = a.part<Team>();
    if (!t.inTeam) return a.refuse("no team");
    if (std::none_of(t.mates.begin(), t.mates.end(), [&](const TeamMemberBody& m) { return m.id == in.id; }))
        return a.refuse("no such teammate");
    TeamInfoBody info = teamOf(a);
    info.captainId = in.id;
    a.reply(opCodes::G2C_TEAM_INFO, info);
}

bool knownTeamActivity(int32_t activity) {
    return activity == ConfigTeamStatus::NULL_ || activity == ConfigTeamStatus::ACTIVITY_1 ||
           activity == ConfigTeamStatus::ACTIVITY_2 || activity == ConfigTeamStatus::ACTIVITY_TEAMWARFARE;
}

// C2G_TEAM_SET_STATUS: the team turns to an activity (or to none).
void setTeamState(Answer& a) {
    TeamSetStatusBody in;
    if (!a.read(in)) return;
    Team& t = a.part<Team>();
    if (!t.inTeam) return a.refuse("no team");
    if (!knownTeamActivity(in.teamState)) return a.refuse("no team activity " + std::to_string(in.teamState));
    t.state = in.teamState;
    sendTeam(a);
}

// C2G_TEAM_MEMBER_NOTICE: the captain brings the team to an activity's step; the team's state
// follows the step named.
void memberNotice(Answer& a) {
    TeamMemberNoticeBody in;
    if (!a.read(in)) return;
    Team& t = a.part<Team>();
    if (!t.inTeam) return a.refuse("no team");
    if (!knownTeamActivity(in.key)) return a.refuse("no team activity " + std::to_string(in.key));
    if (in.value != 0 && in.value != 1) return a.refuse("value 0 or 1");
    t.state = in.value ? in.key : ConfigTeamStatus::NULL_;
    sendTeam(a);
}

// C2G_DAILY_ENTER_NOTICE: the captain takes the team into an activity's flow (the field's band).
void enterNotice(Answer& a) {
    DailyEnterNoticeBody in;
    if (!a.read(in)) return;
    Team& t = a.part<Team>();
    if (!t.inTeam) return a.refuse("no team");
    if (!knownTeamActivity(in.index) || in.index == ConfigTeamStatus::NULL_)
        return a.refuse("no team activity " + std::to_string(in.index));
    t.state = in.index;
    sendTeam(a);
}


// C2G_TASK_TEAM_TALK: the captain's team talks with an NPC; the talk itself is the client's.
void teamTalk(Answer& a) {
    TeamTalkBody in;
    if (!a.read(in)) return;
    if (!a.part<Team>().inTeam) return a.refuse("no team");
    if (in.npcId <= 0) return a.refuse("an NPC above 0");
    a.note("the team talks with NPC " + std::to_string(in.npcId));
}

// C2G_TEAM_ACTIVITY_DATA: the activity's own data handed to a new team; the team keeps it. The chaos
// world hands its chosen field target under the index of its robber fields.
void activityData(Answer& a) {
    TeamActivityDataBody in;
    if (!a.read(in)) return;
    Team& t = a.part<Team>();
    if (!t.inTeam) return a.refuse("no team");
    const bool fieldTarget = in.activity == opActiitiesIndex::Robber;
    if (!fieldTarget && (!knownTeamActivity(in.activity) || in.activity == ConfigTeamStatus::NULL_))
        return a.refuse("no team activity " + std::to_string(in.activity));
    if (in.dataList.size() > 16) return a.refuse("at most 16 values");
    t.activityData = in.dataList;
    a.note("activity data kept");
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
    s.answer(opCodes::C2G_TEAM_INVITE, &invite);
    s.answer(opCodes::C2G_TEAM_REPLY_APPLY, &replyInvite);
    s.answer(opCodes::C2G_TEAM_CAPTAIN, &handCaptaincy);
    s.answer(opCodes::C2G_TEAM_SET_STATUS, &setTeamState);
    s.answer(opCodes::C2G_TEAM_MEMBER_NOTICE, &memberNotice);
    s.answer(opCodes::C2G_TEAM_ACTIVITY_DATA, &activityData);
    s.answer(opCodes::C2G_DAILY_ENTER_NOTICE, &enterNotice);
    s.answer(opCodes::C2G_TASK_TEAM_TALK, &teamTalk);
    s.atEntry(&atEntry);
}

}  // namespace rpg::tools
