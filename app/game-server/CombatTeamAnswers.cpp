// The combat team's answers: the open teams (two in the sample, combat-team.json), the role's own
// team once it creates or joins one, its applicants, and the social network's invited friends.
// Every answer is the generic server event the combat-team page listens to; creating, joining or
// quitting changes the hero's `corpsId`, which the client hears as a hero update.
#include <algorithm>

#include "core/Text.h"
#include "game-server/Features.h"
#include "game/logic/Defines.h"
#include "game/logic/messages/FriendWire.h"
#include "game/logic/messages/PlayerCardWire.h"
#include "game/logic/TableUtil.h"

namespace rpg::tools {

namespace {

constexpr size_t kCombatTeamMax = 3;
// The bond shares of a joined team's captain and of the hero joining it.
constexpr int32_t kLeaderBond = 120, kJoinerBond = 80;
// The level the sample teams' captains stand at.
constexpr int32_t kSampleCaptainLevel = 40;

struct CombatTeamRow {
    int32_t teamId = 0;
    std::string teamName;
    int32_t teamMemberCount = 0;
    int32_t teamLeaderId = 0;
    std::string teamLeaderName;
    int32_t teamLeaderBody = 0;
    int32_t teamLeaderVipLevel = 0;
    template <class V>
    void fields(V& v) {
        v("teamId", teamId);
        v("teamName", teamName);
        v("teamMemberCount", teamMemberCount);
        v("teamLeaderId", teamLeaderId);
        v("teamLeaderName", teamLeaderName);
        v("teamLeaderBody", teamLeaderBody);
        v("teamLeaderVipLevel", teamLeaderVipLevel);
    }
};

struct CombatMemberRow {
    int32_t playerId = 0;
    std::string playerName;
    int32_t playerBody = 0;
    int32_t playerLevel = 0;
    int32_t playerVipLevel = 0;
    int32_t playerTeamPos = 0;
    int32_t playerFactionId = 0;
    int32_t playerFactionPos = 0;
    std::string playerFactionName;
    int32_t jiban = 0;
    template <class V>
    void fields(V& v) {
        v("playerId", playerId);
        v("playerName", playerName);
        v("playerBody", playerBody);
        v("playerLevel", playerLevel);
        v("playerVipLevel", playerVipLevel);
        v("playerTeamPos", playerTeamPos);
        v("playerFactionId", playerFactionId);
        v("playerFactionPos", playerFactionPos);
        v("playerFactionName", playerFactionName);
        v("jiban", jiban);
    }
};

// The role's standing: the open teams, its own team once in one, the players asking to join it and the friends it invited on the network.
struct CombatTeamRole {
    static constexpr const char* kKey = "combatTeam";
    static constexpr const char* kFile = "combat-team.json";
    std::vector<CombatTeamRow> teams;
    int32_t teamId = 0;
    std::string teamName;
    std::vector<CombatMemberRow> members;
    std::vector<CombatMemberRow> applicants;
    std::vector<std::string> invited;
    template <class V>
    void fields(V& v) {
        v("teams", teams);
        v("teamId", teamId);
        v("teamName", teamName);
        v("members", members);
        v("applicants", applicants);
        v("invited", invited);
    }
    std::string check() const {
        if (members.size() > kCombatTeamMax) return "more members than a combat team holds";
        for (const CombatTeamRow& t : teams)
            if (t.teamId <= 0) return "team ids above 0";
        return "";
    }
};

// A row as the record the client's event carries: its fields by name.
struct RecordWriter {
    Value out = Value::table();
    void operator()(const char* key, const int32_t& v) { out.set(key, static_cast<int64_t>(v)); }
    void operator()(const char* key, const std::string& v) { out.set(key, v); }
};

template <class Row>
Value toValue(Row row) {
    RecordWriter w;
    row.fields(w);
    return w.out;
}

template <class Row>
Value listOf(const std::vector<Row>& rows) {
    Value list = Value::table();
    for (const Row& r : rows) list.push(toValue(r));
    return list;
}

CombatMemberRow heroMember(Answer& a, int32_t pos) {
    CombatMemberRow hero;
    hero.playerId = a.roleId(), hero.playerName = a.session().name, hero.playerBody = a.session().body;
    hero.playerLevel = static_cast<int32_t>(a.hero("level"));
    hero.playerVipLevel = static_cast<int32_t>(a.hero("VIP_level"));
    hero.playerTeamPos = pos;
    hero.playerFactionId = static_cast<int32_t>(a.hero("faction"));
    hero.jiban = 0;
    return hero;
}

void sendMembers(Answer& a) {
    const CombatTeamRole& me = a.part<CombatTeamRole>();
    a.fireEvent("QUERY_MEMBER_LIST", Value::record({{"memberList", listOf(me.members)}, {"teamName", me.teamName}}));
}

void sendApplies(Answer& a) {
    a.fireEvent("QUERY_APPLY_LIST", Value::record({{"applyList", listOf(a.part<CombatTeamRole>().applicants)}}));
}

void sendInvited(Answer& a) {
    Value list = Value::table();
    for (const std::string& name : a.part<CombatTeamRole>().invited) {
        Value entry = Value::table();
        entry.push(Value(name));
        list.push(entry);
    }
    a.fireEvent("ROLE_INVITE_LIST", Value::record({{"inviteType", opInviteType::faceBook}, {"inviteList", list}}));
}

bool inTeam(Answer& a) { return a.hero("corpsId") != 0; }

// C2G_COMBATTEAM_QUERY_ALL.
void queryAll(Answer& a) {
    a.fireEvent("QUERY_TEAM_LIST", Value::record({{"teamList", listOf(a.part<CombatTeamRole>().teams)}}));
}

// C2G_COMBATTEAM_CREATE: a team of the hero alone, the name as typed.
void createTeam(Answer& a) {
    CombatTeamCreateBody in;
    if (!a.read(in)) return;
    if (inTeam(a)) return a.refuse("the role has a combat team");
    if (in.teamName.empty() || in.teamName.size() > 64 || !isUtf8(in.teamName) || text::hasControls(in.teamName))
        return a.refuse("a bad team name");
    CombatTeamRole& me = a.part<CombatTeamRole>();
    int32_t id = 1;
    for (const CombatTeamRow& t : me.teams) id = std::max(id, t.teamId + 1);
    me.teamId = id, me.teamName = in.teamName;
    me.members = {heroMember(a, 1)};
    a.setHero("corpsId", id);
}

// Invitations of captains in the game, by invitee: the inviting team as the list shows it, its id the
// captain's role id (shared across roles, in memory only; 16 at most per invitee, the oldest going);
// each captain's level as it invited; and, by captain, the guests who joined through an invitation
// until the captain's next combat-team request takes them into its own record.
struct CombatTeamInvites {
    std::map<int32_t, std::vector<CombatTeamRow>> byInvitee;
    std::map<int32_t, int32_t> captainLevel;
    std::map<int32_t, std::vector<CombatMemberRow>> guestsOf;
};
constexpr size_t kCombatInvitesKept = 16;

bool heroLeads(Answer& a);

// The guests who joined the role's team since its last request join its record while it leads the
// team and there is room; once the request is kept they are no longer waiting.
void takeGuests(Answer& a) {
    auto& waiting = a.shared<CombatTeamInvites>().guestsOf;
    auto guests = waiting.find(a.roleId());
    if (guests == waiting.end()) return;
    CombatTeamRole& me = a.part<CombatTeamRole>();
    if (inTeam(a) && heroLeads(a))
        for (CombatMemberRow guest : guests->second) {
            const bool member = std::any_of(me.members.begin(), me.members.end(),
                                            [&](const CombatMemberRow& m) { return m.playerId == guest.playerId; });
            if (member || me.members.size() >= kCombatTeamMax) continue;
            guest.playerTeamPos = static_cast<int32_t>(me.members.size()) + 1;
            me.members.push_back(guest);
        }
    const int32_t captain = a.roleId();
    a.afterCommit([&waiting, captain] { waiting.erase(captain); });
}

// C2G_COMBATTEAM_INVITE: the captain invites a role in the game, which hears the inviting team as
// the open team list (QUERY_TEAM_LIST) and may join it with C2G_COMBATTEAM_JOIN of that id.
void inviteToTeam(Answer& a) {
    CombatTeamInviteBody in;
    if (!a.read(in)) return;
    takeGuests(a);
    CombatTeamRole& me = a.part<CombatTeamRole>();
    if (!inTeam(a) || me.members.empty() || me.members.front().playerId != a.roleId())
        return a.refuse("only a captain invites");
    if (me.members.size() >= kCombatTeamMax) return a.refuse("the combat team is full");
    if (in.playerId == a.roleId()) return a.refuse("the role itself");
    const std::vector<int32_t> live = a.world().rolesInGame();
    if (std::find(live.begin(), live.end(), in.playerId) == live.end())
        return a.refuse("role " + std::to_string(in.playerId) + " is not in the game");
    CombatTeamRow row;
    row.teamId = a.roleId(), row.teamName = me.teamName, row.teamMemberCount = static_cast<int32_t>(me.members.size());
    row.teamLeaderId = a.roleId(), row.teamLeaderName = a.session().name, row.teamLeaderBody = a.session().body;
    row.teamLeaderVipLevel = static_cast<int32_t>(a.hero("VIP_level"));
    a.shared<CombatTeamInvites>().captainLevel[a.roleId()] = static_cast<int32_t>(a.hero("level"));
    std::vector<CombatTeamRow>& waiting = a.shared<CombatTeamInvites>().byInvitee[in.playerId];
    std::erase_if(waiting, [&](const CombatTeamRow& r) { return r.teamId == row.teamId; });
    waiting.push_back(row);
    if (waiting.size() > kCombatInvitesKept) waiting.erase(waiting.begin());
    a.pushTo(in.playerId, opCodes::G2C_FIRE_EVENT,
             ServerEventBody{"QUERY_TEAM_LIST", table_util::save(Value::record({{"teamList", listOf(std::vector{row})}}))});
}

// C2G_COMBATTEAM_JOIN: the local server lets the hero in at once, beside the team's captain. A
// captain in the game who invited the role hears of its guest (VIP_TEAM_INFO_UPDATE) and finds it
// in its team at its next combat-team request; the captain's level is the one it invited at.
void joinTeam(Answer& a) {
    CombatTeamJoinBody in;
    if (!a.read(in)) return;
    if (inTeam(a)) return a.refuse("the role has a combat team");
    CombatTeamRole& me = a.part<CombatTeamRole>();
    // A team that invited the role is joined from its invitation (which serves once); another from
    // the open teams the role's list holds.
    CombatTeamInvites& shared = a.shared<CombatTeamInvites>();
    auto& invites = shared.byInvitee[a.roleId()];
    auto inviting = std::find_if(invites.begin(), invites.end(), [&](const CombatTeamRow& r) { return r.teamId == in.teamId; });
    const bool invited = inviting != invites.end();
    CombatTeamRow* team = invited ? &*inviting : nullptr;
    for (CombatTeamRow& t : me.teams)
        if (!team && t.teamId == in.teamId) team = &t;
    if (!team) return a.refuse("no combat team " + std::to_string(in.teamId));
    if (static_cast<size_t>(team->teamMemberCount) >= kCombatTeamMax) return a.refuse("the combat team is full");
    me.teamId = team->teamId, me.teamName = team->teamName;
    CombatMemberRow leader;
    leader.playerId = team->teamLeaderId, leader.playerName = team->teamLeaderName;
    leader.playerBody = team->teamLeaderBody, leader.playerVipLevel = team->teamLeaderVipLevel;
    leader.playerLevel = kSampleCaptainLevel, leader.playerTeamPos = 1, leader.jiban = kLeaderBond;
    if (auto level = shared.captainLevel.find(team->teamLeaderId); invited && level != shared.captainLevel.end())
        leader.playerLevel = level->second;
    CombatMemberRow hero = heroMember(a, 2);
    hero.jiban = kJoinerBond;
    me.members = {leader, hero};
    a.setHero("corpsId", me.teamId);
    if (!invited) {
        ++team->teamMemberCount;
        return;
    }
    const int32_t captain = in.teamId, guest = a.roleId();
    a.pushTo(captain, opCodes::G2C_FIRE_EVENT, ServerEventBody{"VIP_TEAM_INFO_UPDATE", table_util::save(Value::table())});
    a.afterCommit([&shared, captain, guest, hero] {
        std::erase_if(shared.byInvitee[guest], [&](const CombatTeamRow& r) { return r.teamId == captain; });
        shared.guestsOf[captain].push_back(hero);
    });
}

// C2G_COMBATTEAM_QUERY_MEMBERS.
void queryMembers(Answer& a) {
    if (!inTeam(a)) return a.refuse("the role has no combat team");
    takeGuests(a);
    sendMembers(a);
}

// C2G_COMBATTEAM_APPLY_LIST.
void queryApplies(Answer& a) {
    if (!inTeam(a)) return a.refuse("the role has no combat team");
    sendApplies(a);
}

// C2G_COMBATTEAM_DEAL: the application goes; an agreement takes the applicant in while there is room.
void dealApply(Answer& a) {
    CombatTeamDealBody in;
    if (!a.read(in)) return;
    takeGuests(a);
    CombatTeamRole& me = a.part<CombatTeamRole>();
    auto found = std::find_if(me.applicants.begin(), me.applicants.end(),
                              [&](const CombatMemberRow& m) { return m.playerId == in.playerId; });
    if (found == me.applicants.end()) return a.refuse("no application of " + std::to_string(in.playerId));
    CombatMemberRow applicant = *found;
    me.applicants.erase(found);
    if (in.result == 1 && me.members.size() < kCombatTeamMax) {
        applicant.playerTeamPos = static_cast<int32_t>(me.members.size()) + 1;
        me.members.push_back(applicant);
        a.fireEvent("VIP_TEAM_INFO_UPDATE", Value::table());
    }
    sendApplies(a);
}

// C2G_COMBATTEAM_QUIT.
void quitTeam(Answer& a) {
    if (!inTeam(a)) return a.refuse("the role has no combat team");
    CombatTeamRole& me = a.part<CombatTeamRole>();
    me.teamId = 0, me.teamName.clear(), me.members.clear();
    a.setHero("corpsId", 0);
}

CombatMemberRow* memberOf(CombatTeamRole& me, int32_t playerId) {
    for (CombatMemberRow& m : me.members)
        if (m.playerId == playerId) return &m;
    return nullptr;
}

bool heroLeads(Answer& a) {
    CombatMemberRow* hero = memberOf(a.part<CombatTeamRole>(), a.roleId());
    return hero && hero->playerTeamPos == 1;
}

// C2G_COMBATTEAM_ABDICATE: the captain hands over to another member.
void abdicate(Answer& a) {
    CombatTeamPlayerBody in;
    if (!a.read(in)) return;
    takeGuests(a);
    if (!heroLeads(a)) return a.refuse("the role does not lead its combat team");
    CombatTeamRole& me = a.part<CombatTeamRole>();
    CombatMemberRow* next = memberOf(me, in.playerId);
    if (!next || in.playerId == a.roleId()) return a.refuse("no other member " + std::to_string(in.playerId));
    CombatMemberRow* hero = memberOf(me, a.roleId());
    std::swap(hero->playerTeamPos, next->playerTeamPos);
    a.fireEvent("VIP_TEAM_INFO_UPDATE", Value::table());
}

// C2G_COMBATTEAM_EXPEL: the captain sends another member away.
void expel(Answer& a) {
    CombatTeamPlayerBody in;
    if (!a.read(in)) return;
    takeGuests(a);
    if (!heroLeads(a)) return a.refuse("the role does not lead its combat team");
    CombatTeamRole& me = a.part<CombatTeamRole>();
    if (in.playerId == a.roleId() || !memberOf(me, in.playerId)) return a.refuse("no other member " + std::to_string(in.playerId));
    std::erase_if(me.members, [&](const CombatMemberRow& m) { return m.playerId == in.playerId; });
    a.fireEvent("VIP_TEAM_INFO_UPDATE", Value::table());
}

// C2G_ROLE_INVITE_FRIEND_LIST.
void inviteList(Answer& a) {
    InviteFriendListBody in;
    if (!a.read(in)) return;
    if (in.inviteType != opInviteType::faceBook) return a.refuse("an unknown invite type");
    sendInvited(a);
}

// C2G_ROLE_INVITE_FRIEND: a friend the SDK invited, kept by name.
void inviteFriend(Answer& a) {
    InviteFriendBody in;
    if (!a.read(in)) return;
    if (in.inviteType != opInviteType::faceBook) return a.refuse("an unknown invite type");
    if (in.name.empty() || in.name.size() > 64 || !isUtf8(in.name) || text::hasControls(in.name))
        return a.refuse("a bad friend name");
    std::vector<std::string>& invited = a.part<CombatTeamRole>().invited;
    if (std::find(invited.begin(), invited.end(), in.name) == invited.end()) invited.push_back(in.name);
    sendInvited(a);
}

}  // namespace

void combatTeamAnswers(FeatureSetup& s) {
    s.part<CombatTeamRole>();
    s.answer(opCodes::C2G_COMBATTEAM_QUERY_ALL, &queryAll);
    s.answer(opCodes::C2G_COMBATTEAM_CREATE, &createTeam);
    s.answer(opCodes::C2G_COMBATTEAM_JOIN, &joinTeam);
    s.answer(opCodes::C2G_COMBATTEAM_INVITE, &inviteToTeam);
    s.answer(opCodes::C2G_COMBATTEAM_QUERY_MEMBERS, &queryMembers);
    s.answer(opCodes::C2G_COMBATTEAM_APPLY_LIST, &queryApplies);
    s.answer(opCodes::C2G_COMBATTEAM_DEAL, &dealApply);
    s.answer(opCodes::C2G_COMBATTEAM_QUIT, &quitTeam);
    s.answer(opCodes::C2G_COMBATTEAM_ABDICATE, &abdicate);
    s.answer(opCodes::C2G_COMBATTEAM_EXPEL, &expel);
    s.answer(opCodes::C2G_ROLE_INVITE_FRIEND_LIST, &inviteList);
    s.answer(opCodes::C2G_ROLE_INVITE_FRIEND, &inviteFriend);
}

}  // namespace rpg::tools
