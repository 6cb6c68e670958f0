// The activity list's answers: which of the asked activities are open now, by the server's clock on
// its local calendar and the slots of activity-slots.csv (ACTIVITY_STATE_LIST); the quiz's state
// from the quiz's slots (ACTIVITY_QUESTION_STATE: 2 while a slot is open, 1 otherwise); and the world
// boss's damage board of boss-rank.csv (G2C_WORLDBOSS_DAMAGE_RANK).
#include <algorithm>
#include <optional>

#include "game-server/Features.h"
#include "game/logic/Defines.h"
#include "game/logic/TimeUtil.h"

namespace rpg::tools {

// Minutes of the day of "H:MM" ("9:00", "21:30"), or nothing.
std::optional<int> minutesOf(const std::string& clock) {
    const size_t colon = clock.find(':');
    if (colon == std::string::npos || colon == 0 || colon > 2 || clock.size() != colon + 3) return std::nullopt;
    for (size_t i = 0; i < clock.size(); ++i)
        if (i != colon && (clock[i] < '0' || clock[i] > '9')) return std::nullopt;
    const int h = std::stoi(clock.substr(0, colon)), m = std::stoi(clock.substr(colon + 1));
    if (h > 23 || m > 59) return std::nullopt;
    return h * 60 + m;
}

namespace {

// A row of activity-slots.csv: an activity id (OrdinaryActivityIndex) open from `start` to `end`
// (local clock, end excluded) on `days` ("*" every day, or weekday digits, 0 Sunday).
struct ActivitySlotRow {
    static constexpr const char* kFile = "activity-slots.csv";
    int32_t id = 0;
    std::string days;
    std::string start;
    std::string end;
    template <class V>
    void fields(V& v) {
        v("id", id);
        v("days", days);
        v("start", start);
        v("end", end);
    }
    std::string check() const {
        const bool dayList = days == "*" || (!days.empty() && std::all_of(days.begin(), days.end(), [](char c) {
                                                 return c >= '0' && c <= '6';
                                             }));
        const auto from = minutesOf(start), to = minutesOf(end);
        return id > 0 && dayList && from && to && *from < *to ? ""
                                                               : "id above 0, days * or digits 0 to 6, start before end";
    }
    bool openAt(const LocalDate& at) const {
        if (days != "*" && days.find(static_cast<char>('0' + at.weekDay)) == std::string::npos) return false;
        const int now = at.hour * 60 + at.minute;
        return now >= minutesOf(start).value_or(0) && now < minutesOf(end).value_or(0);
    }
};

// A line of boss-rank.csv: a player of the board; `lastHit` 1 marks the one who dealt the last hit.
struct BossRankRow {
    static constexpr const char* kFile = "boss-rank.csv";
    std::string name;
    int32_t body = 0;
    double damage = 0;
    int32_t lastHit = 0;
    template <class V>
    void fields(V& v) {
        v("name", name);
        v("body", body);
        v("damage", damage);
        v("lastHit", lastHit);
    }
    std::string check() const { return !name.empty() && body >= 0 && damage >= 0 ? "" : "a name, no body or damage below 0"; }
};

bool isOpen(Answer& a, int32_t id, const LocalDate& at) {
    for (const ActivitySlotRow& r : a.table<ActivitySlotRow>())
        if (r.id == id && r.openAt(at)) return true;
    return false;
}

LocalDate localNow(Answer& a) { return localDateOf(a.now()).value_or(LocalDate{}); }

// C2G_ACTIVITY_TIME_INFO: the open ones of the asked ids.
void activityStates(Answer& a) {
    ActivityTimeInfoBody in;
    if (!a.read(in)) return;
    if (in.actIndexList.size() > 64) return a.refuse("more than 64 activity ids");
    const LocalDate at = localNow(a);
    Value states = Value::table();
    for (int32_t id : in.actIndexList)
        if (isOpen(a, id, at)) states.set(static_cast<int64_t>(id), true);
    a.fireEvent("ACTIVITY_STATE_LIST", Value::record({{"stateList", states}}));
}

// C2G_WORLDQUESTION_QUERY: whether the quiz runs.
void quizState(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    const bool running = isOpen(a, OrdinaryActivityIndex::DATI, localNow(a));
    a.fireEvent("ACTIVITY_QUESTION_STATE", Value::record({{"state", running ? 2 : 1}}));
}

// C2G_WORLDBOSS_DAMAGE_RANK: the board, best first, with each share of the whole damage.
void bossBoard(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    std::vector<BossRankRow> rows = a.table<BossRankRow>();
    std::stable_sort(rows.begin(), rows.end(), [](const BossRankRow& l, const BossRankRow& r) { return l.damage > r.damage; });
    double total = 0;
    for (const BossRankRow& r : rows) total += r.damage;
    WorldBossRankBody board;
    for (const BossRankRow& r : rows) {
        board.ranks.push_back({r.name, r.body, r.damage, total > 0 ? r.damage * 100 / total : 0});
        if (r.lastHit == 1) board.lastKillName = r.name, board.lastKillBody = r.body;
    }
    a.reply(opCodes::G2C_WORLDBOSS_DAMAGE_RANK, board);
}

}  // namespace

void activityHubAnswers(FeatureSetup& s) {
    s.table<ActivitySlotRow>();
    s.table<BossRankRow>();
    s.answer(opCodes::C2G_ACTIVITY_TIME_INFO, &activityStates);
    s.answer(opCodes::C2G_WORLDQUESTION_QUERY, &quizState);
    s.answer(opCodes::C2G_WORLDBOSS_DAMAGE_RANK, &bossBoard);
}

}  // namespace rpg::tools
