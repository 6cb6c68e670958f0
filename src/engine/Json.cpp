#include "engine/Json.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace rpg::engine {

namespace {

// Builds Values straight from the parser's events, so no intermediate document is kept and the
// depth is checked before anything deep is made.
class ValueBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit ValueBuilder(int maxDepth) : maxDepth_(maxDepth) {}

    bool null() override { return put(Value()); }
    bool boolean(bool b) override { return put(Value(b)); }
    bool number_integer(number_integer_t n) override { return put(Value(static_cast<int64_t>(n))); }
    bool number_unsigned(number_unsigned_t n) override {
        if (n > static_cast<number_unsigned_t>(INT64_MAX)) return put(Value(static_cast<double>(n)));
        return put(Value(static_cast<int64_t>(n)));
    }
    bool number_float(number_float_t d, const string_t&) override { return put(Value(d)); }
    bool string(string_t& s) override { return put(Value(std::move(s))); }
    bool binary(binary_t&) override { return false; }

    bool start_object(std::size_t) override { return open(false); }
    bool key(string_t& k) override {
        stack_.back().key = Value(std::move(k));
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(true); }
    bool end_array() override { return close(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        failed_ = true;
        return false;
    }

    bool ok() const { return !failed_ && done_; }
    Value result() const { return root_; }

private:
    struct Frame {
        Value table;
        bool array;
        Value key;
        int64_t count = 0;
    };
    bool put(Value v) {
        if (stack_.empty()) {
            root_ = std::move(v);
            done_ = true;
            return true;
        }
        Frame& f = stack_.back();
        if (f.array) {
            // A null in an array keeps its position: positions after it stay where they were.
            f.table.set(Value(static_cast<int64_t>(++f.count)), std::move(v));
        } else {
            f.table.set(f.key, std::move(v));
        }
        return true;
    }
    bool open(bool array) {
        if (static_cast<int>(stack_.size()) >= maxDepth_) {
            failed_ = true;
            return false;
        }
        Value t = Value::table();
        if (!stack_.empty()) put(t);
        else root_ = t;
        stack_.push_back({t, array, Value(), 0});
        return true;
    }
    bool close() {
        stack_.pop_back();
        if (stack_.empty()) done_ = true;
        return true;
    }

    int maxDepth_;
    std::vector<Frame> stack_;
    Value root_;
    bool failed_ = false;
    bool done_ = false;
};

// The text with every backslash inside a string doubled, so that the parser's own escape reading
// gives each string back exactly as it stood between its quotes. The character after a backslash is
// copied with it (an escaped quote or backslash escaped once more), so it never ends the string nor
// starts another escape. Outside strings nothing changes, so what is no JSON stays no JSON.
std::string escapeStringBackslashes(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (!inString) {
            inString = c == '"';
            out += c;
            continue;
        }
        if (c == '"') {
            inString = false;
            out += c;
        } else if (c == '\\') {
            out += "\\\\";
            if (i + 1 < text.size()) {
                char next = text[++i];
                if (next == '"' || next == '\\') out += '\\';
                out += next;
            }
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

std::optional<Value> decodeJsonPlainText(std::string_view text, int maxDepth) {
    return decodeJson(escapeStringBackslashes(text), maxDepth);
}

std::optional<Value> decodeJson(std::string_view text, int maxDepth) {
    ValueBuilder builder(maxDepth);
    bool parsed = nlohmann::json::sax_parse(text.begin(), text.end(), &builder, nlohmann::json::input_format_t::json,
                                            true, false);
    if (!parsed || !builder.ok()) return std::nullopt;
    return builder.result();
}

}  // namespace rpg::engine
