#pragma once
#include <set>

#include "core/Value.h"
#include "game/logic/Defines.h"
#include "game/logic/GameSystem.h"

namespace rpg {

// The hero's team. The teams issue fills it in.
class TeamSystem : public GameSystem {
    RPG_CLASS(TeamSystem)
public:
    void clearState() override {
        haveTeam_ = captain_ = false, teamState_ = ConfigTeamStatus::NULL_;
        members_.clear(), defense_ = Value();
    }

    bool isHaveTeam() const { return haveTeam_; }
    // Whether the hero leads the team it is in.
    bool isCaptain() const { return haveTeam_ && captain_; }
    // The activity the team is set for (`ConfigTeamStatus`).
    int getTeamState() const { return teamState_; }
    // The team as the server told it (tests set it directly); no team forgets the rest.
    void setTeam(bool haveTeam, bool captain = false, int state = ConfigTeamStatus::NULL_) {
        haveTeam_ = haveTeam, captain_ = haveTeam && captain, teamState_ = haveTeam ? state : ConfigTeamStatus::NULL_;
    }

    // Whether the role id is a member of the hero's team.
    bool isTeamMember(const Value& id) const { return haveTeam_ && members_.count(id.toString()) > 0; }
    void setTeamMembers(const std::set<std::string>& ids) { members_ = ids; }

    // The team's defence queue of the hero's side: records by slot 1 to 6 (field 2 the pet entry, 4 its
    // level, 5 its force), a missing record an empty slot; nil while none is known.
    Value getMemberDefense() const { return defense_; }
    void setMemberDefense(const Value& queue) { defense_ = queue; }

private:
    Value defense_;
    std::set<std::string> members_;
    bool haveTeam_ = false;
    bool captain_ = false;
    int teamState_ = ConfigTeamStatus::NULL_;
};

}  // namespace rpg
