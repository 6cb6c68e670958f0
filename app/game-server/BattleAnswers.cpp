// The battles: the story campaign's stages fought round by round with the server's own small rules
// (docs/game-server.md, "Battles"), the ultimates and the wing skill the client orders, the fast
// end, the sweep of a won stage, replays of the role's stored fights, and a battle left by a client
// that went away resolved at its next entry. The stages are campaign-stages.csv (the line-ups,
// prizes and star prizes of the client's CampaignConfig); the progress is the hero's CampaignOpen
// record.
#include <algorithm>
#include <sstream>

#include "game-server/Features.h"
#include "game/logic/Defines.h"
#include "game/logic/messages/BattleWire.h"

namespace rpg::tools {

namespace {

constexpr int32_t kLeft = 1, kRight = 2;            // the sides; the role fights on the left
constexpr int32_t kPlaces = 6;                      // a side's places
constexpr int32_t kWingPlace = 7, kWingId = 7;       // the hero's wing fighter, behind the role's side
constexpr int32_t kRageMax = 100;
constexpr int32_t kRageAttack = 25, kRageHit = 10;  // rage won by attacking and by being hit
constexpr int32_t kMaxRounds = 30;                  // a battle not won by then is lost
constexpr int32_t kUltimateSkill = 9001;            // the ultimate every fighter casts
constexpr int32_t kSpiritPoints = 3;                // the wing-skill pool of a battle
constexpr int32_t kSpiritCooldownRounds = 5;
constexpr int32_t kSpiritDamage = 300;
constexpr int32_t kRoundMs = 1200;                  // a round on the client's fight clock
constexpr size_t kKeptVideos = 10;
constexpr int32_t kMaxSweeps = 10;
constexpr int32_t kSweepTicket = 6010;              // SpecailItemId.SAODANG
constexpr double kFreeSweepVip = 4;
constexpr int32_t kCampaignQueue = 1, kChampionQueue = 5;   // BattleQueueType
constexpr int32_t kCommonFight = 1, kTowerFight = 2, kChampionFight = 3, kForestFight = 8, kZoneFight = 9,
                  kRelicFight = 11, kRecruitFight = 5, kBossFight = 10, kTournamentFight = 13, kPkFight = 4;  // opFightType

// The entries of other features and what they do when their battle ends.
struct EntryEnd {
    int32_t fightType;
    void (*end)(Answer&, int32_t stageId, bool win, int32_t foeHp, FightResultBody& result);
};
constexpr EntryEnd kEntryEnds[] = {
    {kForestFight, &fogForestBattleEnd},
    {kZoneFight, &absoZoneBattleEnd},
    {kRelicFight, &relicBattleEnd},
    {kRecruitFight, &recruitBattleEnd},
    {kTowerFight, &skyTowerBattleEnd},
    {kBossFight, &bossBattleEnd},
    {kTournamentFight, &tournamentBattleEnd},
    {kPkFight, &fieldPkBattleEnd},
};

// A row of arena-prizes.csv: what an arena challenge gives, won (`win` 1) or lost (0): coins, the
// hero's experience, and an item entry (0: none) and its count.
struct ArenaPrizeRow {
    static constexpr const char* kFile = "arena-prizes.csv";
    int32_t win = 0;
    int32_t funds = 0;
    int32_t plrExp = 0;
    int32_t item = 0;
    int32_t count = 0;
    template <class V>
    void fields(V& v) {
        v("win", win);
        v("funds", funds);
        v("plrExp", plrExp);
        v("item", item);
        v("count", count);
    }
    std::string check() const {
        if (win != 0 && win != 1) return "win 0 or 1";
        return funds >= 0 && plrExp >= 0 && item >= 0 && count >= 0 && (item == 0 || count > 0)
                   ? ""
                   : "no value below 0, a count for an item";
    }
};

// A row of campaign-stages.csv: a stage, its chapter, its six enemy entries by place (blank
// separated, 0 an empty place), the enemies' level, its prizes (one-digit prize kinds, 1 coins,
// 2 diamonds, 4 stamina, and item entries with an optional "_quality"), its three-star prize "entry count
// quality", its stamina cost, its fights a day (0: no limit) and the main quest the hero holds while
// it is the stage to play now (the client's `taskId`, 0: none).
struct CampaignStageRow {
    static constexpr const char* kFile = "campaign-stages.csv";
    int32_t id = 0;
    int32_t chapter = 0;
    std::string enemy;
    int32_t level = 0;
    std::string prize;
    std::string starItem;
    int32_t consume = 0;
    int32_t daily = 0;
    int32_t task = 0;
    template <class V>
    void fields(V& v) {
        v("id", id);
        v("chapter", chapter);
        v("enemy", enemy);
        v("level", level);
        v("prize", prize);
        v("starItem", starItem);
        v("consume", consume);
        v("daily", daily);
        v("task", task);
    }
    std::vector<int32_t> enemies() const { return numbers(enemy); }
    std::string check() const {
        if (id <= 0 || level < 0 || consume < 0 || daily < 0 || task < 0) return "an id above 0 and no value below 0";
        const auto e = enemies();
        if (e.size() > static_cast<size_t>(kPlaces) || std::ranges::any_of(e, [](int32_t x) { return x < 0; }))
            return "at most six enemy entries, none below 0";
        const auto s = numbers(starItem);
        if (!s.empty() && (s.size() != 3 || s[0] <= 0 || s[1] <= 0)) return "a star prize of entry, count and quality";
        return "";
    }
    static std::vector<int32_t> numbers(const std::string& text) {
        std::vector<int32_t> out;
        std::istringstream in(text);
        int64_t n = 0;
        while (in >> n) out.push_back(n > INT32_MAX || n < INT32_MIN ? -1 : static_cast<int32_t>(n));
        return out;
    }
};

// A fighter as the battle keeps it.
struct BattleFighter {
    int32_t combatId = 0, side = 0, pos = 0, entry = 0, typeId = 0;
    int32_t hp = 0, hpMax = 0, rp = 0, attack = 0, defence = 0, speed = 0;
    template <class V>
    void fields(V& v) {
        v("combatId", combatId);
        v("side", side);
        v("pos", pos);
        v("entry", entry);
        v("typeId", typeId);
        v("hp", hp);
        v("hpMax", hpMax);
        v("rp", rp);
        v("attack", attack);
        v("defence", defence);
        v("speed", speed);
    }
};

// An order the battle took, with the round it was played in: an ultimate (`skillId` 0) of the
// fighter `combatId`, or the wing skill `skillId` aimed at `combatId` (0: the first enemy standing).
struct BattleOrder {
    int32_t round = 0, combatId = 0, skillId = 0;
    template <class V>
    void fields(V& v) {
        v("round", round);
        v("combatId", combatId);
        v("skillId", skillId);
    }
};

// A battle: what it is, its fighters at the start and now, the random state, the round played last,
// the orders (those played, and those waiting for the next round) and, for a replay, the fields its
// result screen reads beyond the common ones (a saved table, as the result's `record`).
struct BattleRun {
    uint32_t fightId = 0;
    int32_t fightType = 0, stageId = 0;
    bool video = false;
    uint32_t seed = 0, rng = 0;
    int32_t round = 0;
    int32_t funnal = kSpiritPoints, spiritReady = 0;  // the pool and the first round the wing skill may be cast in
    std::vector<BattleFighter> start, now;
    std::vector<BattleOrder> played, waiting;
    std::string record;
    template <class V>
    void fields(V& v) {
        v("fightId", fightId);
        v("fightType", fightType);
        v("stageId", stageId);
        v("video", video);
        v("seed", seed);
        v("rng", rng);
        v("round", round);
        v("funnal", funnal);
        v("spiritReady", spiritReady);
        v("start", start);
        v("now", now);
        v("played", played);
        v("waiting", waiting);
        v("record", record);
    }
};

// The role's battles: the next fight id, the battle running (fightId 0: none), the last fights kept
// for replays, the stars won by stage, the stages won, and today's fights by stage.
struct BattleState {
    static constexpr const char* kKey = "battle";
    static constexpr const char* kFile = nullptr;
    uint32_t nextId = 1;
    BattleRun running;
    std::vector<BattleRun> videos;
    std::vector<CampaignStarField> stars;
    std::vector<int32_t> cleared;
    int32_t day = 0;
    std::vector<CampaignStarField> today;  // (stage, fights started today)
    int32_t arenaToday = 0;                // arena challenges started today
    std::vector<ArenaFightKept> arenaFights;  // the arena challenges among the kept fights, newest first
    template <class V>
    void fields(V& v) {
        v("nextId", nextId);
        v("running", running);
        v("videos", videos);
        v("stars", stars);
        v("cleared", cleared);
        v("day", day);
        v("today", today);
        v("arenaToday", arenaToday);
        v("arenaFights", arenaFights);
    }
    std::string check() const {
        return videos.size() > kKeptVideos || arenaFights.size() > kKeptVideos ? "more kept fights than the server keeps" : "";
    }
    static int32_t& of(std::vector<CampaignStarField>& list, int32_t stage) {
        for (auto& f : list)
            if (f.campaignId == stage) return f.star;
        list.push_back({stage, 0});
        return list.back().star;
    }
};

// The stages someone on this server has won (kept in memory).
struct ServerFirsts {
    std::set<int32_t> stages;
};

// ---- the rules

uint32_t nextRandom(BattleRun& b) {
    // xorshift32 over the battle's own state, seeded by its id.
    uint32_t x = b.rng ? b.rng : 0x9e3779b9u;
    x ^= x << 13, x ^= x >> 17, x ^= x << 5;
    return b.rng = x;
}

BattleFighter* fighterOf(BattleRun& b, int32_t combatId) {
    for (auto& f : b.now)
        if (f.combatId == combatId) return &f;
    return nullptr;
}

// A fighter that attacks and can be hit: standing, and not the wing fighter, which only casts the
// wing skill.
bool inFight(const BattleFighter& f) { return f.hp > 0 && f.pos != kWingPlace; }

bool sideStands(const BattleRun& b, int32_t side) {
    return std::ranges::any_of(b.now, [side](const BattleFighter& f) { return f.side == side && inFight(f); });
}

// The first fighter standing of the other side, front row first.
BattleFighter* targetOf(BattleRun& b, int32_t side) {
    BattleFighter* best = nullptr;
    for (auto& f : b.now)
        if (f.side != side && inFight(f) && (!best || f.pos < best->pos)) best = &f;
    return best;
}

FighterUpdateBody pointsOf(const BattleFighter& f) {
    return {f.combatId, {f.hp, f.hpMax, f.rp, kRageMax}};
}

// What a round sends; `quiet` plays without messages (a fast end, a resolution at the entry).
struct Course {
    Answer* a = nullptr;
    void update(const BattleFighter& f) {
        if (a) a->reply(opCodes::G2C_FIGHT_FIGHTER_UPDATE, pointsOf(f));
    }
};

void hit(BattleRun& b, Course& c, BattleFighter& at, int32_t base) {
    int32_t damage = std::max(base / 10, base - at.defence / 2);
    if (nextRandom(b) % 6 == 0) damage += damage / 2;  // a critical hit
    at.hp = std::max(0, at.hp - std::max(1, damage));
    at.rp = std::min(kRageMax, at.rp + kRageHit);
    c.update(at);
    if (at.hp == 0 && c.a) c.a->reply(opCodes::G2C_FIGHT_FIGHTER_DEAD, FighterDeadBody{at.combatId, false});
}

// Plays one round: the wing skills ordered, then every fighter standing in speed order (the left
// side first at equal speed, then by place); a fighter of the left side casts its ultimate when it
// was ordered (or, with `autoLeft`, whenever its rage is full), the right side whenever full.
void playRound(BattleRun& b, Course& c, bool autoLeft) {
    ++b.round;
    std::vector<BattleOrder> orders = b.video ? std::vector<BattleOrder>{} : std::move(b.waiting);
    b.waiting.clear();
    if (b.video)
        for (const BattleOrder& o : b.played)
            if (o.round == b.round) orders.push_back(o);
    for (const BattleOrder& o : orders) {
        if (!o.skillId) continue;
        BattleFighter* at = o.combatId ? fighterOf(b, o.combatId) : targetOf(b, kLeft);
        if (!at || at->hp == 0) at = targetOf(b, kLeft);
        if (!at) continue;
        at->hp = std::max(0, at->hp - kSpiritDamage);
        c.update(*at);
        if (at->hp == 0 && c.a) c.a->reply(opCodes::G2C_FIGHT_FIGHTER_DEAD, FighterDeadBody{at->combatId, false});
    }
    std::vector<int32_t> turn;
    for (const auto& f : b.now) turn.push_back(f.combatId);
    std::ranges::stable_sort(turn, [&b](int32_t x, int32_t y) {
        const BattleFighter &l = *fighterOf(b, x), &r = *fighterOf(b, y);
        if (l.speed != r.speed) return l.speed > r.speed;
        if (l.side != r.side) return l.side < r.side;
        return l.pos < r.pos;
    });
    for (int32_t id : turn) {
        BattleFighter& by = *fighterOf(b, id);
        if (!inFight(by)) continue;
        const bool ordered = std::ranges::any_of(orders, [id](const BattleOrder& o) { return !o.skillId && o.combatId == id; });
        const bool ultimate = by.rp >= kRageMax && (by.side == kRight || ordered || autoLeft);
        if (ultimate) {
            by.rp = 0;
            if (c.a) c.a->reply(opCodes::G2C_FIGHT_SKILL, FightSkillBody{by.combatId, kUltimateSkill});
            c.update(by);
            for (auto& at : b.now)
                if (at.side != by.side && inFight(at)) hit(b, c, at, by.attack * 2);
        } else if (BattleFighter* at = targetOf(b, by.side)) {
            by.rp = std::min(kRageMax, by.rp + kRageAttack);
            c.update(by);
            hit(b, c, *at, by.attack);
        }
        if (!sideStands(b, kLeft) || !sideStands(b, kRight)) break;
    }
    if (!b.video)
        for (const BattleOrder& o : orders) b.played.push_back({b.round, o.combatId, o.skillId});
}

bool over(const BattleRun& b) { return b.round >= kMaxRounds || !sideStands(b, kLeft) || !sideStands(b, kRight); }
bool won(const BattleRun& b) { return sideStands(b, kLeft) && !sideStands(b, kRight); }

int32_t starsOf(const BattleRun& b) {
    const auto fallen = std::ranges::count_if(b.now, [](const BattleFighter& f) { return f.side == kLeft && f.hp == 0; });
    return fallen == 0 ? 3 : fallen == 1 ? 2 : 1;
}

// ---- line-ups

const CampaignStageRow* stageOf(Answer& a, int32_t id) {
    const auto& rows = a.table<CampaignStageRow>();
    auto it = std::ranges::find(rows, id, &CampaignStageRow::id);
    return it == rows.end() ? nullptr : &*it;
}

int32_t openStage(Answer& a) {
    const auto record = a.heroRecord(opSaveRecordKey::CampaignOpen);
    return record.empty() ? 0 : record.back();
}

// The battle queue an entry fights with: its own when the role stored one, else the campaign's.
std::vector<int32_t> queueOf(Answer& a, int32_t queueType) {
    std::vector<int32_t> queue = battleQueue(a, queueType);
    return queue.empty() ? battleQueue(a, kCampaignQueue) : queue;
}

// The role's side from a line-up (six entries by place): each pet at its place, with its own
// health, attack, defence and speed; nobody when the line-up names a pet the role does not own.
std::vector<BattleFighter> lineupSide(Answer& a, const std::vector<int32_t>& queue) {
    std::vector<BattleFighter> side;
    for (size_t i = 0; i < queue.size() && i < static_cast<size_t>(kPlaces); ++i) {
        if (queue[i] <= 0) continue;
        const PetRecordField* pet = findPetOfEntry(a, queue[i]);
        if (!pet) return {};
        BattleFighter f;
        f.combatId = static_cast<int32_t>(i) + 1, f.side = kLeft, f.pos = static_cast<int32_t>(i) + 1;
        f.entry = pet->entry, f.typeId = objectType::OBJECT_TYPE_PET;
        f.hpMax = f.hp = std::max(1, static_cast<int32_t>(numberIn(pet->numbers, "max_hp")));
        f.attack = static_cast<int32_t>(numberIn(pet->numbers, "attack"));
        f.defence = static_cast<int32_t>(numberIn(pet->numbers, "defence"));
        f.speed = static_cast<int32_t>(numberIn(pet->numbers, "speed"));
        side.push_back(f);
    }
    return side;
}

// The same from a battle queue of the role.
std::vector<BattleFighter> roleSide(Answer& a, int32_t queueType) { return lineupSide(a, queueOf(a, queueType)); }

// A side of the data (the other side, or both of a stored fight): a fighter of that level at each
// place the line-up fills (six entries by place, 0 empty), with health 200, attack 12 and defence 5
// a level and speed 1 + level / 20; combat ids 101 to 106 on the right, 1 to 6 on the left.
std::vector<BattleFighter> levelSide(const std::vector<int32_t>& entries, int32_t level, int32_t typeId,
                                     int32_t sideOf = kRight) {
    std::vector<BattleFighter> side;
    for (size_t i = 0; i < entries.size() && i < static_cast<size_t>(kPlaces); ++i) {
        if (entries[i] <= 0) continue;
        BattleFighter f;
        f.combatId = (sideOf == kLeft ? 1 : 101) + static_cast<int32_t>(i), f.side = sideOf, f.pos = static_cast<int32_t>(i) + 1;
        f.entry = entries[i], f.typeId = typeId;
        f.hpMax = f.hp = 200 * std::max(1, level);
        f.attack = 12 * level, f.defence = 5 * level, f.speed = 1 + level / 20;
        side.push_back(f);
    }
    return side;
}

// A stage's enemies: a monster of the stage's level at each place its line-up fills.
std::vector<BattleFighter> stageSide(const CampaignStageRow& row) {
    return levelSide(row.enemies(), row.level, objectType::OBJECT_TYPE_MONSTER);
}

// An arena opponent's defence: its pets at its level.
std::vector<BattleFighter> arenaSide(const ChampionPlayerField& foe) {
    return levelSide(foe.queue, foe.level, objectType::OBJECT_TYPE_PET);
}

// ---- what goes out

// The main quest the hero holds: the one of the furthest open stage (TASK_UPDATELIST {held}), which
// the chapter map's card of that stage needs to be played.
void tellQuest(Answer& a) {
    const CampaignStageRow* open = stageOf(a, openStage(a));
    Value held = Value::table();
    if (open && open->task > 0) held.set(Value(static_cast<int64_t>(1)), Value(static_cast<int64_t>(open->task)));
    a.fireEvent("TASK_UPDATELIST", Value::record({{"held", held}}));
}

void refuseFight(Answer& a, int32_t reason, const std::string& why) {
    a.note("refused: " + why);
    a.reply(opCodes::G2C_FIGHT_REFUSED, FightRefusedBody{a.request(), reason});
}

void sendStart(Answer& a, const BattleRun& b) {
    FightStartBody start;
    start.fightId = b.fightId, start.fightType = b.fightType, start.stageId = b.stageId, start.video = b.video;
    start.selfSide = static_cast<int8_t>(kLeft);
    start.funnalPoint = b.funnal;
    for (const auto& f : b.start)
        start.fighters.push_back({f.combatId, static_cast<int8_t>(f.side), static_cast<int8_t>(f.pos),
                                  f.side == kLeft ? static_cast<uint32_t>(a.roleId()) : 0u, f.entry, f.typeId,
                                  {f.hp, f.hpMax, f.rp, kRageMax}});
    a.reply(opCodes::G2C_FIGHT_START, start);
}

struct Prizes {
    int32_t funds = 0, gold = 0, power = 0, plrExp = 0, star = 0, starItem = 0, starCount = 0, starQuality = 0;
    std::vector<FightPrizeItemField> items;
    std::vector<FightPetExpField> petExp;
    bool firstClear = false;
};

// The stage's prizes for one win (`times` wins of a sweep): coins 20 a level for each coins kind,
// 5 diamonds for each diamonds kind, 5 stamina for each stamina kind, one of each item; the hero 10
// experience a level, each pet of the line-up 15.
Prizes stagePrizes(Answer& a, const CampaignStageRow& row, int32_t times) {
    Prizes p;
    std::istringstream in(row.prize);
    std::string token;
    while (in >> token) {
        const auto cut = token.find('_');
        int32_t entry = 0, quality = 0;
        if (cut == std::string::npos) {
            if (!text::parseNumber(token, entry)) continue;
            if (token.size() <= 1) {  // a prize kind
                if (entry == 1) p.funds += 20 * row.level * times;
                else if (entry == 2) p.gold += 5 * times;
                else if (entry == 4) p.power += 5 * times;
                continue;
            }
        } else if (!text::parseNumber(token.substr(0, cut), entry) || !text::parseNumber(token.substr(cut + 1), quality)) {
            continue;
        }
        if (entry > 0) p.items.push_back({entry, times, quality});
    }
    p.plrExp = 10 * row.level * times;
    for (int32_t entry : battleQueue(a, 1))
        if (const PetRecordField* pet = entry > 0 ? findPetOfEntry(a, entry) : nullptr)
            p.petExp.push_back({pet->entry, static_cast<int32_t>(numberIn(pet->numbers, "xp")), 15 * row.level * times});
    return p;
}

// Gives the prizes: coins, diamonds, stamina and experience to the hero (its level rising by the
// level table), items into the bag, experience to the pets.
void givePrizes(Answer& a, const Prizes& p) {
    if (p.funds) a.setHero("store_cash", a.hero("store_cash") + p.funds);
    if (p.gold) a.setHero("gold", a.hero("gold") + p.gold);
    if (p.power) a.setHero("power", a.hero("power") + p.power);
    if (p.plrExp) gainHeroExp(a, p.plrExp);
    BagEdit edit(a.part<Bag>());
    for (const auto& i : p.items) edit.give(storeOf(a, i.entry), i.entry, i.count);
    if (p.starItem) edit.give(storeOf(a, p.starItem), p.starItem, p.starCount);
    if (!edit.empty()) sendChange(a, edit);
    for (const auto& e : p.petExp)
        if (PetRecordField* pet = findPetOfEntry(a, e.entry)) gainPetExp(a, *pet, e.gained);
}


// Settles a battle that has ended: a stored fight for replays, and (not for a replay) for a won
// stage its prizes, stars, first clear and the next stage opened, for an arena challenge the
// prize of its outcome; then the result.
void settle(Answer& a, BattleState& st, bool send) {
    BattleRun b = std::move(st.running);
    st.running = BattleRun{};
    FightResultBody r;
    r.fightId = b.fightId, r.fightType = b.fightType, r.stageId = b.stageId, r.video = b.video, r.win = won(b);
    r.videoId = b.fightId;
    if (!b.video) {
        BattleRun kept = b;
        kept.now.clear(), kept.waiting.clear(), kept.rng = kept.seed;
        st.videos.push_back(std::move(kept));
        if (st.videos.size() > kKeptVideos) st.videos.erase(st.videos.begin());
    }
    const CampaignStageRow* row = b.fightType == kCommonFight ? stageOf(a, b.stageId) : nullptr;
    if (!b.video && b.fightType == kChampionFight) {
        const auto& rows = a.table<ArenaPrizeRow>();
        const auto prize = std::ranges::find(rows, r.win ? 1 : 0, &ArenaPrizeRow::win);
        st.arenaFights.insert(st.arenaFights.begin(), ArenaFightKept{b.fightId, r.win, b.stageId});
        if (st.arenaFights.size() > kKeptVideos) st.arenaFights.pop_back();
        if (prize != rows.end()) {
            Prizes p;
            p.funds = prize->funds, p.plrExp = prize->plrExp;
            if (prize->item) p.items.push_back({prize->item, prize->count, 0});
            givePrizes(a, p);
            r.funds = p.funds, r.plrExp = p.plrExp, r.items = p.items;
        }
    }
    int32_t foeHp = 0;
    for (const BattleFighter& f : b.now)
        if (f.side == kRight) foeHp += f.hp;
    if (!b.video) {
        for (const EntryEnd& e : kEntryEnds)
            if (e.fightType == b.fightType) e.end(a, b.stageId, r.win, foeHp, r);
        st.videos.back().record = r.record;  // its replays show the same result screen
    } else {
        r.record = b.record;
    }
    if (r.win && !b.video && row) {
        Prizes p = stagePrizes(a, *row, 1);
        p.star = starsOf(b);
        int32_t& stars = BattleState::of(st.stars, row->id);
        const auto star = CampaignStageRow::numbers(row->starItem);
        if (p.star == 3 && stars < 3 && star.size() == 3) p.starItem = star[0], p.starCount = star[1], p.starQuality = star[2];
        stars = std::max(stars, p.star);
        p.firstClear = std::ranges::find(st.cleared, row->id) == st.cleared.end();
        if (p.firstClear) st.cleared.push_back(row->id);
        a.shared<ServerFirsts>().stages.insert(row->id);
        givePrizes(a, p);
        // The next stage opens once the furthest open one is won.
        if (openStage(a) == row->id) {
            const auto& rows = a.table<CampaignStageRow>();
            const CampaignStageRow* next = nullptr;
            for (const auto& s : rows)
                if (s.id > row->id && (!next || s.id < next->id)) next = &s;
            if (next) a.setHeroRecord(opSaveRecordKey::CampaignOpen, {next->id}), tellQuest(a);
        }
        r.star = p.star, r.starItem = p.starItem, r.funds = p.funds, r.gold = p.gold, r.plrExp = p.plrExp;
        r.petExp = p.petExp, r.items = p.items, r.firstClear = p.firstClear;
        if (p.starItem) r.items.push_back({p.starItem, p.starCount, p.starQuality});
    }
    if (send) a.reply(opCodes::G2C_FIGHT_RESULT, r);
}

// Plays the rest of the running battle at once, each ready ultimate cast, and tells the client the
// fighters as they end (when `send`).
void resolveRest(Answer& a, BattleState& st, bool send) {
    BattleRun& b = st.running;
    Course quiet;
    while (!over(b)) playRound(b, quiet, true);
    if (send) {
        Course loud{&a};
        for (const auto& f : b.now) loud.update(f);
        a.reply(opCodes::G2C_FIGHT_ROUND, FightRoundBody{b.fightId, b.round, true});
    }
    settle(a, st, send);
}

int32_t today(Answer& a) { return static_cast<int32_t>(a.now() / 86400); }

// The day's counts start again on a new day.
void newDay(Answer& a, BattleState& st) {
    if (st.day != today(a)) st.day = today(a), st.today.clear(), st.arenaToday = 0;
}

// Starts a battle of the role: its id and seed, the two sides, and the start sent (when `send`).
void startBattle(Answer& a, BattleState& st, int32_t fightType, int32_t stageId, std::vector<BattleFighter> left,
                 const std::vector<BattleFighter>& right, bool send = true) {
    BattleRun b;
    b.fightId = st.nextId++;
    b.fightType = fightType, b.stageId = stageId;
    b.seed = b.rng = b.fightId * 2654435761u + 1;
    b.start = std::move(left);
    for (const auto& f : right) b.start.push_back(f);
    // The hero's wing fighter, when its wing takes part in battles: the wing skill's caster.
    if (const int32_t wing = fightingWing(a)) {
        BattleFighter f;
        f.combatId = kWingId, f.side = kLeft, f.pos = kWingPlace, f.entry = wing;
        f.typeId = objectType::OBJECT_TYPE_PLAYER, f.hp = f.hpMax = 1;
        b.start.push_back(f);
    }
    b.now = b.start;
    st.running = b;
    if (send) sendStart(a, b);
}

// A stored fight of the data as a replay: both sides from its line-ups, its own seed.
BattleRun storedRun(const StoredFight& f) {
    BattleRun b;
    b.fightId = f.id, b.fightType = f.fightType, b.stageId = f.stageId, b.video = true;
    b.seed = b.rng = f.seed ? f.seed : f.id * 2654435761u + 1;
    b.record = f.record;
    b.start = levelSide(f.left, f.leftLevel, objectType::OBJECT_TYPE_PET, kLeft);
    for (const auto& x : levelSide(f.right, f.rightLevel, objectType::OBJECT_TYPE_PET)) b.start.push_back(x);
    b.now = b.start;
    return b;
}

// ---- the answers

// C2G_FIGHT_ENTER_CAMPAIGN: a battle of a story stage that is open, with a line-up of owned pets,
// while no other battle of the role runs, within the day's fights and the stamina.
void enterCampaign(Answer& a) {
    FightEnterCampaignBody in;
    if (!a.read(in)) return;
    BattleState& st = a.part<BattleState>();
    const CampaignStageRow* row = stageOf(a, in.index);
    if (!row || stageSide(*row).empty()) return refuseFight(a, opFightRefusal::NO_STAGE, "no stage " + std::to_string(in.index));
    if (in.index > openStage(a)) return refuseFight(a, opFightRefusal::NOT_OPEN, "stage not open");
    if (st.running.fightId && !st.running.video) return refuseFight(a, opFightRefusal::RUNNING, "a battle runs");
    std::vector<BattleFighter> left = roleSide(a, kCampaignQueue);
    if (left.empty()) return refuseFight(a, opFightRefusal::NO_LINEUP, "a line-up of no pet or of a pet not owned");
    newDay(a, st);
    int32_t& fought = BattleState::of(st.today, row->id);
    if (row->daily > 0 && fought >= row->daily) return refuseFight(a, opFightRefusal::COUNT_SPENT, "the day's fights are spent");
    if (a.hero("power") < row->consume) return refuseFight(a, opFightRefusal::NO_STAMINA, "too little stamina");
    ++fought;
    if (row->consume) a.setHero("power", a.hero("power") - row->consume);
    startBattle(a, st, kCommonFight, row->id, std::move(left), stageSide(*row));
}

// C2G_FIGHT_CHAMPION_BATTLE: a challenge of an arena player the role is offered (a rank above the
// role's, by rank and name), fought with the role's arena queue (else its campaign queue) against the
// player's defence at its level, while no other battle runs, within the day's challenges.
void arenaBattle(Answer& a) {
    ChampionBattleBody in;
    if (!a.read(in)) return;
    BattleState& st = a.part<BattleState>();
    const auto& players = a.table<ArenaPlayerRow>();
    const auto foe = std::ranges::find_if(players, [&](const ArenaPlayerRow& r) { return r.player.rank == in.rank && r.player.name == in.name; });
    if (foe == players.end() || arenaSide(foe->player).empty())
        return refuseFight(a, opFightRefusal::NO_STAGE, "no arena player " + in.name + " at rank " + std::to_string(in.rank));
    if (foe->player.rank >= kRoleArenaRank) return refuseFight(a, opFightRefusal::NOT_OPEN, "not an opponent above the role");
    if (st.running.fightId && !st.running.video) return refuseFight(a, opFightRefusal::RUNNING, "a battle runs");
    std::vector<BattleFighter> left = roleSide(a, kChampionQueue);
    if (left.empty()) return refuseFight(a, opFightRefusal::NO_LINEUP, "a line-up of no pet or of a pet not owned");
    newDay(a, st);
    if (st.arenaToday >= kArenaChallengesPerDay) return refuseFight(a, opFightRefusal::COUNT_SPENT, "the day's challenges are spent");
    ++st.arenaToday;
    startBattle(a, st, kChampionFight, foe->player.rank, std::move(left), arenaSide(foe->player));
}

// C2G_FIGHT_ROUND: the next round of the battle running (the one asked for once; another is
// refused and changes nothing), then the result when it ended.
void nextRound(Answer& a) {
    FightRoundAskBody in;
    if (!a.read(in)) return;
    BattleState& st = a.part<BattleState>();
    BattleRun& b = st.running;
    if (!b.fightId || in.fightId != b.fightId) return a.refuse("not the battle running");
    if (in.round != b.round + 1) return a.refuse("not the next round");
    Course loud{&a};
    playRound(b, loud, false);
    const bool ended = over(b);
    a.reply(opCodes::G2C_FIGHT_ROUND, FightRoundBody{b.fightId, b.round, ended});
    if (ended) settle(a, st, true);
}

// C2G_FIGHT_CMD: an ultimate ordered for the next round, for a fighter of the role standing with full
// rage; a fighter not in the battle, or an order already waiting, changes nothing.
void orderUltimate(Answer& a) {
    FightCmdBody in;
    if (!a.read(in)) return;
    BattleRun& b = a.part<BattleState>().running;
    if (!b.fightId || b.video) return a.refuse("no battle of the role to order in");
    const BattleFighter* f = fighterOf(b, in.fightId);
    if (!f || f->side != kLeft || f->hp == 0) return a.refuse("no fighter " + std::to_string(in.fightId) + " of the role standing");
    if (f->rp < kRageMax) return a.refuse("rage not full");
    if (std::ranges::any_of(b.waiting, [&](const BattleOrder& o) { return !o.skillId && o.combatId == in.fightId; }))
        return a.refuse("ordered already");
    b.waiting.push_back({0, in.fightId, 0});
}

// C2G_FIGHT_SPIRIT_SKILL: the hero's wing skill for the next round, one point of the battle's pool,
// then a cool-down of five rounds.
void spiritSkill(Answer& a) {
    FightSpiritSkillBody in;
    if (!a.read(in)) return;
    BattleRun& b = a.part<BattleState>().running;
    if (!b.fightId || b.video) return a.refuse("no battle of the role to cast in");
    if (in.fightSide != kLeft || in.skillId <= 0 || in.targetList.size() > static_cast<size_t>(kPlaces))
        return a.refuse("not a wing skill of the role's side");
    if (b.funnal <= 0) return a.refuse("no wing-skill points left");
    if (b.round + 1 < b.spiritReady) return a.refuse("cooling down");
    int32_t target = 0;
    if (!in.targetList.empty()) {
        const BattleFighter* f = fighterOf(b, in.targetList[0]);
        if (!f || f->side != kRight || f->hp == 0) return a.refuse("no enemy " + std::to_string(in.targetList[0]) + " standing");
        target = f->combatId;
    }
    --b.funnal;
    b.spiritReady = b.round + 1 + kSpiritCooldownRounds;
    b.waiting.push_back({0, target, in.skillId});
    a.reply(opCodes::G2C_FIGHT_FUNNAL_POINT, FightFunnalPointBody{in.skillId, b.spiritReady * kRoundMs, b.funnal});
}

// C2G_FIGHT_FAST_END: the rest of the battle resolved at once.
void fastEnd(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    BattleState& st = a.part<BattleState>();
    if (!st.running.fightId) return a.refuse("no battle running");
    resolveRest(a, st, true);
}

// C2G_FIGHT_VIDEO: a stored fight of the role played again as a replay: the same start, seed and
// orders, so the same course.
void replay(Answer& a) {
    FightVideoAskBody in;
    if (!a.read(in)) return;
    BattleState& st = a.part<BattleState>();
    if (in.roleId == kTournamentArchive || in.roleId == kArenaArchive) {
        const auto stored = in.roleId == kTournamentArchive ? tournamentStoredFight(a, in.videoId) : arenaStoredFight(a, in.videoId);
        if (!stored) return refuseFight(a, opFightRefusal::NO_VIDEO, "no stored fight " + std::to_string(in.videoId));
        if (st.running.fightId && !st.running.video) return refuseFight(a, opFightRefusal::RUNNING, "a battle runs");
        st.running = storedRun(*stored);
        return sendStart(a, st.running);
    }
    if (in.roleId && in.roleId != static_cast<uint32_t>(a.roleId()))
        return refuseFight(a, opFightRefusal::NO_VIDEO, "the fights of another role are not kept here");
    auto it = std::ranges::find(st.videos, in.videoId, &BattleRun::fightId);
    if (it == st.videos.end()) return refuseFight(a, opFightRefusal::NO_VIDEO, "no fight " + std::to_string(in.videoId));
    if (st.running.fightId && !st.running.video) return refuseFight(a, opFightRefusal::RUNNING, "a battle runs");
    BattleRun b = *it;
    b.video = true, b.round = 0, b.rng = b.seed, b.now = b.start, b.waiting.clear();
    b.funnal = kSpiritPoints, b.spiritReady = 0;
    st.running = b;
    sendStart(a, b);
}

// C2G_CHAMPION_WEAP: a stage won with three stars cleared once or ten times without a battle: its
// stamina and day's fights, a sweep ticket each below VIP 4, its prizes each time.
void sweep(Answer& a) {
    CampaignSweepBody in;
    if (!a.read(in)) return;
    if (in.weapCount != 1 && in.weapCount != kMaxSweeps) return a.refuse("one or ten sweeps");
    BattleState& st = a.part<BattleState>();
    const CampaignStageRow* row = stageOf(a, in.campaignId);
    if (!row) return refuseFight(a, opFightRefusal::NO_STAGE, "no stage");
    if (BattleState::of(st.stars, row->id) < 3) return refuseFight(a, opFightRefusal::NOT_SWEEPABLE, "not won with three stars");
    if (st.running.fightId && !st.running.video) return refuseFight(a, opFightRefusal::RUNNING, "a battle runs");
    newDay(a, st);
    int32_t& fought = BattleState::of(st.today, row->id);
    if (row->daily > 0 && fought + in.weapCount > row->daily) return refuseFight(a, opFightRefusal::COUNT_SPENT, "the day's fights are spent");
    if (a.hero("power") < static_cast<double>(row->consume) * in.weapCount) return refuseFight(a, opFightRefusal::NO_STAMINA, "too little stamina");
    const bool ticketed = a.hero("VIP_level") < kFreeSweepVip;
    if (ticketed && a.part<Bag>().countOf(kSweepTicket) < in.weapCount)
        return refuseFight(a, opFightRefusal::NO_TICKET, "too few sweep tickets");
    fought += in.weapCount;
    if (row->consume) a.setHero("power", a.hero("power") - row->consume * in.weapCount);
    if (ticketed) {
        BagEdit edit(a.part<Bag>());
        if (!edit.takeEntry(kSweepTicket, in.weapCount)) return a.refuse("sweep tickets not taken");
        sendChange(a, edit);
    }
    givePrizes(a, stagePrizes(a, *row, in.weapCount));
}

// C2G_EXCITE_NOT_SERVER_FIRST_CAMP: the first stage with a fight that nobody on the server has won
// yet (CAMPAIGN_NOTPASS_SERVER {campaignId}); nothing when every one is won.
void notServerFirst(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    const auto& firsts = a.shared<ServerFirsts>().stages;
    const auto& mine = a.part<BattleState>().cleared;
    const CampaignStageRow* first = nullptr;
    for (const auto& row : a.table<CampaignStageRow>())
        if (!stageSide(row).empty() && !firsts.contains(row.id) && std::ranges::find(mine, row.id) == mine.end() &&
            (!first || row.id < first->id))
            first = &row;
    if (first) a.fireEvent("CAMPAIGN_NOTPASS_SERVER", Value::record({{"campaignId", first->id}}));
}

// At the entry: a battle the client left unfinished is resolved (its prizes kept once, with the
// state), and the stars won are told.
void atEntry(Answer& a) {
    BattleState& st = a.part<BattleState>();
    for (int32_t stage : st.cleared) a.shared<ServerFirsts>().stages.insert(stage);
    if (st.running.fightId) {
        if (st.running.video) st.running = BattleRun{};
        else resolveRest(a, st, false);
    }
    if (!st.stars.empty()) a.reply(opCodes::G2C_CAMPAIGN_STARS, CampaignStarsBody{st.stars});
    tellQuest(a);
}

}  // namespace

bool entryBattleMayStart(Answer& a, int32_t queueType) {
    const BattleState& st = a.part<BattleState>();
    if (st.running.fightId && !st.running.video) return refuseFight(a, opFightRefusal::RUNNING, "a battle runs"), false;
    if (roleSide(a, queueType).empty())
        return refuseFight(a, opFightRefusal::NO_LINEUP, "a line-up of no pet or of a pet not owned"), false;
    return true;
}

bool startEntryBattle(Answer& a, int32_t fightType, int32_t stageId, int32_t queueType,
                      const std::vector<int32_t>& foes, int32_t level, int32_t hp, int32_t hpMax) {
    BattleState& st = a.part<BattleState>();
    std::vector<BattleFighter> right = levelSide(foes, level, objectType::OBJECT_TYPE_MONSTER);
    if (hp > 0)
        for (BattleFighter& f : right) f.hp = hp, f.hpMax = std::max(hp, hpMax);
    if (right.empty()) return refuseFight(a, opFightRefusal::NO_STAGE, "no line-up to fight"), false;
    if (!entryBattleMayStart(a, queueType)) return false;
    startBattle(a, st, fightType, stageId, roleSide(a, queueType), right);
    return true;
}

std::string lineupProblem(const std::vector<int32_t>& queue) {
    return queue.size() == static_cast<size_t>(kPlaces) && std::ranges::any_of(queue, [](int32_t e) { return e > 0; }) &&
                   std::ranges::none_of(queue, [](int32_t e) { return e < 0; })
               ? ""
               : "six queue entries, one pet at least";
}

bool startEntryBattle(Answer& a, int32_t fightType, int32_t stageId, const std::vector<int32_t>& lineup,
                      const std::vector<int32_t>& foes, int32_t level) {
    BattleState& st = a.part<BattleState>();
    const std::vector<BattleFighter> right = levelSide(foes, level, objectType::OBJECT_TYPE_PET);
    if (right.empty()) return refuseFight(a, opFightRefusal::NO_STAGE, "no line-up to fight"), false;
    if (st.running.fightId && !st.running.video) return refuseFight(a, opFightRefusal::RUNNING, "a battle runs"), false;
    std::vector<BattleFighter> left = lineupSide(a, lineup);
    if (left.empty()) return refuseFight(a, opFightRefusal::NO_LINEUP, "a line-up of no pet or of a pet not owned"), false;
    startBattle(a, st, fightType, stageId, std::move(left), right);
    return true;
}

bool fightEntryBattleAtOnce(Answer& a, int32_t fightType, int32_t stageId, const std::vector<int32_t>& lineup,
                            const std::vector<int32_t>& foes, int32_t level) {
    BattleState& st = a.part<BattleState>();
    const std::vector<BattleFighter> right = levelSide(foes, level, objectType::OBJECT_TYPE_PET);
    std::vector<BattleFighter> left = lineupSide(a, lineup);
    if (left.empty() || right.empty()) return false;
    // The battle running (a replay too) stands aside while this one is fought, and goes on after it.
    BattleRun other = std::move(st.running);
    st.running = BattleRun{};
    startBattle(a, st, fightType, stageId, std::move(left), right, false);
    resolveRest(a, st, false);
    st.running = std::move(other);
    return true;
}

bool resolveEntryBattle(Answer& a, int32_t fightType) {
    BattleState& st = a.part<BattleState>();
    if (!st.running.fightId || st.running.video || st.running.fightType != fightType) return false;
    resolveRest(a, st, a.inGame());
    return true;
}

bool battleRuns(Answer& a) {
    const BattleRun& b = a.part<BattleState>().running;
    return b.fightId && !b.video;
}

void giveBattleExp(Answer& a, int32_t queueType, int32_t plrExp, int32_t petExp, FightResultBody& result) {
    Prizes p;
    p.plrExp = std::max(0, plrExp);
    if (petExp > 0)
        for (int32_t entry : queueOf(a, queueType))
            if (const PetRecordField* pet = entry > 0 ? findPetOfEntry(a, entry) : nullptr)
                p.petExp.push_back({pet->entry, static_cast<int32_t>(numberIn(pet->numbers, "xp")), petExp});
    givePrizes(a, p);
    result.plrExp += p.plrExp;
    result.petExp.insert(result.petExp.end(), p.petExp.begin(), p.petExp.end());
}

bool storedFightWon(const StoredFight& fight) {
    BattleRun b = storedRun(fight);
    if (b.start.empty()) return false;
    Course quiet;
    while (!over(b)) playRound(b, quiet, false);
    return won(b);
}

std::vector<ArenaFightKept> arenaFightsKept(Answer& a) {
    const BattleState& st = a.part<BattleState>();
    std::vector<ArenaFightKept> kept;
    for (const ArenaFightKept& f : st.arenaFights)
        if (std::ranges::find(st.videos, f.videoId, &BattleRun::fightId) != st.videos.end()) kept.push_back(f);
    return kept;
}

int32_t arenaChallengesLeft(Answer& a) {
    const BattleState& st = a.part<BattleState>();
    return st.day == today(a) ? std::max(0, kArenaChallengesPerDay - st.arenaToday) : kArenaChallengesPerDay;
}

void battleAnswers(FeatureSetup& s) {
    s.part<BattleState>();
    s.table<CampaignStageRow>();
    s.table<ArenaPrizeRow>();
    s.atEntry(&atEntry);
    s.answer(opCodes::C2G_FIGHT_ENTER_CAMPAIGN, &enterCampaign);
    s.answer(opCodes::C2G_FIGHT_CHAMPION_BATTLE, &arenaBattle);
    s.answer(opCodes::C2G_FIGHT_ROUND, &nextRound);
    s.answer(opCodes::C2G_FIGHT_CMD, &orderUltimate);
    s.answer(opCodes::C2G_FIGHT_SPIRIT_SKILL, &spiritSkill);
    s.answer(opCodes::C2G_FIGHT_FAST_END, &fastEnd);
    s.answer(opCodes::C2G_FIGHT_VIDEO, &replay);
    s.answer(opCodes::C2G_CHAMPION_WEAP, &sweep);
    s.answer(opCodes::C2G_EXCITE_NOT_SERVER_FIRST_CAMP, &notServerFirst);
}

}  // namespace rpg::tools
