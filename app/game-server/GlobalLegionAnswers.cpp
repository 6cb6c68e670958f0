// The cross-server legion war's answers from its sample tables: the stage of the war
// (global-legion-stage.csv: the stage and the seconds from the ask to the elimination rounds and
// to the finals), the knock-out tree (global-legion-tree.csv: one row per known place) and the
// point list (global-legion-points.csv).
#include "game-server/Features.h"
#include "game/logic/messages/GameWire.h"

namespace rpg::tools {

namespace {

struct GlobalLegionStageRow {
    static constexpr const char* kFile = "global-legion-stage.csv";
    int32_t globalStage = 0;
    int64_t taotaiIn = 0;
    int64_t juesaiIn = 0;
    template <class V>
    void fields(V& v) {
        v("globalStage", globalStage);
        v("taotaiIn", taotaiIn);
        v("juesaiIn", juesaiIn);
    }
    std::string check() const { return globalStage >= 0 && globalStage <= 4 ? "" : "globalStage 0 to 4"; }
};

// A place of the tree: depth 1 (the champion) to 6 (the 32 entrants) and its index there.
struct GlobalLegionTreeRow {
    static constexpr const char* kFile = "global-legion-tree.csv";
    int32_t deep = 0;
    int32_t index = 0;
    int32_t legionId = 0;
    int32_t legionIcon = 0;
    std::string legionName;
    std::string sName;
    template <class V>
    void fields(V& v) {
        v("deep", deep);
        v("index", index);
        v("legionId", legionId);
        v("legionIcon", legionIcon);
        v("legionName", legionName);
        v("sName", sName);
    }
    std::string check() const {
        return deep >= 1 && deep <= 6 && index >= 1 && index <= (1 << (deep - 1)) ? "" : "deep 1 to 6, index within it";
    }
};

struct GlobalLegionPointRow {
    static constexpr const char* kFile = "global-legion-points.csv";
    int32_t id = 0;
    std::string name;
    int32_t body = 0;
    int32_t level = 0;
    int32_t score = 0;
    template <class V>
    void fields(V& v) {
        v("id", id);
        v("name", name);
        v("body", body);
        v("level", level);
        v("score", score);
    }
    std::string check() const { return score >= 0 ? "" : "score from 0"; }
};

// C2G_FACTIONWARSERVER_QUERY_STAGEEX: the stage and its two start times.
void globalStage(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    for (const GlobalLegionStageRow& r : a.table<GlobalLegionStageRow>()) {
        a.fireEvent("FACTIONWARSERVER_STAGE", Value::record({{"globalStage", r.globalStage},
                                                             {"taotaiStart", int64_t{a.now()} + r.taotaiIn},
                                                             {"juesaiStart", int64_t{a.now()} + r.juesaiIn}}));
        return;
    }
    a.refuse("no stage in the sample");
}

// C2G_FACTIONWARSERVER_MATCHTREE: every known place of the tree.
void matchTree(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    Value tree = Value::table();
    for (const GlobalLegionTreeRow& r : a.table<GlobalLegionTreeRow>())
        tree.push(Value::record({{"deep", r.deep},
                                 {"index", r.index},
                                 {"legionId", r.legionId},
                                 {"legionIcon", r.legionIcon},
                                 {"legionName", r.legionName},
                                 {"sName", r.sName}}));
    a.fireEvent("FACTIONWARSERVER_MATCHTREE", Value::record({{"tree", tree}}));
}

// C2G_FACTIONWARSERVER_QUERY_ALL_SCORES: the players with their war points, in no order.
void pointList(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    Value list = Value::table();
    for (const GlobalLegionPointRow& r : a.table<GlobalLegionPointRow>())
        list.push(Value::record(
            {{"id", r.id}, {"name", r.name}, {"body", r.body}, {"level", r.level}, {"score", r.score}}));
    a.fireEvent("FACTIONWARSERVER_ALL_SCORES", Value::record({{"list", list}}));
}

// C2G_FACTIONWARSERVER_SERVERINFO: taken; the move to the cross-server map is the battle server's.
void serverInfo(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    a.note("cross-server entry asked");
}

// C2G_FACTIONWARSERVER_ENTER_MAP: the hero stands on the cross-server war's map.
void globalEnterMap(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    a.fireEvent("FACTIONWAR_ENTER_MAP", Value::table());
}

// C2G_FACTIONWARSERVER_ADD_FLAG: taken; the flag's effect belongs to the battle.
void globalAddFlag(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    a.note("flag added");
}

}  // namespace

void globalLegionAnswers(FeatureSetup& s) {
    s.table<GlobalLegionStageRow>();
    s.table<GlobalLegionTreeRow>();
    s.table<GlobalLegionPointRow>();
    s.answer(opCodes::C2G_FACTIONWARSERVER_QUERY_STAGEEX, &globalStage);
    s.answer(opCodes::C2G_FACTIONWARSERVER_MATCHTREE, &matchTree);
    s.answer(opCodes::C2G_FACTIONWARSERVER_QUERY_ALL_SCORES, &pointList);
    s.answer(opCodes::C2G_FACTIONWARSERVER_SERVERINFO, &serverInfo);
    s.answer(opCodes::C2G_FACTIONWARSERVER_ENTER_MAP, &globalEnterMap);
    s.answer(opCodes::C2G_FACTIONWARSERVER_ADD_FLAG, &globalAddFlag);
}

}  // namespace rpg::tools
