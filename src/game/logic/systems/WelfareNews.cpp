// What the server tells the welfare hub: the welfare record, the card draw's result and the VIP
// sign-in, each checked whole before the kept state changes; also the hub's tip checks.
#include "game/logic/systems/WelfareNews.h"

#include <initializer_list>

#include "engine/ui/Control.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/ServerClock.h"
#include "game/logic/systems/SevenDayNews.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {

// The comparison with the integer form rejects fractions: 2.5 can't equal any whole number. An
// absent field fails here too, so optional fields go through the OrAbsent checks.
bool welfareWhole(const Value& v, int64_t min = 0) {
    return v.isNumber() && v.toNumber() == static_cast<double>(v.toInteger()) && v.toInteger() >= min;
}

// Each named field absent or welfareWhole and at least `min`.
bool welfareWholeOrAbsent(const Value& record, std::initializer_list<const char*> names, int64_t min = 0) {
    for (const char* name : names) {
        const Value v = record.get(name);
        if (!v.isNil() && !welfareWhole(v, min)) return false;
    }
    return true;
}

// The lower bound comes from welfareWhole's default minimum of 0, the upper one from the test
// here, so 0 and 1 pass while -1, 2 and 0.5 fail.
bool welfareFlagOrAbsent(const Value& record, const char* name) {
    const Value v = record.get(name);
    return v.isNil() || (welfareWhole(v) && v.toInteger() <= 1);
}

// A list of `n` entries (1..n) and nothing else.
bool welfarePlainList(const Value& v) { return v.isTable() && v.tablePtr()->size() == v.len(); }

// An absent list passes, and so does an empty one. A named key or a gap makes the table's size
// differ from its length, and the list fails before its entries are read.
bool welfareOutListOk(const Value& v) {
    if (v.isNil()) return true;
    if (!welfarePlainList(v)) return false;
    for (size_t i = 1; i <= v.len(); ++i)
        if (!welfareWhole(v.get(static_cast<int64_t>(i)))) return false;
    return true;
}

// A war horn record that is present must carry `index`; `isget` and `time` may be missing from it.
bool welfareWarHornOk(const Value& v) {
    return v.isNil() || (v.isTable() && welfareWhole(v.get("index")) && welfareFlagOrAbsent(v, "isget") &&
                         welfareWholeOrAbsent(v, {"time"}));
}

// A row may go without an item: nil, the number 0 and an empty table are accepted for that.
// Otherwise the first entry of `item` must be a pair of a whole number from 1 and a whole number
// from 0, so {{5, 0}} passes and {{0, 5}} fails. Entries after the first aren't looked at.
bool welfarePrizeRowOk(const Value& row) {
    if (!row.isTable() || !welfareWholeOrAbsent(row, {"funds", "gold", "power"})) return false;
    const Value item = row.get("item");
    if (item.isNil() || (item.isNumber() && item.toInteger() == 0)) return true;
    if (!item.isTable()) return false;
    if (item.len() == 0) return true;
    const Value pair = item.get(1);
    return pair.isTable() && welfareWhole(pair.get(1), 1) && welfareWhole(pair.get(2));
}

// Up to six prize rows at 1..6, and the draws left.
bool welfareDivinationOk(const Value& v) {
    if (v.isNil()) return true;
    // `count` sits in the same table as the prize rows, so welfarePlainList would refuse it; the
    // length alone is limited here.
    if (!v.isTable() || v.len() > 6 || !welfareWholeOrAbsent(v, {"count"})) return false;
    for (size_t i = 1; i <= v.len(); ++i)
        if (!welfarePrizeRowOk(v.get(static_cast<int64_t>(i)))) return false;
    return true;
}

// Each entry needs `condition.recharge` as a whole number followed by a table, while `finish` may
// be absent. One bad entry fails the whole list, and with it the whole welfare record.
bool welfareAchievementsOk(const Value& v) {
    if (v.isNil()) return true;
    if (!welfarePlainList(v)) return false;
    for (size_t i = 1; i <= v.len(); ++i) {
        const Value a = v.get(static_cast<int64_t>(i));
        if (!a.isTable() || !welfareWholeOrAbsent(a, {"finish"})) return false;
        const Value recharge = a.get("condition").get("recharge");
        if (!recharge.isTable() || !welfareWhole(recharge.get(1)) || !recharge.get(2).isTable()) return false;
    }
    return true;
}

