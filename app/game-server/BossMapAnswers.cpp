// The world boss's and the monster siege's maps: the boss's state of boss-map.csv with the live
// damage list of boss-live.csv when the hero enters the boss fight (FINAL_BOSS_INFO), the siege's
// state of siege-map.csv with the top list of siege-top.csv when the hero enters the siege, and the
// leave of the siege map (MONSTER_SIEGE_STATE).
#include "game-server/BossMapAnswers.h"

#include "game-server/Features.h"

namespace rpg::tools {

namespace {

// The boss fight as the hero finds it: the fight's countdown ends `fightSeconds` after the entry.
struct BossMapRow {
    static constexpr const char* kFile = "boss-map.csv";
    double maxHp = 0;
    double hp = 0;
    int32_t fightSeconds = 0;
    double damage = 0;
    int32_t rank = 0;
    int32_t skillLevel = 0;
    template <class V>
    void fields(V& v) {
        v("maxHp", maxHp);
        v("hp", hp);
        v("fightSeconds", fightSeconds);
        v("damage", damage);
        v("rank", rank);
        v("skillLevel", skillLevel);
    }
    std::string check() const {
        return maxHp >= 0 && hp >= 0 && hp <= maxHp && fightSeconds >= 0 && damage >= 0 && rank >= 0 && skillLevel >= 0 &&
                       skillLevel <= 10
                   ? ""
                   : "HP from 0 up to the maximum, times, damage and rank from 0, a level up to 10";
    }
};

// A line of the live damage list, in the order to show.
struct BossLiveRow {
    static constexpr const char* kFile = "boss-live.csv";
    std::string name;
    double damage = 0;
    template <class V>
    void fields(V& v) {
        v("name", name);
        v("damage", damage);
    }
    std::string check() const { return !name.empty() && damage >= 0 ? "" : "a name and a damage from 0"; }
};

// The siege as the hero finds it: the next boss `nextBossIn` seconds after the entry (0: one is up).
struct SiegeMapRow {
    static constexpr const char* kFile = "siege-map.csv";
    int32_t round = 1;
    int32_t bossId = 0;
    int32_t openedAgo = 0;
    int32_t nextBossIn = 0;
    double bossHp = 0;
    double bossMaxHp = 0;
    int32_t cellX = 0;
    int32_t myRank = 0;
    double myScorse = 0;
    double sumScorse = 0;
    std::string buff;
    template <class V>
    void fields(V& v) {
        v("round", round);
        v("bossId", bossId);
        v("openedAgo", openedAgo);
        v("nextBossIn", nextBossIn);
        v("bossHp", bossHp);
        v("bossMaxHp", bossMaxHp);
        v("cellX", cellX);
        v("myRank", myRank);
        v("myScorse", myScorse);
        v("sumScorse", sumScorse);
        v("buff", buff);
    }
    std::string check() const {
        const bool buffOk = buff.empty() || buff == "att" || buff == "criatt" || buff == "hp" || buff == "double";
        return round >= 1 && bossId >= 0 && openedAgo >= 0 && nextBossIn >= 0 && bossHp >= 0 && bossMaxHp >= 0 &&
                       cellX >= 0 && myRank >= 0 && myScorse >= 0 && sumScorse >= myScorse && buffOk
                   ? ""
                   : "a round from 1, numbers from 0, a sum of at least the own score, a known buff or none";
    }
};

struct SiegeTopRow {
    static constexpr const char* kFile = "siege-top.csv";
    std::string name;
    double scorse = 0;
    double bossMHP = 0;
    template <class V>
    void fields(V& v) {
        v("name", name);
        v("scorse", scorse);
        v("bossMHP", bossMHP);
    }
    std::string check() const { return !name.empty() && scorse >= 0 && bossMHP >= 0 ? "" : "a name, numbers from 0"; }
};

// C2G_WORLDBOSS_ENTER: the hero is on the boss's map.
void bossEnter(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    const std::vector<BossMapRow>& rows = a.table<BossMapRow>();
    if (rows.empty()) return a.refuse("no boss fight");
    const BossMapRow& b = rows.front();
    Value live = Value::table();
    for (const BossLiveRow& r : a.table<BossLiveRow>()) live.push(Value::list({r.name, r.damage}));
    a.fireEvent("FINAL_BOSS_INFO", Value::record({{"inside", 1},
                                                  {"maxHp", b.maxHp},
                                                  {"hp", b.hp},
                                                  {"startTime", static_cast<int64_t>(a.now()) + b.fightSeconds},
                                                  {"damage", b.damage},
                                                  {"total", b.maxHp},
                                                  {"rank", b.rank},
                                                  {"skillLevel", b.skillLevel},
                                                  {"partRank", live}}));
}

// C2G_MONSTER_SIEGE_LEAVE: the hero leaves the siege map.
void siegeLeave(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    a.fireEvent("MONSTER_SIEGE_STATE", Value::record({{"inside", 0}}));
}

}  // namespace

void announceSiegeMap(Answer& a) {
    const std::vector<SiegeMapRow>& rows = a.table<SiegeMapRow>();
    if (rows.empty()) return;
    const SiegeMapRow& s = rows.front();
    const int64_t now = a.now();
    Value top = Value::table();
    for (const SiegeTopRow& r : a.table<SiegeTopRow>())
        top.push(Value::record({{"name", r.name}, {"scorse", r.scorse}, {"bossMHP", r.bossMHP}}));
    a.fireEvent("MONSTER_SIEGE_STATE", Value::record({{"inside", 1},
                                                      {"openTime", now - s.openedAgo},
                                                      {"round", s.round},
                                                      {"bossId", s.bossId},
                                                      {"nextBossTime", s.nextBossIn > 0 ? now + s.nextBossIn : 0},
                                                      {"bossHp", s.bossHp},
                                                      {"bossMaxHp", s.bossMaxHp},
                                                      {"cellX", s.cellX},
                                                      {"myRank", s.myRank},
                                                      {"myScorse", s.myScorse},
                                                      {"sumScorse", s.sumScorse},
                                                      {"buff", s.buff},
                                                      {"topList", top}}));
}

void bossMapAnswers(FeatureSetup& s) {
    s.table<BossMapRow>();
    s.table<BossLiveRow>();
    s.table<SiegeMapRow>();
    s.table<SiegeTopRow>();
    s.answer(opCodes::C2G_WORLDBOSS_ENTER, &bossEnter);
    s.answer(opCodes::C2G_MONSTER_SIEGE_LEAVE, &siegeLeave);
}

}  // namespace rpg::tools
