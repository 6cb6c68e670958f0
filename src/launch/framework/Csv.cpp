#include "launch/framework/Csv.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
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
// of the first line removed. The stream is read a block at a time into a bounded buffer that always
// has room for the longest line allowed, so an overlong line is reported instead of being split or
// held whole in memory. A line stays valid until the next one is asked for.
class LineReader {
public:
    enum class Result { Line, End, TooLong, Broken };

    explicit LineReader(std::istream& in) : in_(in), buf_(kBlock) {}

    Result next(std::string_view& line) {
        for (;;) {
            const char* start = buf_.data() + at_;
            size_t have = end_ - at_;
            // The line feed, if any, of a line short enough, which is one of at most kMaxLine bytes
            // and a carriage return.
            const void* feed = std::memchr(start, '\n', std::min(have, kMaxLine + 2));
            if (feed) {
                size_t length = static_cast<size_t>(static_cast<const char*>(feed) - start);
                at_ += length + 1;
                return finish(start, length, line);
            }
            if (have >= kMaxLine + 2) return Result::TooLong;
            if (ended_) {
                if (have == 0) return Result::End;
                at_ = end_;
                return finish(start, have, line);
            }
            std::memmove(buf_.data(), start, have);
            at_ = 0;
            end_ = have;
            in_.read(buf_.data() + end_, static_cast<std::streamsize>(buf_.size() - end_));
            end_ += static_cast<size_t>(in_.gcount());
            if (in_.bad() || (in_.fail() && !in_.eof())) return Result::Broken;
            ended_ = in_.eof();
        }
    }

private:
    static constexpr size_t kBlock = 4 * kMaxLine;

    Result finish(const char* start, size_t length, std::string_view& line) {
        line = std::string_view(start, length);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (first_) {
            first_ = false;
            if (line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);
        }
        return line.size() > kMaxLine ? Result::TooLong : Result::Line;
    }

    std::istream& in_;
    std::vector<char> buf_;
    size_t at_ = 0;   // the first byte not yet handed out
    size_t end_ = 0;  // the end of the bytes read
    bool ended_ = false;
    bool first_ = true;
};

// Splits a line into its cells. A quoted cell runs to its closing quote ("" inside stands for one
// quote, commas belong to it) and whatever follows up to the next comma is dropped; any other cell
// runs to the next comma as it stands. False when a quoted cell does not close on its line. The
// cells look into the line, or into the splitter's own buffer for a quoted cell holding "": they
// stay valid until the next split.
class LineSplitter {
public:
    bool split(std::string_view line, std::vector<std::string_view>& cells) {
        cells.clear();
        if (!std::memchr(line.data(), '"', line.size())) {
            splitPlain(line, cells);
            return true;
        }
        // No decoded cell is longer than its line: reserving that keeps earlier cells in place.
        unquoted_.clear();
        unquoted_.reserve(line.size());
        size_t i = 0;
        for (;;) {
            if (i < line.size() && line[i] == '"') {
                size_t j = i + 1;
                size_t start = j;
                bool decoded = false;
                size_t from = unquoted_.size();
                for (;;) {
                    const void* quote = j < line.size() ? std::memchr(line.data() + j, '"', line.size() - j) : nullptr;
                    if (!quote) return false;
                    j = static_cast<size_t>(static_cast<const char*>(quote) - line.data());
                    if (j + 1 < line.size() && line[j + 1] == '"') {
                        // The first "" moves the cell into the decoded buffer.
                        unquoted_.append(line.substr(start, j + 1 - start));
                        decoded = true;
                        j += 2;
                        start = j;
                        continue;
                    }
                    break;
                }
                if (decoded) {
                    unquoted_.append(line.substr(start, j - start));
                    cells.push_back(std::string_view(unquoted_).substr(from));
                } else {
                    cells.push_back(line.substr(start, j - start));
                }
                size_t comma = nextComma(line, j + 1);
                if (comma == std::string_view::npos) return true;
                i = comma + 1;
            } else {
                size_t comma = nextComma(line, i);
                if (comma == std::string_view::npos) {
                    cells.push_back(line.substr(i));
                    return true;
                }
                cells.push_back(line.substr(i, comma - i));
                i = comma + 1;
            }
        }
    }

private:
    // A line without quotes is cut at every comma; its commas are found eight bytes at a time.
    static void splitPlain(std::string_view line, std::vector<std::string_view>& cells) {
        const char* text = line.data();
        const size_t size = line.size();
        size_t start = 0;
        size_t i = 0;
        for (; i + 8 <= size; i += 8) {
            uint64_t word;
            std::memcpy(&word, text + i, 8);
            // A comma becomes a zero byte, and each zero byte (and no other) gets its top bit set:
            // adding 0x7F to the low seven bits of a byte cannot carry into the next one.
            uint64_t x = word ^ 0x2C2C2C2C2C2C2C2C;
            uint64_t commas = ~(((x & 0x7F7F7F7F7F7F7F7F) + 0x7F7F7F7F7F7F7F7F) | x | 0x7F7F7F7F7F7F7F7F);
            for (; commas; commas &= commas - 1) {
                size_t comma = i + static_cast<size_t>(__builtin_ctzll(commas)) / 8;
                cells.push_back(line.substr(start, comma - start));
                start = comma + 1;
            }
        }
        for (; i < size; ++i) {
            if (text[i] != ',') continue;
            cells.push_back(line.substr(start, i - start));
            start = i + 1;
        }
        cells.push_back(line.substr(start));
    }

