/*
 * Checks the trading post's answers and turns them into Value records, and fills and sends its
 * requests. An answer passes from its handler to a static record builder, which returns nil for a
 * malformed one; the handler then stops before any state or event is touched. Good trade lists and
 * day counts are stored in ItemSystem and then announced by an event, while black market offers
 * travel inside the event itself. Requests are shared records, so each sender overwrites what an
 * earlier send left behind.
 */
#include "game/logic/messages/TradeMessages.h"

#include <set>

#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/TradeData.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {

// The deal types a list may carry.
bool knownDealType(int32_t type) {
    // Both the trade list and the black market answer pass through this test, so a new deal type
    // must be added here or its answers are dropped.
    return type == trade::kPetMaterial || type == trade::kMaterial || type == trade::kHeroSoul ||
           type == trade::kProps || type == trade::kEquip;
}

// Zero is allowed in both parts; blackMarketRecord relies on that to read 0 and 0 as no price.
bool priceFits(const TradePriceField& p) { return p.amount >= 0 && p.unit >= 0; }

// One table of the day's counts: entry -> units; nil, with an error line, for an entry twice, not
// above 0 or a negative count.
Value countTable(const std::vector<TradeCountField>& list, const char* field) {
    Value table = Value::table();
    for (size_t i = 0; i < list.size(); ++i) {
        const TradeCountField& c = list[i];
        // A non-nil value under the entry means an earlier row already set it. With rows (7, 2)
        // and (7, 5), the second row finds the 2, is logged as number 2, and the whole table is
        // given up, the first row included.
        if (c.entry <= 0 || c.count < 0 || !table.get(c.entry).isNil()) {
            Log::Error("G2C_ITEM_TRADE_LIMIT %s[%d] entry %d count %d is no count or stands twice, answer dropped",
                       field, static_cast<int>(i + 1), c.entry, c.count);
            return Value();
        }
        table.set(c.entry, c.count);
    }
    // An empty list gives an empty table, not nil, so a day without trades is still a valid
    // answer.
    return table;
}

Value priceRecord(const TradePriceField& p) { return Value::record({{"unit", p.unit}, {"amount", p.amount}}); }

}  // namespace

// Requests and answers are both registered. The opcodes must match those used in registerAnswers
// and in the senders, as each of them names the class and its number again.
void registerTradeMessages() {
    registerMessage<C2G_ITEM_TRADE_LIST>(opCodes::C2G_ITEM_TRADE_LIST);
    registerMessage<C2G_ITEM_TRADE_LIMIT>(opCodes::C2G_ITEM_TRADE_LIMIT);
    registerMessage<C2G_ITEM_TRADE_SALE>(opCodes::C2G_ITEM_TRADE_SALE);
    registerMessage<C2G_ITEM_TRADE_BUY>(opCodes::C2G_ITEM_TRADE_BUY);
    registerMessage<G2C_ITEM_TRADE_LIST>(opCodes::G2C_ITEM_TRADE_LIST);
    registerMessage<G2C_ITEM_TRADE_LIMIT>(opCodes::G2C_ITEM_TRADE_LIMIT);
    registerMessage<C2G_ITEM_BLACK_MARKET_LIST>(opCodes::C2G_ITEM_BLACK_MARKET_LIST);
    registerMessage<C2G_ITEM_BLACK_MARKET_SALE>(opCodes::C2G_ITEM_BLACK_MARKET_SALE);
    registerMessage<G2C_ITEM_BLACK_MARKET_LIST>(opCodes::G2C_ITEM_BLACK_MARKET_LIST);
}

// Handlers are bound to this object, but the record builders they call are static and work without
// one.
void TradeAnswers::registerAnswers() {
    onGameAnswer(opCodes::G2C_ITEM_TRADE_LIST, &TradeAnswers::onTradeList, this);
    onGameAnswer(opCodes::G2C_ITEM_TRADE_LIMIT, &TradeAnswers::onTradeLimit, this);
    onGameAnswer(opCodes::G2C_ITEM_BLACK_MARKET_LIST, &TradeAnswers::onBlackMarketList, this);
}

