#pragma once
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "core/Value.h"
#include "launch/framework/Log.h"

namespace rpg::news_check {

// The checks a news record of the server passes before anything of it is kept.

inline bool whole(const Value& v) {
    return v.isNumber() && std::isfinite(v.toNumber()) && v.toNumber() == static_cast<double>(v.toInteger());
}
// A whole number of at least `min`.
inline bool whole(const Value& v, int64_t min) { return whole(v) && v.toInteger() >= min; }

inline bool wholeOrAbsent(const Value& record, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        const Value v = record.get(name);
        if (!v.isNil() && !whole(v)) return false;
    }
    return true;
}

// Whether each named field is absent or a whole number of at least `min`.
inline bool wholeOrAbsent(const Value& record, std::initializer_list<const char*> names, int64_t min) {
    for (const char* name : names)
        if (const Value v = record.get(name); !v.isNil() && !whole(v, min)) return false;
    return true;
}

inline bool textsOrAbsent(const Value& record, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        const Value v = record.get(name);
        if (!v.isNil() && !v.isText()) return false;
    }
    return true;
}

// A list of at most `maxRows` records with whole numbers in `numbers` and texts in `texts` (absent
// allowed).
inline bool rows(const Value& list, size_t maxRows, std::initializer_list<const char*> numbers,
                 std::initializer_list<const char*> texts) {
    if (!list.isTable() || list.len() > maxRows) return false;
    for (size_t i = 1; i <= list.len(); ++i) {
        const Value row = list.get(static_cast<int64_t>(i));
        if (!row.isTable() || !wholeOrAbsent(row, numbers) || !textsOrAbsent(row, texts)) return false;
    }
    return true;
}

// True (and an error line naming the news and its rule) when the record is refused.
inline bool refused(const char* news, bool ok, const char* rule) {
    if (ok) return false;
    Log::Error("%s record refused (%s), dropped", news, rule);
    return true;
}

}  // namespace rpg::news_check
