/*
 * Carries four promotion answers from server events into the windows and sends the purchase, query
 * and exchange requests. Each handler gathers faults in a Check, lets dropped() log the first one
 * and stop, and only then stores a record or calls a window. Handlers that pass single values on
 * replace missing ones with 0, so the windows get a fixed set of arguments. The two static fault
 * functions apply the same Check rules to whole records, and onRankInServers reuses one of them.
 */
#include "game/logic/messages/PromotionPanelMessages.h"

#include "core/NumberText.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/WindowHooks.h"
#include "game/logic/systems/ActivitySystem.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {

using PanelHandler = void (PromotionPanelAnswers::*)(const Value&);
// The one list of events and handlers; registerAnswers and destory both loop over it, so a row
// added here is also removed again.
const std::pair<const char*, PanelHandler> kPanelEvents[] = {
    {EventDefine::RECHARGE_DOUBLE_PRICE_INFO, &PromotionPanelAnswers::onDoublePrice},
    {EventDefine::RECHARGE_RANK_SERVERS_INFO, &PromotionPanelAnswers::onRankInServers},
    {EventDefine::FESTIVAL_MIDAUTUMN_INFO, &PromotionPanelAnswers::onMidAutumn},
    {EventDefine::FESTIVAL_NATIONALDAY_INFO, &PromotionPanelAnswers::onNationalDay},
};

// The first fault a record's checks found, naming the field; empty while all is well.
struct Check {
    std::string why;

    // Keeps the first fault and ignores later ones. The constant false lets a test read `ok ||
    // fail(...)` and ends the && chain it stands in.
    bool fail(const std::string& field, const char* rule) {
        if (why.empty()) why = field + " " + rule;
        return false;
    }
    bool table(const Value& v, const std::string& field) { return v.isTable() || fail(field, "is no table"); }
    bool number(const Value& v, const std::string& field) { return v.isNumber() || fail(field, "is no number"); }
    bool optionalNumber(const Value& v, const std::string& field) {
        return v.isNil() || v.isNumber() || fail(field, "is no number");
    }
    bool optionalText(const Value& v, const std::string& field) {
        // A number counts as text too, so a name or key made only of digits is not refused.
        return v.isNil() || v.isText() || v.isNumber() || fail(field, "is no text");
    }
    // A number, or a text that reads as one (the ids of other servers come either way).
    bool id(const Value& v, const std::string& field) {
        // Both 12 and the text "12" pass; the text "north" does not.
        return v.isNumber() || (v.isText() && parseNumber(v.text()).has_value()) || fail(field, "is no id");
    }
    template <class F>
    bool list(const Value& v, const std::string& field, F each) {
        if (!table(v, field)) return false;
        // Tested before the walk, so an oversized list costs no work per entry. Each nested list
        // is measured on its own: 200 ranks with 200 rewards each still pass.
        if (v.len() > PromotionPanelAnswers::kMaxEntries) return fail(field, "holds too many entries");
        // Each entry is checked together with its path, which grows with the nesting: a bad entry
        // id in the second reward of the third pack is reported as "data[3][5][2][1] is no
        // number".
        for (size_t i = 1; i <= v.len(); ++i)
            if (!each(v.get(static_cast<int64_t>(i)), field + "[" + std::to_string(i) + "]")) return false;
        return true;
    }
    template <class F>
    bool optionalList(const Value& v, const std::string& field, F each) {
        return v.isNil() || list(v, field, each);
    }
    // Reward pairs {entry, count}; a pair may lack either (its cell stays empty).
    bool pairs(const Value& v, const std::string& field) {
        return list(v, field, [&](const Value& pair, const std::string& at) {
            return table(pair, at) && optionalNumber(pair.get(1), at + "[1]") && optionalNumber(pair.get(2), at + "[2]");
        });
    }
};

// True tells the handler to return at once; it has to be asked after the last check and before the
// first change.
bool dropped(const char* event, const Check& c) {
    if (c.why.empty()) return false;
    Log::Error("%s %s, record dropped", event, c.why);
    return true;
}

void callWindow(const char* window, const char* operation, const Value& args) {
    windowHooks().callWindow(window, operation, args);
}

}  // namespace

