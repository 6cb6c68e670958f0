#pragma once
#include <string>
#include <type_traits>

#include "core/Text.h"
#include "core/Value.h"
#include "launch/framework/Log.h"
#include "launch/framework/net/MessageFields.h"

namespace rpg::answer_checks {

// What the systems check of an answer body before they keep any of it.

// Finds the first text of a body, at any depth, that is not valid UTF-8, and names it.
struct TextCheck {
    std::string bad;
    template <class T>
    void operator()(const char* name, T& field) {
        if (!bad.empty()) return;
        if constexpr (std::is_base_of_v<std::string, T>) {
            if (!isUtf8(field)) bad = name;
        } else if constexpr (netfields::IsVector<T>::value) {
            for (auto& item : field) (*this)(name, item);
        } else if constexpr (netfields::Record<T>) {
            field.fields(*this);
        }
    }
};

// True when every text of the body is valid UTF-8; otherwise an error line naming the answer and
// the field.
template <class Body>
bool textsSound(const char* answer, Body& body) {
    TextCheck check;
    body.fields(check);
    if (check.bad.empty()) return true;
    Log::Error("%s %s is not valid UTF-8, answer dropped", answer, check.bad);
    return false;
}

// The body as a record of the game-logic layer, field names as keys.
template <class Body>
Value recordOf(Body& body) {
    netfields::RecordVisitor v;
    body.fields(v);
    return v.record;
}

}  // namespace rpg::answer_checks
