// The misty forest's answers: the role's climb (fog-forest.json), the layers' prizes, stamina costs
// doors and guards (fog-forest-layers.csv) and the area tasks (fog-forest-tasks.csv). A fight is a
// battle of the battle feature against the layer's guards; a won one moves the role one layer up
// behind the transition banner's two events; a task reached without
// a wrong move pays its points with the zero-error-pass message. The forest's points pay for the
// goods of shop 5 (PointShopAnswers.cpp).
#include <algorithm>

#include "game-server/Features.h"
#include "game/logic/TableUtil.h"
#include "game/logic/messages/FogForestWire.h"
#include "game/logic/messages/GameWire.h"

namespace rpg::tools {

namespace {

constexpr int32_t kForestTopLayer = 10;
constexpr int32_t kForestFight = 8;  // opFightType::FIGHT_TYPE_FOREST
constexpr int32_t kForestQueue = 1;  // BattleQueueType::Campaign

// A layer: its extra prize in forest points (0: none), the stamina a fight costs, its doors as
// digits ("13": the doors 1 and 3), and its guards: six monster entries by place (blank separated,
// 0 empty) of that level.
struct FogForestLayerRow {
    static constexpr const char* kFile = "fog-forest-layers.csv";
    int32_t layer = 0;
    int32_t point = 0;
    int32_t needPower = 0;
    std::string doors;
    std::vector<int32_t> enemy;
    int32_t level = 1;
    template <class V>
    void fields(V& v) {
        v("layer", layer);
        v("point", point);
        v("needPower", needPower);
        v("doors", doors);
        v("enemy", enemy);
        v("level", level);
    }
    std::string check() const {
        const bool doorsOk = std::all_of(doors.begin(), doors.end(), [](char c) { return c >= '1' && c <= '3'; });
        if (enemy.size() > 6 || level < 1) return "at most six guards, a level above 0";
        return layer > 0 && point >= 0 && needPower >= 0 && doorsOk ? "" : "a layer, points and stamina of at least 0, doors 1 to 3";
    }
};

struct FogForestTaskRow {
    static constexpr const char* kFile = "fog-forest-tasks.csv";
    int32_t id = 0;
    int32_t layer = 0;
    int32_t point = 0;
    template <class V>
    void fields(V& v) {
        v("id", id);
        v("layer", layer);
        v("point", point);
    }
    std::string check() const { return id > 0 && layer > 0 && point >= 0 ? "" : "an id, a goal layer and points"; }
};

// The role's climb.
struct FogForestState {
    static constexpr const char* kKey = "fog-forest";
    static constexpr const char* kFile = "fog-forest.json";
    int32_t layer = 1;
    std::vector<int32_t> doors;
    int32_t taskId = 0, wrongTimes = 0, questionId = 0;
    int32_t skill1 = 0, skill2 = 0, finish = 0, powerMaxLayer = 0;
    int32_t point = 0;
    std::vector<int32_t> claimed;  // layers whose extra prize was claimed
    std::vector<int32_t> fallen;   // pet entries with no health left
    template <class V>
    void fields(V& v) {
        v("layer", layer);
        v("doors", doors);
        v("taskId", taskId);
        v("wrongTimes", wrongTimes);
        v("questionId", questionId);
        v("skill1", skill1);
        v("skill2", skill2);
        v("finish", finish);
        v("powerMaxLayer", powerMaxLayer);
        v("point", point);
        v("claimed", claimed);
        v("fallen", fallen);
    }
};

const FogForestLayerRow* forestLayer(Answer& a, int32_t layer) {
    for (const FogForestLayerRow& r : a.table<FogForestLayerRow>())
        if (r.layer == layer) return &r;
    return nullptr;
}

void sendForestInfo(Answer& a, bool enter) {
    const FogForestState& s = a.part<FogForestState>();
    Value doors = Value::table();
    for (int32_t door : s.doors) doors.set(Value(static_cast<int64_t>(door)), 1);
    Value doorList = Value::table();
    doorList.set(Value(static_cast<int64_t>(s.layer)), doors);
    FogForestInfoBody out;
    out.enter = enter ? 1 : 0;
    out.info = table_util::save(Value::record({{"layer", s.layer}, {"doorList", doorList}, {"taskId", s.taskId},
                                               {"wrongTimes", s.wrongTimes}, {"questionId", s.questionId},
                                               {"skill1", s.skill1}, {"skill2", s.skill2}, {"finish", s.finish},
                                               {"powerMaxLayer", s.powerMaxLayer}}));
    a.reply(opCodes::G2C_FOG_FOREST_INFO, out);
}

// Layer to 1 (reached, its prize not claimed) or 0 (claimed), for the reached layers with a prize.
void sendForestPrizes(Answer& a) {
    const FogForestState& s = a.part<FogForestState>();
    Value states = Value::table();
    for (const FogForestLayerRow& r : a.table<FogForestLayerRow>()) {
        if (r.point <= 0 || r.layer > s.layer) continue;
        const bool claimed = std::find(s.claimed.begin(), s.claimed.end(), r.layer) != s.claimed.end();
        states.set(Value(static_cast<int64_t>(r.layer)), claimed ? 0 : 1);
    }
    FogForestTableBody out;
    out.info = table_util::save(states);
    a.reply(opCodes::G2C_FOG_FOREST_PRIZE, out);
}

void sendForestPoint(Answer& a) {
    FogForestPointBody out;
    out.point = a.part<FogForestState>().point;
    a.reply(opCodes::G2C_FOG_FOREST_POINT, out);
}

void sendForestPets(Answer& a) {
    Value list = Value::table();
    for (int32_t entry : a.part<FogForestState>().fallen) list.set(Value(static_cast<int64_t>(entry)), Value::list({0}));
    FogForestTableBody out;
    out.info = table_util::save(list);
    a.reply(opCodes::G2C_FOG_FOREST_PET_HP, out);
}

void startForest(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    sendForestPoint(a);
    sendForestPrizes(a);
    sendForestPets(a);
    sendForestInfo(a, true);
}

void claimForestPrize(Answer& a) {
    FogForestPrizeBody in;
    if (!a.read(in)) return;
    FogForestState& s = a.part<FogForestState>();
    const FogForestLayerRow* row = forestLayer(a, in.layer);
    if (!row || row->point <= 0) return a.refuse("no prize at that layer");
    if (in.layer > s.layer) return a.refuse("the layer is not reached");
    if (std::find(s.claimed.begin(), s.claimed.end(), in.layer) != s.claimed.end()) return a.refuse("already claimed");
    s.claimed.push_back(in.layer);
    s.point += row->point;
    sendForestPrizes(a);
    sendForestPoint(a);
}

void useForestSkill(Answer& a) {
    FogForestSkillBody in;
    if (!a.read(in)) return;
    FogForestState& s = a.part<FogForestState>();
    if (in.skillIndex != 1 && in.skillIndex != 2) return a.refuse("no skill " + std::to_string(in.skillIndex));
    if (s.finish == 0) return a.refuse("the layer's boss stands");
    int32_t& charges = in.skillIndex == 1 ? s.skill1 : s.skill2;
    if (charges <= 0) return a.refuse("no charge left");
    --charges;
    // The god bless gives every pet its health back.
    if (in.skillIndex == 2) {
        s.fallen.clear();
        sendForestPets(a);
    }
    sendForestInfo(a, false);
}

// C2G_FOG_FOREST_FIGHT: a battle against the layer's guards (opFightType 8, the layer as its stage),
// fought with the campaign queue; the layer's stamina paid once it started.
void forestFight(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    FogForestState& s = a.part<FogForestState>();
    if (s.layer >= kForestTopLayer) return a.refuse("the top layer is reached");
    const FogForestLayerRow* row = forestLayer(a, s.layer);
    if (!row) return a.refuse("no layer " + std::to_string(s.layer));
    const int32_t cost = s.powerMaxLayer == 0 ? row->needPower : 0;
    if (a.hero("power") < cost) return a.refuse("too little stamina");
    if (!startEntryBattle(a, kForestFight, s.layer, kForestQueue, row->enemy, row->level)) return;
    if (cost > 0) a.setHero("power", a.hero("power") - cost);
}

void forestPoint(Answer& a) {
    EmptyBody in;
    if (a.read(in)) sendForestPoint(a);
}

void stopForest(Answer& a) {
    EmptyBody in;
    (void)a.read(in);
}

}  // namespace

// A won battle climbs to the next layer: its doors, a task reached without a wrong move paid, the
// banner's events; a lost one leaves the climb where it is.
void fogForestBattleEnd(Answer& a, int32_t layer, bool win, int32_t, FightResultBody&) {
    FogForestState& s = a.part<FogForestState>();
    if (!win || layer != s.layer) return;
    a.fireEvent("JUMP_TO_NEXT_LAYER", Value::table());
    ++s.layer;
    s.finish = 0;
    s.doors.clear();
    if (const FogForestLayerRow* next = forestLayer(a, s.layer))
        for (char door : next->doors) s.doors.push_back(door - '0');
    for (const FogForestTaskRow& task : a.table<FogForestTaskRow>()) {
        if (task.id != s.taskId || s.layer < task.layer || s.wrongTimes != 0) continue;
        s.point += task.point;
        s.taskId = 0;
        a.fireEvent("RECV_ZERO_ERROR_PASS", Value::record({{"layer", s.layer}, {"point", task.point}}));
        sendForestPoint(a);
    }
    sendForestInfo(a, false);
    sendForestPrizes(a);
    a.fireEvent("JUMP_TO_NEXT_LAYER_NOW", Value::table());
}

bool payFogForestPoints(Answer& a, int64_t cost) {
    FogForestState& s = a.part<FogForestState>();
    if (s.point < cost) return false;
    s.point -= static_cast<int32_t>(cost);
    return true;
}

void fogForestAnswers(FeatureSetup& s) {
    s.part<FogForestState>();
    s.table<FogForestLayerRow>();
    s.table<FogForestTaskRow>();
    s.answer(opCodes::C2G_FOG_FOREST_START, &startForest);
    s.answer(opCodes::C2G_FOG_FOREST_GET_PRIZE, &claimForestPrize);
    s.answer(opCodes::C2G_FOG_FOREST_USE_SKILL, &useForestSkill);
    s.answer(opCodes::C2G_FOG_FOREST_FIGHT, &forestFight);
    s.answer(opCodes::C2G_FOG_FOREST_POINT, &forestPoint);
    s.answer(opCodes::C2G_FOG_FOREST_STOP, &stopForest);
}

}  // namespace rpg::tools
