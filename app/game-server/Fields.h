#pragma once
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "core/Text.h"
#include "game-server/Text.h"
#include "game/logic/messages/GameWire.h"
#include "game/logic/messages/ItemWire.h"
#include "launch/framework/net/MessageFields.h"

namespace rpg::tools {

// The records of the wire (and the server's own records written the same way, with a `fields`
// visitor) as JSON for the data files and the state, and as CSV rows for the data tables. One
// visitor per direction serves every record, so a record's JSON names are its wire names.
using Json = nlohmann::ordered_json;

namespace json_fields {

// Name-and-value pairs (a hero's or an item's numbers, texts and tables) are a JSON object
// {"name": value} instead of a list of records.
template <class T>
inline constexpr bool kNamedValue = std::is_same_v<T, HeroNumberField> || std::is_same_v<T, HeroTextField> ||
                                    std::is_same_v<T, ItemTableField>;

template <class T>
Json toJson(T& v);

struct WriteVisitor {
    Json out = Json::object();
    template <class T>
    void operator()(const char* name, T& field) {
        out[name] = toJson(field);
    }
};

// The value of a named pair: its second field.
struct SecondField {
    Json* out = nullptr;
    int index = 0;
    template <class T>
    void operator()(const char*, T& field) {
        if (index++ == 1) *out = toJson(field);
    }
};

template <class T>
Json toJson(T& v) {
    if constexpr (std::is_same_v<T, bool>) return v;
    else if constexpr (std::is_arithmetic_v<T>) return v;
    else if constexpr (std::is_same_v<T, String64k> || std::is_same_v<T, std::string>)
        return static_cast<const std::string&>(v);
    else if constexpr (netfields::IsVector<T>::value) {
        if constexpr (kNamedValue<typename T::value_type>) {
            Json object = Json::object();
            for (auto& item : v) {
                SecondField second{&object[item.name]};
                item.fields(second);
            }
            return object;
        } else {
            Json list = Json::array();
            for (auto& item : v) list.push_back(toJson(item));
            return list;
        }
    } else if constexpr (netfields::Record<T>) {
        WriteVisitor w;
        v.fields(w);
        return w.out;
    } else {
        static_assert(netfields::kUnsupported<T>, "not a record type");
        return nullptr;
    }
}

// Whether the record T has a field of that name.
struct FieldFinder {
    const std::string& name;
    bool found = false;
    template <class F>
    void operator()(const char* n, F&) {
        found = found || name == n;
    }
};
template <class T>
bool hasField(const std::string& name) {
    T probe{};
    FieldFinder f{name};
    probe.fields(f);
    return f.found;
}

// Reads a JSON value into a field; `error` names the first field that is missing a right value.
bool fromJson(const Json& in, auto& out, std::string& error, const std::string& at);

template <class T>
bool readScalar(const Json& in, T& out, std::string& error, const std::string& at) {
    auto fail = [&](const char* what) {
        error = (at.empty() ? std::string("the file") : at) + ": " + what;
        return false;
    };
    if constexpr (std::is_same_v<T, bool>) {
        if (!in.is_boolean()) return fail("not true or false");
        out = in.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        if (!in.is_number_integer()) return fail("not a whole number");
        if (in.is_number_unsigned()) {
            const uint64_t value = in.get<uint64_t>();
            if (value > static_cast<uint64_t>(std::numeric_limits<T>::max())) return fail("out of range");
            out = static_cast<T>(value);
        } else {
            const int64_t value = in.get<int64_t>();
            if (value < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
                (value > 0 && static_cast<uint64_t>(value) > static_cast<uint64_t>(std::numeric_limits<T>::max())))
                return fail("out of range");
            out = static_cast<T>(value);
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!in.is_number()) return fail("not a number");
        out = in.get<T>();
        if (!std::isfinite(out)) return fail("not a finite number");
    } else {
        if (!in.is_string()) return fail("not a text");
        out = in.get<std::string>();
        if (!isUtf8(out)) return fail("not UTF-8");
    }
    return true;
}

struct ReadVisitor {
    const Json& in;
    std::string& error;
    const std::string& at;
    bool ok = true;
    size_t known = 0;
    template <class T>
    void operator()(const char* name, T& field) {
        if (!ok) return;
        auto it = in.find(name);
        if (it == in.end()) return;  // a missing field keeps its default
        ++known;
        ok = fromJson(*it, field, error, at.empty() ? std::string(name) : at + "." + name);
    }
};

// The name half of a named pair, and its value half read from JSON.
struct NamedValueReader {
    const std::string& name;
    const Json& value;
    std::string& error;
    const std::string& at;
    bool ok = true;
    int index = 0;
    template <class T>
    void operator()(const char*, T& field) {
        if (index++ == 0) {
            if constexpr (std::is_same_v<T, std::string>) field = name;
        } else {
            ok = fromJson(value, field, error, at);
        }
    }
};

bool fromJson(const Json& in, auto& out, std::string& error, const std::string& at) {
    using T = std::remove_cvref_t<decltype(out)>;
    if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string> || std::is_same_v<T, String64k>) {
        if constexpr (std::is_same_v<T, String64k>) {
            std::string s;
            if (!readScalar(in, s, error, at)) return false;
            out = std::move(s);
            return true;
        } else {
            return readScalar(in, out, error, at);
        }
    } else if constexpr (netfields::IsVector<T>::value) {
        using Item = typename T::value_type;
        out.clear();
        if constexpr (kNamedValue<Item>) {
            if (!in.is_object()) {
                error = at + ": not an object of names and values";
                return false;
            }
            for (auto it = in.begin(); it != in.end(); ++it) {
                Item item{};
                NamedValueReader r{it.key(), it.value(), error, at + "." + it.key()};
                item.fields(r);
                if (!r.ok) return false;
                out.push_back(std::move(item));
            }
        } else {
            if (!in.is_array()) {
                error = at + ": not a list";
                return false;
            }
            for (size_t i = 0; i < in.size(); ++i) {
                Item item{};
                if (!fromJson(in[i], item, error, at + "[" + std::to_string(i) + "]")) return false;
                out.push_back(std::move(item));
            }
        }
        return true;
    } else if constexpr (netfields::Record<T>) {
        if (!in.is_object()) {
            error = (at.empty() ? std::string("the file") : at) + ": not an object";
            return false;
        }
        ReadVisitor r{in, error, at};
        out.fields(r);
        if (!r.ok) return false;
        if (r.known != in.size())
            for (auto it = in.begin(); it != in.end(); ++it)
                if (!hasField<T>(it.key())) {
                    // A name the record does not have is a typing error in a data file, not something to skip.
                    error = (at.empty() ? std::string("the file") : at) + ": no field \"" + it.key() + "\"";
                    return false;
                }
        return true;
    } else {
        static_assert(netfields::kUnsupported<T>, "not a record type");
        return false;
    }
}

}  // namespace json_fields

