/*
 * Keeps the recharge data the server sends and answers questions about the recharge table. Three
 * events feed it: the pay-back offer and the welfare rewards are stored here after checks, while
 * the gold purchase numbers are passed on to ItemSystem. The table queries go through
 * SortedTableRows, which gives rows in key order as {key, row} pairs. Payments are handed to the
 * store SDK.
 */
#include "game/logic/systems/PaySystem.h"

#include <algorithm>
#include <vector>

#include "engine/StoreSdk.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/systems/ItemSystem.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {

// Values of the `Type` column in RechargeConfig: the first selects the rows of getJingshiInfoList,
// the second the row of getYuekaRecharge.
constexpr int64_t kPackType = 1;
constexpr int64_t kMonthCardType = 2;

const char* const kKeptEvents[] = {EventDefine::PAY_BACK_SERVER, EventDefine::JINGSHI_CHANGE_LIST_UPDATA,
                                   EventDefine::UPDATE_WELFARE};

// Whatever is not one of the two named events gets onWelfare, so an event added to kKeptEvents
// needs its own branch here.
EventHandler keptHandler(const std::string& event) {
    if (event == EventDefine::PAY_BACK_SERVER) return &PaySystem::onPayBack;
    if (event == EventDefine::JINGSHI_CHANGE_LIST_UPDATA) return &PaySystem::onGoldList;
    return &PaySystem::onWelfare;
}

// A pay-back offer as the windows read it: two times and a list of entries each with a recharge id
// and its bonus; anything else is refused with the reason.
bool checkPayBack(const Value& offer, std::string& why) {
    if (!offer.get("startTime").isNumber() || !offer.get("endTime").isNumber()) {
        why = "startTime and endTime are numbers";
        return false;
    }
    const Value list = offer.get("payBackList");
    // An absent list is accepted as an offer without entries; the loop below then does not run.
    if (!list.isNil() && !list.isTable()) {
        why = "payBackList is a list";
        return false;
    }
    for (size_t i = 1; list.isTable() && i <= list.len(); ++i) {
        const Value entry = list.get(static_cast<int64_t>(i));
        if (!entry.get("itemId").isNumber() || !entry.get("rebate").isNumber()) {
            // The number in the reason counts from 1, like the list itself.
            why = "payBackList entry " + std::to_string(i) + " lacks itemId or rebate";
            return false;
        }
    }
    return true;
}

}  // namespace

void PaySystem::destory() {
    for (const char* event : kKeptEvents) UnRegisterEvent(event, keptHandler(event), this);
}

void PaySystem::registerAnswers() {
    // A second start of the layer registers once, not twice.
    for (const char* event : kKeptEvents) {
        UnRegisterEvent(event, keptHandler(event), this);
        RegisterEvent(event, keptHandler(event), this);
    }
}

void PaySystem::clearState() {
    payBack_ = Value();
    rewards_ = Value::table();
}

void PaySystem::payFromId(int64_t id) {
    Log::Debug("PaySystem.payFromId %d", id);
    // The id travels as text, so 7 is sent as "rechargeId=7". No result is read here.
    engine::storeSdk().callFunction("pay", "rechargeId=" + std::to_string(id));
}

int64_t PaySystem::getYuekaRecharge() const {
    const Value rows = SortedTableRows("RechargeConfig");
    for (size_t i = 1; i <= rows.len(); ++i) {
        // Each element is a {key, row} pair, so position 2 is the row itself.
        const Value row = rows.get(static_cast<int64_t>(i)).get(2);
        // With several month cards the one with the lowest key wins; 0 means the table has none.
        if (row.get("Type").toInteger() == kMonthCardType) return row.get("ChargeCount").toInteger();
    }
    return 0;
}

Value PaySystem::getJingshiInfoList() const {
    Value list = Value::table();
    const Value rows = SortedTableRows("RechargeConfig");
    for (size_t i = 1; i <= rows.len(); ++i) {
        const Value row = rows.get(static_cast<int64_t>(i)).get(2);
        // Only the row is pushed, without its key, so callers get a plain list in key order.
        if (row.get("Type").toInteger() == kPackType) list.push(row);
    }
    return list;
}

void PaySystem::onPayBack(const Value& args) {
    // An empty record withdraws the offer, whereas a malformed one further down is logged and
    // leaves the previous offer standing.
    if (!args.isTable() || args.tablePtr()->empty()) {
        payBack_ = Value();
        return;
    }
    std::string why;
    if (!checkPayBack(args, why)) {
        Log::Error("PAY_BACK_SERVER record refused: %s", why);
        return;
    }
    payBack_ = args;
}

void PaySystem::onGoldList(const Value& args) {
    const Value count = args.get("count"), cost = args.get("cost");
    // Zero is allowed for both, and a refused record leaves ItemSystem untouched.
    if (!count.isNumber() || !cost.isNumber() || count.toInteger() < 0 || cost.toInteger() < 0) {
        Log::Error("JINGSHI_CHANGE_LIST_UPDATA record refused: count and cost are numbers of 0 or more");
        return;
    }
    ItemSystem::getInstance()->setGoldSurplus(count, cost);
}

void PaySystem::onWelfare(const Value& args) {
    const Value rows = args.get("recharge");
    // A welfare update without a `recharge` part says nothing about these rewards, so the stored
    // ones stay.
    if (rows.isNil()) return;
    Value kept = Value::table();
    for (size_t i = 1; rows.isTable() && i <= rows.len(); ++i) {
        const Value row = rows.get(static_cast<int64_t>(i));
        const Value prize = row.get("prize");
        // One bad row costs only itself. The kept rows close up: if row 2 of 3 is skipped, the old
        // row 3 becomes row 2.
        if (!row.get("number").isNumber() || !prize.isTable() || !prize.get("index").isNumber()) {
            Log::Error("UPDATE_WELFARE recharge row %d skipped: number, prize and its index are needed", i);
            continue;
        }
        kept.push(row);
    }
    // The thresholds whose reward can be claimed now, as keys.
    if (rows.get("recordList").isTable()) kept.set("recordList", rows.get("recordList"));
    // The new list replaces the old one whole, only once it is complete; rewards from an earlier
    // update are not merged in.
    rewards_ = kept;
}

std::string GetYuanTitle() { return Localize_cns("YUAN_TITLE"); }

// Gives a table's rows as a list of {key, row} pairs sorted by key: keys 30, 10, 20 come out as
// 10, 20, 30. Entries with a key that is not a number or a row that is not a table are left out.
Value SortedTableRows(const std::string& table) {
    Value out = Value::table();
    const Value rows = GetDataTable(table);
    const Table* t = rows.tablePtr();
    // Without a table the result is an empty list, so callers can loop over it without a test.
    if (!t) return out;
    std::vector<std::pair<int64_t, Value>> keyed;
    for (const auto& [key, row] : *t)
        if (key.isNumber() && row.isTable()) keyed.emplace_back(key.toInteger(), row);
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [key, row] : keyed) out.push(Value::list({key, row}));
    return out;
}

}  // namespace rpg
