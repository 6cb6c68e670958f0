// The leaderboards' answers: the seven boards of C2G_ROLE_RANK from rank-players.csv (the row of
// roleId 0 is the role itself, with its own level and VIP level) and rank-legions.csv, each sorted
// by the board's value, best first; and the server's first clears of first-clears.csv: the
// campaign's records (TOLLGATE_FIRSTPASS_LIST) and the sky tower's floors by their index
// (EXCITE_DATA "servertower"). The arena's top list reads the same players (ChampionAnswers.cpp).
#include <algorithm>

#include "game-server/Features.h"
#include "game/logic/Defines.h"
#include "game/logic/messages/GameWire.h"
#include "game/logic/messages/RankWire.h"

namespace rpg::tools {

namespace {

// A row of rank-legions.csv: a legion of the legion boards; a `leaderLevel` of 0 is left out of the
// level board's row.
struct RankLegionRow {
    static constexpr const char* kFile = "rank-legions.csv";
    std::string name;
    int32_t level = 0;
    std::string leader;
    int32_t body = 0;
    int32_t leaderLevel = 0;
    int32_t popularity = 0;
    double force = 0;
    template <class V>
    void fields(V& v) {
        v("name", name);
        v("level", level);
        v("leader", leader);
        v("body", body);
        v("leaderLevel", leaderLevel);
        v("popularity", popularity);
        v("force", force);
    }
    std::string check() const {
        return !name.empty() && !leader.empty() && level > 0 && popularity >= 0 && force >= 0
                   ? ""
                   : "a name, a leader, a level above 0 and no value below 0";
    }
};

// A row of first-clears.csv: a campaign record (`order` orders them) or a sky-tower floor's first
// passer (`order` the floor's index in the client's skyTowerServerRankPrizeConfig).
struct FirstClearRow {
    static constexpr const char* kFile = "first-clears.csv";
    std::string kind;
    int32_t order = 0;
    std::string name;
    int32_t body = 0;
    template <class V>
    void fields(V& v) {
        v("kind", kind);
        v("order", order);
        v("name", name);
        v("body", body);
    }
    std::string check() const {
        return (kind == "campaign" || kind == "tower") && order > 0 && !name.empty() ? ""
                                                                                     : "kind campaign or tower, order above 0, a name";
    }
};

Value playerRow(const RankPlayerRow& r, int32_t rankType) {
    switch (rankType) {
        case configRankType::RANK_PLR_LEVEL: return Value::list({r.level, r.roleId, r.name, r.body});
        case configRankType::RANK_PLR_FORCE: return Value::list({r.force, r.roleId, r.name, r.body, r.level});
        case configRankType::RANK_PET_NUM: return Value::list({r.pets, r.roleId, r.name, r.body, r.level});
        default: return Value::list({r.vip, r.roleId, r.name, r.level, r.body});
    }
}

double playerValue(const RankPlayerRow& r, int32_t rankType) {
    switch (rankType) {
        case configRankType::RANK_PLR_LEVEL: return r.level;
        case configRankType::RANK_PLR_FORCE: return r.force;
        case configRankType::RANK_PET_NUM: return r.pets;
        default: return r.vip;
    }
}

Value legionRow(const RankLegionRow& r, int32_t rankType) {
    if (rankType == configRankType::RANK_FACT_LEVEL) {
        Value row = Value::list({r.level, 0, r.name, 0, r.leader, r.body});
        if (r.leaderLevel > 0) row.push(r.leaderLevel);
        return row;
    }
    const Value value = rankType == configRankType::RANK_FACT_REN_QI ? Value(r.popularity) : Value(r.force);
    return Value::list({value, 0, r.name, r.level, 0, r.leader, r.body, r.leaderLevel});
}

double legionValue(const RankLegionRow& r, int32_t rankType) {
    switch (rankType) {
        case configRankType::RANK_FACT_LEVEL: return r.level;
        case configRankType::RANK_FACT_REN_QI: return r.popularity;
        default: return r.force;
    }
}

const char* boardEvent(int32_t rankType) {
    switch (rankType) {
        case configRankType::RANK_PLR_LEVEL: return "RANKLIST_ROLE_LEVEL";
        case configRankType::RANK_PLR_FORCE: return "RANKLIST_ROLE_PLR_FORCE";
        case configRankType::RANK_PET_NUM: return "RANKLIST_ROLE_PLR_COUNT";
        case configRankType::RNAK_VIP: return "RANKLIST_ROLE_VIP_LEVEL";
        case configRankType::RANK_FACT_LEVEL: return "RANKLIST_LEGION_LEVEL";
        case configRankType::RANK_FACT_REN_QI: return "RANKLIST_LEGION_POPULARITY";
        case configRankType::RANK_FACT_FORCE: return "RANKLIST_LEGION_TOTALPOWER";
        default: return nullptr;
    }
}

// C2G_ROLE_RANK: one board, best first.
void roleRank(Answer& a) {
    RoleRankAskBody in;
    if (!a.read(in)) return;
    if (in.rankType == configRankType::RANK_PET_MAX_FROCE || in.rankType == configRankType::RANK_EQUIP_FORCE)
        return petBoard(a, in.rankType);
    const char* event = boardEvent(in.rankType);
    if (!event) return a.refuse("no board of that rankType");
    Value list = Value::table();
    if (in.rankType >= configRankType::RANK_FACT_LEVEL) {
        std::vector<RankLegionRow> rows = a.table<RankLegionRow>();
        std::stable_sort(rows.begin(), rows.end(), [&](const RankLegionRow& l, const RankLegionRow& r) {
            return legionValue(l, in.rankType) > legionValue(r, in.rankType);
        });
        for (const RankLegionRow& r : rows) list.push(legionRow(r, in.rankType));
    } else {
        std::vector<RankPlayerRow> rows = rankPlayers(a);
        std::stable_sort(rows.begin(), rows.end(), [&](const RankPlayerRow& l, const RankPlayerRow& r) {
            return playerValue(l, in.rankType) > playerValue(r, in.rankType);
        });
        for (const RankPlayerRow& r : rows) list.push(playerRow(r, in.rankType));
    }
    a.fireEvent(event, Value::record({{"ranklist", list}}));
}

// C2G_EXCITE_ALL_SERVER_FIRST_CAMP: the campaign's first clears {order, 0, name, 0, body}.
void campaignFirsts(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    Value list = Value::table();
    for (const FirstClearRow& r : a.table<FirstClearRow>())
        if (r.kind == "campaign") list.push(Value::list({r.order, 0, r.name, 0, r.body}));
    a.fireEvent("TOLLGATE_FIRSTPASS_LIST", Value::record({{"firstPasslist", list}}));
}

// C2G_EXCITE_DATA: the sky tower's first passers by floor index {0, name, body}; other kinds have none.
void exciteData(Answer& a) {
    ExciteDataAskBody in;
    if (!a.read(in)) return;
    if (in.exciteType == "singlejjc" || in.exciteType == "serverjjc") return sendArenaMilestones(a, in.exciteType);
    if (in.exciteType == "singletower") return sendTowerMilestones(a);
    if (in.exciteType == "singleDead" || in.exciteType == "serverDead") return sendAbsoZoneMilestones(a, in.exciteType);
    if (in.exciteType != "servertower") return a.refuse("no records of that exciteType");
    Value data = Value::table();
    for (const FirstClearRow& r : a.table<FirstClearRow>())
        if (r.kind == "tower") data.set(Value(static_cast<int64_t>(r.order)), Value::list({0, r.name, r.body}));
    a.fireEvent("EXCITE_DATA", Value::record({{"exciteType", in.exciteType}, {"exciteData", data}}));
}

}  // namespace

std::vector<RankPlayerRow> rankPlayers(Answer& a) {
    std::vector<RankPlayerRow> rows = a.table<RankPlayerRow>();
    for (RankPlayerRow& r : rows)
        if (r.roleId == 0) {
            r.roleId = a.roleId();
            r.name = a.session().name;
            r.body = a.session().body;
            r.level = static_cast<int32_t>(a.hero("level"));
            r.vip = static_cast<int32_t>(a.hero("VIP_level"));
        }
    return rows;
}

void rankAnswers(FeatureSetup& s) {
    s.table<RankPlayerRow>();
    s.table<RankLegionRow>();
    s.table<FirstClearRow>();
    s.answer(opCodes::C2G_ROLE_RANK, &roleRank);
    s.answer(opCodes::C2G_EXCITE_ALL_SERVER_FIRST_CAMP, &campaignFirsts);
    s.answer(opCodes::C2G_EXCITE_DATA, &exciteData);
}

}  // namespace rpg::tools
