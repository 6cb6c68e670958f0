#pragma once
#include <string>
#include <vector>

#include "core/Value.h"

namespace rpg {

// The game's data tables: typed CSV files under data/ read with the project's CSV reader on first
// use, into rows keyed by entry id (the table's key column). Windows read them and never change
// them. A table is one line of the registry (GameRegistry.cpp): its name and its path.
struct DataTableEntry {
    const char* name;
    const char* path;
};

// Every data table and every text table of the layer (GameRegistry.cpp).
const std::vector<DataTableEntry>& dataTableList();
const std::vector<const char*>& textTableList();

// The rows of a registered table, or nil: a name that is not registered, or a file that cannot be
// read, gives nil and one error line (asked again, nil without a line).
Value GetDataTable(const std::string& name);
// One row of a keyed table, or nil when the table or the row is missing (no line for a missing row:
// callers decide what a missing row means).
Value GetDataRow(const std::string& name, const Value& key);
// Forgets what was read, so the next use reads the files again (the layer's start).
void resetDataTables();

// The text of a text key from the text tables (rows keyed by `key`, text in `msg`; a later table
// wins over an earlier one). A key no table holds gives the key itself.
std::string Localize_cns(const std::string& key);
// Whether a text table holds the key.
bool HasLocalizeText(const std::string& key);

}  // namespace rpg
