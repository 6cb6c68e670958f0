#pragma once
#include <cstdint>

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

// The answers: a trade list, the day's counts.
class G2C_ITEM_TRADE_LIST : public Message<G2C_ITEM_TRADE_LIST>, public TradeListBody {
    RPG_CLASS(G2C_ITEM_TRADE_LIST)
};
class G2C_ITEM_TRADE_LIMIT : public Message<G2C_ITEM_TRADE_LIMIT>, public TradeLimitBody {
    RPG_CLASS(G2C_ITEM_TRADE_LIMIT)
};

// The trading post's side of the layer: a list answer replaces the list held in ItemSystem and fires
// ITEM_LINGSHI_SHOP_LIST, a count answer replaces the day's counts and fires ITEM_LIMIT_UPDATE. Each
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

    // A list answer as the record the windows read: nil, with an error line, for a malformed one.
    static Value listRecord(const TradeListBody& body);
    // A count answer as {sold, bought}: nil, with an error line, for a malformed one.
    static Value limitRecord(const TradeLimitBody& body);
};

// The requests as the windows send them.
void sendTradeList(int dealType);
void sendTradeLimit();
void sendTradeSale(int64_t entry, int64_t count);

void registerTradeMessages();

}  // namespace rpg
