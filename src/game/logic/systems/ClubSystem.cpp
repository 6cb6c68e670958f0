/*
 * Keeps what the client knows of legions: the list of all, the hero's own legion and post, its
 * members, applicants and record lists. Each answer reaches a handler made by the macro at the
 * end, which passes the body to its take method. That method checks the body where it has rules
 * for it, then stores it and fires an event; when it returns false, the state is as before. The
 * union getters read the legion list together with the hero's `faction` property, so they find
 * nothing until that list has come. Warehouse items are handed to ItemSystem instead of being held
 * here.
 */
#include "game/logic/systems/ClubSystem.h"

#include <set>
#include <type_traits>

#include "core/Text.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/AnswerChecks.h"
#include "game/logic/messages/LegionMessages.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {

using answer_checks::recordOf;
// The post of a member without office.
constexpr int64_t kMemberPost = 7;
using answer_checks::textsSound;

// A table whose keys are the ids given, or nil for none.
Value idSet(const std::vector<int32_t>& ids) {
    // Empty input gives nil, not an empty table, so a caller that must tell the two apart has to
    // convert it, as takeApplyList does. Repeated ids fall together into one key.
    if (ids.empty()) return Value();
    Value set = Value::table();
    for (int32_t id : ids) set.set(Value(static_cast<int64_t>(id)), true);
    return set;
}

// Serves requests that have both a clubId and an applyReason field; other types do not compile
// here. Nothing is sent when no message can be had.
template <class Request>
void sendAsk(uint16_t id, int64_t clubId) {
    auto* request = GetMessageAs<Request>(id);
    if (!request) return;
    request->clubId = static_cast<int32_t>(clubId);
    // The reason goes out as a single space, not as an empty text.
    request->applyReason = " ";
    SendGameMessage(request);
}

}  // namespace

// The handlers named here are made by RPG_CLUB_HANDLER further down, so a new answer needs a line
// in both places.
void ClubSystem::registerAnswers() {
    onGameAnswer(opCodes::G2C_FACTION_LIST, &ClubSystem::onList, this);
    onGameAnswer(opCodes::G2C_FACTION_APPLY_LIST, &ClubSystem::onApplyList, this);
    onGameAnswer(opCodes::G2C_FACTION_CLUB_INFO, &ClubSystem::onClubInfo, this);
    onGameAnswer(opCodes::G2C_FACTION_ME_INFO, &ClubSystem::onMeInfo, this);
    onGameAnswer(opCodes::G2C_FACTION_MEMBER_LIST, &ClubSystem::onMemberList, this);
    onGameAnswer(opCodes::G2C_FACTION_MEMBER_UPDATE, &ClubSystem::onMemberUpdate, this);
    onGameAnswer(opCodes::G2C_FACTION_LEGION_NOTICE, &ClubSystem::onLegionNotice, this);
    onGameAnswer(opCodes::G2C_FACTION_NOTICE, &ClubSystem::onNotice, this);
    onGameAnswer(opCodes::G2C_FACTION_APPLYER_LIST, &ClubSystem::onApplicants, this);
    onGameAnswer(opCodes::G2C_FACTION_WAREHOUSE, &ClubSystem::onWarehouse, this);
    onGameAnswer(opCodes::G2C_FACTION_SEND_ITEM, &ClubSystem::onItemSent, this);
    onGameAnswer(opCodes::G2C_FACTION_ALLOT_RECORD, &ClubSystem::onAllotRecord, this);
    onGameAnswer(opCodes::G2C_FACTION_BUY_RECORD, &ClubSystem::onBuyRecord, this);
}

// Lists start as empty tables so that the getters can walk them at once, while curClub_ and
// applied_ start as nil, which means not told yet. The warehouse held by ItemSystem is not cleared
// here.
void ClubSystem::clearState() {
    infoRequests_ = 0;
    curClub_ = Value();
    // Id 0 means no legion, the same value takeMeInfo acts on.
    roleClub_ = Value::record({{"id", 0}, {"post", 0}});
    members_ = Value::table();
    legions_ = Value::table();
    applied_ = Value();
    applicants_ = Value::table();
    allotRecord_ = Value::table();
    buyRecord_ = Value::table();
    haveUnion_ = false;
    unionFactionNames_.clear();
}

// ---- requests

void ClubSystem::sendGiveClubInfoMessage() {
    // Counts the calls, not the messages sent: it goes up even when no request can be had.
    ++infoRequests_;
    if (MessageBase* request = GetMessage(opCodes::C2G_FACTION_INFO_REFRESH)) SendGameMessage(request, true);
}

