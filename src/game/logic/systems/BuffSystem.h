#pragma once
#include <map>
#include <string>

#include "core/Value.h"
#include "game/logic/GameSystem.h"

namespace rpg {

// The hero's active buffs by key ("killer": the PK value). A buff record is a list whose third entry
// carries the buff's `point`. The buffs' issue fills it from the server; tests set it directly.
class BuffSystem : public GameSystem {
    RPG_CLASS(BuffSystem)
public:
    void clearState() override { buffs_.clear(); }

    // The record of the active buff, or nil when the hero has none of that key.
    Value getActBuffInfo(const std::string& key) const {
        auto it = buffs_.find(key);
        return it == buffs_.end() ? Value() : it->second;
    }
    // Sets (or, with nil, removes) the buff of that key.
    void setActBuffInfo(const std::string& key, const Value& record) {
        if (record.isNil()) buffs_.erase(key);
        else buffs_[key] = record;
    }

private:
    std::map<std::string, Value> buffs_;
};

}  // namespace rpg
