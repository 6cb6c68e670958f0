#pragma once
#include <istream>
#include <set>
#include <string>
#include <vector>

#include "core/Value.h"

namespace rpg {

// Folder prefixes tried for a data file, from the last to the first, so that a language folder
// overrides the root. At first the single empty prefix; the launcher adds the others.
extern std::vector<std::string> g_ConfigSearchPath;

// The names (backslashes turned into slashes) of the files read successfully since the last start
// or reset.
extern std::set<std::string> CsvCache;

// The rows of a typed file (title on line 1, header on line 2), or nil.
Value readCSV(const std::string& file);

// The rows of a file from `start_line` (1-based) on, or nil. With `table_head`, that line is the
// header and typed rows follow: a list of rows, a map by key, or a map of maps by key and sub-key.
// Without it every line is a list of its cells as texts. Reading a name a second time, as passed,
// is a programming error: it writes "readCSVEx:<name> already read" and raises.
Value readCSVEx(const std::string& file, int start_line, bool table_head);

// The rows of a stream that is already open, or nil when it cannot be read as text or its data is
// malformed (an error line names `msg` and the line). `msg` names the source in the debug print.
Value readCSVStream(std::istream& stream, int start_line, bool table_head, const std::string& msg = "file");

// Forgets every file read, so that each may be read again.
void resetCsvCache();

// The module function: empties the record of files read, puts back the single empty search prefix
// and the built-in expression names.
void loadCsvModule();

}  // namespace rpg