void ClubSystem::SendMsgTOGetLegionNotice(int64_t clubId) {
    sendAsk<C2G_FACTION_GET_NOTICE>(opCodes::C2G_FACTION_GET_NOTICE, clubId);
}

void ClubSystem::SendMsgToAddUnion(int64_t clubId) {
    sendAsk<C2G_FACTION_UNION_ADD>(opCodes::C2G_FACTION_UNION_ADD, clubId);
}

void ClubSystem::SendMsgToLeaveUnion() {
    // The request names no legion, so it needs none of the fields sendAsk fills.
    if (MessageBase* request = GetMessage(opCodes::C2G_FACTION_UNION_LEAVE)) SendGameMessage(request);
}

// ---- getters

Value ClubSystem::getRoleClub(int64_t roleId) const {
    // Searches the member list, not roleClub_: the result is the member record of any role in the
    // hero's legion, or nil. Value lists count from 1, hence the loop's bounds.
    for (size_t i = 1; i <= members_.len(); ++i) {
        Value member = members_.get(static_cast<int64_t>(i));
        if (member.get("id").toInteger() == roleId) return member;
    }
    return Value();
}

// takeList lets no id appear twice, so the first entry found is the only one.
Value ClubSystem::entryOf(int64_t clubId) const {
    for (size_t i = 1; i <= legions_.len(); ++i) {
        Value entry = legions_.get(static_cast<int64_t>(i));
        if (entry.get("clubId").toInteger() == clubId) return entry;
    }
    return Value();
}

Value ClubSystem::getLegionUnionList(int64_t clubId) const {
    const Value unions = entryOf(clubId).get("unions");
    // An unknown legion, one without `unions` and one with an empty list all give nil, so callers
    // test just one case.
    return unions.isTable() && unions.len() > 0 ? unions : Value();
}

Value ClubSystem::GetMyUnionInfo() const {
    const Value unions = getLegionUnionList(GetHeroProperty("faction").toInteger());
    if (unions.isNil()) return Value();
    // Turns the list of allies into a set keyed by legion id: allies 12 and 15 become {12: true,
    // 15: true}, and GetIsInMyUnion needs only a key lookup.
    Value set = Value::table();
    for (size_t i = 1; i <= unions.len(); ++i) set.set(unions.get(static_cast<int64_t>(i)), true);
    return set;
}

std::optional<std::string> ClubSystem::getPosNameByPos(int64_t post) const {
    switch (post) {
        case opFactionOfficeOptions::LEADER: return Localize_cns("TUANZHANG");
        case opFactionOfficeOptions::SUB_LEADER: return Localize_cns("FUTUANZHANG");
        case opFactionOfficeOptions::ELDER: return Localize_cns("ZHANGLAO");
        case kMemberPost: return Localize_cns("LEGION_MEMBER");
        // Any other post gives no name at all, not an empty text, and the caller must handle that.
        default: return std::nullopt;
    }
}

bool ClubSystem::GetIsInMyUnion(int64_t legionId) const {
    const Value unions = GetMyUnionInfo();
    // No union gives nil instead of a set, so the table test comes first. The hero's own legion
    // counts only if its own list of allies names it.
    return unions.isTable() && !unions.get(legionId).isNil();
}

// ---- answers

bool ClubSystem::takeList(const LegionListBody& in) {
    // The work is done on a copy, so the caller's message stays as it came.
    LegionListBody body = in;
    if (body.legions.size() > kMaxLegions) {
        Log::Error("G2C_FACTION_LIST legions: %d over %d, answer dropped", static_cast<int64_t>(body.legions.size()),
                   static_cast<int64_t>(kMaxLegions));
        return false;
    }
    std::set<int32_t> seen;
    for (size_t i = 0; i < body.legions.size(); ++i) {
        const int32_t id = body.legions[i].clubId;
        // insert reports false for an id already seen. With ids 4, 9, 4 the third is refused and
        // the log names legions[3], counted from 1; the whole list is dropped, not just that
        // entry.
        if (id <= 0 || !seen.insert(id).second) {
            Log::Error("G2C_FACTION_LIST legions[%d].clubId %d is not a new legion id, answer dropped",
                       static_cast<int64_t>(i + 1), static_cast<int64_t>(id));
            return false;
        }
    }
    if (!textsSound("G2C_FACTION_LIST", body)) return false;
    // Must be set before the loop below, because entryOf looks for the allies' names in legions_.
    legions_ = recordOf(body).get("legions");
    // The hero's union: its legion's allies, named from the list.
    const int64_t mine = GetHeroProperty("faction").toInteger();
    // Reset first: if the hero's legion is not in the new list, no ally of the old one may remain.
    haveUnion_ = false;
    unionFactionNames_.clear();
    for (const LegionEntryField& entry : body.legions) {
        if (entry.clubId != mine || mine == 0) continue;
        // Rests on the allies told, not on the names found. If the allies are 12 and 15 and only
        // 12 is in the list, the hero has a union but unionFactionNames_ holds just 12.
        haveUnion_ = !entry.unions.empty();
        for (int32_t ally : entry.unions)
            if (Value e = entryOf(ally); !e.isNil()) unionFactionNames_[ally] = e.get("name").toString();
    }
    FireEvent(EventDefine::GET_CLUB_LIST);
    return true;
}

