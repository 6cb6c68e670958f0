// The seven-day goals' answers: one day's goal records and completion claims as the generic event
// SEVEN_DAY_DAY_NEWS, and the claims of a finished goal and of a day's completion prize of a goal
// kind. A goal's progress is the sample's own; the claims are kept per role. Rewards of diamonds are
// paid into the hero's gold; item rewards are the bag's and are not granted here.
#include "game-server/Features.h"
#include "game/logic/messages/SevenDayWire.h"

namespace rpg::tools {

namespace {

// A row of seven-day-goals.csv: a goal of a day, its kind (1 or 2), its target, the sample progress
// and the diamonds its claim pays.
struct SevenDayGoalRow {
    static constexpr const char* kFile = "seven-day-goals.csv";
    int32_t day = 0;
    int32_t index = 0;
    int32_t kind = 0;
    int32_t target = 0;
    int32_t progress = 0;
    int32_t gold = 0;
    template <class V>
    void fields(V& v) {
        v("day", day);
        v("index", index);
        v("kind", kind);
        v("target", target);
        v("progress", progress);
        v("gold", gold);
    }
    std::string check() const {
        return day >= 1 && day <= 7 && index >= 1 && (kind == 1 || kind == 2) && target >= 1 && progress >= 0 && gold >= 0
                   ? ""
                   : "day 1 to 7, index from 1, kind 1 or 2, target from 1";
    }
    bool finished() const { return progress >= target; }
};

// The claims a role has made: goals as day * 1000 + index, completion prizes as day * 10 + kind.
struct SevenDayState {
    static constexpr const char* kKey = "sevenDay";
    static constexpr const char* kFile = nullptr;
    std::vector<int32_t> goals;
    std::vector<int32_t> kinds;
    template <class V>
    void fields(V& v) {
        v("goals", goals);
        v("kinds", kinds);
    }
    std::string check() const { return ""; }
};

bool sevenDayHas(const std::vector<int32_t>& list, int32_t v) { return std::find(list.begin(), list.end(), v) != list.end(); }

void sendSevenDay(Answer& a, int32_t day) {
    SevenDayState& s = a.part<SevenDayState>();
    Value goals = Value::table();
    for (const SevenDayGoalRow& r : a.table<SevenDayGoalRow>())
        if (r.day == day)
            goals.set(r.index, Value::list({std::min(r.progress, r.target), r.target, r.finished() ? 1 : 0,
                                            sevenDayHas(s.goals, day * 1000 + r.index) ? 1 : 0}));
    Value claims = Value::table();
    for (int32_t kind = 1; kind <= 2; ++kind)
        if (sevenDayHas(s.kinds, day * 10 + kind)) claims.set(kind, 1);
    a.fireEvent("SEVEN_DAY_DAY_NEWS", Value::record({{"dayIndex", day}, {"prizeInfo", goals}, {"dailyPrizeInfo", claims}}));
}

// C2G_SEVEN_DAY_PRIZE_INFO: one day's records.
void sevenDayInfo(Answer& a) {
    SevenDayIndexBody in;
    if (!a.read(in)) return;
    if (in.dayIndex < 1 || in.dayIndex > 7) return a.refuse("dayIndex 1 to 7");
    sendSevenDay(a, in.dayIndex);
}

// C2G_SEVEN_DAY_GET_PRIZE: a finished goal (getIndex 1) or a day's completion prize of a kind whose
// goals are all finished (getIndex 2), each once.
void sevenDayClaim(Answer& a) {
    SevenDayClaimBody in;
    if (!a.read(in)) return;
    if (in.dayIndex < 1 || in.dayIndex > 7) return a.refuse("dayIndex 1 to 7");
    SevenDayState& s = a.part<SevenDayState>();
    const auto& rows = a.table<SevenDayGoalRow>();
    if (in.getIndex == 1) {
        const auto goal = std::find_if(rows.begin(), rows.end(), [&](const SevenDayGoalRow& r) {
            return r.day == in.dayIndex && r.index == in.prizeIndex;
        });
        if (goal == rows.end()) return a.refuse("no such goal");
        if (!goal->finished()) return a.refuse("the goal is not finished");
        const int32_t key = in.dayIndex * 1000 + in.prizeIndex;
        if (sevenDayHas(s.goals, key)) return a.refuse("claimed already");
        s.goals.push_back(key);
        a.setHero("gold", a.hero("gold") + goal->gold);
    } else if (in.getIndex == 2) {
        if (in.prizeIndex != 1 && in.prizeIndex != 2) return a.refuse("kind 1 or 2");
        const int32_t key = in.dayIndex * 10 + in.prizeIndex;
        if (sevenDayHas(s.kinds, key)) return a.refuse("claimed already");
        for (const SevenDayGoalRow& r : rows)
            if (r.day == in.dayIndex && r.kind == in.prizeIndex && !r.finished()) return a.refuse("a goal is not finished");
        s.kinds.push_back(key);
    } else {
        return a.refuse("getIndex 1 or 2");
    }
    sendSevenDay(a, in.dayIndex);
}

}  // namespace

void sevenDayAnswers(FeatureSetup& s) {
    s.part<SevenDayState>();
    s.table<SevenDayGoalRow>();
    s.answer(opCodes::C2G_SEVEN_DAY_PRIZE_INFO, &sevenDayInfo);
    s.answer(opCodes::C2G_SEVEN_DAY_GET_PRIZE, &sevenDayClaim);
}

}  // namespace rpg::tools
