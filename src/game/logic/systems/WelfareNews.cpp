// What the server tells the welfare hub: the welfare record, the card draw's result and the VIP
// sign-in, each checked whole before the kept state changes; also the hub's tip checks.
#include "game/logic/systems/WelfareNews.h"

#include <initializer_list>

#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/ServerClock.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {

bool whole(const Value& v, int64_t min = 0) {
    return v.isNumber() && v.toNumber() == static_cast<double>(v.toInteger()) && v.toInteger() >= min;
}

// Each named field absent or whole and at least `min`.
bool wholeOrAbsent(const Value& record, std::initializer_list<const char*> names, int64_t min = 0) {
    for (const char* name : names) {
        const Value v = record.get(name);
        if (!v.isNil() && !whole(v, min)) return false;
    }
    return true;
}

bool flagOrAbsent(const Value& record, const char* name) {
    const Value v = record.get(name);
    return v.isNil() || (whole(v) && v.toInteger() <= 1);
}

// A list of `n` entries (1..n) and nothing else.
bool plainList(const Value& v) { return v.isTable() && v.tablePtr()->size() == v.len(); }

bool outListOk(const Value& v) {
    if (v.isNil()) return true;
    if (!plainList(v)) return false;
    for (size_t i = 1; i <= v.len(); ++i)
        if (!whole(v.get(static_cast<int64_t>(i)))) return false;
    return true;
}

bool warHornOk(const Value& v) {
    return v.isNil() || (v.isTable() && whole(v.get("index")) && flagOrAbsent(v, "isget") &&
                         wholeOrAbsent(v, {"time"}));
}

bool prizeRowOk(const Value& row) {
    if (!row.isTable() || !wholeOrAbsent(row, {"funds", "gold", "power"})) return false;
    const Value item = row.get("item");
    if (item.isNil() || (item.isNumber() && item.toInteger() == 0)) return true;
    if (!item.isTable()) return false;
    if (item.len() == 0) return true;
    const Value pair = item.get(1);
    return pair.isTable() && whole(pair.get(1), 1) && whole(pair.get(2));
}

// Up to six prize rows at 1..6, and the draws left.
bool divinationOk(const Value& v) {
    if (v.isNil()) return true;
    if (!v.isTable() || v.len() > 6 || !wholeOrAbsent(v, {"count"})) return false;
    for (size_t i = 1; i <= v.len(); ++i)
        if (!prizeRowOk(v.get(static_cast<int64_t>(i)))) return false;
    return true;
}

bool achievementsOk(const Value& v) {
    if (v.isNil()) return true;
    if (!plainList(v)) return false;
    for (size_t i = 1; i <= v.len(); ++i) {
        const Value a = v.get(static_cast<int64_t>(i));
        if (!a.isTable() || !wholeOrAbsent(a, {"finish"})) return false;
        const Value recharge = a.get("condition").get("recharge");
        if (!recharge.isTable() || !whole(recharge.get(1)) || !recharge.get(2).isTable()) return false;
    }
    return true;
}

bool refused(const char* event, const Value& record, bool ok, const char* rule) {
    if (ok && record.isTable()) return false;
    Log::Error("%s record refused (%s), dropped", event, rule);
    return true;
}

WelfareActivity* welfareOf(const char* event) {
    auto* welfare = GetActivityAs<WelfareActivity>(ActivityDefine::Welfare);
    if (!welfare) Log::Error("%s came with no %s object, dropped", event, ActivityDefine::Welfare);
    return welfare;
}

