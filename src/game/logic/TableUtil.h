#pragma once
#include <string>
#include <string_view>

#include "core/Value.h"

namespace rpg {

// `table.save` and `table.load`: a table turned into text and back, for settings kept as text. The
// text is a data literal (docs/table-text.md): nil, true, false, numbers, quoted texts and tables
// in braces with positional values, name = value and [key] = value fields. Reading it never runs
// anything: a text that holds a name where a value belongs, or would call a function, is refused.
namespace table_util {

// The deepest nesting of tables either direction accepts.
inline constexpr int kMaxDepth = 64;

// The text of a value. Functions and object references have no text: a field holding one is left
// out (a top-level one writes nil). A table that holds itself, or tables nested deeper than
// kMaxDepth, are written as nil with an error line. Integers stay integers and reals reals across
// a round trip; texts keep every byte.
std::string save(const Value& value);

// The value of a saved text. A blank text gives nil quietly; a text that is no data literal gives
// nil and an error line naming what was refused and where.
Value load(std::string_view text);
// The same without a line: false and the reason in `error` when the text is refused.
bool tryLoad(std::string_view text, Value& out, std::string& error);
// The table of a server answer's saved text: false, with the error line "<answer> record does not
// read[: reason], answer dropped", when the text is refused or holds no table.
bool loadAnswerTable(std::string_view text, Value& out, const char* answer);

// A new table holding the fields of `table` (one level deep: inner tables are shared); an empty
// table for any value that is no table.
Value shallowCopy(const Value& table);
// A number as a server sends it, as a 64-bit real: a whole number within the exact range of a real
// becomes an integer, any other stays a real.
Value numberValue(double d);

}  // namespace table_util

// Prints a table for message dumps through the debug print: one "key = value" line per field,
// nested tables indented by four blanks per level; safe on tables that hold themselves.
void table_print(const Value& table, int indent = 0);

}  // namespace rpg
