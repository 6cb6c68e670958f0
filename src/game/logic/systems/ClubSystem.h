#pragma once
#include "game/logic/GameSystem.h"

namespace rpg {

// The hero's legion. The legion issue fills it in; until then it counts the requests for the legion's
// data it was asked to send.
class ClubSystem : public GameSystem {
    RPG_CLASS(ClubSystem)
public:
    void clearState() override { infoRequests_ = 0; }
    // Asks the server for the data of the hero's legion.
    void sendGiveClubInfoMessage() { ++infoRequests_; }
    int infoRequests() const { return infoRequests_; }

private:
    int infoRequests_ = 0;
};

}  // namespace rpg
