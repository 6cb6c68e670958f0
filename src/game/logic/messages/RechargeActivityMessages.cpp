/*
 * Checks the server's top-up activity events, stores the records that windows read later, and
 * notifies the windows. Each handler follows the same path: it runs its checks through a local
 * RecordCheck, returns if dropped() reports a fault, and only then writes to ActivitySystem or
 * DailyPriceLimitTimeInfo, calls window hooks or fires events. That order keeps a malformed record
 * from being stored in part. The message registration and the two send functions at the end cover
 * the outgoing requests and share no state with the handlers.
 */
#include "game/logic/messages/RechargeActivityMessages.h"

#include "game/logic/messages/PromotionMessages.h"
#include "game/logic/messages/PromotionPanelMessages.h"
#include "game/logic/messages/LotteryMessages.h"

#include <string>

#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/WindowHooks.h"
#include "game/logic/systems/ActivitySystem.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {

using RechargeHandler = void (RechargeActivityAnswers::*)(const Value&);
// Pairs each event with its handler. registerAnswers and destory both walk this table, so a row
// added here is registered and unregistered without further changes.
const std::pair<const char*, RechargeHandler> kRechargeEvents[] = {
    {EventDefine::RECHARGE_ACTIVITY_LIST, &RechargeActivityAnswers::onActivityList},
    {EventDefine::CALL_PET_DISCOUNT, &RechargeActivityAnswers::onCallPetDiscount},
    {EventDefine::DAILY_PRICE_LIMIT_TIME, &RechargeActivityAnswers::onDailyPrice},
    {EventDefine::RECHARGE_RETURN_DOUBLE_RECORD, &RechargeActivityAnswers::onReturnDoubleRecord},
    {EventDefine::RECHARGE_REBATE_INFO, &RechargeActivityAnswers::onRebate},
    {EventDefine::RECHARGE_ACCUMULATIVE_INFO, &RechargeActivityAnswers::onRechargeAccumulative},
    {EventDefine::CONSUME_ACCUMULATIVE_INFO, &RechargeActivityAnswers::onConsumeAccumulative},
};

// These keys serve both for reading the list event's info table and for storing in ActivitySystem.
// onActivityList spells them out again in its error paths, so a renamed key must be changed there
// too, or the log will name the old field.
constexpr const char* kDoubleKey = "rechargeGetDouble";
constexpr const char* kLimitRechargeKey = "limitRecharge";
constexpr const char* kRebateKey = "limitRebate";
// The daily cumulative promotions' records, which the promotion hub's panels read.
constexpr const char* kDailyAccKeys[] = {"dailyAccRecharge", "dailyAccConsume"};
// The records of the hub's gift packs and cross-server ranking panels, with what checks them.
const std::pair<const char*, std::string (*)(const Value&)> kPanelRecords[] = {
    {"discountInfo", &PromotionPanelAnswers::discountInfoFault},
    {"rechargeRankInServers", &PromotionPanelAnswers::rankInServersFault},
    {"activityChoujiang", &LotteryAnswers::welfareLotteryFault},
};

// What a record's checks found wrong; empty while all is well. Each check names the field it read.
struct RecordCheck {
    // The event name, used only to open the error line in dropped().
    const char* event;
    // Doubles as the pass or fail flag: handlers may ignore the result of a single check, because
    // any failure stays recorded here until dropped() looks.
    std::string why;

