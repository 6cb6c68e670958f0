/*
 * Checks the shape of server records before the windows get them. The small checks build on each
 * other: a whole number, then a goal record, then a map of them. The day's news passes through
 * these checks to the goals window and an event, while the welfare checks only answer yes or no.
 * Nil passes wherever a part may be absent.
 */
#include "game/logic/systems/SevenDayNews.h"

#include "game/logic/EventDefine.h"
#include "game/logic/WindowHooks.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {

// A number that equals its own integer form and is not below `min`: 2.0 passes, 2.5 does not.
bool whole(const Value& v, int64_t min = 0) {
    return v.isNumber() && v.toNumber() == static_cast<double>(v.toInteger()) && v.toInteger() >= min;
}

bool wholeOrAbsent(const Value& v, int64_t min = 0) { return v.isNil() || whole(v, min); }

// {progress, target, finished, claimed}: four whole numbers, both flags 0 or 1, nothing else.
bool goalRecordOk(const Value& g) {
    // The list length and the table's total size must both be 4, so an extra named key beside the
    // four numbers is refused too.
    if (!g.isTable() || g.len() != 4 || g.tablePtr()->size() != 4) return false;
    for (int64_t i = 1; i <= 4; ++i)
        if (!whole(g.get(i))) return false;
    return g.get(3).toInteger() <= 1 && g.get(4).toInteger() <= 1;
}

bool goalMapOk(const Value& m) {
    if (m.isNil()) return true;
    const Table* t = m.tablePtr();
    if (!t) return false;
    // One bad key or goal refuses the whole map; an empty map passes.
    for (const auto& [key, goal] : *t)
        if (!whole(key, 1) || !goalRecordOk(goal)) return false;
    return true;
}

bool claimMapOk(const Value& m) {
    if (m.isNil()) return true;
    const Table* t = m.tablePtr();
    if (!t) return false;
    for (const auto& [key, flag] : *t)
        if (!whole(key, 1) || key.toInteger() > 2 || !whole(flag)) return false;
    return true;
}

}  // namespace

void onSevenDayDayNews(Object*, const Value& record) {
    const Value day = record.get("dayIndex");
    if (!record.isTable() || !whole(day, 1) || day.toInteger() > 7 || !goalMapOk(record.get("prizeInfo")) ||
        !claimMapOk(record.get("dailyPrizeInfo"))) {
        Log::Error("%s record refused (a day 1 to 7, goal records of four whole numbers with flags 0 or 1, "
                   "claims of kinds 1 or 2), dropped",
                   EventDefine::SEVEN_DAY_DAY_NEWS);
        return;
    }
    // Parts that passed the checks as nil go out as empty tables, so `saveDayInfo` gets a table in
    // both places.
    const auto orEmpty = [](const Value& v) { return v.isTable() ? v : Value::table(); };
    windowHooks().callWindow("SevenDayAimFrame", "saveDayInfo",
                             Value::list({day.toInteger(), orEmpty(record.get("prizeInfo")),
                                          orEmpty(record.get("dailyPrizeInfo"))}));
    // Fired after the window call, so listeners run once the new day has been handed over.
    FireEvent(EventDefine::SEVEN_DAY_PRIZE_INFO);
}

bool WelfarePrizeRecordOk(const Value& prize) {
    if (prize.isNil()) return true;
    if (!prize.isTable() || !wholeOrAbsent(prize.get("funds")) || !wholeOrAbsent(prize.get("gold"))) return false;
    const Value pet = prize.get("pet"), item = prize.get("item");
    if (!pet.isNil() && !pet.isTable()) return false;
    if (item.isNil()) return true;
    if (!item.isTable()) return false;
    // The list counts from 1, and an empty one passes. A pair {5, 0} is accepted; {0, 3} is not,
    // since entries start at 1.
    for (size_t i = 1; i <= item.len(); ++i) {
        const Value pair = item.get(static_cast<int64_t>(i));
        if (!pair.isTable() || !whole(pair.get(1), 1) || !whole(pair.get(2))) return false;
    }
    return true;
}

bool WelfarePrayRecordOk(const Value& record) {
    if (record.isNil()) return true;
    return record.isTable() && wholeOrAbsent(record.get("status")) && wholeOrAbsent(record.get("count")) &&
           WelfarePrizeRecordOk(record.get("prize1")) && WelfarePrizeRecordOk(record.get("prize2"));
}

bool WelfareLevelListOk(const Value& list) {
    if (list.isNil()) return true;
    if (!list.isTable()) return false;
    for (size_t i = 1; i <= list.len(); ++i) {
        const Value e = list.get(static_cast<int64_t>(i));
        if (!e.isTable() || !whole(e.get("level")) || !WelfarePrizeRecordOk(e.get("rank_list"))) return false;
    }
    // `recordList` is a named key beside the numbered entries, so the loop does not reach it; only
    // its being a table is checked.
    const Value claimable = list.get("recordList");
    return claimable.isNil() || claimable.isTable();
}

}  // namespace rpg
