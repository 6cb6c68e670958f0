#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "game/logic/GameSystem.h"

namespace rpg {

// The hero's legion. The legion issue fills it in; until then it counts the requests for the legion's
// data it was asked to send.
class ClubSystem : public GameSystem {
    RPG_CLASS(ClubSystem)
public:
    void clearState() override { infoRequests_ = 0, haveUnion_ = false, unionFactionNames_.clear(); }
    // Asks the server for the data of the hero's legion.
    void sendGiveClubInfoMessage() { ++infoRequests_; }
    int infoRequests() const { return infoRequests_; }

    // Whether the hero's legion is in a union, and the names of the union's legions by legion id
    // (the legion issue fills them from the server; tests set them). An unknown legion has no name.
    bool GetIsHaveUnion() const { return haveUnion_; }
    void setHaveUnion(bool inUnion) { haveUnion_ = inUnion; }
    std::string GetUnionFactonName(int64_t factionID) const {
        auto it = unionFactionNames_.find(factionID);
        return it == unionFactionNames_.end() ? std::string() : it->second;
    }
    void setUnionFactionName(int64_t factionID, std::string name) { unionFactionNames_[factionID] = std::move(name); }

private:
    int infoRequests_ = 0;
    bool haveUnion_ = false;
    std::map<int64_t, std::string> unionFactionNames_;
};

}  // namespace rpg