// Builds the whole list before returning it, so one bad entry costs the entire answer and no
// half-filled list gets out.
Value TradeAnswers::listRecord(const TradeListBody& body) {
    const char* answer = "G2C_ITEM_TRADE_LIST";
    if (!knownDealType(body.first_type)) {
        Log::Error("%s first_type %d is no deal type, answer dropped", answer, body.first_type);
        return Value();
    }
    // Tested before the loop so that an oversized answer costs no work per entry: 2000 entries
    // pass, 2001 are dropped.
    if (body.list.size() > kMaxEntries) {
        Log::Error("%s list holds %d entries, at most %d, answer dropped", answer, static_cast<int>(body.list.size()),
                   static_cast<int>(kMaxEntries));
        return Value();
    }
    Value list = Value::table();
    std::set<int32_t> entries;
    for (size_t i = 0; i < body.list.size(); ++i) {
        const TradeEntryField& e = body.list[i];
        // The counts start at 0, but the two maxima may go down to trade::kUnbounded, which is
        // therefore a legal value and not an error.
        const bool counters = e.buy_count >= 0 && e.sell_count >= 0 && e.buy_max >= trade::kUnbounded &&
                              e.sell_max >= trade::kUnbounded;
        // The order matters: the entry is put into the set only once it is known to be above 0,
        // and a failed insert is what reveals a duplicate.
        if (e.entryId <= 0 || !entries.insert(e.entryId).second || !counters || !priceFits(e.buy_price) ||
            !priceFits(e.sell_price)) {
            Log::Error("%s list[%d] entry %d stands twice or has a negative price or counter, answer dropped", answer,
                       static_cast<int>(i + 1), e.entryId);
            return Value();
        }
        // Entries are pushed in the order received, so the position in the list is the server's.
        list.push(Value::record({{"entryId", e.entryId},
                                 {"buy_price", priceRecord(e.buy_price)},
                                 {"sell_price", priceRecord(e.sell_price)},
                                 {"buy_count", e.buy_count},
                                 {"buy_max", e.buy_max},
                                 {"sell_count", e.sell_count},
                                 {"sell_max", e.sell_max}}));
    }
    return list;
}

Value TradeAnswers::limitRecord(const TradeLimitBody& body) {
    // The limit applies to each list by itself, so 2000 sold and 2000 bought counts pass together.
    if (body.sold.size() > kMaxEntries || body.bought.size() > kMaxEntries) {
        Log::Error("G2C_ITEM_TRADE_LIMIT holds more than %d counts, answer dropped", static_cast<int>(kMaxEntries));
        return Value();
    }
    const Value sold = countTable(body.sold, "sold");
    // Stopping here leaves `bought` unread, so a malformed answer logs one error line, not two.
    if (sold.isNil()) return Value();
    const Value bought = countTable(body.bought, "bought");
    if (bought.isNil()) return Value();
    // The tables are told apart by position alone: sold first, bought second. Swapping them would
    // exchange the two counts for every reader.
    return Value::list({sold, bought});
}

// Unlike listRecord, it accepts the same entry more than once, so a reader must not take
// `itemEntry` as a unique key.
Value TradeAnswers::blackMarketRecord(const BlackMarketListBody& body) {
    const char* answer = "G2C_ITEM_BLACK_MARKET_LIST";
    if (!knownDealType(body.getType)) {
        Log::Error("%s getType %d is no deal type, answer dropped", answer, body.getType);
        return Value();
    }
    if (body.blackMarketList.size() > kMaxEntries) {
        Log::Error("%s holds %d offers, at most %d, answer dropped", answer, static_cast<int>(body.blackMarketList.size()),
                   static_cast<int>(kMaxEntries));
        return Value();
    }
    Value list = Value::table();
    for (size_t i = 0; i < body.blackMarketList.size(); ++i) {
        const BlackMarketOfferField& o = body.blackMarketList[i];
        // Hour 24 is accepted as well as 0 to 23, so 24:00 passes while 25:00 or 12:60 drops the
        // answer. `curCount` and `limitButCount` are not tested and go on as received.
        if (o.itemEntry <= 0 || !priceFits(o.itemPrize) || o.timeHour < 0 || o.timeHour > 24 || o.timeMinute < 0 ||
            o.timeMinute > 59) {
            Log::Error("%s blackMarketList[%d] entry %d has a negative price or no time of day (%d:%d), answer dropped",
                       answer, static_cast<int>(i + 1), o.itemEntry, o.timeHour, o.timeMinute);
            return Value();
        }
        // Only 0 in both parts means no price and becomes nil. A unit of 1 with an amount of 0
        // still gives a price record, so readers must handle nil and a zero amount separately.
        const bool priced = o.itemPrize.unit != 0 || o.itemPrize.amount != 0;
        list.push(Value::record({{"itemEntry", o.itemEntry},
                                 {"itemPrize", priced ? priceRecord(o.itemPrize) : Value()},
                                 {"curCount", o.curCount},
                                 {"limitButCount", o.limitButCount},
                                 {"timeHour", o.timeHour},
                                 {"timeMinute", o.timeMinute}}));
    }
    return Value::record({{"getType", body.getType}, {"blackMarketList", list}});
}

