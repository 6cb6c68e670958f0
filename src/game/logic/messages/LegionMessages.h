#pragma once
#include "game/logic/GameNet.h"
#include "game/logic/messages/GameWire.h"
#include "game/logic/messages/LegionWire.h"

namespace rpg {

// The legion's requests and answers. ClubSystem keeps what the answers tell and fires their events.

#define RPG_LEGION_MESSAGE(name, body)                     \
    class name : public Message<name>, public body {       \
        RPG_CLASS(name)                                    \
    };

// Requests.
RPG_LEGION_MESSAGE(C2G_FACTION_INFO, LegionListAskBody)
RPG_LEGION_MESSAGE(C2G_FACTION_APPAY, LegionAskBody)
RPG_LEGION_MESSAGE(C2G_FACTION_CANCLE_APPLY, LegionAskBody)
RPG_LEGION_MESSAGE(C2G_FACTION_CREATE, LegionCreateBody)
RPG_LEGION_MESSAGE(C2G_FACTION_INFO_REFRESH, EmptyBody)
RPG_LEGION_MESSAGE(C2G_FACTION_ATTENDANCE, EmptyBody)
RPG_LEGION_MESSAGE(C2G_FACTION_NOTICE, LegionNoticeBody)
RPG_LEGION_MESSAGE(C2G_FACTION_INTRODUCTION, LegionIntroductionBody)
RPG_LEGION_MESSAGE(C2G_FACTION_LEAVE, EmptyBody)
RPG_LEGION_MESSAGE(C2G_FACTION_MEMBER_REFRESH, EmptyBody)
RPG_LEGION_MESSAGE(C2G_FACTION_GET_NOTICE, LegionAskBody)
RPG_LEGION_MESSAGE(C2G_FACTION_UNION_ADD, LegionAskBody)
RPG_LEGION_MESSAGE(C2G_FACTION_UNION_LEAVE, EmptyBody)

// Answers.
RPG_LEGION_MESSAGE(G2C_FACTION_LIST, LegionListBody)
RPG_LEGION_MESSAGE(G2C_FACTION_APPLY_LIST, LegionApplyListBody)
RPG_LEGION_MESSAGE(G2C_FACTION_CLUB_INFO, LegionInfoBody)
RPG_LEGION_MESSAGE(G2C_FACTION_ME_INFO, LegionMeInfoBody)
RPG_LEGION_MESSAGE(G2C_FACTION_MEMBER_LIST, LegionMemberListBody)
RPG_LEGION_MESSAGE(G2C_FACTION_MEMBER_UPDATE, LegionMemberUpdateBody)
RPG_LEGION_MESSAGE(G2C_FACTION_LEGION_NOTICE, LegionNoticeAnswerBody)
RPG_LEGION_MESSAGE(G2C_FACTION_NOTICE, LegionNoticeBody)

#undef RPG_LEGION_MESSAGE

void registerLegionMessages();

}  // namespace rpg
