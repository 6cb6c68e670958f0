/*
 * Turns values into data-literal text and back, and prints tables for dumps. Saver walks a value
 * recursively and appends to one string; Loader is a recursive-descent reader that moves one
 * position through the text and stops at the first error. The two must agree on the syntax:
 * positional counting, name rules, escapes and the nesting limit on one side match the other.
 * Saver and printTable each keep a set of the tables they are inside of, which is how they stop at
 * a table that holds itself. The loading functions all go through tryLoad and differ in what they
 * log.
 */
#include "game/logic/TableUtil.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <unordered_set>

#include "launch/framework/Log.h"

namespace rpg {

namespace {

bool isNameStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool isNameChar(char c) { return isNameStart(c) || (c >= '0' && c <= '9'); }
bool isKeyword(std::string_view s) { return s == "nil" || s == "true" || s == "false"; }

// Decides whether a key can be written bare as name=value. The keywords are left out because
// Loader::nameThenEquals does not take them as field names, so the key "true" is written
// ["true"]=.
bool isName(const std::string& s) {
    if (s.empty() || !isNameStart(s[0]) || isKeyword(s)) return false;
    for (char c : s)
        if (!isNameChar(c)) return false;
    return true;
}

// ---- save ----

class Saver {
public:
    std::string out;

    // `depth` is the number of tables around the value, 0 at the top. Types without a text form
    // end in the default branch as nil.
    void value(const Value& v, int depth) {
        switch (v.type()) {
            case Value::Type::Boolean: out += v.asBool() ? "true" : "false"; return;
            case Value::Type::Integer: out += std::to_string(v.toInteger()); return;
            case Value::Type::Real: real(v.toNumber()); return;
            case Value::Type::Text: text(v.text()); return;
            case Value::Type::Table: table(v, depth); return;
            default: out += "nil"; return;
        }
    }

private:
    void real(double d) {
        // The literal syntax has no form for NaN, so it is lost as nil.
        if (std::isnan(d)) {
            out += "nil";
            return;
        }
        if (std::isinf(d)) {
            // Too large for a double on purpose: Loader::number accepts the form and strtod turns
            // it into infinity with the same sign.
            out += d > 0 ? "1e999" : "-1e999";
            return;
        }
        char buf[40];
        // 17 significant digits are enough to get the same double back; 0.1 is written
        // 0.10000000000000001.
        std::snprintf(buf, sizeof buf, "%.17g", d);
        std::string s = buf;
        // Without a point or an exponent the text would read back as an integer.
        if (s.find_first_of(".e") == std::string::npos) s += ".0";
        out += s;
    }

    void text(const std::string& s) {
        out += '"';
        // As unsigned, bytes from 0x80 up (the parts of UTF-8 letters) are not below 0x20 and are
        // copied as they are.
        for (unsigned char c : s) {
            switch (c) {
                case '"': out += "\\\""; break;
                case '\\': out += "\\\\"; break;
                case '\n': out += "\\n"; break;
                case '\r': out += "\\r"; break;
                case '\t': out += "\\t"; break;
                default:
                    if (c < 0x20 || c == 0x7f) {
                        char buf[8];
                        // Padded to three digits because the loader takes up to three: byte 1
                        // followed by the character 2 is written \0012 and reads back as those
                        // two, whereas \12 would read as byte 12.
                        std::snprintf(buf, sizeof buf, "\\%03u", static_cast<unsigned>(c));
                        out += buf;
                    } else {
                        out += static_cast<char>(c);
                    }
            }
        }
        out += '"';
    }

    static bool storable(const Value& v) {
        return v.isBool() || v.isNumber() || v.isText() || v.isTable();
    }

