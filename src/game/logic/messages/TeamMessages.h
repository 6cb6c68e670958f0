/*
 * Ties each team message to its own class and declares the functions that send the requests. A
 * class takes its fields from a plain body record, or declares an empty `fields` when its arrival
 * says everything. Some requests share one record, so a field added to such a body changes each
 * message built on it. Among the answers, G2C_TEAM_INFO carries the whole team, while the member
 * and queue answers carry just the part that changed.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "game/logic/GameNet.h"
#include "game/logic/messages/TeamWire.h"

namespace rpg {

// The team's requests and answers (TeamWire.h holds their bodies). TeamSystem keeps what the
// answers tell and fires the team events.

class C2G_TEAM_QUEUE : public Message<C2G_TEAM_QUEUE>, public TeamQueueAskBody {
    RPG_CLASS(C2G_TEAM_QUEUE)
};
class C2G_TEAM_DISBAND : public Message<C2G_TEAM_DISBAND> {
    RPG_CLASS(C2G_TEAM_DISBAND)
public:
    // Nothing to visit: the empty template gives this class the same `fields` call that the others
    // inherit from their bodies.
    template <class V>
    void fields(V&) {}
};
class C2G_TEAM_LEAVE : public Message<C2G_TEAM_LEAVE> {
    RPG_CLASS(C2G_TEAM_LEAVE)
public:
    template <class V>
    void fields(V&) {}
};
class C2G_TEAM_ACTIVITY_QUERY : public Message<C2G_TEAM_ACTIVITY_QUERY>, public TeamActivityBody {
    RPG_CLASS(C2G_TEAM_ACTIVITY_QUERY)
};
// Has the same single `activity` field as the query above, so only the message class tells
// creating a team from listing teams.
class C2G_TEAM_CREATE : public Message<C2G_TEAM_CREATE>, public TeamActivityBody {
    RPG_CLASS(C2G_TEAM_CREATE)
};
class C2G_TEAM_REPLY_APPLY : public Message<C2G_TEAM_REPLY_APPLY>, public TeamReplyApplyBody {
    RPG_CLASS(C2G_TEAM_REPLY_APPLY)
};
class C2G_SKYTOWER_INVITE_LIST : public Message<C2G_SKYTOWER_INVITE_LIST> {
    RPG_CLASS(C2G_SKYTOWER_INVITE_LIST)
public:
    template <class V>
    void fields(V&) {}
};
class C2G_TEAM_CAPTAIN : public Message<C2G_TEAM_CAPTAIN>, public TeamTargetBody {
    RPG_CLASS(C2G_TEAM_CAPTAIN)
};
// Same body as C2G_TEAM_CAPTAIN: one member id, with the message class alone deciding what happens
// to that member.
class C2G_TEAM_KICK : public Message<C2G_TEAM_KICK>, public TeamTargetBody {
    RPG_CLASS(C2G_TEAM_KICK)
};
class C2G_TEAM_ACTIVITY_DATA : public Message<C2G_TEAM_ACTIVITY_DATA>, public TeamActivityDataBody {
    RPG_CLASS(C2G_TEAM_ACTIVITY_DATA)
};

class G2C_TEAM_INFO : public Message<G2C_TEAM_INFO>, public TeamInfoBody {
    RPG_CLASS(G2C_TEAM_INFO)
};
class G2C_TEAM_MEMBER_UPDATE : public Message<G2C_TEAM_MEMBER_UPDATE>, public TeamMemberUpdateBody {
    RPG_CLASS(G2C_TEAM_MEMBER_UPDATE)
};
class G2C_TEAM_MEMBER_LEAVE : public Message<G2C_TEAM_MEMBER_LEAVE>, public TeamMemberLeaveBody {
    RPG_CLASS(G2C_TEAM_MEMBER_LEAVE)
};
// Carries neither an id nor a reason, so a handler learns nothing beyond the fact that it came.
class G2C_TEAM_DISBAND : public Message<G2C_TEAM_DISBAND> {
    RPG_CLASS(G2C_TEAM_DISBAND)
public:
    template <class V>
    void fields(V&) {}
};
class G2C_TEAM_COMBAT_QUEUE : public Message<G2C_TEAM_COMBAT_QUEUE>, public TeamQueueBody {
    RPG_CLASS(G2C_TEAM_COMBAT_QUEUE)
};
class G2C_TEAM_APPLY_INFO : public Message<G2C_TEAM_APPLY_INFO>, public TeamApplyBody {
    RPG_CLASS(G2C_TEAM_APPLY_INFO)
};
class G2C_TEAM_ACTIVITY_QUERY : public Message<G2C_TEAM_ACTIVITY_QUERY>, public TeamListBody {
    RPG_CLASS(G2C_TEAM_ACTIVITY_QUERY)
};
class G2C_SKYTOWER_INVITE_LIST : public Message<G2C_SKYTOWER_INVITE_LIST>, public TeamCandidateListBody {
    RPG_CLASS(G2C_SKYTOWER_INVITE_LIST)
};

void registerTeamMessages();

// The requests, each taken and sent at once.
void sendTeamQueue(int op, const std::vector<int32_t>& args);
// Sends C2G_TEAM_DISBAND or C2G_TEAM_LEAVE (the leave with the send flag set).
void sendTeamDisband();
void sendTeamLeave();
void sendTeamActivityQuery(int activity);
void sendTeamCreate(int activity);
// The id is taken as 64 bits but `TeamReplyApplyBody::id` is int32_t, so only an id up to
// 2147483647 can be carried whole. The same holds for the captain and kick requests below.
void sendTeamReplyApply(int64_t id, int result);
void sendSkytowerInviteList();
void sendTeamCaptain(int64_t id);
void sendTeamKick(int64_t id);
void sendTeamActivityData(int activity, const std::vector<int32_t>& dataList);

}  // namespace rpg