// True means the caller must return without storing anything. `ok` is an argument and so is worked
// out before this body runs: the callers' checks read fields of `record` even when it turns out
// not to be a table.
bool welfareRefused(const char* event, const Value& record, bool ok, const char* rule) {
    if (ok && record.isTable()) return false;
    Log::Error("%s record welfareRefused (%s), dropped", event, rule);
    return true;
}


// A record may carry just some of the fields. All of them are checked in one condition first, so a
// bad `rankList` also keeps a good `times` from being stored.
void onWelfareInfoNews(Object*, const Value& record) {
    const char* e = EventDefine::WELFARE_INFO;
    if (welfareRefused(e, record,
                welfareOutListOk(record.get("outList")) && welfareWholeOrAbsent(record, {"times", "invite"}) &&
                    welfareFlagOrAbsent(record, "isget") && welfareWarHornOk(record.get("warhorn")) &&
                    welfareDivinationOk(record.get("divination")) && welfareAchievementsOk(record.get("achievements")) &&
                    WelfarePrayRecordOk(record.get("pary")) && WelfareLevelListOk(record.get("rankList")),
                "closed ids, welfareWhole counts, flags 0 or 1, up to six prize rows, achievements with their progress"))
        return;
    // Fields that didn't come keep their last value: a record of {times = 3} replaces `times` and
    // leaves `outList` and the rest alone. A new field needs its name in this list as well as a
    // check above.
    for (const char* name : {"outList", "times", "isget", "warhorn", "divination", "invite", "achievements", "pary", "rankList"})
        if (!record.get(name).isNil()) WelfareRecord().set(name, record.get(name));
    FireEvent(EventDefine::UPDATE_WELFARE, Value::table());
    // Fired after the copy, so a listener that reads WelfareRecord() finds the new invites and
    // achievements.
    if (!record.get("invite").isNil() || !record.get("achievements").isNil())
        FireEvent(EventDefine::UPDATE_INVITE_RECHARGE_NUM);
}

// The card is kept as `divinationCard`, a key that onWelfareInfoNews doesn't copy, so a later
// welfare record leaves it in place. It is stored before the event for listeners that read it from
// there.
void onWelfareCardNews(Object*, const Value& record) {
    const char* e = EventDefine::WELFARE_CARD_RESULT;
    if (welfareRefused(e, record, welfareWhole(record.get("card"), 1), "a card position from 1")) return;
    WelfareRecord().set("divinationCard", record.get("card").toInteger());
    FireEvent(EventDefine::ZHANGBU_CARD);
}

// Both times are required because checkHaveVIPSignIn compares them with the server's clock. The
// list of days may be absent, but each day in it must have an `item` of a whole number from 1 and
// a count from 0.
bool welfareVipActivityOk(const Value& v) {
    if (v.isNil()) return true;
    if (!v.isTable() || !v.get("stime").isNumber() || !v.get("etime").isNumber()) return false;
    const Value days = v.get("data");
    if (days.isNil()) return true;
    if (!welfarePlainList(days)) return false;
    for (size_t i = 1; i <= days.len(); ++i) {
        const Value d = days.get(static_cast<int64_t>(i));
        const Value item = d.get("item");
        if (!item.isTable() || !welfareWhole(item.get(1), 1) || !welfareWhole(item.get(2)) || !welfareWholeOrAbsent(d, {"needRecharge"}))
            return false;
    }
    return true;
}

// `curDayIndex` is required and counts from 1; the two flags may be left out.
bool welfareVipStateOk(const Value& v) {
    return v.isNil() || (v.isTable() && welfareWhole(v.get("curDayIndex"), 1) && welfareFlagOrAbsent(v, "curCanGet") &&
                         welfareFlagOrAbsent(v, "isGet"));
}

void onWelfareVipNews(Object*, const Value& record) {
    const char* e = EventDefine::WELFARE_VIP_SIGN_IN;
    if (welfareRefused(e, record, welfareVipActivityOk(record.get("activity")) && welfareVipStateOk(record.get("state")),
                "an event with its times and days of {entry, count}, a state with its day from 1"))
        return;
    // Both parts have passed their checks by now, so a bad state can't leave a new activity
    // behind. Each part is stored before its own event fires, and a part that is absent is neither
    // stored nor announced.
    ActivitySystem* activities = ActivitySystem::getInstance();
    if (!record.get("activity").isNil()) {
        activities->setVipSignActivityData(record.get("activity"));
        FireEvent(EventDefine::VIP_SING_IN_ACTIVITY_UPDATE);
    }
    if (!record.get("state").isNil()) {
        activities->setVipSignListData(record.get("state"));
        FireEvent(EventDefine::VIP_SING_IN_PRIZE_UPDATE);
    }
}

