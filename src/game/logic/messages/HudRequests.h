#pragma once
#include <cstdint>

#include "game/logic/GameNet.h"

namespace rpg {

// Requests of the heads-up display's small windows: team invitations and applications from the
// player cards, and the free stamina claim.

// Invites the player `id` into the hero's team.
class C2G_TEAM_INVITE : public Message<C2G_TEAM_INVITE> {
    RPG_CLASS(C2G_TEAM_INVITE)
public:
    template <class V>
    void fields(V& v) {
        v("id", id);
    }
    int32_t id = 0;
};

// Asks to join the team of the player `id`.
class C2G_TEAM_APPLY : public Message<C2G_TEAM_APPLY> {
    RPG_CLASS(C2G_TEAM_APPLY)
public:
    template <class V>
    void fields(V& v) {
        v("id", id);
    }
    int32_t id = 0;
};

// Claims the free stamina of the present claim period.
class C2G_ROLE_GET_POWER : public Message<C2G_ROLE_GET_POWER> {
    RPG_CLASS(C2G_ROLE_GET_POWER)
public:
    template <class V>
    void fields(V&) {}
};

// The captain brings the team to an activity step: `key` names the step (`ConfigTeamStatus`), `value` the state.
class C2G_TEAM_MEMBER_NOTICE : public Message<C2G_TEAM_MEMBER_NOTICE> {
    RPG_CLASS(C2G_TEAM_MEMBER_NOTICE)
public:
    template <class V>
    void fields(V& v) {
        v("key", key);
        v("value", value);
    }
    int32_t key = 0;
    int32_t value = 0;
};

void registerHudRequests();

// Sends C2G_TEAM_INVITE or C2G_TEAM_APPLY for the player `id`; each refuses a value its field
// cannot hold with an Error line and sends nothing (false).
bool sendTeamInvite(int64_t id, bool waitAnswer = false);
bool sendTeamApply(int64_t id, bool waitAnswer = false);
// Claims the free stamina (C2G_ROLE_GET_POWER).
bool sendRoleGetPower(bool waitAnswer = false);
// The captain brings the team to the step `key` in the state `value` (C2G_TEAM_MEMBER_NOTICE).
bool sendTeamMemberNotice(int64_t key, int64_t value, bool waitAnswer = false);

}  // namespace rpg