bool ClubSystem::takeApplyList(const LegionApplyListBody& body) {
    applied_ = idSet(body.clubIds);
    // An answer without ids is stored as an empty table: told, and applied nowhere. Nil is left
    // for the time before any answer.
    if (applied_.isNil()) applied_ = Value::table();
    FireEvent(EventDefine::GET_CLUB_LEGION_APPLY_LIST);
    return true;
}

bool ClubSystem::takeClubInfo(const LegionInfoBody& in) {
    LegionInfoBody body = in;
    if (!textsSound("G2C_FACTION_CLUB_INFO", body)) return false;
    if (body.id <= 0) {
        Log::Error("G2C_FACTION_CLUB_INFO id %d names no legion, answer dropped", static_cast<int64_t>(body.id));
        return false;
    }
    curClub_ = recordOf(body);
    FireEvent(EventDefine::GET_CLUB_INFO);
    return true;
}

bool ClubSystem::takeMeInfo(const LegionMeInfoBody& in) {
    // 0 is a valid answer here, unlike in takeClubInfo: it says that the hero has no legion.
    if (in.id < 0) {
        Log::Error("G2C_FACTION_ME_INFO id %d is negative, answer dropped", static_cast<int64_t>(in.id));
        return false;
    }
    LegionMeInfoBody body = in;
    roleClub_ = recordOf(body);
    // Out of a legion, its card and members are no longer the hero's.
    if (in.id == 0) {
        // Cleared before the event, so that listeners no longer find the old legion. The list of
        // all legions stays.
        curClub_ = Value();
        members_ = Value::table();
        haveUnion_ = false;
        unionFactionNames_.clear();
    }
    FireEvent(EventDefine::UPDATE_CLUB_MEINFO);
    return true;
}

bool ClubSystem::takeMemberList(const LegionMemberListBody& in) {
    LegionMemberListBody body = in;
    if (body.members.size() > kMaxMembers) {
        Log::Error("G2C_FACTION_MEMBER_LIST members: %d over %d, answer dropped",
                   static_cast<int64_t>(body.members.size()), static_cast<int64_t>(kMaxMembers));
        return false;
    }
    std::set<int64_t> seen;
    // The same rule as for legions: each id above 0 and new, or the whole list is dropped and the
    // members held so far remain.
    for (size_t i = 0; i < body.members.size(); ++i)
        if (body.members[i].id <= 0 || !seen.insert(body.members[i].id).second) {
            Log::Error("G2C_FACTION_MEMBER_LIST members[%d].id %d is not a new role id, answer dropped",
                       static_cast<int64_t>(i + 1), body.members[i].id);
            return false;
        }
    if (!textsSound("G2C_FACTION_MEMBER_LIST", body)) return false;
    members_ = recordOf(body).get("members");
    FireEvent(EventDefine::GET_CLUB_MENBER_LIST);
    return true;
}

// Changes one member in place, or adds a member not yet listed.
bool ClubSystem::takeMemberUpdate(const LegionMemberUpdateBody& in) {
    LegionMemberUpdateBody body = in;
    if (body.member.id <= 0) {
        Log::Error("G2C_FACTION_MEMBER_UPDATE member.id %d names no role, answer dropped", body.member.id);
        return false;
    }
    if (!textsSound("G2C_FACTION_MEMBER_UPDATE", body)) return false;
    const Value member = recordOf(body.member);
    bool replaced = false;
    // The search ends at the first match through `replaced`. The member keeps its position, so the
    // order of the list does not change.
    for (size_t i = 1; i <= members_.len() && !replaced; ++i)
        if (members_.get(static_cast<int64_t>(i)).get("id").toInteger() == body.member.id) {
            members_.set(Value(static_cast<int64_t>(i)), member);
            replaced = true;
        }
    if (!replaced) {
        // The limit holds only for an added member. With kMaxMembers already listed, an update of
        // one of them still goes through.
        if (members_.len() >= kMaxMembers) {
            Log::Error("G2C_FACTION_MEMBER_UPDATE a member past %d, answer dropped", static_cast<int64_t>(kMaxMembers));
            return false;
        }
        members_.push(member);
    }
    // The event carries the new record itself, so listeners need not search the list for it.
    FireEvent(EventDefine::GET_CLUB_UPDATE_MENBER, Value::record({{"clubRoleInfo", member}}));
    return true;
}