    void table(const Value& v, int depth) {
        const Table* t = v.tablePtr();
        // The top table has depth 0, so 64 levels are written and a table on the 65th becomes nil.
        if (depth >= table_util::kMaxDepth) {
            Log::Error("table.save: tables nested deeper than %d, written as nil", table_util::kMaxDepth);
            out += "nil";
            return;
        }
        // The set holds just the tables between the top and this one. A table met twice side by
        // side is written twice; one met inside itself is refused.
        if (!open_.insert(t).second) {
            Log::Error("table.save: a table holds itself, written as nil");
            out += "nil";
            return;
        }
        out += '{';
        bool first = true;
        int64_t next = 1;
        for (const auto& [key, item] : *t) {
            // Skipped fields are sorted out before the comma is written, so they leave no empty
            // place between commas.
            if (!storable(item) || !(key.isBool() || key.isNumber() || key.isText())) continue;
            // A NaN key would come out as nil, which the loader refuses as a key and with it the
            // whole text. Infinite keys are left out too.
            if (key.isReal() && !std::isfinite(key.toNumber())) continue;
            if (!first) out += ',';
            first = false;
            // A key is dropped when it is the number the loader will count to by itself: keys 1, 2
            // and 5 give {a,b,[5]=c} for items a, b, c. A positional table that is refused still
            // writes nil, so the count stays in step.
            if (key.isInteger() && key.toInteger() == next) {
                ++next;
            } else if (key.isText() && isName(key.text())) {
                out += key.text();
                out += '=';
            } else {
                out += '[';
                value(key, depth + 1);
                out += "]=";
            }
            value(item, depth + 1);
        }
        out += '}';
        // Leaving the table takes it out of the set; without this a second, harmless mention of it
        // would be taken for a loop.
        open_.erase(t);
    }

    std::unordered_set<const Table*> open_;
};

// ---- load ----

class Loader {
public:
    // Keeps a view and not a copy, so the text must outlive the loader.
    explicit Loader(std::string_view s) : s_(s) {}

    // Accepts exactly one value with blanks around it; `error` is set only when it returns false.
    bool run(Value& out, std::string& error) {
        skipBlanks();
        if (!value(out, 0)) {
            error = error_;
            return false;
        }
        skipBlanks();
        if (pos_ != s_.size()) {
            error = at("text after the value");
            return false;
        }
        return true;
    }

private:
    std::string at(const std::string& what) const { return what + " at offset " + std::to_string(pos_); }
    // Keeps the first reason, with the position where it arose, and returns false so that a caller
    // can fail and return in one statement.
    bool fail(const std::string& what) {
        if (error_.empty()) error_ = at(what);
        return false;
    }

    bool atEnd() const { return pos_ >= s_.size(); }
    // The '\0' at the end matches none of the characters looked for, so most tests on peek need no
    // separate check for the end.
    char peek() const { return atEnd() ? '\0' : s_[pos_]; }

    void skipBlanks() {
        while (!atEnd() && (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\n' || s_[pos_] == '\r')) ++pos_;
    }

    // Chooses the reader by the first character, so one character is enough to tell tables, texts,
    // numbers and words apart. `depth` counts the tables around the value, as in Saver.
    bool value(Value& out, int depth) {
        skipBlanks();
        if (atEnd()) return fail("a value is missing");
        char c = peek();
        if (c == '{') return table(out, depth);
        if (c == '"' || c == '\'') return text(out);
        if (c == '-' || c == '.' || (c >= '0' && c <= '9')) return number(out);
        if (isNameStart(c)) {
            size_t start = pos_;
            while (!atEnd() && isNameChar(peek())) ++pos_;
            std::string_view word = s_.substr(start, pos_ - start);
            if (word == "nil") return out = Value(), true;
            if (word == "true") return out = Value(true), true;
            if (word == "false") return out = Value(false), true;
            // Both cases below are refused; looking past the blanks only decides whether the error
            // speaks of a call or of a bare name.
            skipBlanks();
            if (word == "function" || peek() == '(' || peek() == '"' || peek() == '\'' || peek() == '{' ||
                peek() == ':' || peek() == '.')
                return fail("a call or function \"" + std::string(word) + "\"");
            return fail("the name \"" + std::string(word) + "\" where a value belongs");
        }
        return fail(std::string("the character '") + c + "'");
    }

    // Checks the form by hand before converting, so the library functions see only text of this
    // grammar. A leading "+" is not accepted.
    bool number(Value& out) {
        size_t start = pos_;
        if (peek() == '-') ++pos_;
        bool digits = false, real = false;
        while (!atEnd() && peek() >= '0' && peek() <= '9') ++pos_, digits = true;
        if (peek() == '.') {
            real = true;
            ++pos_;
            while (!atEnd() && peek() >= '0' && peek() <= '9') ++pos_, digits = true;
        }
        // Digits on one side of the point are enough: "5." and ".5" pass, "-" and "." do not.
        if (!digits) return fail("a malformed number");
        if (peek() == 'e' || peek() == 'E') {
            real = true;
            ++pos_;
            if (peek() == '+' || peek() == '-') ++pos_;
            bool exp = false;
            while (!atEnd() && peek() >= '0' && peek() <= '9') ++pos_, exp = true;
            if (!exp) return fail("a malformed number");
        }
        // Stops "12a" here, where the error can name the number, instead of reading 12 and leaving
        // "a" behind.
        if (isNameChar(peek())) return fail("a malformed number");
        std::string_view text = s_.substr(start, pos_ - start);
        if (!real) {
            int64_t i = 0;
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), i);
            // A whole number beyond 64 bits, such as 9223372036854775808, fails this test and goes
            // on to be read as a real.
            if (ec == std::errc() && end == text.data() + text.size()) return out = Value(i), true;
        }
        // strtod reads the whole run (an integer too large for 64 bits becomes a real); the run was
        // checked above, so it cannot read past it.
        std::string copy(text);
        out = Value(std::strtod(copy.c_str(), nullptr));
        return true;
    }