    // Keeps the first fault and ignores later ones, so the log names the earliest problem even
    // when checking goes on. It always returns false, which lets the checks below end in "||
    // fail(...)". The rule text is copied into why, so it need not outlive the call.
    bool fail(const std::string& field, const char* rule) {
        if (why.empty()) why = field + " " + rule;
        return false;
    }
    // True for nil as well as for a table, so a caller that goes on to read fields still has to
    // test isTable.
    bool optionalTable(const Value& v, const std::string& field) {
        return v.isNil() || v.isTable() || fail(field, "is no table");
    }
    bool table(const Value& v, const std::string& field) { return v.isTable() || fail(field, "is no table"); }
    bool number(const Value& v, const std::string& field) { return v.isNumber() || fail(field, "is no number"); }
    bool optionalNumber(const Value& v, const std::string& field) {
        return v.isNil() || v.isNumber() || fail(field, "is no number");
    }
    // A list of at most kMaxEntries, each entry passing `each`.
    template <class F>
    bool list(const Value& v, const std::string& field, F each) {
        // Stops at the first entry that fails. The callback receives the entry and its path, for
        // example "tiers[3]" for the third entry of "tiers", and must record its own fault through
        // this checker, since list adds none when the callback returns false.
        if (!table(v, field)) return false;
        // The size is tested before the loop, so an oversized list is refused without visiting its
        // entries. With the limit at 200, a list of 200 passes and one of 201 fails.
        if (v.len() > RechargeActivityAnswers::kMaxEntries) return fail(field, "holds too many entries");
        // Value lists count from 1, hence the inclusive upper bound. An empty list skips the loop
        // and passes.
        for (size_t i = 1; i <= v.len(); ++i)
            if (!each(v.get(static_cast<int64_t>(i)), field + "[" + std::to_string(i) + "]")) return false;
        return true;
    }
    // A map of at most kMaxEntries fields.
    bool smallTable(const Value& v, const std::string& field) {
        if (!table(v, field)) return false;
        // Counts the whole table with size(), where list uses len(), because these maps are keyed
        // by name and not by position.
        return v.tablePtr()->size() <= RechargeActivityAnswers::kMaxEntries || fail(field, "holds too many entries");
    }
    // Call it after the last check and before the first change of state. True means the fault has
    // been logged and the handler must return.
    bool dropped() {
        if (why.empty()) return false;
        Log::Error("%s %s, record dropped", event, why);
        return true;
    }
};

// A reward list of pairs {entry, count}.
bool rechargePrizePairs(RecordCheck& c, const Value& v, const std::string& field) {
    // The entry number is required and the count may be missing. A faulty count in the second pair
    // of "prize" is reported as "prize[2][2]".
    return c.list(v, field, [&](const Value& pair, const std::string& at) {
        return c.table(pair, at) && c.number(pair.get(1), at + "[1]") && c.optionalNumber(pair.get(2), at + "[2]");
    });
}

// Shared by the activity list and the rebate event, so a tier has to pass the same rules whichever
// way it arrives. Each tier needs a numeric itemId and diamond, while itemPrize may be left out.
bool rechargeRebateTiers(RecordCheck& c, const Value& tiers, const std::string& field) {
    return c.list(tiers, field, [&](const Value& tier, const std::string& at) {
        return c.table(tier, at) && c.number(tier.get("itemId"), at + ".itemId") &&
               c.number(tier.get("diamond"), at + ".diamond") &&
               (tier.get("itemPrize").isNil() || rechargePrizePairs(c, tier.get("itemPrize"), at + ".itemPrize"));
    });
}

// The top-up promotions: a map of promotion records, each with milestone rows holding `prize` pairs
// and the total the row names (`paypoint` or `point`).
bool rechargePromotions(RecordCheck& c, const Value& activity, const std::string& field, const char* point) {
    // The map itself is required: nil fails here, so callers for which it is optional test for nil
    // first.
    if (!c.smallTable(activity, field)) return false;
    for (const auto& [key, record] : *activity.tablePtr()) {
        // The path grows with each level. For a key that prints as "a" under "activity", a bad
        // count in the first prize pair of row 2 is reported as "activity.a.data[2].prize[1][2]".
        const std::string at = field + "." + key.toString();
        if (!c.table(record, at) || !c.optionalNumber(record.get("stime"), at + ".stime") ||
            !c.optionalNumber(record.get("etime"), at + ".etime"))
            return false;
        // A promotion without rows is accepted; its times have already been checked.
        if (record.get("data").isNil()) continue;
        const bool rows = c.list(record.get("data"), at + ".data", [&](const Value& row, const std::string& r) {
            // The total is required in every row, under the name the caller passed: "paypoint" for
            // recharge promotions and "point" for consume promotions.
            return c.table(row, r) && c.number(row.get(point), r + "." + point) &&
                   (row.get("prize").isNil() || rechargePrizePairs(c, row.get("prize"), r + ".prize"));
        });
        // The fault is already recorded at this point, so the remaining promotions are not
        // examined.
        if (!rows) return false;
    }
    return true;
}

