// The legion war's answers from its sample tables: the round the hero's legion plays
// (legion-war-round.csv: the two legions, in preparation status 12 until a minute after the ask),
// the members' war scores (legion-war-scores.csv), the champion mode's bracket
// (legion-war-champion.csv) and the knock-out mode's applicants (legion-war-applicants.csv). The
// hero's side takes the hero's legion id when the hero has one.
#include "game-server/Features.h"
#include "game/logic/messages/GameWire.h"

namespace rpg::tools {

namespace {

constexpr int32_t kPreparation = 12, kBattle = 4;
constexpr int64_t kStartsIn = 60, kBattleSeconds = 1800;

// One legion of the round: side "my" (the hero's) or "other".
struct LegionWarSideRow {
    static constexpr const char* kFile = "legion-war-round.csv";
    std::string side;
    int32_t id = 0;
    std::string name;
    int32_t icon = 0;
    int32_t memberCount = 0;
    int32_t score = 0;
    int32_t winType = 0;
    template <class V>
    void fields(V& v) {
        v("side", side);
        v("id", id);
        v("name", name);
        v("icon", icon);
        v("memberCount", memberCount);
        v("score", score);
        v("winType", winType);
    }
    std::string check() const {
        return (side == "my" || side == "other") && memberCount >= 0 && score >= 0 ? "" : "side my or other, counts from 0";
    }
};

// A member's war score on side "my" or "other".
struct LegionWarScoreRow {
    static constexpr const char* kFile = "legion-war-scores.csv";
    std::string side;
    int32_t id = 0;
    std::string name;
    int32_t body = 0;
    int32_t level = 0;
    int32_t score = 0;
    template <class V>
    void fields(V& v) {
        v("side", side);
        v("id", id);
        v("name", name);
        v("body", body);
        v("level", level);
        v("score", score);
    }
    std::string check() const { return (side == "my" || side == "other") && score >= 0 ? "" : "side my or other, score from 0"; }
};

// A place of the champion bracket: round 4, 2 or 1, in entry order.
struct LegionWarChampionRow {
    static constexpr const char* kFile = "legion-war-champion.csv";
    int32_t round = 0;
    int32_t id = 0;
    int32_t icon = 0;
    std::string name;
    template <class V>
    void fields(V& v) {
        v("round", round);
        v("id", id);
        v("icon", icon);
        v("name", name);
    }
    std::string check() const { return round == 4 || round == 2 || round == 1 ? "" : "round 4, 2 or 1"; }
};

// A legion that applied for the knock-out mode.
struct LegionWarApplicantRow {
    static constexpr const char* kFile = "legion-war-applicants.csv";
    std::string name;
    int32_t icon = 0;
    int64_t force = 0;
    template <class V>
    void fields(V& v) {
        v("name", name);
        v("icon", icon);
        v("force", force);
    }
    std::string check() const { return force >= 0 ? "" : "force from 0"; }
};

int32_t heroLegionOr(Answer& a, int32_t sample) {
    const auto faction = static_cast<int32_t>(a.hero("faction"));
    return faction != 0 ? faction : sample;
}

void sendRound(Answer& a, int32_t status, int64_t secondsLeft) {
    Value round = Value::record({{"status", status}, {"nextStatusTime", int64_t{a.now()} + secondsLeft}});
    for (const LegionWarSideRow& r : a.table<LegionWarSideRow>()) {
        const bool mine = r.side == "my";
        round.set(mine ? "myLegionInfo" : "otherLegionInfo",
                  Value::record({{"id", mine ? heroLegionOr(a, r.id) : r.id},
                                 {"name", r.name},
                                 {"icon", r.icon},
                                 {"memberCount", r.memberCount},
                                 {"score", r.score},
                                 {"winType", r.winType}}));
    }
    a.fireEvent("FACTIONWAR_READY_INFO", round);
}

// C2G_FACTIONWAR_QUERY_READY: the round, in its preparation.
void readyInfo(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    sendRound(a, kPreparation, kStartsIn);
}

// C2G_FACTIONWAR_QUEUE_READY: the preparation is over, the battle runs.
void queueReady(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    sendRound(a, kBattle, kBattleSeconds);
}

// C2G_FACTIONWAR_ENTER_MAP, C2G_FACTIONWAR_ENTER_CHAMPION: the hero stands on the war map.
void enterMap(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    a.fireEvent("FACTIONWAR_ENTER_MAP", Value::table());
}

Value scoresOf(Answer& a, const char* side, bool full) {
    Value list = Value::table();
    for (const LegionWarScoreRow& r : a.table<LegionWarScoreRow>()) {
        if (r.side != side) continue;
        Value row = Value::record({{"name", r.name}, {"score", r.score}});
        if (full) row.set("id", r.id), row.set("body", r.body), row.set("level", r.level);
        list.push(row);
    }
    return list;
}

// C2G_FACTIONWAR_QUERY_SCORE: the hero's legion's members with their scores.
void legionScores(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    a.fireEvent("FACTIONWAR_SCORE_LIST", Value::record({{"list", scoresOf(a, "my", true)}}));
}

// C2G_FACTIONWAR_QUERY_SCORES: both legions' member scores.
void battleScores(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    a.fireEvent("FACTIONWAR_SCORES_INFO", Value::record({{"myLegionScoresList", scoresOf(a, "my", false)},
                                                        {"otherLegionScoresList", scoresOf(a, "other", false)}}));
}

// C2G_FACTIONWAR_QUERY_CHAMPION: the bracket; the hero's legion takes part when it stands in it.
void champion(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    Value rounds = Value::table();
    bool join = false;
    const auto faction = static_cast<int32_t>(a.hero("faction"));
    for (const LegionWarChampionRow& r : a.table<LegionWarChampionRow>()) {
        if (rounds.get(r.round).isNil()) rounds.set(r.round, Value::table());
        rounds.get(r.round).push(Value::record({{"id", r.id}, {"icon", r.icon}, {"name", r.name}}));
        join = join || (faction != 0 && r.id == faction);
    }
    a.fireEvent("FACTIONWAR_CHAMPION_LIST", Value::record({{"rounds", rounds}, {"join", join}}));
}

// C2G_FACTIONWAR_QUERY_APPLY: the knock-out mode's applicants.
void applicants(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    Value list = Value::table();
    for (const LegionWarApplicantRow& r : a.table<LegionWarApplicantRow>())
        list.push(Value::record({{"name", r.name}, {"icon", r.icon}, {"force", r.force}}));
    a.fireEvent("FACTIONWAR_APPLY_LIST", Value::record({{"list", list}}));
}

// C2G_FACTIONWAR_ADD_FLAG: taken; the flag's effect belongs to the battle.
void addFlag(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    a.note("flag added");
}

}  // namespace

void legionWarAnswers(FeatureSetup& s) {
    s.table<LegionWarSideRow>();
    s.table<LegionWarScoreRow>();
    s.table<LegionWarChampionRow>();
    s.table<LegionWarApplicantRow>();
    s.answer(opCodes::C2G_FACTIONWAR_QUERY_READY, &readyInfo);
    s.answer(opCodes::C2G_FACTIONWAR_QUEUE_READY, &queueReady);
    s.answer(opCodes::C2G_FACTIONWAR_ENTER_MAP, &enterMap);
    s.answer(opCodes::C2G_FACTIONWAR_ENTER_CHAMPION, &enterMap);
    s.answer(opCodes::C2G_FACTIONWAR_QUERY_SCORE, &legionScores);
    s.answer(opCodes::C2G_FACTIONWAR_QUERY_SCORES, &battleScores);
    s.answer(opCodes::C2G_FACTIONWAR_QUERY_CHAMPION, &champion);
    s.answer(opCodes::C2G_FACTIONWAR_QUERY_APPLY, &applicants);
    s.answer(opCodes::C2G_FACTIONWAR_ADD_FLAG, &addFlag);
}

}  // namespace rpg::tools
