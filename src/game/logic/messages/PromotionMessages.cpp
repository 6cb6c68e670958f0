/*
 * Takes the two daily cumulative answers from server event to window and sends the matching
 * milestone claims. One table binds the events to their handlers, each handler adds its panel key,
 * and handOn checks the record before the promotion hub sees it. The record checks are static and
 * return the first fault as text, so they need no instance and change nothing.
 */
#include "game/logic/messages/PromotionMessages.h"

#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/WindowHooks.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {

using PromotionHandler = void (PromotionAnswers::*)(const Value&);
// Both registration and removal walk this table, so a new event needs one row here and the two
// stay in step.
const std::pair<const char*, PromotionHandler> kPromotionEvents[] = {
    {EventDefine::DAILY_ACC_RECHARGE_INFO, &PromotionAnswers::onDailyAccRecharge},
    {EventDefine::DAILY_ACC_CONSUME_INFO, &PromotionAnswers::onDailyAccConsume},
};

bool countable(const Value& v) { return v.isNil() || v.isNumber(); }

// A map of milestone position to a count of 0 or more: at most kMaxMilestones entries, positions from 1.
std::string countMapFault(const Value& map, const char* field) {
    // A missing map is readable and stands for no counts at all.
    if (map.isNil()) return "";
    const Table* t = map.tablePtr();
    if (!t) return std::string(field) + " is no table";
    // The limit is on the number of entries, not on the positions: a map holding just position 500
    // passes.
    if (t->size() > PromotionAnswers::kMaxMilestones) return std::string(field) + " holds too many entries";
    for (const auto& [key, count] : *t) {
        if (!key.isNumber() || key.toInteger() < 1) return std::string(field) + " has a key that is no position";
        if (!count.isNumber() || count.toInteger() < 0) return std::string(field) + " has a count that is no number of 0 or more";
    }
    return "";
}

// Shared end of both handlers. A faulty record stops here, so the window keeps what it last
// showed; a sound one is passed on whole behind the key that names its panel.
void handOn(const char* event, const char* key, const Value& args) {
    const std::string fault = PromotionAnswers::dailyAccRecordFault(args);
    if (!fault.empty()) {
        Log::Error("%s %s, record dropped", event, fault);
        return;
    }
    windowHooks().callWindow("AllActivityFrame", "updateFrame", Value::list({key, args}));
}

}  // namespace

void registerPromotionMessages() {
    registerMessage<C2G_PLAYER_EVE_DAY_ACCU_PAY>(opCodes::C2G_PLAYER_EVE_DAY_ACCU_PAY);
    registerMessage<C2G_PLAYER_GIVE_EVE_DAY_ACCU_PAY>(opCodes::C2G_PLAYER_GIVE_EVE_DAY_ACCU_PAY);
    registerMessage<C2G_PLAYER_EVE_DAY_ACCU_CONSUME>(opCodes::C2G_PLAYER_EVE_DAY_ACCU_CONSUME);
    registerMessage<C2G_PLAYER_GIVE_EVE_DAY_ACCU_CONSUME>(opCodes::C2G_PLAYER_GIVE_EVE_DAY_ACCU_CONSUME);
}

void PromotionAnswers::destory() {
    for (const auto& [event, handler] : kPromotionEvents) UnRegisterEvent(event, handler, this);
}

void PromotionAnswers::registerAnswers() {
    for (const auto& [event, handler] : kPromotionEvents) {
        // Removing first lets registerAnswers run again without one answer reaching the handler
        // twice.
        UnRegisterEvent(event, handler, this);
        RegisterEvent(event, handler, this);
    }
}

std::string PromotionAnswers::dailyAccRecordFault(const Value& record) {
    if (!record.isTable()) return "record is no table";
    if (!countable(record.get("cur")) || record.get("cur").toInteger() < 0) return "cur is no number of 0 or more";
    std::string fault = countMapFault(record.get("prices"), "prices");
    // `given` is examined once `prices` is sound, so the text names the earlier fault when both
    // are bad.
    return fault.empty() ? countMapFault(record.get("given"), "given") : fault;
}

// Walks the definition in order and stops at the first fault, naming its place: if the second
// milestone's first reward has a text as its entry, the result is "data[2] reward 1 is no entry
// and count".
std::string PromotionAnswers::dailyAccPromotionFault(const Value& record) {
    if (!record.isTable()) return "is no table";
    if (!record.get("actkey").isNil() && !record.get("actkey").isText()) return "actkey is no text";
    if (!countable(record.get("etime"))) return "etime is no number";
    const Value data = record.get("data");
    // A promotion without milestones is still readable.
    if (data.isNil()) return "";
    if (!data.isTable()) return "data is no table";
    if (data.len() > kMaxMilestones) return "data holds too many milestones";
    for (size_t i = 1; i <= data.len(); ++i) {
        const Value m = data.get(static_cast<int64_t>(i));
        const std::string at = "data[" + std::to_string(i) + "]";
        if (!m.isTable() || !m.get(1).isNumber()) return at + " has no amount";
        const Value rewards = m.get(2);
        if (rewards.isNil()) continue;
        if (!rewards.isTable()) return at + " rewards are no table";
        for (size_t r = 1; r <= rewards.len(); ++r) {
            const Value pair = rewards.get(static_cast<int64_t>(r));
            // The count may be missing but the entry may not: {1001} passes, {nil, 5} fails.
            if (!pair.isTable() || !pair.get(1).isNumber() || !countable(pair.get(2)))
                return at + " reward " + std::to_string(r) + " is no entry and count";
        }
    }
    return "";
}

void PromotionAnswers::onDailyAccRecharge(const Value& args) {
    handOn(EventDefine::DAILY_ACC_RECHARGE_INFO, "dailyAccRecharge", args);
}

void PromotionAnswers::onDailyAccConsume(const Value& args) {
    handOn(EventDefine::DAILY_ACC_CONSUME_INFO, "dailyAccConsume", args);
}

// The request is built on the claims' shared base, so one function fills either and `claimId`
// alone decides which is sent.
bool sendDailyAccClaim(int claimId, const std::string& actKey, int64_t index, bool waitAnswer) {
    return Request<DailyAccClaimMessage>(claimId)
        .set("actKey", &DailyAccClaimMessage::actKey, actKey)
        .set("index", &DailyAccClaimMessage::index, index)
        .send(waitAnswer);
}

}  // namespace rpg