// Pairs a news event with the free function that takes it; the owner is supplied at registration.
struct WelfareNewsRow {
    const char* event;
    void (*handler)(Object*, const Value&);
};
// Registering and unregistering both walk this table, so a row added here is covered by both and
// the event and handler given to each match.
const WelfareNewsRow kWelfareNewsRows[] = {
    {EventDefine::WELFARE_INFO, &onWelfareInfoNews},
    {EventDefine::WELFARE_CARD_RESULT, &onWelfareCardNews},
    {EventDefine::WELFARE_VIP_SIGN_IN, &onWelfareVipNews},
    {EventDefine::SEVEN_DAY_DAY_NEWS, &onSevenDayDayNews},
};

}  // namespace

// The table is built on the first call and lives until the program ends. It is returned by
// reference so that the handlers' writes reach the one record that the tip checks read.
Value& WelfareRecord() {
    static Value record = Value::table();
    return record;
}

void registerWelfareNews(Object* owner) {
    // A second start of the layer registers once, not twice.
    unregisterWelfareNews(owner);
    for (const WelfareNewsRow& n : kWelfareNewsRows) RegisterEvent(n.event, n.handler, owner);
}

void unregisterWelfareNews(Object* owner) {
    for (const WelfareNewsRow& n : kWelfareNewsRows) UnRegisterEvent(n.event, n.handler, owner);
}

// With neither kind allowed, any text but the empty one fails. With `Number` alone, "12" passes
// and "12a" stops at the letter. Bytes from 128 up, as in UTF-8 text beyond ASCII, match neither
// range and fail.
bool JudgeContentByLimt(const std::string& text, const Value& limit) {
    const bool digits = limit.get("Number").toInteger() == 1;
    const bool letters = limit.get("English").toInteger() == 1;
    for (unsigned char c : text) {
        if (digits && c >= '0' && c <= '9') continue;
        if (letters && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) continue;
        return false;
    }
    return true;
}

// ---- the hub's tips

std::pair<bool, Value> GuideSystem::checkHaveDailyGet() const {
    // The first value is true either way; whether there is a tip shows in the second, which is nil
    // unless `isget` is 1.
    return {true, WelfareRecord().get("isget").toInteger() == 1 ? Value("qdjl") : Value()};
}

// The start time is included and the end time isn't: with 100 and 200, the tip can show at 100 and
// at 199 but not at 200. Both `isGet` and `curCanGet` must also be 1.
std::pair<bool, Value> GuideSystem::checkHaveVIPSignIn() const {
    ActivitySystem* activities = ActivitySystem::getInstance();
    const Value event = activities->getVipSignActivityData();
    const Value state = activities->getVipSignListData();
    const int64_t now = GetServerTime();
    const bool running = event.get("stime").isNumber() && event.get("stime").toInteger() <= now &&
                         now < event.get("etime").toInteger();
    const bool open = state.get("isGet").toInteger() == 1 && state.get("curCanGet").toInteger() == 1;
    return {true, running && open ? Value("VIPSignIn") : Value()};
}

// The names match those returned by the tip checks above, and the ids are the ones
// getButtonPathList knows; a change to either must be made in both places.
const std::vector<GuideSystem::WelfareTip>& GuideSystem::welfareTips() {
    static const std::vector<WelfareTip> tips{{2801, "qdjl"}, {2802, "tzjh"}, {2803, "VIPSignIn"}};
    return tips;
}

// Several buttons may share a key, and the others stay bound. Erasing yields the entry after the
// removed one, so the loop steps forward itself just when nothing was erased; stepping in both
// cases would skip an entry.
void GuideSystem::unbindBtnTips(const std::string& key, ui::Control* button) {
    auto [it, end] = tipButtons_.equal_range(key);
    while (it != end) {
        if (ui::controlOf(Value(it->second.button)) == button) it = tipButtons_.erase(it);
        else ++it;
    }
}

Value GuideSystem::getButtonPathList(int64_t id) const {
    // Sign-in and VIP sign-in live on the sign-in page (tab 2), the level fund on tab 13.
    if (id == 2801 || id == 2803) return Value::record({{"WelfareGetFrame", 2}});
    if (id == 2802) return Value::record({{"WelfareGetFrame", 13}});
    return Value();
}

}  // namespace rpg
