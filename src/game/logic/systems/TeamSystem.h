#pragma once
#include "game/logic/Defines.h"
#include "game/logic/GameSystem.h"

namespace rpg {

// The hero's team. The teams issue fills it in.
class TeamSystem : public GameSystem {
    RPG_CLASS(TeamSystem)
public:
    void clearState() override { haveTeam_ = captain_ = false, teamState_ = ConfigTeamStatus::NULL_; }

    bool isHaveTeam() const { return haveTeam_; }
    // Whether the hero leads the team it is in.
    bool isCaptain() const { return haveTeam_ && captain_; }
    // The activity the team is set for (`ConfigTeamStatus`).
    int getTeamState() const { return teamState_; }
    // The team as the server told it (tests set it directly); no team forgets the rest.
    void setTeam(bool haveTeam, bool captain = false, int state = ConfigTeamStatus::NULL_) {
        haveTeam_ = haveTeam, captain_ = haveTeam && captain, teamState_ = haveTeam ? state : ConfigTeamStatus::NULL_;
    }

private:
    bool haveTeam_ = false;
    bool captain_ = false;
    int teamState_ = ConfigTeamStatus::NULL_;
};

}  // namespace rpg
