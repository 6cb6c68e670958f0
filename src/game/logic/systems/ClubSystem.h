#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "core/Value.h"
#include "game/logic/GameSystem.h"
#include "game/logic/messages/LegionWire.h"

namespace rpg {

// The hero's legion and the server's legions, as the legion answers last told them. Records are
// property tables keyed by their field names (LegionWire.h): the legion list's entries, the card of
// the hero's legion, the members and the hero's own membership.
class ClubSystem : public GameSystem {
    RPG_CLASS(ClubSystem)
public:
    // The most legions a list answer may hold; a longer one is dropped.
    static constexpr size_t kMaxLegions = 1000;
    // The most members a member list may hold.
    static constexpr size_t kMaxMembers = 500;

    void registerAnswers() override;
    void clearState() override;

    // ---- requests
    // Asks the server for the card of the hero's legion (C2G_FACTION_INFO_REFRESH, waited).
    void sendGiveClubInfoMessage();
    int infoRequests() const { return infoRequests_; }
    // Asks for one legion's notice as it stands; UPDATE_CLUB_INFO answers.
    void SendMsgTOGetLegionNotice(int64_t clubId);
    // Asks that legion for an alliance, or leaves the hero's legion's alliance; the server
    // announces the change with FACTION_UNION_ENTER or FACTION_UNION_LEVEL.
    void SendMsgToAddUnion(int64_t clubId);
    void SendMsgToLeaveUnion();

    // The most applications, warehouse items and record lines an answer may hold.
    static constexpr size_t kMaxApplicants = 500;
    static constexpr size_t kMaxWareItems = 2000;
    static constexpr size_t kMaxRecords = 2000;

    // ---- what the answers told
    // The card of the hero's legion, or nil while the hero has none or it has not arrived.
    Value getCurClubInfo() const { return curClub_; }
    // The notice of the hero's legion ("" while none is known).
    std::string getNotice() const { return curClub_.isNil() ? std::string() : curClub_.get("notice").toString(); }
    // The hero's membership {id, post}; `id` 0 while the hero has no legion.
    Value getRoleClubInfo() const { return roleClub_; }
    // The members of the hero's legion, a list (empty before the first answer).
    Value getClubMenberList() const { return members_; }
    // The member record of a role, or nil.
    Value getRoleClub(int64_t roleId) const;
    // The players asking to join the hero's legion, a list of {applyId, name, level, body, VipLevel,
    // time} the caller may sort in place (empty before the first answer).
    Value getApplyList() const { return applicants_; }
    // The warehouse's allocations, each {name, entry, count, time} by position, and its purchases,
    // each {0, name, entry, count, time}; empty before their answers.
    Value getAllotRecord() const { return allotRecord_; }
    Value getBuyRecord() const { return buyRecord_; }
    // The server's legions, a list the caller may sort in place (empty before the first answer).
    Value getClubList() const { return legions_; }
    // The ids of the legions the hero applied to, as the keys of a table; nil before an answer.
    Value getLegionApplyList() const { return applied_; }
    // The ids of the legions allied with the hero's legion, as the keys of a table; nil for none.
    Value GetMyUnionInfo() const;
    // The ids of the legions allied with a legion of the list, a list; nil for none.
    Value getLegionUnionList(int64_t clubId) const;

    // The name of a legion post (leader, sub-leader, elder, or 7 an ordinary member), or nothing.
    std::optional<std::string> getPosNameByPos(int64_t post) const;
    // Whether a legion is one of those allied with the hero's legion.
    bool GetIsInMyUnion(int64_t legionId) const;

    // Whether the hero's legion is in a union, and the names of the union's legions by legion id.
    // A list answer sets both from the hero's legion's entry; tests may set them. An unknown legion
    // has no name.
    bool GetIsHaveUnion() const { return haveUnion_; }
    void setHaveUnion(bool inUnion) { haveUnion_ = inUnion; }
    std::string GetUnionFactonName(int64_t factionID) const {
        auto it = unionFactionNames_.find(factionID);
        return it == unionFactionNames_.end() ? std::string() : it->second;
    }
    void setUnionFactionName(int64_t factionID, std::string name) { unionFactionNames_[factionID] = std::move(name); }

    // The image of a legion emblem id ("junTuanTB_0" and the id), whatever the id.
    static std::string getClubIconImageByType(int64_t icon) { return "junTuanTB_0" + std::to_string(icon); }
    // The member record of a role in the hero's legion, or nil.
    Value getClubMemberInfoById(int64_t roleId) const { return getRoleClub(roleId); }

    // ---- taking the answers: each checks its body whole (false, an error line and nothing changed
    // when it is unsound), keeps it and fires its event. The handlers call them; tests and samples
    // may too.
    bool takeList(const LegionListBody& body);
    bool takeApplyList(const LegionApplyListBody& body);
    bool takeClubInfo(const LegionInfoBody& body);
    bool takeMeInfo(const LegionMeInfoBody& body);
    bool takeMemberList(const LegionMemberListBody& body);
    bool takeMemberUpdate(const LegionMemberUpdateBody& body);
    bool takeLegionNotice(const LegionNoticeAnswerBody& body);
    bool takeNotice(const LegionNoticeBody& body);
    bool takeApplicants(const LegionApplicantListBody& body);
    bool takeWarehouse(const LegionWarehouseBody& body);
    bool takeItemSent(const LegionItemSentBody& body);
    bool takeAllotRecord(const LegionRecordBody& body);
    bool takeBuyRecord(const LegionRecordBody& body);

private:
    void onList(NetDispatcher*, MessageBase* message);
    void onApplyList(NetDispatcher*, MessageBase* message);
    void onClubInfo(NetDispatcher*, MessageBase* message);
    void onMeInfo(NetDispatcher*, MessageBase* message);
    void onMemberList(NetDispatcher*, MessageBase* message);
    void onMemberUpdate(NetDispatcher*, MessageBase* message);
    void onLegionNotice(NetDispatcher*, MessageBase* message);
    void onNotice(NetDispatcher*, MessageBase* message);
    void onApplicants(NetDispatcher*, MessageBase* message);
    void onWarehouse(NetDispatcher*, MessageBase* message);
    void onItemSent(NetDispatcher*, MessageBase* message);
    void onAllotRecord(NetDispatcher*, MessageBase* message);
    void onBuyRecord(NetDispatcher*, MessageBase* message);
    Value entryOf(int64_t clubId) const;

    int infoRequests_ = 0;
    Value curClub_;
    Value roleClub_ = Value::record({{"id", 0}, {"post", 0}});
    Value members_ = Value::table();
    Value legions_ = Value::table();
    Value applied_;
    Value applicants_ = Value::table();
    Value allotRecord_ = Value::table();
    Value buyRecord_ = Value::table();
    bool haveUnion_ = false;
    std::map<int64_t, std::string> unionFactionNames_;
};

}  // namespace rpg