void registerPromotionPanelMessages() {
    registerMessage<C2G_ITEM_TRADE_DISCOUNT_BUY>(opCodes::C2G_ITEM_TRADE_DISCOUNT_BUY);
    registerMessage<C2G_PLAYER_RECHARGE_DOUBLE_PRICE>(opCodes::C2G_PLAYER_RECHARGE_DOUBLE_PRICE);
    registerMessage<C2G_RECHARGE_SERVERS_PRICE>(opCodes::C2G_RECHARGE_SERVERS_PRICE);
    registerMessage<C2G_FESTIVAL_MIDAUTUMN_EXCHANGE>(opCodes::C2G_FESTIVAL_MIDAUTUMN_EXCHANGE);
    registerMessage<C2G_FESTIVAL_NATIONALDAY_EXCHANGE>(opCodes::C2G_FESTIVAL_NATIONALDAY_EXCHANGE);
}

void PromotionPanelAnswers::destory() {
    for (const auto& [event, handler] : kPanelEvents) UnRegisterEvent(event, handler, this);
}

void PromotionPanelAnswers::registerAnswers() {
    for (const auto& [event, handler] : kPanelEvents) {
        // Without this removal a repeated call could leave the handler bound twice.
        UnRegisterEvent(event, handler, this);
        RegisterEvent(event, handler, this);
    }
}

// The result is read from the Check, not from the chain's own value. A first pack {"Gift", 7, 100}
// lacks its fourth part and gives "data[1][4] is no number".
std::string PromotionPanelAnswers::discountInfoFault(const Value& record) {
    Check c;
    if (c.table(record, "record") && c.optionalNumber(record.get("stime"), "stime") &&
        c.optionalNumber(record.get("etime"), "etime") && c.optionalText(record.get("actkey"), "actkey"))
        c.optionalList(record.get("data"), "data", [&](const Value& pack, const std::string& at) {
            return c.table(pack, at) && c.optionalText(pack.get(1), at + "[1]") && c.number(pack.get(2), at + "[2]") &&
                   c.number(pack.get(3), at + "[3]") && c.number(pack.get(4), at + "[4]") &&
                   (pack.get(5).isNil() || c.pairs(pack.get(5), at + "[5]"));
        });
    return c.why;
}

std::string PromotionPanelAnswers::rankInServersFault(const Value& record) {
    Check c;
    // `roles` is reached only when the head fields and `prices` hold. Each rank in `prices` is
    // itself a list of pairs, so "prices[2][1][2]" is the count of the second rank's first reward.
    if (c.table(record, "record") && c.optionalNumber(record.get("etime"), "etime") &&
        c.optionalText(record.get("servers"), "servers") && c.optionalNumber(record.get("hasAward"), "hasAward") &&
        c.optionalList(record.get("prices"), "prices",
                       [&](const Value& rank, const std::string& at) { return c.pairs(rank, at); }))
        c.optionalList(record.get("roles"), "roles", [&](const Value& role, const std::string& at) {
            // A holder needs both ids; the name and the amount may be missing.
            return c.table(role, at) && c.id(role.get(1), at + "[1]") && c.id(role.get(2), at + "[2]") &&
                   c.optionalText(role.get(3), at + "[3]") && c.optionalNumber(role.get(4), at + "[4]");
        });
    return c.why;
}

void PromotionPanelAnswers::onDoublePrice(const Value& args) {
    Check c;
    // A missing `data` passes, and the window then gets the record without it.
    c.optionalList(args.get("data"), "data", [&](const Value& v, const std::string& at) { return c.number(v, at); });
    if (dropped(EventDefine::RECHARGE_DOUBLE_PRICE_INFO, c)) return;
    callWindow("AllActivityFrame", "updateFrame", Value::list({"rechargeReturnDouble", args}));
}

void PromotionPanelAnswers::onRankInServers(const Value& args) {
    Check c;
    const Value rank = args.get("rank");
    // The answer may carry the amount alone. A fault inside the ranking becomes the rule text of
    // the outer one, as in "rank etime is no number"; fail() copies it, so `why` need not outlive
    // this statement.
    if (!rank.isNil())
        if (std::string why = rankInServersFault(rank); !why.empty()) c.fail("rank", why.c_str());
    c.optionalNumber(args.get("amount"), "amount");
    if (dropped(EventDefine::RECHARGE_RANK_SERVERS_INFO, c)) return;
    // Stored before the window calls, so a panel that rereads the ranking while updating can find
    // the new one. Without a rank the stored record stays as it was.
    if (!rank.isNil()) ActivitySystem::getInstance()->setRechargeActivityInfo("rechargeRankInServers", rank);
    const Value amount = args.get("amount").isNil() ? Value(0) : args.get("amount");
    // The panel key differs from the key the record is stored under; the two are not
    // interchangeable.
    callWindow("AllActivityFrame", "updateFrame", Value::list({"rechargeRankInAllServer", amount}));
    callWindow("RechargeRankFrame", "setMyAmount", Value::list({amount}));
}

