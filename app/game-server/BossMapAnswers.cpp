// The world boss's and the monster siege's maps: the boss's state of boss-map.csv with the live
// damage list of boss-live.csv when the hero enters the boss fight (FINAL_BOSS_INFO), the siege's
// state of siege-map.csv with the top list of siege-top.csv when the hero enters the siege, and the
// leave of the siege map (MONSTER_SIEGE_STATE). Each entry while the boss stands is a battle of the
// role's world-boss queue against it: the boss's health is every role's to wear down (kept in
// memory from the sample's), the damage a battle deals the role's own.
#include "game-server/BossMapAnswers.h"

#include <algorithm>
#include <optional>

#include "game-server/Features.h"

namespace rpg::tools {

namespace {

constexpr double kMaxBossHp = 2e9;  // a battle's health is a 32-bit number
constexpr int32_t kBossFight = 10;  // opFightType FIGHT_TYPE_WORLDBOSS, the siege's battles too
constexpr int32_t kBossQueue = 9;   // BattleQueueType WorldBoss, the siege's formation too
constexpr int32_t kWorldBossStage = 0;  // a siege battle's stage is its boss's id

// The boss fight as the hero finds it: the fight's countdown ends `fightSeconds` after the entry.
struct BossMapRow {
    static constexpr const char* kFile = "boss-map.csv";
    double maxHp = 0;
    double hp = 0;
    int32_t fightSeconds = 0;
    double damage = 0;
    int32_t rank = 0;
    int32_t skillLevel = 0;
    int32_t monster = 0;
    int32_t level = 1;
    template <class V>
    void fields(V& v) {
        v("maxHp", maxHp);
        v("hp", hp);
        v("fightSeconds", fightSeconds);
        v("damage", damage);
        v("rank", rank);
        v("skillLevel", skillLevel);
        v("monster", monster);
        v("level", level);
    }
    std::string check() const {
        return maxHp >= 0 && maxHp <= kMaxBossHp && hp >= 0 && hp <= maxHp && fightSeconds >= 0 && damage >= 0 &&
                       rank >= 0 && skillLevel >= 0 && skillLevel <= 10 && monster > 0 && level > 0
                   ? ""
                   : "HP from 0 up to the maximum (at most 2e9), times, damage and rank from 0, a level up to 10, "
                     "a monster and its level";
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
    int32_t monster = 0;
    int32_t level = 1;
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
        v("monster", monster);
        v("level", level);
        v("cellX", cellX);
        v("myRank", myRank);
        v("myScorse", myScorse);
        v("sumScorse", sumScorse);
        v("buff", buff);
    }
    std::string check() const {
        const bool buffOk = buff.empty() || buff == "att" || buff == "criatt" || buff == "hp" || buff == "double";
        return round >= 1 && bossId >= 0 && openedAgo >= 0 && nextBossIn >= 0 && bossHp >= 0 && bossHp <= bossMaxHp &&
                       bossMaxHp <= kMaxBossHp && monster > 0 && level > 0 && cellX >= 0 && myRank >= 0 && myScorse >= 0 &&
                       sumScorse >= myScorse && buffOk
                   ? ""
                   : "a round from 1, numbers from 0, the boss's HP up to its maximum (at most 2e9), a monster and its level, "
                     "a sum of at least the own score, a known buff or none";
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

// The health the world boss and the siege's boss have left after every role's battles: the
// sample's until a battle wears them down, the siege's for the round of its data.
struct BossesLive {
    std::optional<int32_t> worldBoss;
    std::optional<int32_t> siegeBoss;
};

// The role's share: the damage its battles dealt the world boss and the siege's boss (over the
// sample's own figures), and the boss's health when its battle started.
struct BossFightState {
    static constexpr const char* kKey = "bossFight";
    static constexpr const char* kFile = nullptr;
    int32_t bossDamage = 0;
    int32_t siegeDamage = 0;
    int32_t hpAtStart = 0;
    template <class V>
    void fields(V& v) {
        v("bossDamage", bossDamage);
        v("siegeDamage", siegeDamage);
        v("hpAtStart", hpAtStart);
    }
};

int32_t& worldBossHp(Answer& a, const BossMapRow& b) {
    std::optional<int32_t>& hp = a.shared<BossesLive>().worldBoss;
    if (!hp) hp = static_cast<int32_t>(b.hp);
    return *hp;
}

int32_t& siegeBossHp(Answer& a, const SiegeMapRow& s) {
    std::optional<int32_t>& hp = a.shared<BossesLive>().siegeBoss;
    if (!hp) hp = static_cast<int32_t>(s.bossHp);
    return *hp;
}

// The battle against a boss of `hp` left: the role's world-boss queue against the boss at the front
// row's middle. Nothing starts while another battle of the role runs or without a line-up (refused).
void fightBoss(Answer& a, int32_t stage, int32_t monster, int32_t level, int32_t hp, int32_t hpMax) {
    a.part<BossFightState>().hpAtStart = hp;
    startEntryBattle(a, kBossFight, stage, kBossQueue, {0, monster}, level, hp, hpMax);
}

// C2G_WORLDBOSS_ENTER: the hero is on the boss's map, and fights the boss while it stands. Nothing is
// told while another battle of the role runs or without a line-up.
void bossEnter(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    const std::vector<BossMapRow>& rows = a.table<BossMapRow>();
    if (rows.empty()) return a.refuse("no boss fight");
    if (!entryBattleMayStart(a, kBossQueue)) return;
    const BossMapRow& b = rows.front();
    const int32_t hp = worldBossHp(a, b);
    Value live = Value::table();
    for (const BossLiveRow& r : a.table<BossLiveRow>()) live.push(Value::list({r.name, r.damage}));
    a.fireEvent("FINAL_BOSS_INFO", Value::record({{"inside", 1},
                                                  {"maxHp", b.maxHp},
                                                  {"hp", hp},
                                                  {"startTime", static_cast<int64_t>(a.now()) + b.fightSeconds},
                                                  {"damage", b.damage + a.part<BossFightState>().bossDamage},
                                                  {"total", b.maxHp},
                                                  {"rank", b.rank},
                                                  {"skillLevel", b.skillLevel},
                                                  {"partRank", live}}));
    if (hp > 0) fightBoss(a, kWorldBossStage, b.monster, b.level, hp, static_cast<int32_t>(b.maxHp));
}

// C2G_MONSTER_SIEGE_LEAVE: the hero leaves the siege map.
void siegeLeave(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    a.fireEvent("MONSTER_SIEGE_STATE", Value::record({{"inside", 0}}));
}

}  // namespace

void enterSiegeMap(Answer& a) {
    const std::vector<SiegeMapRow>& rows = a.table<SiegeMapRow>();
    if (rows.empty()) return;
    if (!entryBattleMayStart(a, kBossQueue)) return;
    const SiegeMapRow& s = rows.front();
    const int32_t hp = siegeBossHp(a, s);
    const int32_t myScorse = static_cast<int32_t>(s.myScorse) + a.part<BossFightState>().siegeDamage;
    const int64_t now = a.now();
    Value top = Value::table();
    for (const SiegeTopRow& r : a.table<SiegeTopRow>())
        top.push(Value::record({{"name", r.name}, {"scorse", r.scorse}, {"bossMHP", r.bossMHP}}));
    a.fireEvent("MONSTER_SIEGE_STATE", Value::record({{"inside", 1},
                                                      {"openTime", now - s.openedAgo},
                                                      {"round", s.round},
                                                      {"bossId", s.bossId},
                                                      {"nextBossTime", s.nextBossIn > 0 ? now + s.nextBossIn : 0},
                                                      {"bossHp", hp},
                                                      {"bossMaxHp", s.bossMaxHp},
                                                      {"cellX", s.cellX},
                                                      {"myRank", s.myRank},
                                                      {"myScorse", myScorse},
                                                      {"sumScorse", s.sumScorse + (s.bossHp - hp)},
                                                      {"buff", s.buff},
                                                      {"topList", top}}));
    if (s.nextBossIn == 0 && s.bossId > 0 && hp > 0)
        fightBoss(a, s.bossId, s.monster, s.level, hp, static_cast<int32_t>(s.bossMaxHp));
}

// The damage a boss battle dealt (the boss's health at its start less what is left) is the role's
// and wears the boss down for every role (once the answer is kept); the boss's plate or the siege's
// display is told the new health and the role's share. A battle of a boss no longer in the data
// (a siege round moved on) counts nothing.
void bossBattleEnd(Answer& a, int32_t stage, bool, int32_t foeHp, FightResultBody&) {
    BossFightState& mine = a.part<BossFightState>();
    const int32_t dealt = std::max(0, mine.hpAtStart - std::max(0, foeHp));
    mine.hpAtStart = 0;
    if (stage == kWorldBossStage) {
        const std::vector<BossMapRow>& rows = a.table<BossMapRow>();
        if (rows.empty()) return;
        const BossMapRow& b = rows.front();
        int32_t& hp = worldBossHp(a, b);
        mine.bossDamage += dealt;
        const int32_t left = std::max(0, hp - dealt);
        a.afterCommit([&hp, dealt] { hp = std::max(0, hp - dealt); });
        a.fireEvent("FINAL_BOSS_INFO", Value::record({{"maxHp", b.maxHp},
                                                      {"hp", left},
                                                      {"damage", b.damage + mine.bossDamage},
                                                      {"total", b.maxHp},
                                                      {"rank", b.rank}}));
        return;
    }
    const std::vector<SiegeMapRow>& rows = a.table<SiegeMapRow>();
    if (rows.empty() || rows.front().bossId != stage) return;
    const SiegeMapRow& s = rows.front();
    int32_t& hp = siegeBossHp(a, s);
    mine.siegeDamage += dealt;
    const int32_t left = std::max(0, hp - dealt);
    a.afterCommit([&hp, dealt] { hp = std::max(0, hp - dealt); });
    a.fireEvent("MONSTER_SIEGE_STATE", Value::record({{"bossHp", left},
                                                      {"bossMaxHp", s.bossMaxHp},
                                                      {"myRank", s.myRank},
                                                      {"myScorse", s.myScorse + mine.siegeDamage},
                                                      {"sumScorse", s.sumScorse + (s.bossHp - left)}}));
}

void bossMapAnswers(FeatureSetup& s) {
    s.part<BossFightState>();
    s.table<BossMapRow>();
    s.table<BossLiveRow>();
    s.table<SiegeMapRow>();
    s.table<SiegeTopRow>();
    s.answer(opCodes::C2G_WORLDBOSS_ENTER, &bossEnter);
    s.answer(opCodes::C2G_MONSTER_SIEGE_LEAVE, &siegeLeave);
}

}  // namespace rpg::tools