// args is the argument list of the window operation: Value::list({claim}) passes one argument and
// Value::table() passes none.
void callRechargeWindow(const char* window, const char* operation, const Value& args) {
    windowHooks().callWindow(window, operation, args);
}

}  // namespace

void registerRechargeActivityMessages() {
    registerMessage<C2G_HERO_DISCOUNT_QUERY>(opCodes::C2G_HERO_DISCOUNT_QUERY);
    registerMessage<C2G_RECHARGE_ACCUMULATIVE>(opCodes::C2G_RECHARGE_ACCUMULATIVE);
    registerMessage<C2G_PLAYER_RECHARGE_EVERY_DAY_PRICE>(opCodes::C2G_PLAYER_RECHARGE_EVERY_DAY_PRICE);
    registerMessage<C2G_RECHARGE_REBATE_QUERY>(opCodes::C2G_RECHARGE_REBATE_QUERY);
    registerMessage<C2G_RECHARGE_REBATE_PRIZE>(opCodes::C2G_RECHARGE_REBATE_PRIZE);
    registerMessage<C2G_PLAYER_RECHARGE_ACCUMULATIVE>(opCodes::C2G_PLAYER_RECHARGE_ACCUMULATIVE);
    registerMessage<C2G_CONSUME_ACCUMULATIVE>(opCodes::C2G_CONSUME_ACCUMULATIVE);
    registerMessage<C2G_GIVE_RECHARGE_ACCUMULATIVE>(opCodes::C2G_GIVE_RECHARGE_ACCUMULATIVE);
}

// Undoes registerAnswers for this object by walking the same table with the same handler pointers.
void RechargeActivityAnswers::destory() {
    for (const auto& [event, handler] : kRechargeEvents) UnRegisterEvent(event, handler, this);
}

void RechargeActivityAnswers::registerAnswers() {
    // A second start of the layer registers once, not twice.
    for (const auto& [event, handler] : kRechargeEvents) {
        UnRegisterEvent(event, handler, this);
        RegisterEvent(event, handler, this);
    }
}

// Checks the running keys and every known record in info, then stores them all and announces the
// refresh. One bad record rejects the whole event, so the keys and records kept from an earlier
// list stay as they were.
void RechargeActivityAnswers::onActivityList(const Value& args) {
    RecordCheck c{EventDefine::RECHARGE_ACTIVITY_LIST, {}};
    const Value keys = args.get("activities");
    const Value info = args.get("info");
    c.list(keys, "activities", [&](const Value& key, const std::string& at) {
        return key.isText() || c.fail(at, "is no key");
    });
    // A missing info is accepted. The isTable test keeps the record checks from running on nil,
    // which optionalTable lets through.
    if (c.optionalTable(info, "info") && info.isTable()) {
        c.optionalTable(info.get(kDoubleKey), std::string("info.") + kDoubleKey);
        const Value dbl = info.get(kDoubleKey);
        if (dbl.isTable()) {
            c.optionalNumber(dbl.get("etime"), "info.rechargeGetDouble.etime");
            c.optionalNumber(dbl.get("times"), "info.rechargeGetDouble.times");
            if (!dbl.get("data").isNil())
                c.list(dbl.get("data"), "info.rechargeGetDouble.data",
                       [&](const Value& amount, const std::string& at) { return c.number(amount, at); });
        }
        if (!info.get(kLimitRechargeKey).isNil()) rechargePromotions(c, info.get(kLimitRechargeKey), "info.limitRecharge", "paypoint");
        if (!info.get(kRebateKey).isNil()) {
            rechargeRebateTiers(c, info.get(kRebateKey), "info.limitRebate");
            c.optionalNumber(info.get(kRebateKey).get("eTime"), "info.limitRebate.eTime");
        }
        // The fault functions of the other answer classes return a text, empty when the record is
        // well formed. That text becomes the rule part of this checker's message, behind the
        // "info." path.
        for (const char* key : kDailyAccKeys)
            if (!info.get(key).isNil())
                if (const std::string why = PromotionAnswers::dailyAccPromotionFault(info.get(key)); !why.empty())
                    c.fail(std::string("info.") + key, why.c_str());
        for (const auto& [key, fault] : kPanelRecords)
            if (!info.get(key).isNil())
                if (const std::string why = fault(info.get(key)); !why.empty()) c.fail(std::string("info.") + key, why.c_str());
    }
    if (c.dropped()) return;
    ActivitySystem* activities = ActivitySystem::getInstance();
    activities->setAllRechergeActivity(keys);
    // The setter is called for all the known keys, including those info did not carry, so each
    // accepted list passes on the full set.
    for (const char* key : {kDoubleKey, kLimitRechargeKey, kRebateKey}) activities->setRechargeActivityInfo(key, info.get(key));
    for (const char* key : kDailyAccKeys) activities->setRechargeActivityInfo(key, info.get(key));
    for (const auto& [key, fault] : kPanelRecords) activities->setRechargeActivityInfo(key, info.get(key));
    // Fired last, so that listeners looking up the activities find the new keys and records.
    FireEvent(EventDefine::PUSH_ACTIVITY_REFRESH);
}