    bool text(Value& out) {
        // value calls this with the position on the opening quote, so the read needs no check for
        // the end.
        char quote = s_[pos_++];
        std::string result;
        for (;;) {
            if (atEnd()) return fail("an unterminated text");
            char c = s_[pos_++];
            // Only the quote that opened the text closes it; the other kind may stand inside
            // without an escape.
            if (c == quote) break;
            // A raw line break is refused; Saver::text writes it as \n or \r.
            if (c == '\n' || c == '\r') return fail("a line break inside a text");
            if (c != '\\') {
                result += c;
                continue;
            }
            if (atEnd()) return fail("an unterminated text");
            char e = s_[pos_++];
            switch (e) {
                case 'n': result += '\n'; break;
                case 'r': result += '\r'; break;
                case 't': result += '\t'; break;
                case 'a': result += '\a'; break;
                case 'b': result += '\b'; break;
                case 'f': result += '\f'; break;
                case 'v': result += '\v'; break;
                case '\\': result += '\\'; break;
                case '"': result += '"'; break;
                case '\'': result += '\''; break;
                case 'x': {
                    int v = 0;
                    // Exactly two hex digits are needed: \x41 gives "A", while \x4 before a
                    // closing quote is refused.
                    for (int k = 0; k < 2; ++k) {
                        int d = atEnd() ? -1 : hexDigit(s_[pos_]);
                        if (d < 0) return fail("a malformed \\x escape");
                        v = v * 16 + d;
                        ++pos_;
                    }
                    result += static_cast<char>(v);
                    break;
                }
                default: {
                    if (e < '0' || e > '9') return fail(std::string("the escape \\") + e);
                    int v = e - '0';
                    // Takes at most two digits after the first, so \0012 is byte 1 and then the
                    // character 2; \300 is read whole and refused below.
                    for (int k = 0; k < 2 && !atEnd() && peek() >= '0' && peek() <= '9'; ++k) v = v * 10 + (s_[pos_++] - '0');
                    if (v > 255) return fail("a decimal escape over 255");
                    result += static_cast<char>(v);
                }
            }
        }
        out = Value(std::move(result));
        return true;
    }

