#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/Value.h"
#include "game/logic/GameSystem.h"

namespace rpg {

// A buff on a fighter of the battle: its id and the short text it marks the fighter's box with
// ("" for none).
struct FightBuff {
    int64_t buffId = 0;
    std::string marked;
    // The buff's property by name ("marked"); "" for another name.
    std::string getRefProperty(const std::string& name) const { return name == "marked" ? marked : ""; }
};

// The hero's active buffs by key ("killer": the PK value). A buff record is a list whose third entry
// carries the buff's `point`. Tests set it directly.
class BuffSystem : public GameSystem {
    RPG_CLASS(BuffSystem)
public:
    void clearState() override { buffs_.clear(), actorBuffs_.clear(); }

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

    // The buffs of a fighter of the battle, in the order the battle lists them; null when it has none.
    const std::vector<FightBuff>* getActorBuffList(int64_t combatId) const {
        auto it = actorBuffs_.find(combatId);
        return it == actorBuffs_.end() || it->second.empty() ? nullptr : &it->second;
    }
    // Sets a fighter's buffs (the battle's answer; an empty list removes them).
    void setActorBuffList(int64_t combatId, std::vector<FightBuff> buffs) {
        if (buffs.empty()) actorBuffs_.erase(combatId);
        else actorBuffs_[combatId] = std::move(buffs);
    }
    void clearActorBuffs() { actorBuffs_.clear(); }

private:
    std::map<std::string, Value> buffs_;
    std::map<int64_t, std::vector<FightBuff>> actorBuffs_;
};

}  // namespace rpg
