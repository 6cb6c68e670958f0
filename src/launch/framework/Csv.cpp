#include "launch/framework/Csv.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "core/Format.h"
#include "core/Hooks.h"
#include "core/NumberText.h"
#include "engine/Engine.h"
#include "engine/FileSystem.h"
#include "launch/framework/CsvExpr.h"
#include "launch/framework/Log.h"

namespace rpg {

std::vector<std::string> g_ConfigSearchPath = {""};
std::set<std::string> CsvCache;

namespace {

constexpr size_t kMaxLine = 64 * 1024;

enum class ReadStatus { Ok, Unreadable, Malformed };

// Lines of a stream without their line feed and one carriage return before it, the byte-order mark
// of the first line removed. A line is read into a bounded buffer, so an overlong line is reported
// instead of being split or held whole in memory.
class LineReader {
public:
    enum class Result { Line, End, TooLong, Broken };

    explicit LineReader(std::istream& in) : in_(in), buf_(kMaxLine + 2) {}

    Result next(std::string_view& line) {
        if (in_.eof()) return Result::End;
        in_.getline(buf_.data(), static_cast<std::streamsize>(buf_.size()));
        if (in_.bad()) return Result::Broken;
        auto count = static_cast<size_t>(in_.gcount());
        if (in_.fail()) {
            if (in_.eof() && count == 0) return Result::End;
            return Result::TooLong;
        }
        // gcount counts the line feed when one was taken, which is whenever the end was not reached.
        size_t length = in_.eof() ? count : count - 1;
        line = std::string_view(buf_.data(), length);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (first_) {
            first_ = false;
            if (line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);
        }
        return line.size() > kMaxLine ? Result::TooLong : Result::Line;
    }

private:
    std::istream& in_;
    std::vector<char> buf_;
    bool first_ = true;
};

// Splits a line into its cells. A quoted cell runs to its closing quote ("" inside stands for one
// quote, commas belong to it) and whatever follows up to the next comma is dropped; any other cell
// runs to the next comma as it stands. False when a quoted cell does not close on its line.
bool splitLine(std::string_view line, std::vector<std::string>& cells) {
    cells.clear();
    size_t i = 0;
    for (;;) {
        if (i < line.size() && line[i] == '"') {
            std::string cell;
            size_t j = i + 1;
            for (;;) {
                if (j >= line.size()) return false;
                if (line[j] == '"') {
                    if (j + 1 < line.size() && line[j + 1] == '"') {
                        cell += '"';
                        j += 2;
                        continue;
                    }
                    ++j;
                    break;
                }
                cell += line[j++];
            }
            cells.push_back(std::move(cell));
            size_t comma = line.find(',', j);
            if (comma == std::string_view::npos) return true;
            i = comma + 1;
        } else {
            size_t comma = line.find(',', i);
            if (comma == std::string_view::npos) {
                cells.emplace_back(line.substr(i));
                return true;
            }
            cells.emplace_back(line.substr(i, comma - i));
            i = comma + 1;
        }
    }
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || isDigit(c); }

// Nearly every number cell is a plain decimal: an optional minus, digits, and perhaps a point with
// digits after it. Those are read straight with from_chars, which gives what parseNumber gives for
// them; every other form (blanks, a plus sign, hexadecimal, an exponent, an integer too large for
// 64 bits) goes through parseNumber.
std::optional<ParsedNumber> readNumber(std::string_view cell) {
    const char* first = cell.data();
    const char* last = first + cell.size();
    size_t start = !cell.empty() && cell[0] == '-' ? 1 : 0;
    size_t end = start;
    while (end < cell.size() && isDigit(cell[end])) ++end;
    if (end > start && end == cell.size()) {
        ParsedNumber n;
        auto r = std::from_chars(first, last, n.integer);
        if (r.ec == std::errc() && r.ptr == last) return n;
    } else if (end > start && cell[end] == '.') {
        size_t fraction = ++end;
        while (end < cell.size() && isDigit(cell[end])) ++end;
        ParsedNumber n;
        n.isInteger = false;
        if (end > fraction && end == cell.size()) {
            auto r = std::from_chars(first, last, n.real);
            if (r.ec == std::errc() && r.ptr == last) return n;
        }
    }
    return parseNumber(cell);
}

enum class Kind { Number, NumberOrNil, Text, Table, TableOrNil, Expression, Function, Flag, Skip };

struct Column {
    std::string header;  // the header cell, for error lines
    std::string name;
    Kind kind = Kind::Skip;
    int arity = 0;
    bool key = false;
};

// "maxForce_n" is the field maxForce of type n: the type is the run of letters and digits after the
// last underscore that is followed by one, the name everything before that underscore. A cell
// without such an underscore ("id", "level_") is a name alone, of type n; "_n" has the empty name.
Column parseHeaderCell(std::string cell) {
    while (!cell.empty() && (cell.back() == '\r' || cell.back() == '\n')) cell.pop_back();
    Column col;
    col.header = cell;
    std::string type = "n";
    col.name = cell;
    for (size_t p = cell.size(); p-- > 0;) {
        if (cell[p] == '_' && p + 1 < cell.size() && isAlnum(cell[p + 1])) {
            size_t end = p + 1;
            while (end < cell.size() && isAlnum(cell[end])) ++end;
            col.name = cell.substr(0, p);
            type = cell.substr(p + 1, end - p - 1);
            break;
        }
    }
    static const struct {
        const char* type;
        Kind kind;
        int arity;
        bool key;
    } kTypes[] = {
        {"n", Kind::Number, 0, false},      {"n1", Kind::NumberOrNil, 0, false}, {"s", Kind::Text, 0, false},
        {"t", Kind::Table, 0, false},       {"t1", Kind::TableOrNil, 0, false},  {"t2", Kind::Expression, 0, false},
        {"f0", Kind::Function, 0, false},   {"f1", Kind::Function, 1, false},    {"f2", Kind::Function, 2, false},
        {"f3", Kind::Function, 3, false},   {"b", Kind::Flag, 0, false},         {"kn", Kind::Number, 0, true},
        {"ks", Kind::Text, 0, true},
    };
    for (const auto& t : kTypes) {
        if (type == t.type) {
            col.kind = t.kind;
            col.arity = t.arity;
            col.key = t.key;
        }
    }
    return col;
}

// Reads the rows of one source; the result is left in `out` only when the read succeeds.
class RowReader {
public:
    RowReader(const std::string& source, bool typed)
        : source_(source),
          sharedSource_(std::make_shared<const std::string>(source)),
          typed_(typed),
          quoteRule_(!(hooks::isChinese && hooks::isChinese())) {}