    static int hexDigit(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    bool table(Value& out, int depth) {
        // The same limit as in Saver::table. It also bounds the recursion, so a long run of
        // opening braces ends in an error and not in an exhausted stack.
        if (depth >= table_util::kMaxDepth) return fail("tables nested deeper than " + std::to_string(table_util::kMaxDepth));
        ++pos_;  // the brace
        Value t = Value::table();
        // Counts positional values only: {5,x=1,6} stores 5 under 1, 1 under x and 6 under 2.
        int64_t next = 1;
        for (;;) {
            skipBlanks();
            if (atEnd()) return fail("an unclosed table");
            if (peek() == '}') {
                ++pos_;
                break;
            }
            Value key, item;
            bool positional = false;
            if (peek() == '[') {
                ++pos_;
                // A key is read as a full value, so nil and tables parse here and are turned down
                // by the checks after the "=".
                if (!value(key, depth + 1)) return false;
                skipBlanks();
                if (peek() != ']') return fail("a missing ']'");
                ++pos_;
                if (!equals()) return false;
                if (key.isNil()) return fail("a nil key");
                if (key.isTable()) return fail("a table as a key");
                if (key.isReal() && std::isnan(key.toNumber())) return fail("a key that is no number");
            } else if (isNameStart(peek()) && nameThenEquals(key)) {
                // key read
            } else {
                // Also reached by a word without "=" after it, such as true; nameThenEquals has
                // put the position back, so value reads it from its start.
                positional = true;
            }
            if (!value(item, depth + 1)) return false;
            if (positional) key = Value(next++);
            t.set(key, std::move(item));
            skipBlanks();
            // Either separator is accepted, also after the last field: {1,2,} holds two values.
            // {,} is refused, as a field must come before the separator.
            if (peek() == ',' || peek() == ';') {
                ++pos_;
            } else if (peek() != '}') {
                return fail(atEnd() ? "an unclosed table" : "a missing ',' between fields");
            }
        }
        // `out` is set only when the closing brace was found, so a failure inside leaves no
        // half-filled table there.
        out = std::move(t);
        return true;
    }

    bool equals() {
        skipBlanks();
        if (peek() != '=') return fail("a missing '='");
        ++pos_;
        return true;
    }

    // A name followed by "=" is a field name; anything else leaves the position where it was.
    bool nameThenEquals(Value& key) {
        size_t start = pos_;
        while (!atEnd() && isNameChar(peek())) ++pos_;
        std::string word(s_.substr(start, pos_ - start));
        skipBlanks();
        // In {nil=1} the word is not taken as a name; nil is then read as a positional value and
        // the "=" is refused.
        if (peek() == '=' && !isKeyword(word)) {
            ++pos_;
            key = Value(std::move(word));
            return true;
        }
        pos_ = start;
        return false;
    }

    std::string_view s_;
    size_t pos_ = 0;
    std::string error_;
};

// `indent` serves as both the margin and the depth, so a dump started at 60 shows at most four
// levels. `open` holds the tables being printed around this one.
void printTable(const Value& table, int indent, std::unordered_set<const Table*>& open) {
    const Table* t = table.tablePtr();
    // The insert comes last so that a refusal by the other tests leaves the set unchanged. A table
    // at the depth limit shows as an opening and a closing brace with nothing between.
    if (!t || indent >= table_util::kMaxDepth || !open.insert(t).second) return;
    std::string pad(static_cast<size_t>(indent) * 4, ' ');
    for (const auto& [key, value] : *t) {
        if (value.isTable()) {
            // Tests before descending, so a loop shows as {...} on one line.
            if (open.count(value.tablePtr())) {
                print(pad + key.toString() + " = {...}");
                continue;
            }
            print(pad + key.toString() + " = {");
            printTable(value, indent + 1, open);
            print(pad + "}");
        } else {
            print(pad + key.toString() + " = " + value.toString());
        }
    }
    open.erase(t);
}

}  // namespace

namespace table_util {

std::string save(const Value& value) {
    Saver saver;
    saver.value(value, 0);
    return saver.out;
}

bool loadAnswerTable(std::string_view text, Value& out, const char* answer) {
    std::string error;
    // A blank text passes tryLoad as nil and is caught by the table test; the error line then
    // carries no reason.
    if (!tryLoad(text, out, error) || !out.isTable()) {
        Log::Error("%s record does not read%s%s, answer dropped", answer, error.empty() ? "" : ": ", error.c_str());
        return false;
    }
    return true;
}

// `out` is nil whenever this returns false, because it is cleared first and the result is moved in
// only after the whole text was read.
bool tryLoad(std::string_view text, Value& out, std::string& error) {
    out = Value();
    error.clear();
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return true;
    Loader loader(text);
    Value result;
    if (!loader.run(result, error)) return false;
    out = std::move(result);
    return true;
}

Value load(std::string_view text) {
    Value out;
    std::string error;
    // A blank text gives true here, which is why it logs nothing.
    if (!tryLoad(text, out, error)) Log::Error("table.load refused: %s", error);
    return out;
}

Value shallowCopy(const Value& table) {
    Value copy = Value::table();
    // tablePtr is null for a value that is no table, and the empty copy is returned.
    if (const Table* t = table.tablePtr())
        for (const auto& [k, v] : *t) copy.set(k, v);
    return copy;
}

Value numberValue(double d) {
    constexpr double kExact = 9007199254740992.0;  // 2^53
    // The range test runs before the cast, which would be undefined for a double outside 64 bits.
    // 3.0 becomes the integer 3 and 2.5 stays real; NaN fails the first test and infinity the
    // second.
    if (std::floor(d) == d && std::fabs(d) <= kExact) return Value(static_cast<int64_t>(d));
    return Value(d);
}

}  // namespace table_util

void table_print(const Value& table, int indent) {
    std::unordered_set<const Table*> open;
    // A negative indent would turn into a huge size when the padding is built.
    printTable(table, indent < 0 ? 0 : indent, open);
}

}  // namespace rpg
