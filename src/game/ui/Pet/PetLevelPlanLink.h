#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "core/Value.h"

namespace rpg::pet_level_plan {

// What the soul cards can do for a pet: the level they take it to (none when they cannot reach
// the level asked), the cards as a list of {uid, entry, count} and as one text.
struct Plan {
    std::optional<int64_t> reached;
    Value list;
    std::string text;
};

// The plan of soul cards that takes the pet to `level`.
Plan ask(const Value& petId, int64_t level);
// Spends the plan's cards on the pet (C2G_PET_SOUL_FETE).
void send(const Value& petId, const Value& list);

}  // namespace rpg::pet_level_plan