    ReadStatus read(std::istream& in, int startLine, Value& out) {
        if (!in) return ReadStatus::Unreadable;
        LineReader lines(in);
        Value rows = Value::table();
        std::string_view line;
        for (line_ = 1;; ++line_) {
            auto r = lines.next(line);
            if (r == LineReader::Result::End) break;
            if (r == LineReader::Result::Broken) return ReadStatus::Unreadable;
            if (r == LineReader::Result::TooLong)
                return fail(format("line longer than %d bytes", static_cast<int64_t>(kMaxLine)));
            if (line.empty()) break;
            if (line_ < startLine) continue;
            if (!typed_) {
                if (!splitLine(line, cells_)) return fail("unmatched \"");
                Value row = Value::table();
                row.tablePtr()->reserve(cells_.size());
                for (auto& cell : cells_) row.push(Value(std::move(cell)));
                rows.push(row);
            } else if (!headerRead_) {
                if (!splitLine(line, cells_)) return fail("unmatched \"");
                readHeader();
            } else if (line.front() != '#') {
                if (!splitLine(line, cells_)) return fail("unmatched \"");
                if (!typedRow(rows)) return ReadStatus::Malformed;
            }
        }
        print("readCsv:", source_);
        out = rows;
        return ReadStatus::Ok;
    }

private:
    ReadStatus fail(const std::string& what) {
        Log::Error("readCSVStream:%s line %d: %s", source_, line_, what);
        return ReadStatus::Malformed;
    }