void TradeAnswers::onTradeList(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_ITEM_TRADE_LIST>(message);
    if (!m) return;
    const Value list = listRecord(*m);
    if (list.isNil()) return;
    // Stored before the event is fired, so a listener that reads ItemSystem finds the new list. An
    // empty list is not nil and replaces the old one too.
    ItemSystem::getInstance()->setDealList(list, m->first_type);
    FireEvent(EventDefine::ITEM_LINGSHI_SHOP_LIST);
}

void TradeAnswers::onTradeLimit(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_ITEM_TRADE_LIMIT>(message);
    if (!m) return;
    const Value counts = limitRecord(*m);
    if (counts.isNil()) return;
    // Same order as in onTradeList: the counts must be in place before ITEM_LIMIT_UPDATE sends
    // listeners to read them.
    ItemSystem::getInstance()->setTradeLimit(counts);
    FireEvent(EventDefine::ITEM_LIMIT_UPDATE);
}

void TradeAnswers::onBlackMarketList(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_ITEM_BLACK_MARKET_LIST>(message);
    if (!m) return;
    const Value record = blackMarketRecord(*m);
    if (record.isNil()) return;
    // The handler stores nothing, so the event is the only way this record reaches a window.
    FireEvent(EventDefine::BLACK_MARKET_LIST_RETURN, record);
}

void sendTradeList(int dealType) {
    auto* request = GetMessageAs<C2G_ITEM_TRADE_LIST>(opCodes::C2G_ITEM_TRADE_LIST);
    if (!request) return;
    // The one field is set on every send, since the shared record may still hold the type of the
    // last request.
    request->first_type = dealType;
    SendGameMessage(request);
}

void sendTradeLimit() {
    // There are no fields to fill, so the record goes out as taken.
    if (auto* request = GetMessageAs<C2G_ITEM_TRADE_LIMIT>(opCodes::C2G_ITEM_TRADE_LIMIT)) SendGameMessage(request);
}

// Neither value is tested here; the result is whatever the Request builder reports from `send`.
bool sendTradeSale(int64_t entry, int64_t count, bool waitAnswer) {
    return Request<C2G_ITEM_TRADE_SALE>(opCodes::C2G_ITEM_TRADE_SALE)
        .set("id", &C2G_ITEM_TRADE_SALE::id, entry)
        .set("count", &C2G_ITEM_TRADE_SALE::count, count)
        .send(waitAnswer);
}

}  // namespace rpg

namespace rpg {

bool sendTradeBuy(const std::vector<std::pair<int64_t, int64_t>>& sellList, int dealType) {
    auto* request = GetMessageAs<C2G_ITEM_TRADE_BUY>(opCodes::C2G_ITEM_TRADE_BUY);
    if (!request) return false;
    // Collected in a local vector first, so the shared request stays untouched when nothing is
    // left to sell. From (11, 3) and (12, 0) only (11, 3) is kept.
    std::vector<ItemSellField> pairs;
    for (const auto& [uid, units] : sellList)
        if (units > 0) pairs.push_back({static_cast<int32_t>(uid), static_cast<int32_t>(units)});
    if (pairs.empty()) {
        Log::Error("sendTradeBuy: no stack with units to sell, nothing sent");
        return false;
    }
    request->sellList = std::move(pairs);
    request->itemType = dealType;
    // The two single-sale fields are zeroed because sendTradeBuyOne uses the same record and may
    // have filled them.
    request->item_entryId = 0;
    request->count = 0;
    SendGameMessage(request);
    return true;
}

bool sendTradeBuyOne(int64_t uid, int64_t count) {
    auto* request = GetMessageAs<C2G_ITEM_TRADE_BUY>(opCodes::C2G_ITEM_TRADE_BUY);
    // Both tests come before the first write, so a refused sale leaves the shared record as it
    // was.
    if (!request || count <= 0) return false;
    request->sellList.clear();
    // The single form carries no deal type, so a type left by sendTradeBuy is reset to 0.
    request->itemType = 0;
    request->item_entryId = static_cast<int32_t>(uid);
    request->count = static_cast<int32_t>(count);
    SendGameMessage(request);
    return true;
}

void sendBlackMarketList(int type) {
    auto* request = GetMessageAs<C2G_ITEM_BLACK_MARKET_LIST>(opCodes::C2G_ITEM_BLACK_MARKET_LIST);
    if (!request) return;
    request->getType = type;
    SendGameMessage(request);
}

// Returns nothing, so the caller cannot tell a sent purchase from one given up because no request
// record was available.
void sendBlackMarketSale(int64_t entry, int64_t count) {
    auto* request = GetMessageAs<C2G_ITEM_BLACK_MARKET_SALE>(opCodes::C2G_ITEM_BLACK_MARKET_SALE);
    if (!request) return;
    request->buyItemEntry = static_cast<int32_t>(entry);
    request->buyItemCounty = static_cast<int32_t>(count);
    SendGameMessage(request, true);
}

}  // namespace rpg
