/*
 * Turns a milestone CSV into sorted rows and a row into a short list of prize cells. readRows
 * picks columns by position and keeps the parsed rows in a static map, which prizesOf then
 * flattens for display; askList only sends the request for the claim states.
 */
#include "game/ui/Activity/Champion/ChampionMilestones.h"

#include <algorithm>
#include <map>

#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/RankMessages.h"
#include "launch/framework/Csv.h"

namespace rpg::milestones {

namespace {
// The value of a row's column by its place in the header (from 1).
Value column(const Value& row, size_t place) {
    // Walks the row in table order, counting from 1; a row that is no table, or a place past the
    // end, gives nil.
    const Table* t = row.tablePtr();
    if (!t) return Value();
    size_t k = 0;
    for (const auto& [key, value] : *t)
        if (++k == place) return value;
    return Value();
}
}  // namespace

const std::vector<Row>& readRows(const std::string& file) {
    static std::map<std::string, std::vector<Row>> read;
    std::string name = file;
    std::replace(name.begin(), name.end(), '\\', '/');
    // Both slash spellings share one entry in the map. When the CSV cache no longer holds the
    // file, the same vector is emptied and refilled, so references handed out earlier see the new
    // rows.
    if (CsvCache.count(name) || CsvCache.count(file)) return read[name];
    std::vector<Row>& rows = read[name];
    rows.clear();
    const Value table = readCSV(file);
    const Table* t = table.tablePtr();
    if (!t) return rows;
    for (const auto& [key, row] : *t) {
        if (!row.isTable()) continue;
        Row r;
        r.index = key.toInteger();
        r.threshold = column(row, 3).toInteger();
        r.diamonds = column(row, 4).toInteger();
        if (column(row, 5).isTable()) r.items = column(row, 5);
        r.coins = column(row, 6).toInteger();
        rows.push_back(r);
    }
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.index < b.index; });
    return rows;
}

std::vector<Prize> prizesOf(const Row& row, size_t limit) {
    std::vector<Prize> out;
    if (row.diamonds > 0) out.push_back({"gold", row.diamonds, Value(), Value()});
    if (row.coins > 0) out.push_back({"coin", row.coins, Value(), Value()});
    for (size_t k = 1; k <= row.items.len(); ++k) {
        const Value item = row.items.get(Value(static_cast<int64_t>(k)));
        // A gap in the item list is skipped and takes up no cell.
        if (!item.isTable()) continue;
        out.push_back({"item", item.get(Value(2)).toInteger(), item.get(Value(1)), item.get(Value(3))});
    }
    // With a limit of 3, a row with diamonds, coins and two items loses its second item.
    if (out.size() > limit) out.resize(limit);
    return out;
}

void askList(const std::string& exciteType) {
    sendExciteData(exciteType);
}

}  // namespace rpg::milestones