    // Most cells are short: a plain scan of their first bytes finds their end sooner than a call
    // would; a longer cell is searched on.
    static size_t nextComma(std::string_view line, size_t from) {
        size_t near = std::min(line.size(), from + 8);
        for (size_t i = from; i < near; ++i)
            if (line[i] == ',') return i;
        return line.find(',', near);
    }

    std::string unquoted_;
};

// Looks texts up by a view, without making a string of it.
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || isDigit(c); }

// Adds the digits from `at` up to the first other byte or `limit` to `whole`; gives where they end.
const char* readDigits(const char* at, const char* limit, uint64_t& whole) {
    for (; at != limit; ++at) {
        auto digit = static_cast<unsigned>(static_cast<unsigned char>(*at)) - '0';
        if (digit > 9) break;
        whole = whole * 10 + digit;
    }
    return at;
}

// Nearly every number cell is a plain decimal: an optional minus, digits, and perhaps a point with
// digits after it. Those are read straight with from_chars, which gives what parseNumber gives for
// them; every other form (blanks, a plus sign, hexadecimal, an exponent, an integer too large for
// 64 bits) goes through parseNumber.
// Most cells have fewer than 16 digits: their digits are read as one integer, and a real is that
// integer over a power of ten, which is exact in both terms and so rounds as from_chars rounds the
// text. False for a cell of any other form.
inline bool readShortNumber(std::string_view cell, ParsedNumber& n) {
    const char* first = cell.data();
    const char* last = first + cell.size();
    bool negative = first != last && *first == '-';
    const char* digits = first + (negative ? 1 : 0);
    uint64_t whole = 0;
    const char* at = readDigits(digits, digits + std::min<ptrdiff_t>(last - digits, 16), whole);
    if (at == digits || at - digits >= 16) return false;
    if (at == last) {
        n.isInteger = true;
        n.integer = negative ? -static_cast<int64_t>(whole) : static_cast<int64_t>(whole);
        return true;
    }
    if (*at != '.') return false;
    const char* fraction = ++at;
    at = readDigits(at, digits + std::min<ptrdiff_t>(last - digits, 17), whole);
    static constexpr double kTens[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16};
    if (at != last || at == fraction || whole > (uint64_t{1} << 53)) return false;
    n.isInteger = false;
    n.real = static_cast<double>(whole) / kTens[at - fraction];
    if (negative) n.real = -n.real;
    return true;
}

