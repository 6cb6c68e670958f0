// The arena's answers for the sample players of arena-players.csv: the hero's arena record (rank,
// counts, no cooldown, the six players nearest above the hero's rank as opponents) and the hero's
// last fights (arena-records.csv), each as its own answer message; the top list (the first 50 of
// the leaderboards' players by force) and the hero's rank, as the events the arena windows hear.
#include <algorithm>

#include "game-server/Features.h"
#include "game/logic/messages/ChampionWire.h"
#include "game/logic/messages/GameWire.h"

namespace rpg::tools {

namespace {

constexpr int32_t kChampionFight = 3;  // opFightType::FIGHT_TYPE_CHAMPION

constexpr size_t kOffered = 6;
constexpr size_t kArenaTop = 50;

// A row of arena-records.csv: one past fight of the hero against a sample player, kept as its
// seed and the two line-ups (the hero's `queue` at `level`, the opponent's `enemyQueue` at
// `enemyLevel`, six entries by place each), so that its replay runs one course and the record's
// result is that course's.
struct ArenaRecordRow {
    static constexpr const char* kFile = "arena-records.csv";
    int32_t id = 0;
    int32_t seed = 0;
    std::vector<int32_t> queue;
    int32_t level = 0;
    int32_t enemyId = 0;
    std::string enemyName;
    int32_t enemyLevel = 0;
    int32_t enemyBody = 0;
    int32_t enemyForce = 0;
    std::vector<int32_t> enemyQueue;
    template <class V>
    void fields(V& v) {
        v("id", id);
        v("seed", seed);
        v("queue", queue);
        v("level", level);
        v("enemyId", enemyId);
        v("enemyName", enemyName);
        v("enemyLevel", enemyLevel);
        v("enemyBody", enemyBody);
        v("enemyForce", enemyForce);
        v("enemyQueue", enemyQueue);
    }
    std::string check() const {
        if (id <= 0 || level <= 0 || enemyLevel <= 0) return "an id and levels above 0";
        return queue.size() == 6 && enemyQueue.size() == 6 ? "" : "six queue entries a side";
    }
    StoredFight fight() const {
        return {kChampionFight, 0, static_cast<uint32_t>(id), static_cast<uint32_t>(seed), queue, enemyQueue, level, enemyLevel, ""};
    }
};

// C2G_FIGHT_CHAMPION_INFO: the hero's arena record.
void championInfo(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    ChampionInfoBody out;
    out.rank = kRoleArenaRank;
    out.times = arenaChallengesLeft(a);
    out.maxTimes = kArenaChallengesPerDay;
    out.time = 0;
    for (const ArenaPlayerRow& r : a.table<ArenaPlayerRow>())
        if (out.enemyList.size() < kOffered && r.player.rank < kRoleArenaRank) out.enemyList.push_back(r.player);
    a.reply(opCodes::G2C_FIGHT_CHAMPION_INFO, out);
}

// C2G_FIGHT_CHAMPION_RECORD: the hero's last arena fights: its own challenges still kept (newest
// first, the opponent as arena-players.csv has it at that rank), then the sample's records, owned by
// the arena's archive; each replays as its id and owner say.
void championRecord(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    ChampionRecordBody out;
    const auto& players = a.table<ArenaPlayerRow>();
    for (const ArenaFightKept& k : arenaFightsKept(a)) {
        ChampionRecordField f;
        f.id = static_cast<int32_t>(k.videoId);
        f.ownerID = a.roleId();
        f.result = k.win ? 1 : 0;
        f.selfInfo.id = a.roleId();
        const auto foe = std::ranges::find_if(players, [&](const ArenaPlayerRow& r) { return r.player.rank == k.rank; });
        if (foe != players.end())
            f.playerInfo = {foe->player.id, foe->player.name, foe->player.level, foe->player.body, foe->player.force};
        out.recordList.push_back(std::move(f));
    }
    for (const ArenaRecordRow& r : a.table<ArenaRecordRow>()) {
        ChampionRecordField f;
        f.id = r.id;
        f.ownerID = static_cast<int32_t>(kArenaArchive);
        f.result = storedFightWon(r.fight()) ? 1 : 0;
        f.selfInfo.id = a.roleId();
        f.selfInfo.name = "";
        f.playerInfo = {r.enemyId, r.enemyName, r.enemyLevel, r.enemyBody, r.enemyForce};
        out.recordList.push_back(std::move(f));
    }
    a.reply(opCodes::G2C_FIGHT_CHAMPION_RECORD, out);
}

// C2G_FIGHT_CHAMPION_TOP_RANK: the arena's top players.
void championTop(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    std::vector<RankPlayerRow> rows = rankPlayers(a);
    std::stable_sort(rows.begin(), rows.end(), [](const RankPlayerRow& l, const RankPlayerRow& r) { return l.force > r.force; });
    Value list = Value::table();
    for (size_t i = 0; i < std::min(rows.size(), kArenaTop); ++i) {
        const RankPlayerRow& r = rows[i];
        list.push(Value::record({{"id", r.roleId}, {"name", r.name}, {"body", r.body}, {"level", r.level},
                                 {"rank", static_cast<int64_t>(i + 1)}}));
    }
    a.fireEvent("CHAMPION_TOP_RANK", Value::record({{"enemyList", list}}));
}

// C2G_FIGHT_CHAMPION_REFRESH: the role's arena rank.
void championRefresh(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    a.fireEvent("CHAMPION_REFRESH", Value::record({{"rank", kRoleArenaRank}}));
}

}  // namespace

std::optional<StoredFight> arenaStoredFight(Answer& a, uint32_t videoId) {
    for (const ArenaRecordRow& r : a.table<ArenaRecordRow>())
        if (static_cast<uint32_t>(r.id) == videoId) return r.fight();
    return std::nullopt;
}

void championAnswers(FeatureSetup& s) {
    s.table<ArenaPlayerRow>();
    s.table<ArenaRecordRow>();
    s.answer(opCodes::C2G_FIGHT_CHAMPION_INFO, &championInfo);
    s.answer(opCodes::C2G_FIGHT_CHAMPION_RECORD, &championRecord);
    s.answer(opCodes::C2G_FIGHT_CHAMPION_TOP_RANK, &championTop);
    s.answer(opCodes::C2G_FIGHT_CHAMPION_REFRESH, &championRefresh);
}

}  // namespace rpg::tools
