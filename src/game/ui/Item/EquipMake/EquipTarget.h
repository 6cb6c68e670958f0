#pragma once
#include <cstdint>
#include <string>

#include "core/Value.h"
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// The equipment piece an upgrade window works on, and the store it lies in (1 when it has none).
struct EquipTarget {
    Value item;
    int64_t store = 1;

    // Records the call on the stand-in and keeps the piece.
    void take(StandInRecord& record, const std::string& call, const Value& piece, const Value& itemStore) {
        item = piece;
        store = itemStore.isNil() ? 1 : itemStore.toInteger();
        record.recordCall(call, Value::list({piece, store}));
    }
};

}  // namespace rpg