void PromotionPanelAnswers::onMidAutumn(const Value& args) {
    Check c;
    // `info` is required here, unlike the optional lists above: an answer without it is dropped.
    // The three totals are checked only once every row holds.
    if (c.list(args.get("info"), "info", [&](const Value& row, const std::string& at) {
            return c.table(row, at) && c.number(row.get("index"), at + ".index") &&
                   c.optionalNumber(row.get("entry"), at + ".entry") && c.number(row.get("count"), at + ".count");
        }))
        for (const char* field : {"allCount", "myCount", "maxCount"}) c.optionalNumber(args.get(field), field);
    if (dropped(EventDefine::FESTIVAL_MIDAUTUMN_INFO, c)) return;
    auto count = [&](const char* field) { return args.get(field).isNil() ? Value(0) : args.get(field); };
    callWindow("MidAutumnFestivalFrame", "setInfo",
               Value::list({args.get("info"), count("allCount"), count("myCount"), count("maxCount")}));
}

void PromotionPanelAnswers::onNationalDay(const Value& args) {
    // This order is also the order of the arguments to setInfo, so moving a name changes what the
    // window reads at that position.
    static constexpr const char* kFields[] = {"startTime", "endTime", "onLineTime",
                                              "receiveOnLineAward", "killCount", "receiveKillCount"};
    Check c;
    for (const char* field : kFields) c.optionalNumber(args.get(field), field);
    if (dropped(EventDefine::FESTIVAL_NATIONALDAY_INFO, c)) return;
    Value values = Value::table();
    // The 0 holds the place of a missing field: with only killCount = 30 given, the window gets 0,
    // 0, 0, 0, 30, 0.
    for (const char* field : kFields) values.push(args.get(field).isNil() ? Value(0) : args.get(field));
    callWindow("NationalDayFrame", "setInfo", values);
}

bool sendItemTradeDiscountBuy(const std::string& actKey, int64_t giftId, bool waitAnswer) {
    return Request<C2G_ITEM_TRADE_DISCOUNT_BUY>(opCodes::C2G_ITEM_TRADE_DISCOUNT_BUY)
        .set("actKey", &C2G_ITEM_TRADE_DISCOUNT_BUY::actKey, actKey)
        .set("giftId", &C2G_ITEM_TRADE_DISCOUNT_BUY::giftId, giftId)
        .send(waitAnswer);
}

bool sendPlayerRechargeDoublePrice(const std::string& actKey, bool waitAnswer) {
    return Request<C2G_PLAYER_RECHARGE_DOUBLE_PRICE>(opCodes::C2G_PLAYER_RECHARGE_DOUBLE_PRICE)
        .set("actKey", &C2G_PLAYER_RECHARGE_DOUBLE_PRICE::actKey, actKey)
        .send(waitAnswer);
}

namespace {
// The two exchange messages share a body but no message base of their own, so the concrete type is
// a template parameter.
template <class T>
bool exchangeAs(int id, int64_t index, bool waitAnswer) {
    return Request<T>(id).set("index", &T::index, index).send(waitAnswer);
}
}  // namespace

// Turns the id known at run time into a message type fixed at compile time, so op code and type
// cannot disagree.
bool sendFestivalExchange(int requestId, int64_t index, bool waitAnswer) {
    switch (requestId) {
    case opCodes::C2G_FESTIVAL_MIDAUTUMN_EXCHANGE:
        return exchangeAs<C2G_FESTIVAL_MIDAUTUMN_EXCHANGE>(requestId, index, waitAnswer);
    case opCodes::C2G_FESTIVAL_NATIONALDAY_EXCHANGE:
        return exchangeAs<C2G_FESTIVAL_NATIONALDAY_EXCHANGE>(requestId, index, waitAnswer);
    default:
        Log::Error("request %d is no festival exchange, not sent", requestId);
        return false;
    }
}

}  // namespace rpg