bool ClubSystem::takeLegionNotice(const LegionNoticeAnswerBody& in) {
    LegionNoticeAnswerBody body = in;
    if (!textsSound("G2C_FACTION_LEGION_NOTICE", body)) return false;
    // A legion missing from the list has no entry to change, yet the event still goes out with the
    // id and the notice.
    if (Value entry = entryOf(body.legionID); !entry.isNil()) entry.set("notice", body.notice);
    FireEvent(EventDefine::UPDATE_CLUB_INFO, Value::record({{"legionID", body.legionID}, {"notice", body.notice}}));
    return true;
}

bool ClubSystem::takeNotice(const LegionNoticeBody& in) {
    LegionNoticeBody body = in;
    if (!textsSound("G2C_FACTION_NOTICE", body)) return false;
    // Before the legion's card has come there is no table to write to, and the notice is not kept.
    // The event fires either way.
    if (!curClub_.isNil()) curClub_.set("notice", body.notice);
    FireEvent(EventDefine::UPDATE_CLUB_NOTICE);
    return true;
}

namespace {
// A list of an answer holding more than `most` entries is dropped with an error line.
template <class List>
bool withinBound(const char* answer, const char* field, const List& list, size_t most) {
    // The bound itself is allowed: with `most` 50, a list of 50 passes and one of 51 is dropped.
    if (list.size() <= most) return true;
    Log::Error("%s %s: %d over %d, answer dropped", answer, field, static_cast<int64_t>(list.size()),
               static_cast<int64_t>(most));
    return false;
}
}  // namespace

bool ClubSystem::takeApplicants(const LegionApplicantListBody& in) {
    LegionApplicantListBody body = in;
    if (!withinBound("G2C_FACTION_APPLYER_LIST", "applicants", body.applicants, kMaxApplicants)) return false;
    // Only the sign of the id is checked. An applyId may occur twice here, unlike the ids of
    // legions, members and warehouse items.
    for (size_t i = 0; i < body.applicants.size(); ++i)
        if (body.applicants[i].applyId <= 0) {
            Log::Error("G2C_FACTION_APPLYER_LIST applicants[%d].applyId %d names no role, answer dropped",
                       static_cast<int64_t>(i + 1), body.applicants[i].applyId);
            return false;
        }
    if (!textsSound("G2C_FACTION_APPLYER_LIST", body)) return false;
    applicants_ = recordOf(body).get("applicants");
    FireEvent(EventDefine::GET_CLUB_APPLY_LIST);
    return true;
}

bool ClubSystem::takeWarehouse(const LegionWarehouseBody& in) {
    LegionWarehouseBody body = in;
    if (!withinBound("G2C_FACTION_WAREHOUSE", "items", body.items, kMaxWareItems)) return false;
    std::set<int32_t> seen;
    for (size_t i = 0; i < body.items.size(); ++i) {
        const LegionWareItemField& item = body.items[i];
        // The insert stands last, so it runs only for an item whose numbers hold. A count of 0
        // passes; an id or entry of 0 does not.
        if (item.id <= 0 || item.entry <= 0 || item.count < 0 || !seen.insert(item.id).second) {
            Log::Error("G2C_FACTION_WAREHOUSE items[%d] (id %d, entry %d) is malformed, answer dropped",
                       static_cast<int64_t>(i + 1), static_cast<int64_t>(item.id), static_cast<int64_t>(item.entry));
            return false;
        }
    }
    if (!textsSound("G2C_FACTION_WAREHOUSE", body)) return false;
    std::vector<Value> items;
    items.reserve(body.items.size());
    for (const LegionWareItemField& item : body.items) {
        // Built by hand so that optional fields can be absent: an empty used_who or a store_time
        // of 0 leaves the field nil, and readers test for nil.
        Value fields = Value::record({{"id", item.id}, {"entry", item.entry}, {"count", item.count}});
        // The queue stays text: its reader turns it into role ids where it is shown.
        if (!item.used_who.empty()) fields.set("used_who", item.used_who);
        if (item.store_time > 0) fields.set("store_time", item.store_time);
        items.push_back(fields);
    }
    // Handed over as a whole and before the event, so a listener that asks ItemSystem gets the new
    // items.
    ItemSystem::getInstance()->setLegionWarehouse(items);
    FireEvent(EventDefine::LGION_WARE_HOUSE_UPDATE);
    return true;
}