// petList must be present, though its times and data may be missing. Nothing is kept here: the
// window receives the complete event as its single argument.
void RechargeActivityAnswers::onCallPetDiscount(const Value& args) {
    RecordCheck c{EventDefine::CALL_PET_DISCOUNT, {}};
    const Value offer = args.get("petList");
    if (c.table(offer, "petList") && c.optionalNumber(offer.get("stime"), "petList.stime") &&
        c.optionalNumber(offer.get("etime"), "petList.etime"))
        c.optionalTable(offer.get("data"), "petList.data");
    if (c.dropped()) return;
    callRechargeWindow("RechargeActivityFrame", "onRecvCallPetInTime", Value::list({args}));
}

void RechargeActivityAnswers::onDailyPrice(const Value& args) {
    RecordCheck c{EventDefine::DAILY_PRICE_LIMIT_TIME, {}};
    const Value list = args.get("dailyPriceList");
    const Value record = args.get("dailyPriceRecord");
    // A missing price list is fine, but one that is present needs both times and a data list. The
    // chain stops at the first fault.
    if (c.optionalTable(list, "dailyPriceList") && list.isTable() && c.number(list.get("stime"), "dailyPriceList.stime") &&
        c.number(list.get("etime"), "dailyPriceList.etime"))
        c.list(list.get("data"), "dailyPriceList.data", [&](const Value& row, const std::string& at) {
            return c.table(row, at) && c.optionalNumber(row.get("paypoint"), at + ".paypoint") &&
                   (row.get("prize").isNil() || rechargePrizePairs(c, row.get("prize"), at + ".prize"));
        });
    // Checked independently of the price list, since either part can arrive without the other.
    if (c.optionalTable(record, "dailyPriceRecord") && record.isTable())
        c.optionalTable(record.get("data"), "dailyPriceRecord.data");
    if (c.dropped()) return;
    // Replaces both parts together, so a part missing from this event does not survive from the
    // one before. It has to happen before the window call, which carries no arguments and
    // therefore hands over no data itself.
    DailyPriceLimitTimeInfo = Value::record({{"dailyPriceList", list}, {"dailyPriceRecord", record}});
    callRechargeWindow("PayAWeekFrame", "updateDailyPriceRecord", Value::table());
    FireEvent(EventDefine::ALL_ACTIVITY_UPDATE_EVENT);
}

void RechargeActivityAnswers::onReturnDoubleRecord(const Value& args) {
    RecordCheck c{EventDefine::RECHARGE_RETURN_DOUBLE_RECORD, {}};
    // A missing data field passes, but a present one must be a list of numbers.
    if (!args.get("data").isNil())
        c.list(args.get("data"), "data", [&](const Value& issued, const std::string& at) { return c.number(issued, at); });
    if (c.dropped()) return;
    callRechargeWindow("RechargeReturnDoubleFrame", "updateRechargeRecord", Value::list({args}));
}

