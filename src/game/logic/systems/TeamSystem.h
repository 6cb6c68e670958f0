#pragma once
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/Value.h"
#include "game/logic/Defines.h"
#include "game/logic/GameSystem.h"

namespace rpg {

class MessageBase;
class NetDispatcher;

// The hero's team: the team record the server tells (members by id, seats, ready marks, the shared
// formation), the applications to it, the open teams of an activity and the tower's invitation
// candidates, with the team events fired as the answers come.
class TeamSystem : public GameSystem {
    RPG_CLASS(TeamSystem)
public:
    void registerAnswers() override;
    void clearState() override;
    void destory() { unregisterNews(); }

    bool isHaveTeam() const { return haveTeam_; }
    // Whether the hero leads the team it is in.
    bool isCaptain() const { return haveTeam_ && captain_; }
    // The activity the team is set for (`ConfigTeamStatus`).
    int getTeamState() const { return teamState_; }
    // The team flags alone, as the server told them (tests set them directly); no team forgets the rest.
    void setTeam(bool haveTeam, bool captain = false, int state = ConfigTeamStatus::NULL_);

    // Whether the role id is a member of the hero's team.
    bool isTeamMember(const Value& id) const { return haveTeam_ && members_.count(id.toString()) > 0; }
    void setTeamMembers(const std::set<std::string>& ids) { members_ = ids; }
    // Whether the player id belongs to the hero's combat team.
    bool checkPlayerIsCombatTeamByID(const Value& id) const { return isTeamMember(id); }
    // The member records of the hero's combat team ({playerId, playerName, playerBody, ...} in the
    // team's order), as the last QUERY_MEMBER_LIST told them; nil while none is known.
    Value getCombatTeamInfo() const { return combatMembers_; }
    void onCombatMemberList(const Value& record);

    // The team's defence queue of the hero's side: records by slot 1 to 6 (field 2 the pet entry, 4 its
    // level, 5 its force), a missing record an empty slot; nil while none is known.
    Value getMemberDefense() const { return defense_; }
    void setMemberDefense(const Value& queue) { defense_ = queue; }

    // ---- the team record
    // {count, captainId, state, membersList (by player id: id, name, level, body, VipLevel, pos,
    // status, ready), teamDefenseQueue (slots 1 to 6, each {ownerId, entry, level, petId, force}),
    // skytowerFloor (only for a tower team)}; nil without a team.
    Value getTeamInfo() const { return teamInfo_; }
    // The number of members of the hero's team (0 without a team).
    int getMemberCount() const {
        const Value members = teamInfo_.get("membersList");
        return haveTeam_ && members.isTable() ? static_cast<int>(members.tablePtr()->size()) : 0;
    }
    // Takes a whole team record (the answer builds one; tests hand one in): the flags, the members
    // and their pairs follow it. Nil or a record without members is no team. Fires nothing.
    void setTeamInfo(const Value& record);
    // The member record of a player of the team, or nil.
    Value getMemberInfo(const Value& playerId) const;
    // The seat (1 to 3) of a member, 0 for a player who is none.
    int getMemberPos(const Value& playerId) const;
    bool getPlayerIsReady(const Value& playerId) const;
    // Every member but the captain is ready (a team of one is).
    bool isAllPlayerReady() const;
    // A member's pair of pets as a list of entries, in pick order (empty when none); `forReady`
    // asks for the list a ready request carries, which is the same pair.
    Value getMemberDefenseByID(const Value& playerId, bool forReady) const;
    // Keeps a member's new pair (at most two entries; the rest are dropped).
    void setMemberDefenseByID(const Value& playerId, const Value& entries);

    // ---- applications, open teams, candidates
    // The applicants {id, name, level, body, VipLevel, skytowerFloor} in the order they came.
    Value getTeamApplyList() const;
    void removeApplyInfo(const Value& playerId);
    void addApplyInfo(const Value& record);
    // {activity, teamCount, teamList (each {captainID, count, membersList, skytowerFloor})}, nil
    // before the first answer.
    Value getTeamList() const { return teamList_; }
    void setTeamList(const Value& record) { teamList_ = record; }
    // The tower's candidates {roleId, roleName, level, body, VipLevel, skytowerFloor}.
    Value getSkytowerInviteList() const;
    void setSkytowerInviteList(const Value& list) { inviteList_ = list; }
    // Hands an activity's own data (the chaos world's field target) to the new team.
    void sendActivityDataToServer(const Value& activity, const Value& dataList);
    // Whether the team's formation holds a pet (the chaos world's team entry needs one).
    bool TeamHaveBattle() const;
    // Whether every member's level lies in [level, UPlevel], and the names of those outside it.
    std::pair<bool, std::vector<std::string>> checkTeamMemberLevel(int64_t level, int64_t UPlevel) const;

    // ---- answers
    void onTeamInfo(NetDispatcher* dispatch, MessageBase* message);
    void onMemberUpdate(NetDispatcher* dispatch, MessageBase* message);
    void onMemberLeave(NetDispatcher* dispatch, MessageBase* message);
    void onDisband(NetDispatcher* dispatch, MessageBase* message);
    void onCombatQueue(NetDispatcher* dispatch, MessageBase* message);
    void onApplyInfo(NetDispatcher* dispatch, MessageBase* message);
    void onActivityQuery(NetDispatcher* dispatch, MessageBase* message);
    void onInviteList(NetDispatcher* dispatch, MessageBase* message);

private:
    // No team any more: the record, the flags, the members, the pairs.
    void dropTeam();
    // Reads the flags and member ids from the record held.
    void followRecord();

    void unregisterNews();

    Value combatMembers_;
    Value defense_;
    std::set<std::string> members_;
    bool haveTeam_ = false;
    bool captain_ = false;
    int teamState_ = ConfigTeamStatus::NULL_;
    Value teamInfo_;
    std::map<int64_t, Value> pairs_;
    std::vector<Value> applies_;
    Value teamList_;
    Value inviteList_;
};

}  // namespace rpg
