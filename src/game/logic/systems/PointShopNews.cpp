/*
 * Checks incoming camp war and tournament records, stores them on the matching activity objects
 * and tells windows or listeners to redraw. registerAnswers ties four events to their handlers.
 * Each handler passes its record through the small checks in the unnamed namespace, stops when the
 * record is refused or the activity object is absent, and only then writes and announces. What
 * arrives is kept by CampWarActivity or WarfareActivity, not by PointShopNews. Two free helpers
 * serve shop rows and milestone lists, and a few activity methods trim records or send requests.
 */
#include "game/logic/systems/PointShopNews.h"

#include <initializer_list>

#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/WindowHooks.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/TimedActivities.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"

namespace rpg {

// Scans the whole table on each call and compares every row's shopId, so a caller that needs the
// rows often should keep the result. A missing table gives the same empty list as an unknown shop.
Value SellItemConfig(int64_t shopId) {
    Value rows = Value::table();
    const Table* all = GetDataTable("SellItemConfig").tablePtr();
    if (!all) return rows;
    for (const auto& [key, row] : *all)
        if (row.isTable() && row.get("shopId").toInteger() == shopId) rows.push(row);
    return rows;
}

void handOutMilestoneList(const Value& record) {
    const std::string kind = record.get("exciteType").toString();
    // Data that is not a table is handed on as an empty list, so the window's callback gets a
    // table in either case. A kind other than the two below reaches no window.
    const Value list = record.get("exciteData").isTable() ? record.get("exciteData") : Value::table();
    if (kind == "singlejjc") windowHooks().callWindow("ChampionStoreFrame", "updatePrizeStateList", list);
    if (kind == "serverjjc") windowHooks().callWindow("ChampionServerPrizeFrame", "updatePrizeStateList", list);
}

namespace {

// Accepts a number without a fraction that is not below min: with min 0, 2.0 passes while 2.5 and
// -1 fail. A nil or a text is refused before its value is looked at.
bool isWhole(const Value& v, int64_t min = 0) {
    return v.isNumber() && v.toNumber() == static_cast<double>(v.toInteger()) && v.toInteger() >= min;
}

// A field that is absent passes; one that is present must be a whole number of at least 0.
bool wholeOrAbsent(const Value& record, std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (!record.get(name).isNil() && !isWhole(record.get(name))) return false;
    return true;
}

bool textOrAbsent(const Value& record, std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (!record.get(name).isNil() && !record.get(name).isText()) return false;
    return true;
}

// Runs ok over elements 1 to len and stops at the first failure. Nil counts as a list left out and
// passes, as does an empty table, so a caller that needs the list must test for it separately.
bool listOf(const Value& v, bool (*ok)(const Value&)) {
    if (v.isNil()) return true;
    if (!v.isTable()) return false;
    for (size_t k = 1; k <= v.len(); ++k)
        if (!ok(v.get(Value(static_cast<int64_t>(k))))) return false;
    return true;
}

bool killRecordOk(const Value& r) {
    return r.isTable() && wholeOrAbsent(r, {"winSide", "lostSide", "liansha", "zhongjiels", "point"}) &&
           textOrAbsent(r, {"winName", "lostName"});
}

bool historyRecordOk(const Value& r) {
    return r.isTable() && wholeOrAbsent(r, {"time", "winSide"}) && textOrAbsent(r, {"rank1", "rank2", "rank3"});
}

// A side left out of the detail passes; one that is present needs sound totals and a sound
// rankList.
bool campOk(const Value& camp) {
    if (camp.isNil()) return true;
    if (!camp.isTable() || !wholeOrAbsent(camp, {"count", "point"})) return false;
    return listOf(camp.get("rankList"), [](const Value& r) {
        return r.isTable() && textOrAbsent(r, {"name"}) && wholeOrAbsent(r, {"point"});
    });
}

// The detail must be a table, but its four parts are optional, and each is checked only when
// present.
bool detailOk(const Value& d) {
    if (!d.isTable() || !campOk(d.get("nwInfo")) || !campOk(d.get("mvInfo"))) return false;
    const Value last = d.get("lastWinInfo"), mine = d.get("myInfo");
    if (!last.isNil() && (!last.isTable() || !wholeOrAbsent(last, {"win", "maxKill"}) || !textOrAbsent(last, {"name"})))
        return false;
    return mine.isNil() || (mine.isTable() && wholeOrAbsent(mine, {"mySide", "maxKill", "winCount", "point", "ready"}));
}

// Returns true when the record is bad, so a handler can write "if refused, return". The error line
// names the event and the rule that was broken.
bool refused(const char* event, bool ok, const char* rule) {
    if (ok) return false;
    Log::Error("%s record refused (%s), dropped", event, rule);
    return true;
}

}  // namespace

void PointShopNews::registerAnswers() {
    // Handlers are taken off first, so calling registerAnswers again does not leave one registered
    // twice and run it twice per event.
    unregisterNews();
    RegisterEvent(EventDefine::CAMPWAR_DETAIL, &PointShopNews::onCampWarDetail, this);
    RegisterEvent(EventDefine::CAMPWAR_HISTORY, &PointShopNews::onCampWarHistory, this);
    RegisterEvent(EventDefine::CAMPWAR_POINT, &PointShopNews::onCampWarPoint, this);
    RegisterEvent(EventDefine::WARFARE_POINT, &PointShopNews::onWarfarePoint, this);
}

void PointShopNews::clearState() {}

void PointShopNews::destory() { unregisterNews(); }

// Must mirror registerAnswers: an event added there needs its line here, or its handler stays
// registered after destory.
void PointShopNews::unregisterNews() {
    UnRegisterEvent(EventDefine::CAMPWAR_DETAIL, &PointShopNews::onCampWarDetail, this);
    UnRegisterEvent(EventDefine::CAMPWAR_HISTORY, &PointShopNews::onCampWarHistory, this);
    UnRegisterEvent(EventDefine::CAMPWAR_POINT, &PointShopNews::onCampWarPoint, this);
    UnRegisterEvent(EventDefine::WARFARE_POINT, &PointShopNews::onWarfarePoint, this);
}

void PointShopNews::onCampWarDetail(const Value& record) {
    const char* e = EventDefine::CAMPWAR_DETAIL;
    if (refused(e,
                record.isTable() && (record.get("detail").isNil() || detailOk(record.get("detail"))) &&
                    listOf(record.get("records"), &killRecordOk) &&
                    listOf(record.get("blackPets"), [](const Value& v) { return isWhole(v, 1); }),
                "a detail, kill records and pet entries as told"))
        return;
    auto* war = GetActivityAs<CampWarActivity>(ActivityDefine::CampWar);
    if (!war) return;
    // Only the parts that came are written. A record with just blackPets leaves the stored detail
    // and kill records as they were.
    if (record.get("detail").isTable()) war->setDetail(record.get("detail"));
    if (record.get("records").isTable()) war->setRecordList(record.get("records"));
    if (record.get("blackPets").isTable()) war->setBlackPetList(record.get("blackPets"));
    if (windowHooks().isWindowShown("CampWarFrame") || record.get("enter").toInteger() == 1)
        windowHooks().callWindow("CampWarFrame", "updateWnd", Value());
}

void PointShopNews::onCampWarHistory(const Value& record) {
    if (refused(EventDefine::CAMPWAR_HISTORY, record.isTable() && listOf(record.get("history"), &historyRecordOk),
                "a list of past wars"))
        return;
    auto* war = GetActivityAs<CampWarActivity>(ActivityDefine::CampWar);
    if (!war) return;
    war->setWarHistory(record.get("history"));
    windowHooks().callWindow("CampWarHistoryFrame", "updateWnd", Value());
}

void PointShopNews::onCampWarPoint(const Value& record) {
    if (refused(EventDefine::CAMPWAR_POINT, record.isTable() && isWhole(record.get("point")), "whole points of at least 0"))
        return;
    auto* war = GetActivityAs<CampWarActivity>(ActivityDefine::CampWar);
    if (!war) return;
    war->setCampWarPoint(record.get("point").toInteger());
    // Unlike the same event from RoleSystem, this one carries no oldProperty or newProperty, so a
    // listener cannot count on finding them.
    FireEvent(EventDefine::HERO_INFO_UPDATE);
}

void PointShopNews::onWarfarePoint(const Value& record) {
    const std::string kind = record.get("kind").toString();
    // The kind also selects the object to change below, so it has to be one of the three
    // tournaments before it is used for the lookup.
    const bool known = kind == ActivityDefine::Warfare || kind == ActivityDefine::TeamWarfare ||
                       kind == ActivityDefine::GlobalWarfare;
    if (refused(EventDefine::WARFARE_POINT, record.isTable() && known && isWhole(record.get("point")),
                "a tournament kind and whole points of at least 0"))
        return;
    auto* tournament = GetActivityAs<WarfareActivity>(kind);
    if (!tournament) return;
    tournament->setWarfarePoint(record.get("point").toInteger());
    FireEvent(EventDefine::HERO_INFO_UPDATE);
}

// ---- the activity objects' own calls

void CampWarActivity::setRecordList(const Value& records) {
    records_ = Value::table();
    if (!records.isTable()) return;
    const size_t n = records.len();
    // Keeps the last kMaxRecords entries in their order. If the limit were 50 and 53 records came,
    // copying would start at 4 and drop the first three; with 50 or fewer it starts at 1.
    for (size_t k = n > kMaxRecords ? n - kMaxRecords + 1 : 1; k <= n; ++k)
        records_.push(records.get(Value(static_cast<int64_t>(k))));
}

void CampWarActivity::upSkillInspire() {
    note("upSkillInspire");
    SendGameMessage(GetMessage(opCodes::C2G_ZHENXING_INSPIRE));
}

void WarfareActivity::queryWarfarePoint() {
    // The object's runtime type picks the request, so one method serves all three tournaments; an
    // object that is neither global nor team keeps the plain one.
    int request = opCodes::C2G_WUDOU_QUERY_POINT;
    if (dynamic_cast<GlobalWarfareActivity*>(this)) request = opCodes::C2G_WUDOUSERVER_QUERY_POINT;
    else if (dynamic_cast<TeamWarfareActivity*>(this)) request = opCodes::C2G_WUDOUTEAM_QUERY_POINT;
    SendGameMessage(GetMessage(request));
}

}  // namespace rpg
