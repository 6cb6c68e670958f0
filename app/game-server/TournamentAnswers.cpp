// The tournaments: their stages on the data's timeline (tournament-stages.csv), the entrant and bet
// lists (tournament-entrants.csv for the solo tournament, tournament-teams.csv for the teams of
// three), the role's registration and waiting room, and the solo tournament's matches, which the
// server's clock starts at each round's match moment: the role's ready line-up against the round's
// opponent of the entrants, fought through the battle feature (docs/game-server.md, "The
// tournament's matches"). A bet names an entrant of the list; the answer is the bet list again
// with that entrant as the bet.
#include <algorithm>

#include "game-server/Features.h"
#include "game/logic/TableUtil.h"
#include "game/logic/WarfareDefines.h"
#include "game/logic/messages/GameWire.h"
#include "game/logic/messages/TournamentWire.h"

namespace rpg::tools {

namespace {

constexpr int32_t kTournamentFight = 13;  // opFightType::FIGHT_TYPE_WUDOU
constexpr int64_t kPrepareSeconds = 60;    // a round's preparation before its match moment
constexpr int32_t kCampaignQueue = 1;      // BattleQueueType.Campaign

// A solo entrant: its look, level and force as the lists show them, and its line-up (six pet
// entries by place, 0 empty), fought at its level.
struct TournamentEntrantRow {
    static constexpr const char* kFile = "tournament-entrants.csv";
    int32_t id = 0;
    std::string name;
    int32_t body = 0;
    int32_t level = 0;
    int32_t force = 0;
    std::vector<int32_t> queue;
    template <class V>
    void fields(V& v) {
        v("id", id);
        v("name", name);
        v("body", body);
        v("level", level);
        v("force", force);
        v("queue", queue);
    }
    std::string check() const {
        if (id <= 0 || name.empty() || level <= 0 || force < 0) return "an id from 1, a name, a level from 1";
        return lineupProblem(queue);
    }
};

// A stage of a tournament's timeline: `team` 0 the solo tournament, 1 the team one; it begins
// `from` seconds into the data's timeline and lasts until the team's next row (the first row holds
// from the timeline's beginning, the last one for ever). A matches row (stage 3) with an
// `opponent` (an id of tournament-entrants.csv) is a round of the solo tournament: its pairing is
// drawn at its start, its match fought `kPrepareSeconds` later, and it gives `winPoints` or
// `losePoints` tournament points.
struct TournamentStageRow {
    static constexpr const char* kFile = "tournament-stages.csv";
    int32_t team = 0;
    int32_t stage = 0;
    int64_t from = 0;
    int32_t matchRound = 0;
    int32_t opponent = 0;
    int32_t winPoints = 0, losePoints = 0;
    template <class V>
    void fields(V& v) {
        v("team", team);
        v("stage", stage);
        v("from", from);
        v("matchRound", matchRound);
        v("opponent", opponent);
        v("winPoints", winPoints);
        v("losePoints", losePoints);
    }
    std::string check() const {
        if ((team != 0 && team != 1) || stage < WUDOU_STAGE::BAOMING || stage > WUDOU_STAGE::QUXIAO || matchRound < 0)
            return "team 0 or 1, a stage 1 to 5, a round from 0";
        if (opponent < 0 || winPoints < 0 || losePoints < 0) return "no opponent or points below 0";
        return opponent == 0 || (team == 0 && stage == WUDOU_STAGE::BISAI) ? "" : "an opponent only in a solo matches row";
    }
    bool match() const { return opponent > 0; }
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

// ---- the timeline

// A tournament's rows in time order (their places in the file, which name them as 1, 2, ...).
std::vector<size_t> rowsOf(Answer& a, int32_t team) {
    const auto& rows = a.table<TournamentStageRow>();
    std::vector<size_t> order;
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].team == team) order.push_back(i);
    std::ranges::stable_sort(order, [&rows](size_t x, size_t y) { return rows[x].from < rows[y].from; });
    return order;
}

// The place in `order` of the row standing at `t`: the last begun, the first before any began.
size_t standingAt(Answer& a, const std::vector<size_t>& order, int64_t t) {
    const auto& rows = a.table<TournamentStageRow>();
    size_t at = 0;
    for (size_t i = 0; i < order.size(); ++i)
        if (rows[order[i]].from <= t) at = i;
    return at;
}

// When the row at place `i` of `order` ends (the next begins), and its match moment.
int64_t endOf(Answer& a, const std::vector<size_t>& order, size_t i) {
    return i + 1 < order.size() ? a.table<TournamentStageRow>()[order[i + 1]].from : INT64_MAX;
}
int64_t momentOf(Answer& a, const std::vector<size_t>& order, size_t i) {
    return std::min(a.table<TournamentStageRow>()[order[i]].from + kPrepareSeconds, endOf(a, order, i));
}

const TournamentEntrantRow* entrantOf(Answer& a, int32_t id) {
    const auto& rows = a.table<TournamentEntrantRow>();
    const auto it = std::ranges::find(rows, id, &TournamentEntrantRow::id);
    return it == rows.end() ? nullptr : &*it;
}

// ---- the role's registration and its waiting room

// A match of the role: the timeline row (its place in the file, from 1), won or lost, and whether
// it was lost by default (no line-up ready at the match moment).
struct TournamentMatch {
    int32_t row = 0;
    int32_t win = 0;
    int32_t forfeit = 0;
    template <class V>
    void fields(V& v) {
        v("row", row);
        v("win", win);
        v("forfeit", forfeit);
    }
};

// The role's standing in the two local tournaments (per-role state): registered, ready with its
// solo line-up, and in the solo matches: its name and look as registered, the matches settled,
// out once it lost one, the row whose battle runs, the row whose start it was told last.
struct TournamentStanding {
    static constexpr const char* kKey = "tournament";
    static constexpr const char* kFile = nullptr;
    int32_t soloApplied = 0, teamApplied = 0;
    int32_t soloReady = 0, teamReady = 0;
    std::vector<TournamentQueueSlot> soloQueue;
    std::string name;
    int32_t body = 0;
    std::vector<TournamentMatch> matches;
    int32_t out = 0;
    int32_t fightRow = 0;
    int32_t told = 0;
    template <class V>
    void fields(V& v) {
        v("soloApplied", soloApplied);
        v("teamApplied", teamApplied);
        v("soloReady", soloReady);
        v("teamReady", teamReady);
        v("soloQueue", soloQueue);
        v("name", name);
        v("body", body);
        v("matches", matches);
        v("out", out);
        v("fightRow", fightRow);
        v("told", told);
    }
    const TournamentMatch* matchOf(int32_t row) const {
        const auto it = std::ranges::find(matches, row, &TournamentMatch::row);
        return it == matches.end() ? nullptr : &*it;
    }
    // The solo line-up as six entries by place.
    std::vector<int32_t> lineup() const {
        std::vector<int32_t> six(6, 0);
        for (const TournamentQueueSlot& s : soloQueue)
            if (s.slot >= 1 && s.slot <= 6) six[static_cast<size_t>(s.slot - 1)] = s.entry;
        return six;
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

// Whether the solo matches have begun (a matches row or a later one stands, or nothing is fought).
bool soloMatchesBegun(Answer& a) {
    const std::optional<TournamentStageNow> now = tournamentStageNow(a, 0);
    return now && now->stage != WUDOU_STAGE::BAOMING && now->stage != WUDOU_STAGE::BAOMINGJIESHU;
}

// C2G_WUDOU_APPLY, C2G_WUDOUTEAM_APPLY: registers (0) or withdraws (1); the solo tournament takes
// either only until its matches begin. The answer is the registered list, then the hub's detail.
void registration(Answer& a) {
    TournamentApplyBody in;
    if (!a.read(in)) return;
    if (in.isApply != 0 && in.isApply != 1) return a.refuse("isApply 0 or 1");
    const bool team = teamRequest(a);
    TournamentStanding& t = a.part<TournamentStanding>();
    int32_t& applied = team ? t.teamApplied : t.soloApplied;
    if (in.isApply == 0 && applied) return a.refuse("registered already");
    if (in.isApply == 1 && !applied) return a.refuse("not registered");
    if (!team && soloMatchesBegun(a)) return a.refuse("the matches have begun");
    applied = in.isApply == 0 ? 1 : 0;
    if (!applied) (team ? t.teamReady : t.soloReady) = 0, t.soloQueue.clear();
    if (applied && !team) {
        t.name = a.session().name, t.body = a.session().body;
        // The answer tells the stage standing; the clock tells the next ones as they begin.
        const std::vector<size_t> order = rowsOf(a, 0);
        if (!order.empty()) t.told = static_cast<int32_t>(order[standingAt(a, order, a.timeline())]) + 1;
    }
    sendApplyList(a, team);
    sendTournamentDetail(a, team ? 1 : 0);
}

// The waiting room's record. The team room: no opponent yet, the first round, the ready mark. The
// solo room: the round standing (or the first one before the matches): the time left until its
// match moment (isWait 1), the opponent once the round has begun, the score of the pairing once
// its match is settled; the line-up and ready mark; out of the bracket once a match is lost.
void sendPrepare(Answer& a, bool team) {
    const TournamentStanding& t = a.part<TournamentStanding>();
    if (team) {
        const Value info = Value::record({{"isWait", 1}, {"leftTime", 60}, {"targetId", 0}, {"targetLevel", 0},
                                          {"myWinCount", 0}, {"emWinCount", 0}, {"matchRound", 1}});
        a.fireEvent("WUDOU_WAR_PREPARE",
                    Value::record({{"team", 1}, {"info", info}, {"warState", 0}, {"ready", t.teamReady}}));
        return;
    }
    const auto& rows = a.table<TournamentStageRow>();
    const std::vector<size_t> order = rowsOf(a, 0);
    const int64_t now = a.timeline();
    Value info = Value::record({{"isWait", 0}, {"leftTime", 0}, {"targetId", 0}, {"targetLevel", 0},
                                {"myWinCount", 0}, {"emWinCount", 0}, {"matchRound", 0}});
    if (!order.empty()) {
        // The round standing, or the first round still to come.
        size_t at = standingAt(a, order, now);
        if (!rows[order[at]].match())
            for (size_t i = at; i < order.size(); ++i)
                if (rows[order[i]].match()) {
                    at = i;
                    break;
                }
        const TournamentStageRow& r = rows[order[at]];
        info.set("matchRound", r.matchRound);
        const bool drawn = r.match() && r.from <= now;
        const TournamentEntrantRow* foe = drawn ? entrantOf(a, r.opponent) : nullptr;
        if (foe) {
            info.set("targetId", foe->id);
            info.set("targetBody", foe->body);
            info.set("targetLevel", foe->level);
            info.set("targetName", foe->name);
            info.set("targetReady", 0);
        }
        const TournamentMatch* m = t.matchOf(static_cast<int32_t>(order[at]) + 1);
        if (m) {
            info.set("myWinCount", m->win ? 1 : 0);
            info.set("emWinCount", m->win ? 0 : 1);
        } else if (r.match() && !t.out) {
            // The count down to the match moment, from before the round is drawn on.
            const int64_t left = momentOf(a, order, at) - now;
            if (left > 0) info.set("isWait", 1), info.set("leftTime", std::min<int64_t>(left, INT32_MAX));
        }
    }
    // The line-up the formation editor opens with: the ready one, else the campaign formation.
    Value queue = Value::table();
    for (const TournamentQueueSlot& s : t.soloQueue) queue.set(Value(static_cast<int64_t>(s.slot)), Value(static_cast<int64_t>(s.entry)));
    if (t.soloQueue.empty()) {
        const std::vector<int32_t> formation = battleQueue(a, kCampaignQueue);
        for (size_t i = 0; i < formation.size(); ++i)
            if (formation[i] > 0) queue.set(Value(static_cast<int64_t>(i) + 1), Value(static_cast<int64_t>(formation[i])));
    }
    a.fireEvent("WUDOU_WAR_PREPARE", Value::record({{"team", 0},
                                                     {"info", info},
                                                     {"warState", t.fightRow ? WAR_WAITTING_STATE::DENGDAI : WAR_WAITTING_STATE::ZHUNBEI},
                                                     {"ready", t.soloReady},
                                                     {"queue", queue},
                                                     {"isFailWar", t.out},
                                                     {"isOnWarStage", t.out ? 0 : 1}}));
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

// C2G_WUDOU_SET_READY: a formation of the role's own pets, one a slot of 1 to 6, for the next
// match moment (refused once out of the bracket).
void soloReady(Answer& a) {
    TournamentReadyBody in;
    if (!a.read(in)) return;
    if (!registered(a, false)) return;
    if (a.part<TournamentStanding>().out) return a.refuse("out of the bracket");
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

// ---- the solo matches as the timeline runs

// A match settled: kept once, out of the bracket when lost, the round's points.
void settleMatch(Answer& a, int32_t row, bool win, bool forfeit) {
    TournamentStanding& t = a.part<TournamentStanding>();
    if (t.matchOf(row)) return;
    t.matches.push_back({row, win ? 1 : 0, forfeit ? 1 : 0});
    if (t.fightRow == row) t.fightRow = 0;
    if (!win) t.out = 1;
    const auto& rows = a.table<TournamentStageRow>();
    if (!forfeit && row >= 1 && static_cast<size_t>(row) <= rows.size())
        gainWarfarePoints(a, 0, win ? rows[static_cast<size_t>(row) - 1].winPoints : rows[static_cast<size_t>(row) - 1].losePoints);
    a.note(std::string("tournament row ") + std::to_string(row) + (forfeit ? " lost by default" : win ? " won" : " lost"));
}

// At every pump of the clock, for a role registered in the solo tournament: the stage told at each
// row's start (with the pairing once drawn), then each match whose moment has come, in order,
// fought once (rules in docs/game-server.md, "The tournament's matches").
void tournamentClock(Answer& a) {
    TournamentStanding& t = a.part<TournamentStanding>();
    if (!t.soloApplied) return;
    const auto& rows = a.table<TournamentStageRow>();
    const std::vector<size_t> order = rowsOf(a, 0);
    if (order.empty()) return;
    const int64_t now = a.timeline();
    const size_t at = standingAt(a, order, now);
    const auto rowNo = [&order](size_t i) { return static_cast<int32_t>(order[i]) + 1; };
    if (t.told != rowNo(at)) {
        t.told = rowNo(at);
        if (const auto stage = tournamentStageNow(a, 0)) sendTournamentStage(a, 0, *stage);
        if (rows[order[at]].stage == WUDOU_STAGE::BAOMING) {
            // A registration stage opens a new season: the last one's standing is cleared.
            TournamentStanding fresh;
            fresh.teamApplied = t.teamApplied, fresh.teamReady = t.teamReady, fresh.told = t.told;
            t = std::move(fresh);
            a.note("a new tournament season");
            return;
        }
        if (rows[order[at]].match() && !t.out) sendPrepare(a, false);
    }
    // The rounds of the season standing: those after its last registration stage.
    size_t season = 0;
    for (size_t i = 0; i <= at; ++i)
        if (rows[order[i]].stage == WUDOU_STAGE::BAOMING) season = i;
    for (size_t i = season; i <= at; ++i) {
        const TournamentStageRow& r = rows[order[i]];
        const int32_t no = rowNo(i);
        if (!r.match() || t.matchOf(no)) continue;
        if (momentOf(a, order, i) > now || t.out) break;
        if (t.fightRow == no) {
            // Its battle runs until the row ends; then it is played out at once (as a fast end).
            if (now < endOf(a, order, i)) break;
            if (!resolveEntryBattle(a, kTournamentFight)) settleMatch(a, no, false, true);
            continue;
        }
        const TournamentEntrantRow* foe = entrantOf(a, r.opponent);
        if (!t.soloReady || t.soloQueue.empty() || !foe) {
            // No line-up at the match moment (or nobody to meet): lost by default, no battle.
            settleMatch(a, no, !foe && t.soloReady && !t.soloQueue.empty(), true);
            if (a.inGame()) sendPrepare(a, false);
            continue;
        }
        const std::vector<int32_t> lineup = t.lineup();
        if (a.inGame() && !battleRuns(a) && now < endOf(a, order, i)) {
            if (startEntryBattle(a, kTournamentFight, no, lineup, foe->queue, foe->level)) {
                t.fightRow = no;
                a.note("tournament row " + std::to_string(no) + " fought");
                break;
            }
        } else if (fightEntryBattleAtOnce(a, kTournamentFight, no, lineup, foe->queue, foe->level)) {
            continue;
        }
        settleMatch(a, no, false, true);  // a line-up of no pet the role owns
    }
}

// `wudouList` for the result screen: the winner's id, name, head entry (the first pet of the
// line-up), level and force, then the loser's.
Value wudouList(Answer& a, const TournamentStanding& t, const TournamentEntrantRow& foe, bool win) {
    const std::vector<int32_t> mine = t.lineup();
    int64_t force = 0;
    int32_t head = 0;
    for (int32_t entry : mine)
        if (const PetRecordField* pet = entry > 0 ? petRecordOfEntry(a, entry) : nullptr) {
            force += static_cast<int64_t>(numberIn(pet->numbers, "combateForce"));
            if (!head) head = entry;
        }
    const auto foeHead = std::ranges::find_if(foe.queue, [](int32_t e) { return e > 0; });
    const std::vector<Value> me = {Value(static_cast<int64_t>(a.roleId())), Value(t.name.empty() ? a.session().name : t.name),
                                   Value(static_cast<int64_t>(head)), Value(static_cast<int64_t>(a.hero("level"))), Value(force)};
    const std::vector<Value> them = {Value(static_cast<int64_t>(foe.id)), Value(foe.name),
                                     Value(static_cast<int64_t>(foeHead == foe.queue.end() ? 0 : *foeHead)),
                                     Value(static_cast<int64_t>(foe.level)), Value(static_cast<int64_t>(foe.force))};
    Value list = Value::table();
    for (const Value& v : win ? me : them) list.push(v);
    for (const Value& v : win ? them : me) list.push(v);
    return list;
}

}  // namespace

std::optional<TournamentStageNow> tournamentStageNow(Answer& a, int32_t team) {
    const std::vector<size_t> order = rowsOf(a, team);
    if (order.empty()) return std::nullopt;
    const int64_t now = a.timeline();
    const size_t at = standingAt(a, order, now);
    const TournamentStageRow& r = a.table<TournamentStageRow>()[order[at]];
    const int64_t end = endOf(a, order, at);
    const int64_t left = end == INT64_MAX ? 0 : std::clamp<int64_t>(end - now, 0, INT32_MAX);
    return TournamentStageNow{r.stage, static_cast<int32_t>(left), r.matchRound};
}

void sendTournamentStage(Answer& a, int32_t team, const TournamentStageNow& now) {
    a.fireEvent(team ? "WUDOUTEAM_STAGE_INFO" : "WUDOU_STAGE_INFO",
                Value::record({{"stage", now.stage}, {"leftTime", now.leftTime}, {"matchRound", now.matchRound}}));
}

void tournamentEntrantMarks(Answer& a, int32_t team, Value& detail) {
    const TournamentStanding& t = a.part<TournamentStanding>();
    detail.set("isApply", (team ? t.teamApplied : t.soloApplied) ? 1 : 0);
    detail.set("isFailWar", !team && t.out ? 1 : 0);
}

void tournamentBattleEnd(Answer& a, int32_t row, bool win, int32_t, FightResultBody& result) {
    TournamentStanding& t = a.part<TournamentStanding>();
    const auto& rows = a.table<TournamentStageRow>();
    const TournamentEntrantRow* foe =
        row >= 1 && static_cast<size_t>(row) <= rows.size() ? entrantOf(a, rows[static_cast<size_t>(row) - 1].opponent) : nullptr;
    settleMatch(a, row, win, false);
    if (foe) result.record = table_util::save(Value::record({{"wudouList", wudouList(a, t, *foe, win)}}));
}

void tournamentAnswers(FeatureSetup& s) {
    s.table<TournamentStageRow>();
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
    s.onClock(&tournamentClock);
}

}  // namespace rpg::tools
