/*
 * Loads rows and texts on first use, then answers from two function-local caches: one keyed by
 * table name, one a merged map of all texts. GetDataRow goes through GetDataTable, and both text
 * lookups go through textMap. resetDataTables empties both caches, so the next lookup reads the
 * files again.
 */
#include "game/logic/DataTables.h"

#include <map>
#include <optional>

#include "launch/framework/Csv.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
std::map<std::string, Value>& loadedTables() {
    static std::map<std::string, Value> tables;
    return tables;
}
std::optional<std::map<std::string, std::string>>& texts() {
    static std::optional<std::map<std::string, std::string>> map;
    return map;
}

// The reader refuses a name it has read already; the layer keeps what it read, so a second read
// happens only after the layer forgot its copy, and the reader's record is cleared for it.
Value readTable(const std::string& path) {
    CsvCache.erase(path);
    return readCSV(path);
}

// The returned reference is valid only until resetDataTables destroys the map; Localize_cns
// therefore returns a copy.
const std::map<std::string, std::string>& textMap() {
    if (texts()) return *texts();
    std::map<std::string, std::string> map;
    for (const char* path : textTableList()) {
        Value rows = readTable(path);
        const Table* t = rows.tablePtr();
        if (!t) {
            Log::Error("text table %s cannot be read", path);
            continue;
        }
        for (const auto& [key, row] : *t)
            if (key.isText()) map[key.text()] = row.get("msg").toString();
    }
    // Stored once every listed path was tried, so a table that failed stays left out until the
    // next reset.
    texts() = std::move(map);
    return *texts();
}
}  // namespace

Value GetDataTable(const std::string& name) {
    auto& tables = loadedTables();
    if (auto it = tables.find(name); it != tables.end()) return it->second;
    const DataTableEntry* entry = nullptr;
    // The loop runs to the end: if two entries share a name, the last one wins.
    for (const auto& e : dataTableList())
        if (name == e.name) entry = &e;
    Value rows;
    if (!entry) Log::Error("data table %s is not registered", name);
    else if ((rows = readTable(entry->path)).isNil()) Log::Error("data table %s cannot be read from %s", name, entry->path);
    // Nil is stored too, so the lookup at the top finds a failed name and skips a second read.
    tables[name] = rows;
    return rows;
}

Value GetDataRow(const std::string& name, const Value& key) { return GetDataTable(name).get(key); }

void resetDataTables() {
    loadedTables().clear();
    texts().reset();
}

std::string Localize_cns(const std::string& key) {
    const auto& map = textMap();
    auto it = map.find(key);
    if (it != map.end()) return it->second;
    Log::Warning("Localize_cns missing key %s", key);
    return key;
}

bool HasLocalizeText(const std::string& key) { return textMap().count(key) != 0; }

}  // namespace rpg
