#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "launch/framework/net/MessageFields.h"

namespace rpg {

// Bodies of the team messages as plain records: the client's message classes (TeamMessages.h) take
// their fields from them, and the local game server reads and writes the same records.

// One member of the hero's team: `pos` its seat 1 to 3 (seat 1 the captain's), `status`
// ConfigTeamMemberStatus, `ready` 1 once it is ready, `pets` the pet entries it brings.
struct TeamMemberBody {
    template <class V>
    void fields(V& v) {
        v("id", id);
        v("name", name);
        v("level", level);
        v("body", body);
        v("VipLevel", VipLevel);
        v("pos", pos);
        v("status", status);
        v("ready", ready);
        v("pets", pets);
    }
    int32_t id = 0;
    std::string name;
    int32_t level = 0;
    int32_t body = 0;
    int32_t VipLevel = 0;
    int32_t pos = 0;
    int32_t status = 0;
    uint8_t ready = 0;
    std::vector<int32_t> pets;
};

// One slot of the team's six-slot formation: who brought the pet, its entry (0 for an empty slot),
// level, id and combat force.
struct TeamSlotBody {
    template <class V>
    void fields(V& v) {
        v("ownerId", ownerId);
        v("entry", entry);
        v("level", level);
        v("petId", petId);
        v("force", force);
    }
    int32_t ownerId = 0;
    int32_t entry = 0;
    int32_t level = 0;
    int32_t petId = 0;
    int32_t force = 0;
};

// G2C_TEAM_INFO: the hero's whole team (`state` ConfigTeamStatus; no members: no team);
// `skytowerFloor` 0 for a team that plays no tower floor.
struct TeamInfoBody {
    template <class V>
    void fields(V& v) {
        v("state", state);
        v("captainId", captainId);
        v("skytowerFloor", skytowerFloor);
        v("membersList", membersList);
        v("teamDefenseQueue", teamDefenseQueue);
    }
    int32_t state = 0;
    int32_t captainId = 0;
    int32_t skytowerFloor = 0;
    std::vector<TeamMemberBody> membersList;
    std::vector<TeamSlotBody> teamDefenseQueue;
};

// G2C_TEAM_MEMBER_UPDATE: one member changed or came in.
struct TeamMemberUpdateBody {
    template <class V>
    void fields(V& v) {
        v("member", member);
    }
    TeamMemberBody member;
};

// G2C_TEAM_MEMBER_LEAVE: a member left or was removed (the hero too).
struct TeamMemberLeaveBody {
    template <class V>
    void fields(V& v) {
        v("playerID", playerID);
    }
    int32_t playerID = 0;
};

// G2C_TEAM_COMBAT_QUEUE: the formation after a move or a member's pair.
struct TeamQueueBody {
    template <class V>
    void fields(V& v) {
        v("teamDefenseQueue", teamDefenseQueue);
    }
    std::vector<TeamSlotBody> teamDefenseQueue;
};

// G2C_TEAM_APPLY_INFO: a player applied to the hero's team.
struct TeamApplyBody {
    template <class V>
    void fields(V& v) {
        v("id", id);
        v("name", name);
        v("level", level);
        v("body", body);
        v("VipLevel", VipLevel);
        v("skytowerFloor", skytowerFloor);
    }
    int32_t id = 0;
    std::string name;
    int32_t level = 0;
    int32_t body = 0;
    int32_t VipLevel = 0;
    int32_t skytowerFloor = 0;
};

// A member of a listed team, in seat order.
struct TeamListMemberBody {
    template <class V>
    void fields(V& v) {
        v("name", name);
        v("level", level);
        v("body", body);
        v("VipLevel", VipLevel);
    }
    std::string name;
    int32_t level = 0;
    int32_t body = 0;
    int32_t VipLevel = 0;
};

// A team open to join.
struct TeamListEntryBody {
    template <class V>
    void fields(V& v) {
        v("captainID", captainID);
        v("skytowerFloor", skytowerFloor);
        v("membersList", membersList);
    }
    int32_t captainID = 0;
    int32_t skytowerFloor = 0;
    std::vector<TeamListMemberBody> membersList;
};

// G2C_TEAM_ACTIVITY_QUERY: the open teams of an activity (`activity` 3 narrows them to the hero's
// band of the field table).
struct TeamListBody {
    template <class V>
    void fields(V& v) {
        v("activity", activity);
        v("teamList", teamList);
    }
    int32_t activity = 0;
    std::vector<TeamListEntryBody> teamList;
};

// A player the hero may invite; `skytowerFloor` 0 when none is told.
struct TeamCandidateBody {
    template <class V>
    void fields(V& v) {
        v("roleId", roleId);
        v("roleName", roleName);
        v("level", level);
        v("body", body);
        v("VipLevel", VipLevel);
        v("skytowerFloor", skytowerFloor);
    }
    int32_t roleId = 0;
    std::string roleName;
    int32_t level = 0;
    int32_t body = 0;
    int32_t VipLevel = 0;
    int32_t skytowerFloor = 0;
};

// G2C_SKYTOWER_INVITE_LIST: the tower's candidates.
struct TeamCandidateListBody {
    template <class V>
    void fields(V& v) {
        v("list", list);
    }
    std::vector<TeamCandidateBody> list;
};

// C2G_TEAM_QUEUE: `op` ConfigTeamQueue; READY carries the pets, MOVE the slots from and to.
struct TeamQueueAskBody {
    template <class V>
    void fields(V& v) {
        v("op", op);
        v("args", args);
    }
    int32_t op = 0;
    std::vector<int32_t> args;
};

// C2G_TEAM_ACTIVITY_QUERY and C2G_TEAM_CREATE: an activity kind (ConfigTeamStatus).
struct TeamActivityBody {
    template <class V>
    void fields(V& v) {
        v("activity", activity);
    }
    int32_t activity = 0;
};

// C2G_TEAM_REPLY_APPLY: the answer (`teamAccept`) to the applicant `id`.
struct TeamReplyApplyBody {
    template <class V>
    void fields(V& v) {
        v("id", id);
        v("result", result);
    }
    int32_t id = 0;
    int32_t result = 0;
};

// C2G_TEAM_CAPTAIN and C2G_TEAM_KICK: the member acted on.
struct TeamTargetBody {
    template <class V>
    void fields(V& v) {
        v("id", id);
    }
    int32_t id = 0;
};

// C2G_TEAM_ACTIVITY_DATA: the activity's own data handed to a new team (the field target).
struct TeamActivityDataBody {
    template <class V>
    void fields(V& v) {
        v("activity", activity);
        v("dataList", dataList);
    }
    int32_t activity = 0;
    std::vector<int32_t> dataList;
};

// The most a team holds: three members and six formation slots.
inline constexpr size_t kTeamMaxMembers = 3;
inline constexpr size_t kTeamSlots = 6;

}  // namespace rpg
