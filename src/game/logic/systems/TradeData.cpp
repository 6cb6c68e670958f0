/*
 * Turns trade entries, data tables and the day's counts into what trading-post rows show and
 * charge. makeRowItem puts an entry on a preview item and entryOf takes it back off, while
 * leftToday looks up limits and counts anew on each call.
 */
#include "game/logic/systems/TradeData.h"

#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/systems/ItemSystem.h"
#include "launch/framework/Log.h"

namespace rpg::trade {

std::string currencyIcon(int64_t unit) {
    if (unit == kCoins) return "jinBi_xiao";
    if (unit == kDiamonds) return "zhuanShi_xiao";
    return "";
}

Value entryOf(const Item& item) { return item.getProperty("pirce"); }

ItemPtr makeRowItem(const Value& entry) {
    ItemPtr item = Item::New(Value::record({{"entry", entry.get("entryId")}}));
    // The key must match the one entryOf reads, spelling included.
    item->setProperty("pirce", entry);
    return item;
}

std::string counterText(int64_t count, int64_t max) {
    if (max == kUnbounded) return "N/N";
    return std::to_string(count) + "/" + std::to_string(max);
}

std::optional<int64_t> leftToday(int64_t entry, bool buying, int dealType) {
    const Value rows = GetDataTable("itemTrade");
    if (!rows.isTable()) return std::nullopt;
    const char* limitField = buying ? "limitSell" : "limitBuy";
    std::optional<int64_t> limit;
    for (const auto& [key, row] : *rows.tablePtr()) {
        if (row.get("item").toInteger() != entry) continue;
        if (dealType != 0 && row.get("type").toInteger() != dealType) continue;
        const int64_t l = row.get(limitField).toInteger();
        // Rows with limits 20 and then 0 leave 20, since a 0 never replaces an earlier limit.
        if (l > 0) limit = l;
    }
    if (!limit) return std::nullopt;
    // The counts: the units sold to the post first, the units bought from it second.
    const Value counts = ItemSystem::getInstance()->getTradeLimit();
    const Value today = counts.isTable() ? counts.get(buying ? 2 : 1) : Value();
    const int64_t count = today.isTable() ? today.get(entry).toInteger() : 0;
    // A limit of 20 with 25 traded gives -5, so callers must expect negatives.
    return *limit - count;
}

double equipBuyRatio(const Value& quality) {
    const int64_t q = quality.isNil() ? opEquipQuality::White : quality.toInteger();
    // Remembers White's ratio while searching; 1 stands in if the table has no White row either.
    double white = 1;
    for (const auto& [code, ratio] : opEquipBuyRatio) {
        if (code == q) return ratio;
        if (code == opEquipQuality::White) white = ratio;
    }
    Log::Error("opEquipBuyRatio has no row for the quality %d, White's ratio taken", q);
    return white;
}

}  // namespace rpg::trade