void onWelfareInfo(Object*, const Value& record) {
    const char* e = EventDefine::WELFARE_INFO;
    if (refused(e, record,
                outListOk(record.get("outList")) && wholeOrAbsent(record, {"times", "invite"}) &&
                    flagOrAbsent(record, "isget") && warHornOk(record.get("warhorn")) &&
                    divinationOk(record.get("divination")) && achievementsOk(record.get("achievements")),
                "closed ids, whole counts, flags 0 or 1, up to six prize rows, achievements with their progress"))
        return;
    WelfareActivity* welfare = welfareOf(e);
    if (!welfare) return;
    Value fields = Value::table();
    for (const char* name : {"outList", "times", "isget", "warhorn", "divination", "invite", "achievements"})
        if (!record.get(name).isNil()) fields.set(name, record.get(name));
    welfare->setWelfareFields(fields);
    FireEvent(EventDefine::UPDATE_WELFARE, Value::table());
    if (!record.get("invite").isNil() || !record.get("achievements").isNil())
        FireEvent(EventDefine::UPDATE_INVITE_RECHARGE_NUM);
}

void onCardResult(Object*, const Value& record) {
    const char* e = EventDefine::WELFARE_CARD_RESULT;
    if (refused(e, record, whole(record.get("card"), 1), "a card position from 1")) return;
    WelfareActivity* welfare = welfareOf(e);
    if (!welfare) return;
    welfare->setDivination_card(record.get("card").toInteger());
    FireEvent(EventDefine::ZHANGBU_CARD);
}

bool vipActivityOk(const Value& v) {
    if (v.isNil()) return true;
    if (!v.isTable() || !v.get("stime").isNumber() || !v.get("etime").isNumber()) return false;
    const Value days = v.get("data");
    if (days.isNil()) return true;
    if (!plainList(days)) return false;
    for (size_t i = 1; i <= days.len(); ++i) {
        const Value d = days.get(static_cast<int64_t>(i));
        const Value item = d.get("item");
        if (!item.isTable() || !whole(item.get(1), 1) || !whole(item.get(2)) || !wholeOrAbsent(d, {"needRecharge"}))
            return false;
    }
    return true;
}

bool vipStateOk(const Value& v) {
    return v.isNil() || (v.isTable() && whole(v.get("curDayIndex"), 1) && flagOrAbsent(v, "curCanGet") &&
                         flagOrAbsent(v, "isGet"));
}

void onVipSignIn(Object*, const Value& record) {
    const char* e = EventDefine::WELFARE_VIP_SIGN_IN;
    if (refused(e, record, vipActivityOk(record.get("activity")) && vipStateOk(record.get("state")),
                "an event with its times and days of {entry, count}, a state with its day from 1"))
        return;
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

struct News {
    const char* event;
    void (*handler)(Object*, const Value&);
};
const News kNews[] = {
    {EventDefine::WELFARE_INFO, &onWelfareInfo},
    {EventDefine::WELFARE_CARD_RESULT, &onCardResult},
    {EventDefine::WELFARE_VIP_SIGN_IN, &onVipSignIn},
};

}  // namespace

void registerWelfareNews() {
    // A second start of the layer registers once, not twice.
    unregisterWelfareNews();
    for (const News& n : kNews) RegisterEvent(n.event, n.handler, ActivitySystem::getInstance());
}

void unregisterWelfareNews() {
    for (const News& n : kNews) UnRegisterEvent(n.event, n.handler, ActivitySystem::getInstance());
}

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
    auto* welfare = GetActivityAs<WelfareActivity>(ActivityDefine::Welfare);
    return {true, welfare && welfare->getisGet() == 1 ? Value("qdjl") : Value()};
}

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

const std::vector<GuideSystem::WelfareTip>& GuideSystem::welfareTips() {
    static const std::vector<WelfareTip> tips{{2801, "qdjl"}, {2802, "tzjh"}, {2803, "VIPSignIn"}};
    return tips;
}

Value GuideSystem::getButtonPathList(int64_t id) const {
    // Sign-in and VIP sign-in live on the sign-in page (tab 2), the level fund on tab 13.
    if (id == 2801 || id == 2803) return Value::record({{"WelfareGetFrame", 2}});
    if (id == 2802) return Value::record({{"WelfareGetFrame", 13}});
    return Value();
}

}  // namespace rpg
