#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Value.h"

namespace rpg {

// The one runtime formatter: printf-style over Values. A specifier without an argument stays in
// the text as written; extra arguments are ignored; an argument of another kind is converted (a
// numeric text for %d, a number for %s), and one that cannot be converted is written in its readable
// form, so no format and argument list can give undefined behaviour.
std::string formatValues(std::string_view fmt, std::span<const Value> args);

template <class... A>
std::string format(std::string_view fmt, const A&... args) {
    const Value values[] = {Value(args)..., Value()};
    return formatValues(fmt, std::span<const Value>(values, sizeof...(A)));
}

}  // namespace rpg