template <class T>
Json toJson(const T& record) {
    T copy = record;
    return json_fields::toJson(copy);
}

template <class T>
bool fromJson(const Json& in, T& out, std::string& error) {
    T read{};
    if (!json_fields::fromJson(in, read, error, "")) return false;
    out = std::move(read);
    return true;
}

namespace csv_fields {

// One cell into a field: whole numbers and reals as written, texts as they stand (UTF-8), lists of
// whole numbers separated by blanks; an empty cell keeps the default.
template <class T>
bool readCell(const std::string& cell, T& out) {
    if (cell.empty()) return true;
    if constexpr (std::is_same_v<T, bool>) {
        if (cell != "0" && cell != "1") return false;
        out = cell == "1";
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return text::parseNumber(cell, out);
    } else if constexpr (std::is_floating_point_v<T>) {
        char* end = nullptr;
        out = static_cast<T>(std::strtod(cell.c_str(), &end));
        return end && !*end && std::isfinite(out);
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, String64k>) {
        if (!isUtf8(cell)) return false;
        out = cell;
        return true;
    } else if constexpr (netfields::IsVector<T>::value && std::is_integral_v<typename T::value_type>) {
        std::istringstream in(cell);
        out.clear();
        for (std::string word; in >> word;) {
            typename T::value_type v{};
            if (!text::parseNumber(word, v)) return false;
            out.push_back(v);
        }
        return true;
    } else {
        static_assert(netfields::kUnsupported<T>, "not a cell type");
        return false;
    }
}

struct RowVisitor {
    const text::CsvTable& table;
    size_t row;
    std::string& error;
    template <class T>
    void operator()(const char* name, T& field) {
        if (!error.empty() || !table.columns.count(name)) return;
        const std::string cell = table.cell(row, name);
        if (!readCell(cell, field)) error = std::string("column ") + name + ": cannot read \"" + cell + "\"";
    }
};

}  // namespace csv_fields

// Reads a CSV file (a heading row of field names, then one record a row) into records of T. A column
// the record does not have, or a cell that does not read as its field, stops it with `error` naming
// the file and the line.
template <class T>
bool readCsvRecords(const std::string& path, std::vector<T>& out, std::string& error) {
    text::CsvTable t;
    if (!t.read(path, error)) return false;
    for (const auto& [name, index] : t.columns)
        if (!json_fields::hasField<T>(name)) {
            error = path + ":1: no column \"" + name + "\" in these rows";
            return false;
        }
    std::vector<T> rows;
    for (size_t i = 1; i < t.rows.size(); ++i) {
        T row{};
        std::string why;
        csv_fields::RowVisitor v{t, i, why};
        row.fields(v);
        if (!why.empty()) {
            error = path + ":" + std::to_string(i + 1) + ": " + why;
            return false;
        }
        rows.push_back(std::move(row));
    }
    out = std::move(rows);
    return true;
}

}  // namespace rpg::tools