    void readHeader() {
        headerRead_ = true;
        for (auto& cell : cells_) columns_.push_back(parseHeaderCell(std::move(cell)));
        for (size_t i = 0; i < columns_.size(); ++i) {
            const std::string& name = columns_[i].name;
            auto same = std::find_if(names_.begin(), names_.end(), [&](const auto& n) { return n.first == name; });
            if (same != names_.end())
                same->second = i;  // a later header cell of the same name wins
            else
                names_.emplace_back(name, i);
            if (!columns_[i].key) continue;
            if (firstKey_ < 0)
                firstKey_ = static_cast<int>(i);
            else
                subKey_ = static_cast<int>(i);
        }
    }

    bool typedRow(Value& rows) {
        size_t count = std::min(cells_.size(), columns_.size());
        values_.assign(columns_.size(), Value());
        for (size_t i = 0; i < count; ++i) {
            if (!convert(columns_[i], cells_[i], values_[i])) return false;
        }
        file(rows, makeRow());
        return true;
    }

    // The row holds each value at its column position, then under its field name; nil values are
    // left out. Rows with their nil values in the same columns have the same keys in the same order,
    // so every such row shares the key storage of the first one instead of storing and hashing its
    // keys again.
    Value makeRow() {
        layoutKey_.assign(values_.size(), '0');
        size_t present = 0;
        for (size_t i = 0; i < values_.size(); ++i) {
            if (values_[i].isNil()) continue;
            layoutKey_[i] = '1';
            ++present;
        }
        auto row = std::make_shared<Table>();
        auto shape = layouts_.find(layoutKey_);
        if (shape != layouts_.end()) {
            std::vector<Value> fields;
            fields.reserve(shape->second->size());
            for (const auto& value : values_)
                if (!value.isNil()) fields.push_back(value);
            for (const auto& [name, col] : names_)
                if (!values_[col].isNil()) fields.push_back(values_[col]);
            row->setLike(*shape->second, std::move(fields));
            return Value(std::move(row));
        }
        row->reserve(2 * present);
        for (size_t i = 0; i < values_.size(); ++i)
            if (!values_[i].isNil()) row->set(Value(static_cast<int64_t>(i + 1)), values_[i]);
        for (const auto& [name, col] : names_)
            if (!values_[col].isNil()) row->set(Value(name), values_[col]);
        if (layouts_.size() < kMaxLayouts) layouts_.emplace(layoutKey_, row);
        return Value(std::move(row));
    }

    void file(Value& rows, const Value& row) {
        if (firstKey_ < 0) {
            rows.push(row);
            return;
        }
        const Value& key = values_[static_cast<size_t>(firstKey_)];
        const Value* sub = subKey_ < 0 ? nullptr : &values_[static_cast<size_t>(subKey_)];
        if (key.isNil() || (sub && sub->isNil())) {
            // Only a row cut short before its key cells gets here; it cannot be filed anywhere.
            Log::Error("readCSVStream:%s line %d: row without its key, skipped", source_, line_);
            return;
        }
        if (!sub) {
            rows.set(key, row);
            return;
        }
        Value inner = rows.get(key);
        if (!inner.isTable()) {
            inner = Value::table();
            rows.set(key, inner);
        }
        inner.set(*sub, row);
    }

    bool convert(const Column& col, const std::string& cell, Value& out) {
        switch (col.kind) {
            case Kind::Number: {
                auto n = readNumber(cell);
                out = !n ? Value(0) : n->isInteger ? Value(n->integer) : Value(n->real);
                return true;
            }
            case Kind::NumberOrNil: {
                auto n = readNumber(cell);
                if (n) out = n->isInteger ? Value(n->integer) : Value(n->real);
                return true;
            }
            case Kind::Flag: {
                auto n = readNumber(cell);
                out = Value(n && n->toNumber(0) != 0);
                return true;
            }
            case Kind::Text: out = Value(quoteRule_ ? csvQuoteRule(cell) : cell); return true;
            case Kind::Table:
                if (cell.empty()) {
                    out = Value::table();
                    return true;
                }
                return evaluate(col, cell, CsvExpr::Form::TableBody, out);
            case Kind::TableOrNil:
                return cell.empty() || evaluate(col, cell, CsvExpr::Form::TableBody, out);
            case Kind::Expression: return cell.empty() || evaluate(col, cell, CsvExpr::Form::Expression, out);
            case Kind::Function: {
                std::string error;
                auto expr = compile(cell, CsvExpr::Form::Expression, col.arity, false, error);
                if (!expr) return cellError(col, error);
                out = CsvExpr::makeFunction(std::move(expr), sharedSource_, line_);
                return true;
            }
            case Kind::Skip: return true;
        }
        return true;
    }

