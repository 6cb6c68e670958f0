// The activity entry pages' answers, from the server's clock on its local calendar and the sample
// tables: the camp war's info and entry (camp-war.csv; the war runs 21:00 to 21:30 on Tuesday to
// Thursday), the monster siege's info and damage ranking (siege-times.csv, siege-rank.csv; five
// waves over 1800 s), the tournament's stages (on the timeline of TournamentAnswers.cpp), details,
// replays and ranking (tournament-videos.csv, tournament-ranks.csv), the legion war's status (legion-war.csv) and the
// point shops' goods (point-shops.csv).
#include <optional>

#include "game-server/BossMapAnswers.h"
#include "game-server/Features.h"
#include "game/logic/Defines.h"
#include "game/logic/TableUtil.h"
#include "game/logic/TimeUtil.h"
#include "game/logic/WarfareDefines.h"
#include "game/logic/messages/EntryPageWire.h"
#include "game/logic/messages/GameWire.h"

namespace rpg::tools {

namespace {

constexpr int32_t kTournamentFight = 13;  // opFightType::FIGHT_TYPE_WUDOU
constexpr int64_t kSiegeSeconds = 1800;
constexpr int64_t kSiegeWaves = 5;
constexpr int64_t kWaveSeconds = kSiegeSeconds / kSiegeWaves;
constexpr int32_t kFirstSiegeBoss = 301;

// "H:MM" in seconds of the day, or nothing.
std::optional<int64_t> clockSeconds(const std::string& clock) {
    const std::optional<int> minutes = minutesOf(clock);
    if (!minutes) return std::nullopt;
    return int64_t{*minutes} * 60;
}

bool dayList(const std::string& days) {
    return days == "*" ||
           (!days.empty() && std::all_of(days.begin(), days.end(), [](char c) { return c >= '0' && c <= '6'; }));
}
bool onDay(const std::string& days, int weekDay) {
    return days == "*" || days.find(static_cast<char>('0' + weekDay)) != std::string::npos;
}

// The sample camp war: the hero's side (0 none), the last winner and the two camps' counts.
struct CampWarRow {
    static constexpr const char* kFile = "camp-war.csv";
    int32_t mySide = 0;
    int32_t lastWin = 0;
    int32_t nwCount = 0;
    int32_t mvCount = 0;
    template <class V>
    void fields(V& v) {
        v("mySide", mySide);
        v("lastWin", lastWin);
        v("nwCount", nwCount);
        v("mvCount", mvCount);
    }
    std::string check() const {
        const auto side = [](int32_t s) { return s == 0 || s == CampWarSide::MONV || s == CampWarSide::NVWANG; };
        return side(mySide) && side(lastWin) && nwCount >= 0 && mvCount >= 0 ? "" : "sides 0, 1 or 2, counts from 0";
    }
};

// A siege opening: on `days` at `start`.
struct SiegeTimeRow {
    static constexpr const char* kFile = "siege-times.csv";
    std::string days;
    std::string start;
    template <class V>
    void fields(V& v) {
        v("days", days);
        v("start", start);
    }
    std::string check() const { return dayList(days) && clockSeconds(start) ? "" : "days * or digits 0 to 6, a start H:MM"; }
};

struct SiegeRankRow {
    static constexpr const char* kFile = "siege-rank.csv";
    std::string name;
    double damage = 0;
    int32_t body = 0;
    int32_t playerId = 0;
    template <class V>
    void fields(V& v) {
        v("name", name);
        v("damage", damage);
        v("body", body);
        v("playerId", playerId);
    }
    std::string check() const {
        return !name.empty() && damage >= 0 && body >= 0 && playerId >= 0 ? "" : "a name, a damage, a look and an id from 0";
    }
};

// A row of tournament-videos.csv: a fight of last season's final, kept as its seed and the two
// entrants' line-ups (six entries by place) at their levels; its replay runs that one course, and
// the list's winner is that course's.
struct TournamentVideoRow {
    static constexpr const char* kFile = "tournament-videos.csv";
    std::string left;
    std::string right;
    int32_t seed = 0;
    std::vector<int32_t> leftQueue, rightQueue;
    int32_t leftLevel = 0, rightLevel = 0;
    template <class V>
    void fields(V& v) {
        v("left", left);
        v("right", right);
        v("seed", seed);
        v("leftQueue", leftQueue);
        v("leftLevel", leftLevel);
        v("rightQueue", rightQueue);
        v("rightLevel", rightLevel);
    }
    std::string check() const {
        if (left.empty() || right.empty() || leftLevel <= 0 || rightLevel <= 0) return "two players at levels above 0";
        return leftQueue.size() == 6 && rightQueue.size() == 6 ? "" : "six queue entries a side";
    }
    StoredFight fight(uint32_t id) const {
        return {kTournamentFight, 0, id, static_cast<uint32_t>(seed), leftQueue, rightQueue, leftLevel, rightLevel, ""};
    }
};

struct TournamentRankRow {
    static constexpr const char* kFile = "tournament-ranks.csv";
    int32_t rank = 0;
    std::string name;
    int32_t points = 0;
    template <class V>
    void fields(V& v) {
        v("rank", rank);
        v("name", name);
        v("points", points);
    }
    std::string check() const { return rank > 0 && !name.empty() && points >= 0 ? "" : "a rank from 1, a name, points from 0"; }
};

// A legion war status running on `days` from `start` to `end` (the next change).
struct LegionWarRow {
    static constexpr const char* kFile = "legion-war.csv";
    int32_t status = 0;
    std::string days;
    std::string start;
    std::string end;
    template <class V>
    void fields(V& v) {
        v("status", status);
        v("days", days);
        v("start", start);
        v("end", end);
    }
    std::string check() const {
        const auto from = clockSeconds(start), to = clockSeconds(end);
        return status > 0 && dayList(days) && from && to && *from < *to ? "" : "a status, days, start before end";
    }
};

struct Clock {
    LocalDate date;
    int64_t now = 0;
    int64_t dayStart = 0;  // the server seconds of today's 00:00
    int64_t second() const { return now - dayStart; }
};
Clock clockOf(Answer& a) {
    Clock c;
    c.now = a.now();
    c.date = localDateOf(c.now).value_or(LocalDate{});
    c.dayStart = localMidnight(c.now);
    return c;
}

// Seconds left of the camp war running now; 0 when none runs.
int64_t campWarLeft(const Clock& c) {
    if (c.date.weekDay < 2 || c.date.weekDay > 4) return 0;
    const int64_t open = 21 * 3600, close = open + 1800;
    return c.second() >= open && c.second() < close ? close - c.second() : 0;
}

void sendCampWar(Answer& a, int32_t side) {
    const std::vector<CampWarRow>& rows = a.table<CampWarRow>();
    const CampWarRow war = rows.empty() ? CampWarRow{} : rows.front();
    a.fireEvent("CAMPWAR_WAR_INFO", Value::record({{"mySide", side < 0 ? war.mySide : side},
                                                   {"lastWin", war.lastWin},
                                                   {"nwCount", war.nwCount},
                                                   {"mvCount", war.mvCount},
                                                   {"timeLeft", campWarLeft(clockOf(a))}}));
}

// C2G_ZHENXING_QUERY_INFO: the war as the sample tells it, with the time left of a running war.
void campWarInfo(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    sendCampWar(a, -1);
}

// C2G_ZHENXING_ENTER: only while the war runs, on a side 0 to 2 (0: the smaller camp).
void campWarEnter(Answer& a) {
    CampWarEnterBody in;
    if (!a.read(in)) return;
    if (in.side != 0 && in.side != CampWarSide::MONV && in.side != CampWarSide::NVWANG) return a.refuse("no such side");
    if (campWarLeft(clockOf(a)) == 0) return a.refuse("the camp war is not running");
    int32_t side = in.side;
    if (side == 0) {
        const std::vector<CampWarRow>& rows = a.table<CampWarRow>();
        const CampWarRow war = rows.empty() ? CampWarRow{} : rows.front();
        side = war.nwCount <= war.mvCount ? CampWarSide::NVWANG : CampWarSide::MONV;
    }
    sendCampWar(a, side);
    sendCampWarDetail(a, true);
}

// The siege of today nearest now: its opening, or nothing when today has none.
std::optional<int64_t> siegeOpening(Answer& a, const Clock& c) {
    std::optional<int64_t> best;
    for (const SiegeTimeRow& r : a.table<SiegeTimeRow>()) {
        if (!onDay(r.days, c.date.weekDay)) continue;
        const int64_t at = c.dayStart + clockSeconds(r.start).value_or(0);
        if (c.now >= at + kSiegeSeconds) continue;  // over
        if (!best || at < *best) best = at;
    }
    return best;
}

Value siegeRecord(Answer& a, bool withRanks) {
    const Clock c = clockOf(a);
    const std::optional<int64_t> opening = siegeOpening(a, c);
    Value record = Value::table();
    record.set("openLeft", opening ? *opening - c.now : 0);
    if (opening && c.now >= *opening) {
        const int64_t wave = std::min<int64_t>((c.now - *opening) / kWaveSeconds + 1, kSiegeWaves);
        const int64_t waveStart = *opening + (wave - 1) * kWaveSeconds;
        // A wave's boss comes a minute after the wave starts; then it attacks until the next wave.
        const int64_t bossAt = waveStart + 60;
        record.set("openTime", *opening);
        record.set("round", wave);
        record.set("bossId", kFirstSiegeBoss + wave - 1);
        record.set("nextBossTime", c.now < bossAt ? bossAt : 0);
    }
    if (withRanks) {
        Value ranks = Value::table();
        for (const SiegeRankRow& r : a.table<SiegeRankRow>())
            ranks.push(Value::record({{"name", r.name},
                                      {"damage", r.damage},
                                      {"playerName", r.name},
                                      {"scorse", r.damage},
                                      {"body", r.body},
                                      {"playerId", r.playerId}}));
        record.set("ranks", ranks);
    }
    return record;
}

// C2G_MONSTER_SIEGE_INFO, C2G_MONSTER_SIEGE_DAMAGE_RANK: the siege now (with the ranking).
void siegeInfo(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    a.fireEvent("MONSTER_SIEGE_INFO", siegeRecord(a, false));
}
void siegeRank(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    a.fireEvent("MONSTER_SIEGE_INFO", siegeRecord(a, true));
}

// C2G_MONSTER_SIEGE_ENTER: only while the siege runs.
void siegeEnter(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    const Clock c = clockOf(a);
    const std::optional<int64_t> opening = siegeOpening(a, c);
    if (!opening || c.now < *opening) return a.refuse("the siege is not running");
    a.fireEvent("MONSTER_SIEGE_INFO", siegeRecord(a, false));
    enterSiegeMap(a);
}

void sendStage(Answer& a, int32_t team) {
    if (const auto now = tournamentStageNow(a, team)) sendTournamentStage(a, team, *now);
}

// C2G_WUDOU_QUERY_STAGE: both tournaments' stages (the team one reaches its row on the page).
void tournamentStage(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    sendStage(a, 0);
    sendStage(a, 1);
    sendGlobalTournamentTimes(a);
}

// C2G_WUDOU_QUERY_DETAIL, C2G_WUDOUTEAM_QUERY_DETAIL: the hub's stage and its application list.
void tournamentDetail(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    const int32_t team = a.request() == opCodes::C2G_WUDOUTEAM_QUERY_DETAIL ? 1 : 0;
    sendTournamentDetail(a, team);
}

// C2G_WUDOU_VIEDOLIST, C2G_WUDOU_RANKLIST: last season's replays and ranking.
void tournamentVideos(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    Value videos = Value::table();
    uint32_t id = 0;
    // The sample's fights are the final's, kept by the tournament's archive; side 1 is the left.
    for (const TournamentVideoRow& r : a.table<TournamentVideoRow>()) {
        const bool leftWon = storedFightWon(r.fight(++id));
        videos.push(Value::record({{"round", 2}, {"leftName", r.left}, {"leftLevel", r.leftLevel}, {"rightName", r.right},
                                   {"rightLevel", r.rightLevel}, {"winSide", leftWon ? 1 : 2},
                                   {"ownerId", static_cast<int64_t>(kTournamentArchive)}, {"videoId", static_cast<int64_t>(id)}}));
    }
    a.fireEvent("WUDOU_VIDEO_LIST", Value::record({{"videos", videos}}));
}
void tournamentRanks(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    Value ranks = Value::table();
    for (const TournamentRankRow& r : a.table<TournamentRankRow>())
        ranks.push(Value::record({{"rank", r.rank}, {"name", r.name}, {"level", 60}, {"points", r.points}}));
    a.fireEvent("WUDOU_RANK_LIST", Value::record({{"ranks", ranks}}));
}

// C2G_FACTIONWAR_QUERY_STATUS: the status running now and its end; the application (1) otherwise.
void legionWarStatus(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    const Clock c = clockOf(a);
    for (const LegionWarRow& r : a.table<LegionWarRow>()) {
        if (!onDay(r.days, c.date.weekDay)) continue;
        const int64_t from = clockSeconds(r.start).value_or(0), to = clockSeconds(r.end).value_or(0);
        if (c.second() < from || c.second() >= to) continue;
        a.fireEvent("LEGION_WARFARE_STATUS", Value::record({{"status", r.status}, {"nextTime", c.dayStart + to}}));
        return;
    }
    a.fireEvent("LEGION_WARFARE_STATUS", Value::record({{"status", 1}, {"nextTime", 0}}));
}

}  // namespace

// The hub's stage and detail: the stage, then the entrants counted from the ranking and its first
// as the last champion (a team's champions are its first three), and the role's own marks.
void sendTournamentDetail(Answer& a, int32_t team) {
    const std::optional<TournamentStageNow> now = tournamentStageNow(a, team);
    if (!now) return;
    sendTournamentStage(a, team, *now);
    const std::vector<TournamentRankRow>& ranks = a.table<TournamentRankRow>();
    Value detail = Value::record({{"team", team},
                                  {"stage", now->stage},
                                  {"leftTime", now->leftTime},
                                  {"matchRound", now->matchRound},
                                  {"applyCount", static_cast<int64_t>(ranks.size())}});
    Value info = Value::table();
    const size_t champions = team ? 3 : 1;
    for (size_t i = 0; i < champions && i < ranks.size(); ++i) {
        const std::string n = team ? std::to_string(i + 1) : "";
        info.set("chamName" + n, ranks[i].name);
        info.set("chamLevel" + n, 60);
    }
    detail.set(team ? "lastCham" : "championId", ranks.empty() ? 0 : 1);
    detail.set("info", info);
    tournamentEntrantMarks(a, team, detail);
    a.fireEvent("WUDOU_WAR_DETAIL", detail);
}

// A final's replay shows the tournament's result screen: `wudouList`, the winner's five values
// (id, name, head entry, level, force) first, the head entry the first pet of the line-up.
std::optional<StoredFight> tournamentStoredFight(Answer& a, uint32_t videoId) {
    const auto& rows = a.table<TournamentVideoRow>();
    if (videoId < 1 || videoId > rows.size()) return std::nullopt;
    const TournamentVideoRow& r = rows[videoId - 1];
    StoredFight f = r.fight(videoId);
    auto side = [](Value& list, const std::string& name, const std::vector<int32_t>& queue, int32_t level) {
        const auto head = std::ranges::find_if(queue, [](int32_t e) { return e > 0; });
        for (const Value& v : {Value(0), Value(name), Value(head == queue.end() ? 0 : *head), Value(level), Value(0)}) list.push(v);
    };
    Value list = Value::table();
    const bool leftWon = storedFightWon(f);
    side(list, leftWon ? r.left : r.right, leftWon ? r.leftQueue : r.rightQueue, leftWon ? r.leftLevel : r.rightLevel);
    side(list, leftWon ? r.right : r.left, leftWon ? r.rightQueue : r.leftQueue, leftWon ? r.rightLevel : r.leftLevel);
    f.record = table_util::save(Value::record({{"wudouList", list}}));
    return f;
}

void activityPagesAnswers(FeatureSetup& s) {
    s.table<CampWarRow>();
    s.table<SiegeTimeRow>();
    s.table<SiegeRankRow>();
    s.table<TournamentVideoRow>();
    s.table<TournamentRankRow>();
    s.table<LegionWarRow>();
    s.answer(opCodes::C2G_ZHENXING_QUERY_INFO, &campWarInfo);
    s.answer(opCodes::C2G_ZHENXING_ENTER, &campWarEnter);
    s.answer(opCodes::C2G_MONSTER_SIEGE_INFO, &siegeInfo);
    s.answer(opCodes::C2G_MONSTER_SIEGE_DAMAGE_RANK, &siegeRank);
    s.answer(opCodes::C2G_MONSTER_SIEGE_ENTER, &siegeEnter);
    s.answer(opCodes::C2G_WUDOU_QUERY_STAGE, &tournamentStage);
    s.answer(opCodes::C2G_WUDOU_QUERY_DETAIL, &tournamentDetail);
    s.answer(opCodes::C2G_WUDOUTEAM_QUERY_DETAIL, &tournamentDetail);
    s.answer(opCodes::C2G_WUDOU_VIEDOLIST, &tournamentVideos);
    s.answer(opCodes::C2G_WUDOU_RANKLIST, &tournamentRanks);
    s.answer(opCodes::C2G_FACTIONWAR_QUERY_STATUS, &legionWarStatus);
}

}  // namespace rpg::tools
