/*
 * Turns the rows of PetConfig into a list with at most one pet per map spot, and looks up the
 * frame picture of a quality.
 */
#include "game/ui/PetInvite/InviteChainSpots.h"

#include <algorithm>
#include <map>

#include "game/logic/DataTables.h"
#include "launch/framework/Log.h"

namespace rpg::invite_chain {

std::vector<SpotPet> CollectSpots(const std::string& window, std::span<const int> layout) {
    std::vector<SpotPet> spots;
    const Table* rows = GetDataTable("PetConfig").tablePtr();
    if (!rows) return spots;
    std::map<int, int64_t> holder;
    for (const auto& [key, row] : *rows) {
        const Value available = row.get("Available");
        const int64_t pos = row.get("Pos").toInteger();
        // A row without Available counts as available; only a stored 0 drops it.
        if ((!available.isNil() && available.toInteger() == 0) || pos == -1) continue;
        const int64_t entry = row.get("Id").isNil() ? key.toInteger() : row.get("Id").toInteger();
        // The search compares the full 64-bit Pos, so only a number found in the layout reaches
        // the cast to int.
        if (std::find(layout.begin(), layout.end(), pos) == layout.end()) {
            Log::Error("%s: pet %d has Pos %d, which is no spot of the map", window.c_str(), entry, pos);
            continue;
        }
        const int spot = static_cast<int>(pos);
        // emplace keeps the first holder: if pets 7 and 9 both have Pos 3 and 7 comes first, 9 is
        // logged and dropped.
        if (auto [at, fresh] = holder.emplace(spot, entry); !fresh) {
            Log::Error("%s: pet %d has Pos %d, which pet %d holds already", window.c_str(), entry, pos, at->second);
            continue;
        }
        spots.push_back({spot, entry, row.get("Quality").toInteger()});
    }
    return spots;
}

std::string SpotFrameImage(int64_t quality) {
    const Value image = GetDataRow("TJPetQualityImage", quality).get("image");
    return image.isNil() ? std::string() : image.toString();
}

}  // namespace rpg::invite_chain