std::optional<ParsedNumber> readNumber(std::string_view cell) {
    const char* first = cell.data();
    const char* last = first + cell.size();
    ParsedNumber n;
    if (readShortNumber(cell, n)) return n;
    // from_chars takes an optional minus and digits: all of the cell for an integer that fits.
    auto r = std::from_chars(first, last, n.integer);
    if (r.ec == std::errc() && r.ptr == last) return n;
    if ((r.ec == std::errc() || r.ec == std::errc::result_out_of_range) && r.ptr != last && *r.ptr == '.') {
        const char* fraction = r.ptr + 1;
        const char* end = fraction;
        while (end != last && isDigit(*end)) ++end;
        if (end != fraction && end == last) {
            n.isInteger = false;
            auto real = std::from_chars(first, last, n.real);
            if (real.ec == std::errc() && real.ptr == last) return n;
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
        // The rows and everything in them take their memory from one arena, which goes back to the
        // heap in one step once the last of them is gone; the list of rows itself takes the heap.
        TableArenaScope arena;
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
                if (!splitter_.split(line, cells_)) return fail("unmatched \"");
                Value row = Value::table();
                row.tablePtr()->reserve(cells_.size());
                for (auto cell : cells_) row.push(Value(cell));
                rows.push(row);
            } else if (!headerRead_) {
                if (!splitter_.split(line, cells_)) return fail("unmatched \"");
                readHeader();
            } else if (line.front() != '#') {
                if (!splitter_.split(line, cells_)) return fail("unmatched \"");
                if (!typedRow(rows)) return ReadStatus::Malformed;
            }
        }
        print("readCsv:", source_);
        out = rows;
        return ReadStatus::Ok;
    }

