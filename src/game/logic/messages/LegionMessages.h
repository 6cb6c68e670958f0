/*
 * Builds one class per legion message by joining Message<name> with a plain body from
 * LegionWire.h, which supplies the fields. Several messages share a body, so a field added to
 * LegionAskBody changes the application, the withdrawal, the notice query and the alliance request
 * together. The classes must be registered through registerLegionMessages under their op codes.
 * The send functions take numbers as 64-bit values even where the field is 32-bit, which lets an
 * oversized value be noticed before it is narrowed.
 */
#pragma once
#include <cstdint>
#include <string>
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
RPG_LEGION_MESSAGE(C2G_FACTION_POST, LegionPostBody)
RPG_LEGION_MESSAGE(C2G_FACTION_FIRE, LegionFireBody)
RPG_LEGION_MESSAGE(C2G_FACTION_APPLY_REFRESH, EmptyBody)
RPG_LEGION_MESSAGE(C2G_FACTION_CHECK, LegionCheckBody)
RPG_LEGION_MESSAGE(C2G_FACTION_WAREHOUSE_LIST, EmptyBody)
RPG_LEGION_MESSAGE(C2G_FACTION_ITEM_CHOOSE, LegionItemChooseBody)
RPG_LEGION_MESSAGE(C2G_FACTION_ALLOCA_RECORD, EmptyBody)
RPG_LEGION_MESSAGE(C2G_FACTION_BUY_RECORD, EmptyBody)
RPG_LEGION_MESSAGE(C2G_FACTIONWARSERVER_QUERY_ALL_SCORES, EmptyBody)

// Answers.
RPG_LEGION_MESSAGE(G2C_FACTION_LIST, LegionListBody)
RPG_LEGION_MESSAGE(G2C_FACTION_APPLY_LIST, LegionApplyListBody)
RPG_LEGION_MESSAGE(G2C_FACTION_CLUB_INFO, LegionInfoBody)
RPG_LEGION_MESSAGE(G2C_FACTION_ME_INFO, LegionMeInfoBody)
RPG_LEGION_MESSAGE(G2C_FACTION_MEMBER_LIST, LegionMemberListBody)
RPG_LEGION_MESSAGE(G2C_FACTION_MEMBER_UPDATE, LegionMemberUpdateBody)
RPG_LEGION_MESSAGE(G2C_FACTION_LEGION_NOTICE, LegionNoticeAnswerBody)
RPG_LEGION_MESSAGE(G2C_FACTION_NOTICE, LegionNoticeBody)
RPG_LEGION_MESSAGE(G2C_FACTION_APPLYER_LIST, LegionApplicantListBody)
RPG_LEGION_MESSAGE(G2C_FACTION_WAREHOUSE, LegionWarehouseBody)
RPG_LEGION_MESSAGE(G2C_FACTION_SEND_ITEM, LegionItemSentBody)
RPG_LEGION_MESSAGE(G2C_FACTION_ALLOT_RECORD, LegionRecordBody)
RPG_LEGION_MESSAGE(G2C_FACTION_BUY_RECORD, LegionRecordBody)

#undef RPG_LEGION_MESSAGE

void registerLegionMessages();

// The requests above that the windows send, filled from the caller's values; each refuses a value
// its field cannot hold with an Error line and sends nothing (false).
// A legion's application, or its withdrawal (`cancel`); the reason is always one space.
bool sendFactionApply(int64_t clubId, bool cancel, bool waitAnswer = false);
// An `id` of 0 asks for the whole list; the field is 32-bit, so 2147483647 is the largest that can
// be sent.
bool sendFactionInfo(int64_t id, bool waitAnswer = false);
// The check covers only what the 32-bit `icon` field can hold, so 9 passes it although emblems run
// from 1 to 8; the caller must choose within that range.
bool sendFactionCreate(const std::string& clubName, const std::string& clubTarget, int64_t icon, bool waitAnswer = false);
bool sendFactionNotice(const std::string& notice, bool waitAnswer = false);
bool sendFactionIntroduction(const std::string& strTarget, bool waitAnswer = false);
// Both arguments are int64_t here, so swapping them compiles. In the message `menberId` stays
// 64-bit and `itemId` is 32-bit.
bool sendFactionItemChoose(int64_t menberId, int64_t itemId, bool waitAnswer = false);
// Pass 1 to accept or 0 to refuse; other values that fit 32 bits are not caught by the field
// check.
bool sendFactionCheck(int64_t applyId, int64_t isYes, bool waitAnswer = false);
// The member comes first, then the post. `postId` should be one of the posts listed at
// LegionPostBody, since the field check looks only at its 32-bit range.
bool sendFactionPost(int64_t roleId, int64_t postId, bool waitAnswer = false);
// `roleId` has a 64-bit field, so no value of the argument is too large for it.
bool sendFactionFire(int64_t roleId, bool waitAnswer = false);

}  // namespace rpg
