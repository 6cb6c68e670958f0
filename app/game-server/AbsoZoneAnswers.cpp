// The abso zone's answers: the role's layer and the field inside the zone (abso-zone.json), the
// waves' health (abso-zone-waves.csv), and the zone's milestones with their sample first achievers
// (abso-zone-milestones.csv). A fight is a battle of the battle feature against the wave's monster
// with the health it has left; the wave keeps what the battle leaves, and the third wave's fall
// clears the layer.
#include <algorithm>

#include "game-server/Features.h"
#include "game/logic/TableUtil.h"
#include "game/logic/messages/AbsoZoneWire.h"
#include "game/logic/messages/GameWire.h"

namespace rpg::tools {

namespace {

constexpr int32_t kWaves = 3;
constexpr int32_t kSkills = 5;
constexpr int64_t kWaveSeconds = 180;
constexpr int64_t kTimeSkillSeconds = 30;
constexpr int32_t kZoneFight = 9;  // opFightType::FIGHT_TYPE_DEADFIELD
constexpr int32_t kZoneQueue = 1;  // BattleQueueType::Campaign
constexpr size_t kPlaces = 6;

// A wave by its 0-based order: its health, and its monster's entry and level.
struct AbsoZoneWaveRow {
    static constexpr const char* kFile = "abso-zone-waves.csv";
    int32_t order = 0;
    int32_t maxHp = 0;
    int32_t monster = 0;
    int32_t level = 1;
    template <class V>
    void fields(V& v) {
        v("order", order);
        v("maxHp", maxHp);
        v("monster", monster);
        v("level", level);
    }
    std::string check() const {
        return order >= 0 && order < kWaves && maxHp > 0 && monster > 0 && level > 0 ? "" : "bad wave";
    }
};

// A milestone: `kind` "single" (its layer earns it) or "server" (with the first achiever's name
// and look).
struct AbsoZoneMilestoneRow {
    static constexpr const char* kFile = "abso-zone-milestones.csv";
    std::string kind;
    int32_t index = 0;
    int32_t layer = 0;
    std::string name;
    int32_t body = 0;
    template <class V>
    void fields(V& v) {
        v("kind", kind);
        v("index", index);
        v("layer", layer);
        v("name", name);
        v("body", body);
    }
    std::string check() const {
        return (kind == "single" || kind == "server") && index > 0 && layer > 0 ? "" : "bad milestone";
    }
};

// The role's zone state.
struct AbsoZoneState {
    static constexpr const char* kKey = "abso-zone";
    static constexpr const char* kFile = "abso-zone.json";
    int32_t layer = 12;
    int32_t order = 0;
    int32_t curHp = 0;  // 0: the wave's full health
    int64_t beginTime = 0, deadLineTime = 0;
    std::vector<int32_t> skills = {2, 1, 0, 3, 1};
    std::vector<int32_t> fallen = {18006};  // pet entries with no health left
    std::vector<int32_t> claimed;  // personal milestone indexes
    template <class V>
    void fields(V& v) {
        v("layer", layer);
        v("order", order);
        v("curHp", curHp);
        v("beginTime", beginTime);
        v("deadLineTime", deadLineTime);
        v("skills", skills);
        v("fallen", fallen);
        v("claimed", claimed);
    }
};

const AbsoZoneWaveRow* waveOf(Answer& a, int32_t order) {
    for (const AbsoZoneWaveRow& r : a.table<AbsoZoneWaveRow>())
        if (r.order == order) return &r;
    return nullptr;
}

int32_t maxHpOf(Answer& a, int32_t order) {
    const AbsoZoneWaveRow* wave = waveOf(a, order);
    return wave ? wave->maxHp : 1000;
}

void restartWave(Answer& a, AbsoZoneState& s) {
    s.curHp = maxHpOf(a, s.order);
    s.beginTime = a.now();
    s.deadLineTime = s.beginTime + kWaveSeconds;
}

void sendLayer(Answer& a) {
    AbsoZoneLayerBody out;
    out.info = table_util::save(Value::record({{"layer", a.part<AbsoZoneState>().layer}}));
    a.reply(opCodes::G2C_DEAD_FIELD_LAYER_INFO, out);
}

void sendField(Answer& a, bool enter) {
    AbsoZoneState& s = a.part<AbsoZoneState>();
    if (s.curHp <= 0 || s.deadLineTime == 0) restartWave(a, s);
    Value skills = Value::table();
    for (int32_t k = 0; k < kSkills && k < static_cast<int32_t>(s.skills.size()); ++k)
        skills.set(Value(static_cast<int64_t>(k + 1)), s.skills[static_cast<size_t>(k)]);
    Value pets = Value::table();
    for (int32_t entry : s.fallen) pets.set(Value(static_cast<int64_t>(entry)), Value::list({0}));
    AbsoZoneFieldBody out;
    out.enter = enter ? 1 : 0;
    out.info = table_util::save(Value::record({{"layer", s.layer}, {"monsterOrder", s.order}, {"curHp", s.curHp},
                                               {"maxHp", maxHpOf(a, s.order)}, {"beginTime", s.beginTime},
                                               {"deadLineTime", s.deadLineTime}, {"skillList", skills},
                                               {"petData", pets}}));
    a.reply(opCodes::G2C_DEAD_FIELD_INFO, out);
}

void layerInfo(Answer& a) {
    EmptyBody in;
    if (a.read(in)) sendLayer(a);
}

void enterZone(Answer& a) {
    EmptyBody in;
    if (a.read(in)) sendField(a, true);
}

void fieldInfo(Answer& a) {
    EmptyBody in;
    if (a.read(in)) sendField(a, false);
}

void resetZone(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    AbsoZoneState& s = a.part<AbsoZoneState>();
    s.layer = 1, s.order = 0, s.curHp = 0, s.deadLineTime = 0;
    sendLayer(a);
}

// C2G_CREATE_FIGHT_DEAD_FIELD: a battle (opFightType 9, the layer as its stage) of the campaign
// queue against the wave's monster at the health the wave has left.
void fight(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    AbsoZoneState& s = a.part<AbsoZoneState>();
    if (s.curHp <= 0) restartWave(a, s);
    const AbsoZoneWaveRow* wave = waveOf(a, s.order);
    if (!wave) return a.refuse("no wave " + std::to_string(s.order));
    std::vector<int32_t> foes(kPlaces, 0);
    foes[1] = wave->monster;  // the middle of the front row
    startEntryBattle(a, kZoneFight, s.layer, kZoneQueue, foes, wave->level, s.curHp, wave->maxHp);
}

// C2G_USE_SKILL_DEAD_FIELD: one use of a skill; the first one lengthens the countdown, the fourth
// one strikes the monster.
void useSkill(Answer& a) {
    AbsoZoneSkillBody in;
    if (!a.read(in)) return;
    AbsoZoneState& s = a.part<AbsoZoneState>();
    if (in.skillIndex < 1 || in.skillIndex > kSkills || static_cast<size_t>(in.skillIndex) > s.skills.size())
        return a.refuse("no skill " + std::to_string(in.skillIndex));
    int32_t& uses = s.skills[static_cast<size_t>(in.skillIndex - 1)];
    if (uses <= 0) return a.refuse("no use left");
    --uses;
    if (in.skillIndex == 1) {
        s.deadLineTime += kTimeSkillSeconds;
        AbsoZoneTimeBody time;
        time.beginTime = s.beginTime, time.deadLineTime = s.deadLineTime;
        a.reply(opCodes::G2C_DEAD_FIELD_TIME, time);
    }
    if (in.skillIndex == 4) s.curHp = std::max(1, s.curHp - maxHpOf(a, s.order) / 5);
    sendField(a, false);
}

// C2G_TIME_OVER_DEAD_FIELD: a passed deadline gives the wave back its health and a new countdown.
void timeOver(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    AbsoZoneState& s = a.part<AbsoZoneState>();
    if (static_cast<int64_t>(a.now()) < s.deadLineTime) return a.refuse("the deadline has not passed");
    restartWave(a, s);
    sendField(a, false);
}

void exitZone(Answer& a) {
    EmptyBody in;
    if (a.read(in)) sendLayer(a);
}

}  // namespace

// The wave keeps the health the battle left it; its fall brings the next wave, and the third's
// clears the layer (G2C_DEAD_FIELD_PASS); then the field.
void absoZoneBattleEnd(Answer& a, int32_t layer, bool, int32_t foeHp, FightResultBody&) {
    AbsoZoneState& s = a.part<AbsoZoneState>();
    if (layer != s.layer) return;
    s.curHp = std::max(0, foeHp);
    if (s.curHp == 0) {
        if (++s.order >= kWaves) {
            AbsoZonePassBody pass;
            pass.layer = s.layer;
            a.reply(opCodes::G2C_DEAD_FIELD_PASS, pass);
            ++s.layer, s.order = 0;
        }
        restartWave(a, s);
    }
    sendField(a, false);
}

void sendAbsoZoneMilestones(Answer& a, const std::string& exciteType) {
    const bool personal = exciteType == "singleDead";
    const AbsoZoneState& s = a.part<AbsoZoneState>();
    Value data = Value::table();
    for (const AbsoZoneMilestoneRow& r : a.table<AbsoZoneMilestoneRow>()) {
        const Value index(static_cast<int64_t>(r.index));
        if (personal && r.kind == "single") {
            const bool claimed = std::find(s.claimed.begin(), s.claimed.end(), r.index) != s.claimed.end();
            data.set(index, claimed ? 2 : s.layer >= r.layer ? 1 : 0);
        } else if (!personal && r.kind == "server" && !r.name.empty()) {
            data.set(index, Value::list({0, r.name, r.body}));
        }
    }
    a.fireEvent("EXCITE_DATA", Value::record({{"exciteType", exciteType}, {"exciteData", data}}));
}

void claimAbsoZoneMilestone(Answer& a, int32_t index) {
    AbsoZoneState& s = a.part<AbsoZoneState>();
    for (const AbsoZoneMilestoneRow& r : a.table<AbsoZoneMilestoneRow>()) {
        if (r.kind != "single" || r.index != index) continue;
        if (s.layer < r.layer) return a.refuse("the milestone is not reached");
        if (std::find(s.claimed.begin(), s.claimed.end(), r.index) != s.claimed.end()) return a.refuse("already claimed");
        s.claimed.push_back(r.index);
        return sendAbsoZoneMilestones(a, "singleDead");
    }
    a.refuse("no such milestone");
}

void absoZoneAnswers(FeatureSetup& s) {
    s.part<AbsoZoneState>();
    s.table<AbsoZoneWaveRow>();
    s.table<AbsoZoneMilestoneRow>();
    s.answer(opCodes::C2G_DEAD_FIELD_LAYER_INFO, &layerInfo);
    s.answer(opCodes::C2G_ENTER_DEAD_FIELD, &enterZone);
    s.answer(opCodes::C2G_RESET_DEAD_FIELD, &resetZone);
    s.answer(opCodes::C2G_DEAD_FIELD_INFO, &fieldInfo);
    s.answer(opCodes::C2G_USE_SKILL_DEAD_FIELD, &useSkill);
    s.answer(opCodes::C2G_CREATE_FIGHT_DEAD_FIELD, &fight);
    s.answer(opCodes::C2G_TIME_OVER_DEAD_FIELD, &timeOver);
    s.answer(opCodes::C2G_EXIT_DEAD_FIELD, &exitZone);
}

}  // namespace rpg::tools
