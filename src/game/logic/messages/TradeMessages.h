#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "core/Value.h"
#include "game/logic/GameNet.h"
#include "game/logic/GameSystem.h"
#include "game/logic/messages/GameWire.h"
#include "game/logic/messages/ItemWire.h"
#include "game/logic/messages/TradeWire.h"

namespace rpg {

// The trading post's requests. Each record is shared between sends: a sender sets every field.
class C2G_ITEM_TRADE_LIST : public Message<C2G_ITEM_TRADE_LIST>, public TradeListAskBody {
    RPG_CLASS(C2G_ITEM_TRADE_LIST)
};
class C2G_ITEM_TRADE_LIMIT : public Message<C2G_ITEM_TRADE_LIMIT>, public EmptyBody {
    RPG_CLASS(C2G_ITEM_TRADE_LIMIT)
};
class C2G_ITEM_TRADE_SALE : public Message<C2G_ITEM_TRADE_SALE>, public TradeSaleBody {
    RPG_CLASS(C2G_ITEM_TRADE_SALE)
};
class C2G_ITEM_TRADE_BUY : public Message<C2G_ITEM_TRADE_BUY>, public ItemTradeBuyBody {
    RPG_CLASS(C2G_ITEM_TRADE_BUY)
};

class C2G_ITEM_BLACK_MARKET_LIST : public Message<C2G_ITEM_BLACK_MARKET_LIST>, public BlackMarketListAskBody {
    RPG_CLASS(C2G_ITEM_BLACK_MARKET_LIST)
};
class C2G_ITEM_BLACK_MARKET_SALE : public Message<C2G_ITEM_BLACK_MARKET_SALE>, public BlackMarketSaleBody {
    RPG_CLASS(C2G_ITEM_BLACK_MARKET_SALE)
};

// The answers: a trade list, the day's counts, the black market's offers of a type.
class G2C_ITEM_TRADE_LIST : public Message<G2C_ITEM_TRADE_LIST>, public TradeListBody {
    RPG_CLASS(G2C_ITEM_TRADE_LIST)
};
class G2C_ITEM_TRADE_LIMIT : public Message<G2C_ITEM_TRADE_LIMIT>, public TradeLimitBody {
    RPG_CLASS(G2C_ITEM_TRADE_LIMIT)
};
class G2C_ITEM_BLACK_MARKET_LIST : public Message<G2C_ITEM_BLACK_MARKET_LIST>, public BlackMarketListBody {
    RPG_CLASS(G2C_ITEM_BLACK_MARKET_LIST)
};

// The trading post's side of the layer: a list answer replaces the list held in ItemSystem and fires
// ITEM_LINGSHI_SHOP_LIST, a count answer replaces the day's counts and fires ITEM_LIMIT_UPDATE, an
// offer answer of the black market fires BLACK_MARKET_LIST_RETURN {getType, blackMarketList}. Each
// answer is checked whole first; a malformed one is dropped with an error line naming the field, and
// nothing changes.
class TradeAnswers : public GameSystem {
    RPG_CLASS(TradeAnswers)
public:
    // The most entries of one list, and of one day's counts.
    static constexpr size_t kMaxEntries = 2000;

    void registerAnswers() override;

    void onTradeList(NetDispatcher* dispatch, MessageBase* message);
    void onTradeLimit(NetDispatcher* dispatch, MessageBase* message);
    void onBlackMarketList(NetDispatcher* dispatch, MessageBase* message);

    // A list answer as the record the windows read: nil, with an error line, for a malformed one.
    static Value listRecord(const TradeListBody& body);
    // A count answer as {sold, bought}: nil, with an error line, for a malformed one.
    static Value limitRecord(const TradeLimitBody& body);
    // An offer answer as the event's record {getType, blackMarketList}: each offer {itemEntry,
    // itemPrize {unit, amount} (nil for none), curCount, limitButCount, timeHour, timeMinute}; nil,
    // with an error line, for a malformed one.
    static Value blackMarketRecord(const BlackMarketListBody& body);
};

// The requests as the windows send them.
void sendTradeList(int dealType);
void sendTradeLimit();
bool sendTradeSale(int64_t entry, int64_t count, bool waitAnswer = false);
// A sale to the post in its list form: the pairs (item uid, units) and the deal type. A pair of 0 or
// fewer units is left out; with none left nothing is sent (false). The single-sale fields are
// cleared, so nothing of an earlier send goes out again.
bool sendTradeBuy(const std::vector<std::pair<int64_t, int64_t>>& sellList, int dealType);
// A sale in its single form: the stack's uid in `item_entryId` and the units; the list fields are
// cleared. Nothing is sent for 0 or fewer units (false).
bool sendTradeBuyOne(int64_t uid, int64_t count);
// The black market's offers of a type, and the purchase of pieces of an offer (sent with the wait
// flag: the player waits for the next answer).
void sendBlackMarketList(int type);
void sendBlackMarketSale(int64_t entry, int64_t count);

void registerTradeMessages();

}  // namespace rpg
