/*
 * Ties the legion's requests and answers to their op codes, then builds the requests that carry
 * values. A send function opens a Request for one message class, sets its fields through member
 * pointers and ends with send, whose result goes straight back to the caller. The fields
 * themselves live in the bodies of LegionWire.h, so a renamed field there must be renamed in the
 * set calls here too. Nothing is kept between calls.
 */
#include "game/logic/messages/LegionMessages.h"

#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"

namespace rpg {

void registerLegionMessages() {
// One name serves as both the class and the op code constant, so a line cannot pair a class with
// another message's code. It also means a new message needs the same spelling in opCodes. The
// macro brings its own semicolon.
#define RPG_REGISTER(name) registerMessage<name>(opCodes::name);
    RPG_REGISTER(C2G_FACTION_INFO)
    RPG_REGISTER(C2G_FACTION_APPAY)
    RPG_REGISTER(C2G_FACTION_CANCLE_APPLY)
    RPG_REGISTER(C2G_FACTION_CREATE)
    RPG_REGISTER(C2G_FACTION_INFO_REFRESH)
    RPG_REGISTER(C2G_FACTION_ATTENDANCE)
    RPG_REGISTER(C2G_FACTION_NOTICE)
    RPG_REGISTER(C2G_FACTION_INTRODUCTION)
    RPG_REGISTER(C2G_FACTION_LEAVE)
    RPG_REGISTER(C2G_FACTION_MEMBER_REFRESH)
    RPG_REGISTER(C2G_FACTION_GET_NOTICE)
    RPG_REGISTER(C2G_FACTION_UNION_ADD)
    RPG_REGISTER(C2G_FACTION_UNION_LEAVE)
    RPG_REGISTER(C2G_FACTION_POST)
    RPG_REGISTER(C2G_FACTION_FIRE)
    RPG_REGISTER(C2G_FACTION_APPLY_REFRESH)
    RPG_REGISTER(C2G_FACTION_CHECK)
    RPG_REGISTER(C2G_FACTION_WAREHOUSE_LIST)
    RPG_REGISTER(C2G_FACTION_ITEM_CHOOSE)
    RPG_REGISTER(C2G_FACTION_ALLOCA_RECORD)
    RPG_REGISTER(C2G_FACTION_BUY_RECORD)
    RPG_REGISTER(C2G_FACTIONWARSERVER_QUERY_ALL_SCORES)
    RPG_REGISTER(G2C_FACTION_LIST)
    RPG_REGISTER(G2C_FACTION_APPLY_LIST)
    RPG_REGISTER(G2C_FACTION_CLUB_INFO)
    RPG_REGISTER(G2C_FACTION_ME_INFO)
    RPG_REGISTER(G2C_FACTION_MEMBER_LIST)
    RPG_REGISTER(G2C_FACTION_MEMBER_UPDATE)
    RPG_REGISTER(G2C_FACTION_LEGION_NOTICE)
    RPG_REGISTER(G2C_FACTION_NOTICE)
    RPG_REGISTER(G2C_FACTION_APPLYER_LIST)
    RPG_REGISTER(G2C_FACTION_WAREHOUSE)
    RPG_REGISTER(G2C_FACTION_SEND_ITEM)
    RPG_REGISTER(G2C_FACTION_ALLOT_RECORD)
    RPG_REGISTER(G2C_FACTION_BUY_RECORD)
#undef RPG_REGISTER
}

namespace {
// Applying and withdrawing differ only in class and op code, as both classes take their fields
// from LegionAskBody. The two template uses below must therefore keep T and `id` in step.
template <class T>
bool sendApplyAs(int id, int64_t clubId, bool waitAnswer) {
    // The blank reason is built as a std::string so that it has the field's own type instead of
    // that of a character array.
    return Request<T>(id)
        .set("clubId", &T::clubId, clubId)
        .set("applyReason", &T::applyReason, std::string(" "))
        .send(waitAnswer);
}
}  // namespace

// `cancel` picks the message, not a field: true sends the withdrawal, false the application, with
// the same `clubId` and reason.
bool sendFactionApply(int64_t clubId, bool cancel, bool waitAnswer) {
    return cancel ? sendApplyAs<C2G_FACTION_CANCLE_APPLY>(opCodes::C2G_FACTION_CANCLE_APPLY, clubId, waitAnswer)
                  : sendApplyAs<C2G_FACTION_APPAY>(opCodes::C2G_FACTION_APPAY, clubId, waitAnswer);
}

bool sendFactionInfo(int64_t id, bool waitAnswer) {
    return Request<C2G_FACTION_INFO>(opCodes::C2G_FACTION_INFO)
        .set("id", &C2G_FACTION_INFO::id, id)
        .send(waitAnswer);
}

// `clubTarget` is the new legion's notice, not its introduction, which has its own message with
// the similarly named `strTarget`.
bool sendFactionCreate(const std::string& clubName, const std::string& clubTarget, int64_t icon, bool waitAnswer) {
    return Request<C2G_FACTION_CREATE>(opCodes::C2G_FACTION_CREATE)
        .set("clubName", &C2G_FACTION_CREATE::clubName, clubName)
        .set("clubTarget", &C2G_FACTION_CREATE::clubTarget, clubTarget)
        .set("icon", &C2G_FACTION_CREATE::icon, icon)
        .send(waitAnswer);
}

bool sendFactionNotice(const std::string& notice, bool waitAnswer) {
    // This member comes from LegionNoticeBody, which G2C_FACTION_NOTICE shares, so a change to the
    // field alters the answer as well.
    return Request<C2G_FACTION_NOTICE>(opCodes::C2G_FACTION_NOTICE)
        .set("notice", &C2G_FACTION_NOTICE::notice, notice)
        .send(waitAnswer);
}

bool sendFactionIntroduction(const std::string& strTarget, bool waitAnswer) {
    return Request<C2G_FACTION_INTRODUCTION>(opCodes::C2G_FACTION_INTRODUCTION)
        .set("strTarget", &C2G_FACTION_INTRODUCTION::strTarget, strTarget)
        .send(waitAnswer);
}

bool sendFactionItemChoose(int64_t menberId, int64_t itemId, bool waitAnswer) {
    return Request<C2G_FACTION_ITEM_CHOOSE>(opCodes::C2G_FACTION_ITEM_CHOOSE)
        .set("menberId", &C2G_FACTION_ITEM_CHOOSE::menberId, menberId)
        .set("itemId", &C2G_FACTION_ITEM_CHOOSE::itemId, itemId)
        .send(waitAnswer);
}

// `isYes` travels as a number, not a bool. `applyId` is the applicant's 64-bit id, as in
// LegionApplicantField.
bool sendFactionCheck(int64_t applyId, int64_t isYes, bool waitAnswer) {
    return Request<C2G_FACTION_CHECK>(opCodes::C2G_FACTION_CHECK)
        .set("applyId", &C2G_FACTION_CHECK::applyId, applyId)
        .set("isYes", &C2G_FACTION_CHECK::isYes, isYes)
        .send(waitAnswer);
}

bool sendFactionPost(int64_t roleId, int64_t postId, bool waitAnswer) {
    return Request<C2G_FACTION_POST>(opCodes::C2G_FACTION_POST)
        .set("roleId", &C2G_FACTION_POST::roleId, roleId)
        .set("postId", &C2G_FACTION_POST::postId, postId)
        .send(waitAnswer);
}

bool sendFactionFire(int64_t roleId, bool waitAnswer) {
    return Request<C2G_FACTION_FIRE>(opCodes::C2G_FACTION_FIRE)
        .set("roleId", &C2G_FACTION_FIRE::roleId, roleId)
        .send(waitAnswer);
}

}  // namespace rpg
