#pragma once
#include <map>
#include <string>
#include <utility>

#include "core/Value.h"
#include "game/logic/DataTables.h"
#include "game/logic/GameSystem.h"

namespace rpg {

// The hero's items and bag. The items issue fills it in.
class ItemSystem : public GameSystem {
    RPG_CLASS(ItemSystem)
public:
    void clearState() override { counts_.clear(); }

    // The template row of an item entry (ItemConfig: name, type ...), or nil when there is none.
    Value getItemTemplateInfo(const Value& entry) const { return GetDataRow("ItemConfig", entry); }

    // Whether the hero can forge the entry now, and the hero level its recipe needs (the template's
    // `makeLevel`; 0 for an item no forge makes, which is never makeable). The quality chooses no
    // other recipe in the sample data.
    std::pair<bool, int> checkLevelMake(const Value& entry, const Value& quality) const;

    // How many of the entry the bag holds; with "equal" only those of exactly that quality count, and
    // no quality counts every quality.
    int64_t ItemCount(const Value& entry, const Value& quality = Value(), const std::string& mode = "equal") const;
    // The bag's count of an entry at a quality, as the server tells it (tests set it directly).
    void setItemCount(int64_t entry, int64_t quality, int64_t count) { counts_[{entry, quality}] = count; }

private:
    std::map<std::pair<int64_t, int64_t>, int64_t> counts_;
};

}  // namespace rpg