    bool evaluate(const Column& col, const std::string& cell, CsvExpr::Form form, Value& out) {
        std::string error;
        auto expr = compile(cell, form, 0, quoteRule_, error);
        if (!expr || !expr->evaluate({}, out, error)) return cellError(col, error);
        return true;
    }

    // A text standing in many cells of one way of compiling is compiled once per read. The compiled
    // form is read only and each cell still gets a value of its own: every evaluation builds its
    // tables anew and every function cell is a function value of its own.
    std::shared_ptr<const CsvExpr> compile(const std::string& cell, CsvExpr::Form form, int arity, bool quoteRule,
                                           std::string& error) {
        size_t way = form == CsvExpr::Form::TableBody ? 0 : quoteRule ? 1 : 2 + static_cast<size_t>(arity);
        auto& compiled = compiled_[way];
        auto found = compiled.find(cell);
        if (found != compiled.end()) return found->second;
        auto expr = CsvExpr::compile(cell, form, arity, quoteRule, error);
        if (expr && compiledCount_ < kMaxCompiled) {
            compiled.emplace(cell, expr);
            ++compiledCount_;
        }
        return expr;
    }

    bool cellError(const Column& col, const std::string& error) {
        size_t column = static_cast<size_t>(&col - columns_.data()) + 1;
        fail(format("column %d (%s): %s", static_cast<int64_t>(column), col.header, error));
        return false;
    }

    // Bounds on what a read keeps for reuse, so that a file of distinct cells does not hold them all.
    static constexpr size_t kMaxLayouts = 64;
    static constexpr size_t kMaxCompiled = 4096;

    const std::string& source_;
    std::shared_ptr<const std::string> sharedSource_;  // shared by the function cells of the read
    bool typed_;
    bool quoteRule_;
    int line_ = 0;
    bool headerRead_ = false;
    std::vector<Column> columns_;
    std::vector<std::pair<std::string, size_t>> names_;
    int firstKey_ = -1;
    int subKey_ = -1;
    std::vector<std::string> cells_;
    std::vector<Value> values_;
    std::string layoutKey_;  // one byte a column: '1' where the row holds a value
    std::unordered_map<std::string, std::shared_ptr<const Table>> layouts_;
    // Compiled texts: table bodies, expressions under the quote rule, then functions by arity.
    std::array<std::unordered_map<std::string, std::shared_ptr<const CsvExpr>>, 6> compiled_;
    size_t compiledCount_ = 0;
};

}  // namespace

Value readCSVStream(std::istream& stream, int start_line, bool table_head, const std::string& msg) {
    Value rows;
    RowReader(msg, table_head).read(stream, start_line, rows);
    return rows;
}

Value readCSVEx(const std::string& file, int start_line, bool table_head) {
    if (CsvCache.count(file)) {
        Log::Error("readCSVEx:%s already read", file);
        Log::raise(format("readCSVEx:%s already read", file));
    }
    std::string name = file;
    std::replace(name.begin(), name.end(), '\\', '/');
    engine::FileSystem& files = engine::engine().files();
    ReadStatus status = ReadStatus::Unreadable;
    Value rows;
    for (auto prefix = g_ConfigSearchPath.rbegin(); prefix != g_ConfigSearchPath.rend(); ++prefix) {
        std::string path = *prefix + name;
        if (!files.isFileExist(path)) continue;
        auto stream = files.open(path);
        if (stream) status = RowReader(name, table_head).read(*stream, start_line, rows);
        break;
    }
    if (status == ReadStatus::Malformed) return Value();
    if (status == ReadStatus::Unreadable) {
        Log::Error("%s not found", name);
        return Value();
    }
    CsvCache.insert(name);
    return rows;
}

Value readCSV(const std::string& file) { return readCSVEx(file, 2, true); }

void resetCsvCache() { CsvCache.clear(); }

void loadCsvModule() {
    CsvCache.clear();
    g_ConfigSearchPath = {""};
    CsvGlobals::reset();
}

}  // namespace rpg