private:
    // Compiled texts by their text, for one way of compiling.
    using Compiled = std::unordered_map<std::string, std::shared_ptr<const CsvExpr>, TextHash, std::equal_to<>>;

    ReadStatus fail(const std::string& what) {
        Log::Error("readCSVStream:%s line %d: %s", source_, line_, what);
        return ReadStatus::Malformed;
    }

    void readHeader() {
        headerRead_ = true;
        for (auto cell : cells_) columns_.push_back(parseHeaderCell(std::string(cell)));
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
        // The last row took the values over, leaving their places empty.
        values_.clear();
        values_.reserve(columns_.size());
        for (size_t i = 0; i < count; ++i) {
            if (!convert(columns_[i], cells_[i])) return false;
        }
        values_.resize(columns_.size());
        // The keys are taken before the row takes the values over.
        Value key = keyValue(firstKey_);
        Value sub = keyValue(subKey_);
        file(rows, std::move(key), std::move(sub), makeRow());
        return true;
    }

    // The row holds each value at its column position, then under its field name; nil values are
    // left out. Rows with their nil values in the same columns have the same keys in the same order,
    // so every such row shares the key storage of the first one instead of storing and hashing its
    // keys again, and holds each value once, in its column's place, for both of its keys.
    Value makeRow() {
        layoutKey_.assign(values_.size(), '0');
        size_t present = 0;
        for (size_t i = 0; i < values_.size(); ++i) {
            if (values_[i].isNil()) continue;
            layoutKey_[i] = '1';
            ++present;
        }
        auto row = Table::make();
        if (const Table* shape = findLayout()) {
            row->setRepeating(*shape, std::span<Value>(values_));
            return Value(std::move(row));
        }
        std::vector<uint32_t> sources;
        sources.reserve(2 * present);
        row->reserve(2 * present);
        for (size_t i = 0; i < values_.size(); ++i) {
            if (values_[i].isNil()) continue;
            row->set(Value(static_cast<int64_t>(i + 1)), values_[i]);
            sources.push_back(static_cast<uint32_t>(i));
        }
        for (const auto& [name, col] : names_) {
            if (values_[col].isNil()) continue;
            row->set(Value(name), values_[col]);
            sources.push_back(static_cast<uint32_t>(col));
        }
        if (layouts_.size() < kMaxLayouts) {
            row->repeatValues(std::move(sources));
            lastLayout_ = &*layouts_.emplace(layoutKey_, row).first;
        }
        return Value(std::move(row));
    }

    // The shape of the rows with this row's layout, the last one used tried first: nearly every row
    // of a file has the layout of the row before it.
    const Table* findLayout() {
        if (lastLayout_ && lastLayout_->first == layoutKey_) return lastLayout_->second.get();
        auto found = layouts_.find(layoutKey_);
        if (found == layouts_.end()) return nullptr;
        lastLayout_ = &*found;
        return found->second.get();
    }

    Value keyValue(int column) const { return column < 0 ? Value() : values_[static_cast<size_t>(column)]; }

    void file(Value& rows, const Value& key, const Value& sub, Value row) {
        if (firstKey_ < 0) {
            rows.push(std::move(row));
            return;
        }
        if (key.isNil() || (subKey_ >= 0 && sub.isNil())) {
            // Only a row cut short before its key cells gets here; it cannot be filed anywhere.
            Log::Error("readCSVStream:%s line %d: row without its key, skipped", source_, line_);
            return;
        }
        if (subKey_ < 0) {
            rows.set(key, std::move(row));
            return;
        }
        Value inner = rows.get(key);
        if (!inner.isTable()) {
            inner = Value::table();
            rows.set(key, inner);
        }
        inner.set(sub, std::move(row));
    }

    // Appends the value of a cell to values_ (nil when it has none).
    bool convert(const Column& col, std::string_view cell) {
        switch (col.kind) {
            case Kind::Number: {
                ParsedNumber plain;
                if (readShortNumber(cell, plain)) {
                    appendNumber(plain);
                    return true;
                }
                auto n = readNumber(cell);
                if (!n)
                    values_.emplace_back(0);
                else
                    appendNumber(*n);
                return true;
            }
            case Kind::NumberOrNil: {
                auto n = readNumber(cell);
                if (!n)
                    values_.emplace_back();
                else
                    appendNumber(*n);
                return true;
            }
            case Kind::Flag: {
                auto n = readNumber(cell);
                values_.emplace_back(n && n->toNumber(0) != 0);
                return true;
            }
            case Kind::Text:
                if (quoteRule_)
                    values_.emplace_back(csvQuoteRule(cell));
                else
                    values_.emplace_back(cell);
                return true;
            case Kind::Table:
                if (cell.empty()) {
                    values_.push_back(Value::table());
                    return true;
                }
                return evaluate(col, cell, CsvExpr::Form::TableBody);
            case Kind::TableOrNil:
                return cell.empty() ? appendNil() : evaluate(col, cell, CsvExpr::Form::TableBody);
            case Kind::Expression: return cell.empty() ? appendNil() : evaluate(col, cell, CsvExpr::Form::Expression);
            case Kind::Function: {
                std::string error;
                Value fn = function(cell, col.arity, error);
                if (fn.isNil()) return cellError(col, error);
                values_.push_back(std::move(fn));
                return true;
            }
            case Kind::Skip: return appendNil();
        }
        return appendNil();
    }

    void appendNumber(const ParsedNumber& n) {
        if (n.isInteger)
            values_.emplace_back(n.integer);
        else
            values_.emplace_back(n.real);
    }

    bool appendNil() {
        values_.emplace_back();
        return true;
    }

    bool evaluate(const Column& col, std::string_view cell, CsvExpr::Form form) {
        std::string error;
        const CsvExpr* expr = compiledOrOnce(cell, form, error);
        if (!expr) return cellError(col, error);
        if (!expr->evaluate({}, values_.emplace_back(), error)) return cellError(col, error);
        return true;
    }

    // A text standing in many cells of one way of compiling is compiled once per read. The compiled
    // form is read only and each cell still gets a value of its own: every evaluation builds its
    // tables anew and every function cell is a function value of its own. A text is kept from the
    // second time it is seen on, so that a column of texts each standing once (or a file of them)
    // stores none. Nil and a message in `error` when the text does not compile.
    Value function(std::string_view cell, int arity, std::string& error) {
        const auto form = CsvExpr::Form::Expression;
        Compiled& compiled = compiled_[way(form, arity, false)];
        auto found = compiled.find(cell);
        if (found != compiled.end()) return CsvExpr::makeFunction(found->second, sharedSource_, line_);
        if (compiledCount_ < kMaxCompiled && seenBefore(cell, form, arity, false)) {
            auto expr = compileAndKeep(compiled, cell, form, arity, false, error);
            return expr ? CsvExpr::makeFunction(std::move(expr), sharedSource_, line_) : Value();
        }
        CsvExpr expr;
        if (!molds_.compile(expr, cell, form, arity, false, error)) return Value();
        return CsvExpr::makeFunction(std::move(expr), sharedSource_, line_);
    }

    // The compiled form of a table or t2 cell, which is evaluated at once and not kept by the cell:
    // a text seen for the first time is compiled into the read's own reused expression.
    const CsvExpr* compiledOrOnce(std::string_view cell, CsvExpr::Form form, std::string& error) {
        Compiled& compiled = compiled_[way(form, 0, quoteRule_)];
        auto found = compiled.find(cell);
        if (found != compiled.end()) return found->second.get();
        if (compiledCount_ < kMaxCompiled && seenBefore(cell, form, 0, quoteRule_))
            return compileAndKeep(compiled, cell, form, 0, quoteRule_, error).get();
        return molds_.once(once_, cell, form, quoteRule_, error);
    }

    // Compiles a text met before and keeps it for the cells after it; null and a message in `error`
    // when it does not compile.
    std::shared_ptr<const CsvExpr> compileAndKeep(Compiled& compiled, std::string_view cell, CsvExpr::Form form,
                                                  int arity, bool quoteRule, std::string& error) {
        auto expr = std::make_shared<CsvExpr>();
        if (!molds_.compile(*expr, cell, form, arity, quoteRule, error)) return nullptr;
        compiled.emplace(std::string(cell), expr);
        ++compiledCount_;
        return expr;
    }

    static size_t way(CsvExpr::Form form, int arity, bool quoteRule) {
        return form == CsvExpr::Form::TableBody ? 0 : quoteRule ? 1 : 2 + static_cast<size_t>(arity);
    }

    // Whether the text was seen in this way before, as far as a table of the last texts' hashes
    // tells: a text whose slot another took since is taken as new, which only costs a compile.
    bool seenBefore(std::string_view cell, CsvExpr::Form form, int arity, bool quoteRule) {
        if (seen_.empty()) seen_.assign(kSeenSlots, 0);
        size_t hash = std::hash<std::string_view>()(cell) * 8 + way(form, arity, quoteRule) + 1;
        size_t& slot = seen_[(hash ^ (hash >> 17)) % kSeenSlots];
        if (slot == hash) return true;
        slot = hash;
        return false;
    }

    bool cellError(const Column& col, const std::string& error) {
        size_t column = static_cast<size_t>(&col - columns_.data()) + 1;
        fail(format("column %d (%s): %s", static_cast<int64_t>(column), col.header, error));
        return false;
    }

    // Bounds on what a read keeps for reuse, so that a file of distinct cells does not hold them all.
    static constexpr size_t kMaxLayouts = 64;
    static constexpr size_t kMaxCompiled = 4096;
    static constexpr size_t kSeenSlots = 4096;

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
    LineSplitter splitter_;
    std::vector<std::string_view> cells_;
    std::vector<Value> values_;
    std::string layoutKey_;  // one byte a column: '1' where the row holds a value
    using Layouts = std::unordered_map<std::string, std::shared_ptr<const Table>>;
    Layouts layouts_;
    const Layouts::value_type* lastLayout_ = nullptr;  // elements of the map stay where they are
    // Compiled texts: table bodies, expressions under the quote rule, then functions by arity.
    std::array<Compiled, 6> compiled_;
    size_t compiledCount_ = 0;
    std::vector<size_t> seen_;  // hashes of the texts seen, by way, made at the first compile
    CsvExprMolds molds_;
    CsvExpr once_;  // the compiled form of the last table or t2 text seen once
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