void RechargeActivityAnswers::onRebate(const Value& args) {
    RecordCheck c{EventDefine::RECHARGE_REBATE_INFO, {}};
    const Value tiers = args.get("tiers");
    if (rechargeRebateTiers(c, tiers, "tiers") && c.optionalNumber(args.get("eTime"), "eTime"))
        c.optionalTable(args.get("claim"), "claim");
    if (c.dropped()) return;
    // The record the window reads: the tiers as a list, with the end beside them.
    Value info = Value::table();
    // Copies only the numbered entries into a fresh table, so adding eTime does not alter the
    // received tiers, and other named fields on them are left behind.
    for (size_t i = 1; i <= tiers.len(); ++i) info.push(tiers.get(static_cast<int64_t>(i)));
    info.set("eTime", args.get("eTime"));
    // Uses the same key as onActivityList, so whichever of the two events came last supplies the
    // stored record.
    ActivitySystem::getInstance()->setRechargeActivityInfo(kRebateKey, info);
    // A missing claim becomes an empty table, so the window and the event's listeners are given a
    // table either way.
    const Value claim = args.get("claim").isNil() ? Value::table() : args.get("claim");
    callRechargeWindow("TimeLimitRecharge", "updateFrame", Value::list({claim}));
    FireEvent(EventDefine::ALL_ACTIVITY_UPDATE_EVENT, Value::record({{"info", claim}}));
}

void RechargeActivityAnswers::onRechargeAccumulative(const Value& args) {
    RecordCheck c{EventDefine::RECHARGE_ACCUMULATIVE_INFO, {}};
    if (rechargePromotions(c, args.get("activity"), "activity", "paypoint")) c.optionalTable(args.get("info"), "info");
    if (c.dropped()) return;
    // Only the promotions are stored; the accompanying info goes to the windows as an argument.
    ActivitySystem::getInstance()->setRechargeActivityInfo(kLimitRechargeKey, args.get("activity"));
    callRechargeWindow("TimeLimitFeedBackFrame", "updateFrame", Value::list({args.get("info")}));
    // The first argument tells this window which promotion the update is for, because consume
    // updates reach it through the same operation.
    callRechargeWindow("AllActivityFrame", "updateFrame", Value::list({"limitRechargActivity", args.get("info")}));
    callRechargeWindow("TimeLimitFeedBackFrame", "startCountTime", Value::table());
}

void RechargeActivityAnswers::onConsumeAccumulative(const Value& args) {
    RecordCheck c{EventDefine::CONSUME_ACCUMULATIVE_INFO, {}};
    if (rechargePromotions(c, args.get("activity"), "activity", "point")) c.optionalTable(args.get("info"), "info");
    if (c.dropped()) return;
    // Unlike the recharge promotions, these are not stored in ActivitySystem, so the activity map
    // has to travel with info in the call.
    callRechargeWindow("TimeLimitFeedBackFrame", "updateConsumeFrame", Value::list({args.get("activity"), args.get("info")}));
    // Activity and info are wrapped in one inner list, which keeps this operation at two
    // arguments, a name and a payload, as in onRechargeAccumulative.
    callRechargeWindow("AllActivityFrame", "updateFrame",
                       Value::list({"limitConsumeActivity", Value::list({args.get("activity"), args.get("info")})}));
    callRechargeWindow("TimeLimitFeedBackFrame", "startCountTime", Value::table());
}

bool sendRechargeRebatePrize(int64_t itemId, bool waitAnswer) {
    return Request<C2G_RECHARGE_REBATE_PRIZE>(opCodes::C2G_RECHARGE_REBATE_PRIZE)
        .set("itemId", &C2G_RECHARGE_REBATE_PRIZE::itemId, itemId)
        .send(waitAnswer);
}

// The three setters run in one chain, and a refused value shows up only as the false returned by
// send.
bool sendGiveRechargeAccumulative(const std::string& actKey, int64_t payQudao, int64_t givePoint, bool waitAnswer) {
    return Request<C2G_GIVE_RECHARGE_ACCUMULATIVE>(opCodes::C2G_GIVE_RECHARGE_ACCUMULATIVE)
        .set("actKey", &C2G_GIVE_RECHARGE_ACCUMULATIVE::actKey, actKey)
        .set("payQudao", &C2G_GIVE_RECHARGE_ACCUMULATIVE::payQudao, payQudao)
        .set("givePoint", &C2G_GIVE_RECHARGE_ACCUMULATIVE::givePoint, givePoint)
        .send(waitAnswer);
}

}  // namespace rpg