// Nothing is stored and nothing can fail; the item id just goes on to the listeners.
bool ClubSystem::takeItemSent(const LegionItemSentBody& body) {
    FireEvent(EventDefine::CLUB_SEND_ITEM_TIMES, Value::record({{"itemId", body.itemId}}));
    return true;
}

namespace {
// The records by position: the allocation's {name, entry, count, time}, the purchase's with a 0 first.
Value recordLines(const LegionRecordBody& body, bool purchase) {
    Value lines = Value::table();
    for (const LegionRecordField& r : body.records) {
        Value line = Value::table();
        // The leading 0 moves the other fields by one place: name A, entry 30, count 2, time 100
        // reads {A, 30, 2, 100} as an allocation and {0, A, 30, 2, 100} as a purchase. Readers go
        // by position, so the order of the pushes must stay.
        if (purchase) line.push(0);
        line.push(r.name);
        line.push(r.entry);
        line.push(r.count);
        line.push(r.time);
        lines.push(line);
    }
    return lines;
}
}  // namespace

bool ClubSystem::takeAllotRecord(const LegionRecordBody& in) {
    LegionRecordBody body = in;
    if (!withinBound("G2C_FACTION_ALLOT_RECORD", "records", body.records, kMaxRecords)) return false;
    if (!textsSound("G2C_FACTION_ALLOT_RECORD", body)) return false;
    // `false` gives lines of four fields with the name first; takeBuyRecord passes `true` and gets
    // five.
    allotRecord_ = recordLines(body, false);
    FireEvent(EventDefine::REFRESH_ALLOR_RECORD);
    return true;
}

bool ClubSystem::takeBuyRecord(const LegionRecordBody& in) {
    LegionRecordBody body = in;
    if (!withinBound("G2C_FACTION_BUY_RECORD", "records", body.records, kMaxRecords)) return false;
    if (!textsSound("G2C_FACTION_BUY_RECORD", body)) return false;
    buyRecord_ = recordLines(body, true);
    FireEvent(EventDefine::REFRESH_BUYGOODS_RECORD);
    return true;
}

// Defines one handler: the message is cast to its type, and one that does not fit is ignored. The
// result of the take method is not used here, as a refused answer has already logged its reason.
#define RPG_CLUB_HANDLER(handler, message, take)                  \
    void ClubSystem::handler(NetDispatcher*, MessageBase* m) {    \
        if (auto* answer = answerAs<message>(m)) take(*answer);   \
    }
// Each line ties a handler from registerAnswers to its message type and take method. The type must
// be that of the op code registered there, or the cast fails and the answer is lost without a log
// line from here.
RPG_CLUB_HANDLER(onList, G2C_FACTION_LIST, takeList)
RPG_CLUB_HANDLER(onApplyList, G2C_FACTION_APPLY_LIST, takeApplyList)
RPG_CLUB_HANDLER(onClubInfo, G2C_FACTION_CLUB_INFO, takeClubInfo)
RPG_CLUB_HANDLER(onMeInfo, G2C_FACTION_ME_INFO, takeMeInfo)
RPG_CLUB_HANDLER(onMemberList, G2C_FACTION_MEMBER_LIST, takeMemberList)
RPG_CLUB_HANDLER(onMemberUpdate, G2C_FACTION_MEMBER_UPDATE, takeMemberUpdate)
RPG_CLUB_HANDLER(onLegionNotice, G2C_FACTION_LEGION_NOTICE, takeLegionNotice)
RPG_CLUB_HANDLER(onNotice, G2C_FACTION_NOTICE, takeNotice)
RPG_CLUB_HANDLER(onApplicants, G2C_FACTION_APPLYER_LIST, takeApplicants)
RPG_CLUB_HANDLER(onWarehouse, G2C_FACTION_WAREHOUSE, takeWarehouse)
RPG_CLUB_HANDLER(onItemSent, G2C_FACTION_SEND_ITEM, takeItemSent)
RPG_CLUB_HANDLER(onAllotRecord, G2C_FACTION_ALLOT_RECORD, takeAllotRecord)
RPG_CLUB_HANDLER(onBuyRecord, G2C_FACTION_BUY_RECORD, takeBuyRecord)
#undef RPG_CLUB_HANDLER

}  // namespace rpg
