#include "launch/ui/LaunchCns.h"

#include <unordered_map>

#include "launch/framework/Csv.h"

namespace rpg {

namespace {
std::unordered_map<std::string, std::string>& texts() {
    static std::unordered_map<std::string, std::string> table;
    return table;
}
}  // namespace

void loadLaunchCns() {
    texts().clear();
    Value rows = readCSV(kLaunchCnsFile);
    Table* table = rows.tablePtr();
    if (!table) return;
    for (const auto& [key, row] : *table) {
        Value msg = row.get("msg");
        if (key.isText() && msg.isText()) texts()[key.text()] = msg.text();
    }
}

std::string Launch_cns(const std::string& key) {
    auto it = texts().find(key);
    return it == texts().end() ? key : it->second;
}

}  // namespace rpg
