#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "core/Value.h"
#include "game/logic/systems/Item.h"

namespace rpg {

// The trading post's shared vocabulary, as every trading-post window reads it.
//
// A trade entry is a record {entryId, buy_price, sell_price, buy_count, buy_max, sell_count,
// sell_max}; a price is a record {unit, amount} (unit 1 coins, the hero's `store_cash`; 2 diamonds,
// `gold`). A row item is an `Item` carrying its entry in the property `pirce`. The daily limits come
// from the data table `itemTrade` (one row per entry and deal type: `item`, `type`, `limitSell` the
// units the player may buy a day, `limitBuy` the units the player may sell a day, 0 for no limit),
// the day's counts from `ItemSystem::getTradeLimit`.
namespace trade {

// The deal types, one per category of goods.
inline constexpr int kPetMaterial = 2;
inline constexpr int kMaterial = 3;
inline constexpr int kHeroSoul = 4;
inline constexpr int kProps = 6;
inline constexpr int kEquip = 7;
// A maximum of -1 in a trade entry: no bound.
inline constexpr int64_t kUnbounded = -1;
// The most units one dialog trades (buying, selling).
inline constexpr int64_t kMostPerDeal = 100;

// The price units.
inline constexpr int kCoins = 1;
inline constexpr int kDiamonds = 2;

// The small currency icon of a price unit: "jinBi_xiao" for coins, "zhuanShi_xiao" for diamonds, ""
// for any other unit (which shows no icon).
std::string currencyIcon(int64_t unit);

// The trade entry a row item carries (nil for an item without one).
Value entryOf(const Item& item);
// A row item for a trade entry: a preview `Item::New` of the entry alone, carrying the entry.
ItemPtr makeRowItem(const Value& entry);

// A counter as the rows show it: "N/N" when the maximum is -1, else "count/max".
std::string counterText(int64_t count, int64_t max);

// What is left today of the daily limit of an entry: buying (`limitSell`, against the units bought
// today) or selling (`limitBuy`, against the units sold today). The last `itemTrade` row of the entry
// with a limit above 0 counts, of the given deal type when one is given (0: any); counts that have not
// arrived count 0. Nothing when the entry has no such limit; the value may be 0 or below.
std::optional<int64_t> leftToday(int64_t entry, bool buying, int dealType = 0);

// The multiplier of an equipment quality (`opEquipBuyRatio`); a quality without a row takes White's,
// with an error line.
double equipBuyRatio(const Value& quality);

}  // namespace trade

}  // namespace rpg
