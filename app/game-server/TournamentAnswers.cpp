// The tournaments' entrant and bet lists, from the sample tables (tournament-entrants.csv for the
// solo tournament, tournament-teams.csv for the teams of three). A bet names an entrant of the list;
// the answer is the bet list again with that entrant as the bet.
#include "game-server/Features.h"
#include "game/logic/messages/GameWire.h"
#include "game/logic/messages/TournamentWire.h"

namespace rpg::tools {

namespace {

struct TournamentEntrantRow {
    static constexpr const char* kFile = "tournament-entrants.csv";
    int32_t id = 0;
    std::string name;
    int32_t body = 0;
    int32_t level = 0;
    int32_t force = 0;
    template <class V>
    void fields(V& v) {
        v("id", id);
        v("name", name);
        v("body", body);
        v("level", level);
        v("force", force);
    }
    std::string check() const {
        return id > 0 && !name.empty() && level > 0 && force >= 0 ? "" : "an id from 1, a name, a level from 1";
    }
};

struct TournamentTeamRow {
    static constexpr const char* kFile = "tournament-teams.csv";
    int32_t id = 0;
    int32_t force = 0;
    std::string name1, name2, name3;
    int32_t level1 = 0, level2 = 0, level3 = 0;
    int32_t vip1 = 0, vip2 = 0, vip3 = 0;
    template <class V>
    void fields(V& v) {
        v("id", id);
        v("force", force);
        v("name1", name1);
        v("level1", level1);
        v("vip1", vip1);
        v("name2", name2);
        v("level2", level2);
        v("vip2", vip2);
        v("name3", name3);
        v("level3", level3);
        v("vip3", vip3);
    }
    std::string check() const {
        return id > 0 && !name1.empty() && !name2.empty() && !name3.empty() ? "" : "an id from 1 and three names";
    }
};

Value entrants(Answer& a, bool team) {
    Value list = Value::table();
    int64_t index = 0;
    if (team) {
        for (const TournamentTeamRow& r : a.table<TournamentTeamRow>())
            list.push(Value::record({{"id", r.id}, {"force", r.force}, {"name1", r.name1}, {"level1", r.level1},
                                     {"vip1", r.vip1}, {"name2", r.name2}, {"level2", r.level2}, {"vip2", r.vip2},
                                     {"name3", r.name3}, {"level3", r.level3}, {"vip3", r.vip3}}));
        return list;
    }
    for (const TournamentEntrantRow& r : a.table<TournamentEntrantRow>())
        list.push(Value::record({{"id", r.id}, {"name", r.name}, {"body", r.body}, {"index", ++index},
                                 {"level", r.level}, {"force", r.force}}));
    return list;
}

bool teamRequest(Answer& a) {
    switch (a.request()) {
    case opCodes::C2G_WUDOUTEAM_QUERY_APPLYLIST:
    case opCodes::C2G_WUDOUTEAM_QUERY_PLAYER:
    case opCodes::C2G_WUDOUTEAM_BET_PLAYER:
    case opCodes::C2G_WUDOUTEAM_APPLY:
    case opCodes::C2G_WUDOUTEAM_GET_PREPARE:
    case opCodes::C2G_WUDOUTEAM_QUERY_HPRP:
    case opCodes::C2G_WUDOUTEAM_SET_READY:
    case opCodes::C2G_WUDOUTEAM_VIEDOLIST:
        return true;
    default:
        return false;
    }
}

// C2G_WUDOU_QUERY_APPLYLIST, C2G_WUDOUTEAM_QUERY_APPLYLIST: the registered entrants.
void applyList(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    const bool team = teamRequest(a);
    a.fireEvent("WUDOU_WAR_APPLYLIST", Value::record({{"team", team ? 1 : 0}, {"list", entrants(a, team)}}));
}

// C2G_WUDOU_QUERY_PLAYER, C2G_WUDOUTEAM_QUERY_PLAYER: the entrants one may bet on, no bet yet.
void playerList(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    const bool team = teamRequest(a);
    a.fireEvent("WUDOU_WAR_PLAYERLIST", Value::record({{"team", team ? 1 : 0}, {"list", entrants(a, team)}}));
}

// C2G_WUDOU_BET_PLAYER, C2G_WUDOUTEAM_BET_PLAYER: a bet on an entrant of the list.
void bet(Answer& a) {
    TournamentBetBody in;
    if (!a.read(in)) return;
    const bool team = teamRequest(a);
    const Value list = entrants(a, team);
    for (size_t i = 1; i <= list.len(); ++i)
        if (list.get(static_cast<int64_t>(i)).get("id").toInteger() == in.roleId) {
            a.fireEvent("WUDOU_WAR_PLAYERLIST",
                        Value::record({{"team", team ? 1 : 0}, {"list", list}, {"betId", in.roleId}}));
            return;
        }
    a.refuse("no such entrant");
}

// ---- the role's registration and its waiting room

// The role's standing in the two local tournaments (per-role state).
struct TournamentStanding {
    static constexpr const char* kKey = "tournament";
    static constexpr const char* kFile = nullptr;
    int32_t soloApplied = 0, teamApplied = 0;
    int32_t soloReady = 0, teamReady = 0;
    std::vector<TournamentQueueSlot> soloQueue;
    template <class V>
    void fields(V& v) {
        v("soloApplied", soloApplied);
        v("teamApplied", teamApplied);
        v("soloReady", soloReady);
        v("teamReady", teamReady);
        v("soloQueue", soloQueue);
    }
};

// The registered list with the role in it once it has registered (its index after the sample's).
void sendApplyList(Answer& a, bool team) {
    const TournamentStanding& t = a.part<TournamentStanding>();
    Value list = entrants(a, team);
    if (team ? t.teamApplied : t.soloApplied) {
        const Session& me = a.session();
        const auto level = static_cast<int64_t>(a.hero("level"));
        if (team)
            list.push(Value::record({{"id", me.roleId}, {"force", 0}, {"name1", me.name}, {"level1", level},
                                     {"vip1", static_cast<int64_t>(a.hero("VIP_level"))}, {"name2", ""},
                                     {"level2", 0}, {"vip2", 0}, {"name3", ""}, {"level3", 0}, {"vip3", 0}}));
        else
            list.push(Value::record({{"id", me.roleId}, {"name", me.name}, {"body", me.body},
                                     {"index", static_cast<int64_t>(list.len()) + 1}, {"level", level}, {"force", 0}}));
    }
    a.fireEvent("WUDOU_WAR_APPLYLIST", Value::record({{"team", team ? 1 : 0}, {"list", list}}));
}

// C2G_WUDOU_APPLY, C2G_WUDOUTEAM_APPLY: registers (0) or withdraws (1).
void registration(Answer& a) {
    TournamentApplyBody in;
    if (!a.read(in)) return;
    if (in.isApply != 0 && in.isApply != 1) return a.refuse("isApply 0 or 1");
    const bool team = teamRequest(a);
    TournamentStanding& t = a.part<TournamentStanding>();
    int32_t& applied = team ? t.teamApplied : t.soloApplied;
    if (in.isApply == 0 && applied) return a.refuse("registered already");
    if (in.isApply == 1 && !applied) return a.refuse("not registered");
    applied = in.isApply == 0 ? 1 : 0;
    if (!applied) (team ? t.teamReady : t.soloReady) = 0, t.soloQueue.clear();
    sendApplyList(a, team);
}

// The waiting room's record: no opponent yet, the first round, the role's ready mark.
void sendPrepare(Answer& a, bool team) {
    const TournamentStanding& t = a.part<TournamentStanding>();
    const Value info = Value::record({{"isWait", 1}, {"leftTime", 60}, {"targetId", 0}, {"targetLevel", 0},
                                      {"myWinCount", 0}, {"emWinCount", 0}, {"matchRound", 1}});
    a.fireEvent("WUDOU_WAR_PREPARE", Value::record({{"team", team ? 1 : 0},
                                                     {"info", info},
                                                     {"warState", 0},
                                                     {"ready", team ? t.teamReady : t.soloReady}}));
}

bool registered(Answer& a, bool team) {
    const TournamentStanding& t = a.part<TournamentStanding>();
    if (team ? t.teamApplied : t.soloApplied) return true;
    a.refuse("not registered");
    return false;
}

// C2G_WUDOU_GET_PREPARE, C2G_WUDOUTEAM_GET_PREPARE, C2G_WUDOUTEAM_QUERY_HPRP: the waiting room.
void prepareRoom(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    const bool team = teamRequest(a);
    if (registered(a, team)) sendPrepare(a, team);
}

// C2G_WUDOU_SET_READY: a formation of the role's own pets, one a slot of 1 to 6.
void soloReady(Answer& a) {
    TournamentReadyBody in;
    if (!a.read(in)) return;
    if (!registered(a, false)) return;
    if (in.queue.empty() || in.queue.size() > 6) return a.refuse("1 to 6 pets");
    std::set<int32_t> slots, pets;
    for (const TournamentQueueSlot& s : in.queue) {
        if (s.slot < 1 || s.slot > 6 || !slots.insert(s.slot).second) return a.refuse("a slot of 1 to 6, once");
        if (!pets.insert(s.entry).second) return a.refuse("pet " + std::to_string(s.entry) + " twice");
        if (!petRecordOfEntry(a, s.entry)) return a.refuse("no pet of entry " + std::to_string(s.entry));
    }
    TournamentStanding& t = a.part<TournamentStanding>();
    t.soloQueue = in.queue;
    t.soloReady = 1;
    sendPrepare(a, false);
}

// C2G_WUDOUTEAM_SET_READY: the team's ready mark.
void teamReady(Answer& a) {
    TournamentTeamReadyBody in;
    if (!a.read(in)) return;
    if (!registered(a, true)) return;
    if (in.ready != 0 && in.ready != 1) return a.refuse("ready 0 or 1");
    a.part<TournamentStanding>().teamReady = in.ready;
    sendPrepare(a, true);
}

// C2G_WUDOUTEAM_VIEDOLIST: the team tournament keeps no replays on this server: an empty list.
void teamVideos(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    a.fireEvent("WUDOU_VIDEO_LIST", Value::record({{"team", 1}, {"videos", Value::table()}}));
}

}  // namespace

void tournamentAnswers(FeatureSetup& s) {
    s.table<TournamentEntrantRow>();
    s.table<TournamentTeamRow>();
    s.answer(opCodes::C2G_WUDOU_QUERY_APPLYLIST, &applyList);
    s.answer(opCodes::C2G_WUDOUTEAM_QUERY_APPLYLIST, &applyList);
    s.answer(opCodes::C2G_WUDOU_QUERY_PLAYER, &playerList);
    s.answer(opCodes::C2G_WUDOUTEAM_QUERY_PLAYER, &playerList);
    s.answer(opCodes::C2G_WUDOU_BET_PLAYER, &bet);
    s.answer(opCodes::C2G_WUDOUTEAM_BET_PLAYER, &bet);
    s.part<TournamentStanding>();
    s.answer(opCodes::C2G_WUDOU_APPLY, &registration);
    s.answer(opCodes::C2G_WUDOUTEAM_APPLY, &registration);
    s.answer(opCodes::C2G_WUDOU_GET_PREPARE, &prepareRoom);
    s.answer(opCodes::C2G_WUDOUTEAM_GET_PREPARE, &prepareRoom);
    s.answer(opCodes::C2G_WUDOUTEAM_QUERY_HPRP, &prepareRoom);
    s.answer(opCodes::C2G_WUDOU_SET_READY, &soloReady);
    s.answer(opCodes::C2G_WUDOUTEAM_SET_READY, &teamReady);
    s.answer(opCodes::C2G_WUDOUTEAM_VIEDOLIST, &teamVideos);
}

}  // namespace rpg::tools
