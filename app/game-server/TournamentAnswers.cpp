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
    return a.request() == opCodes::C2G_WUDOUTEAM_QUERY_APPLYLIST || a.request() == opCodes::C2G_WUDOUTEAM_QUERY_PLAYER ||
           a.request() == opCodes::C2G_WUDOUTEAM_BET_PLAYER;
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
}

}  // namespace rpg::tools
