/*
 * Keeps the client's picture of the hero's team and turns server answers into stored records and
 * events. An answer handler checks the message where limits apply, stores the new state and then
 * fires its event, so listeners that read back see the change. The team record is the source:
 * member ids, flags and count are derived again whenever its member table changes. Pet pairs are
 * held beside it by player id. The combat team, the applications, the open teams and the
 * invitation candidates are separate and outlive the loss of a team.
 */
#include "game/logic/systems/TeamSystem.h"

#include <algorithm>
#include <cstdint>

#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/TeamMessages.h"
#include "game/logic/systems/NewsChecks.h"
#include "game/logic/systems/RoleSystem.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {

int64_t heroId() { return GetHeroProperty("id").toInteger(); }

Value entryList(const std::vector<int32_t>& entries) {
    Value list = Value::table();
    for (int32_t e : entries) list.push(static_cast<int64_t>(e));
    return list;
}

// Whole team answers and single member updates both build their records here, so readers find the
// same fields whichever came last. The ready number becomes a boolean: 0 is false, anything else
// true.
Value memberRecord(const TeamMemberBody& m) {
    return Value::record({{"id", static_cast<int64_t>(m.id)},
                          {"name", m.name},
                          {"level", static_cast<int64_t>(m.level)},
                          {"body", static_cast<int64_t>(m.body)},
                          {"VipLevel", static_cast<int64_t>(m.VipLevel)},
                          {"pos", static_cast<int64_t>(m.pos)},
                          {"status", static_cast<int64_t>(m.status)},
                          {"ready", m.ready != 0},
                          {"pets", entryList(m.pets)}});
}

// Slots 1 to 6, each the list {ownerId, entry, level, petId, force}.
Value queueRecord(const std::vector<TeamSlotBody>& slots) {
    Value queue = Value::table();
    for (size_t i = 0; i < slots.size(); ++i) {
        const TeamSlotBody& s = slots[i];
        // Slots count from 1 while the vector counts from 0: slots[0] is stored under key 1. The
        // order inside the list matters too, since TeamHaveBattle reads the entry as field 2.
        queue.set(static_cast<int64_t>(i + 1),
                  Value::list({static_cast<int64_t>(s.ownerId), static_cast<int64_t>(s.entry),
                               static_cast<int64_t>(s.level), static_cast<int64_t>(s.petId),
                               static_cast<int64_t>(s.force)}));
    }
    return queue;
}

// Why a member of an answer cannot stand, or null.
const char* badMember(const TeamMemberBody& m) {
    if (m.id <= 0) return "member id";
    // Two pets is also the limit setMemberDefenseByID keeps, so a pair has the same bound
    // whichever way it arrives.
    if (m.pets.size() > 2) return "member pets";
    return nullptr;
}

}  // namespace

void TeamSystem::registerAnswers() {
    onGameAnswer(opCodes::G2C_TEAM_INFO, &TeamSystem::onTeamInfo, this);
    onGameAnswer(opCodes::G2C_TEAM_MEMBER_UPDATE, &TeamSystem::onMemberUpdate, this);
    onGameAnswer(opCodes::G2C_TEAM_MEMBER_LEAVE, &TeamSystem::onMemberLeave, this);
    onGameAnswer(opCodes::G2C_TEAM_DISBAND, &TeamSystem::onDisband, this);
    onGameAnswer(opCodes::G2C_TEAM_COMBAT_QUEUE, &TeamSystem::onCombatQueue, this);
    onGameAnswer(opCodes::G2C_TEAM_APPLY_INFO, &TeamSystem::onApplyInfo, this);
    onGameAnswer(opCodes::G2C_TEAM_ACTIVITY_QUERY, &TeamSystem::onActivityQuery, this);
    onGameAnswer(opCodes::G2C_SKYTOWER_INVITE_LIST, &TeamSystem::onInviteList, this);
    // A second start of the layer registers once, not twice.
    UnRegisterEvent(EventDefine::QUERY_MEMBER_LIST, &TeamSystem::onCombatTeamMembers, this);
    RegisterEvent(EventDefine::QUERY_MEMBER_LIST, &TeamSystem::onCombatTeamMembers, this);
}

void TeamSystem::destory() { UnRegisterEvent(EventDefine::QUERY_MEMBER_LIST, &TeamSystem::onCombatTeamMembers, this); }

void TeamSystem::clearState() {
    // dropTeam covers only the team record and what is derived from it; the other stores have to
    // be cleared one by one.
    dropTeam();
    defense_ = Value();
    applies_.clear();
    teamList_ = inviteList_ = combatMembers_ = Value();
}

// ---- the combat team

// A team holds three, but a longer list is kept as told (the windows show the first three), within
// a bound.
constexpr size_t kMaxCombatMembers = 100;

void TeamSystem::onCombatTeamMembers(const Value& args) {
    const Value list = args.get("memberList");
    bool ids = news_check::rows(list, kMaxCombatMembers, {"playerId", "playerBody", "playerTeamPos"}, {"playerName"});
    // After the check of the rows, each playerId is checked against the lower bound 1. The loop
    // stops at the first failure because ids is part of its condition.
    for (size_t i = 1; ids && i <= list.len(); ++i) ids = news_check::whole(list.get(static_cast<int64_t>(i)).get("playerId"), 1);
    // A refused list returns before the assignment, so the last accepted list stays in place.
    if (news_check::refused(EventDefine::QUERY_MEMBER_LIST, ids, "a list of members, each with a player id above 0")) return;
    combatMembers_ = list;
}

Value TeamSystem::getCombatTeamInfo() const {
    // The list of a team the hero has left since is no team of the hero's.
    if (GetHeroProperty("corpsId").toInteger() == 0 || !combatMembers_.isTable() || combatMembers_.len() == 0) return Value();
    return combatMembers_;
}

bool TeamSystem::checkPlayerIsCombatTeamByID(const Value& id) const {
    // Going through getCombatTeamInfo rather than combatMembers_ applies its corpsId test here as
    // well, so a list kept from an earlier team matches nobody.
    const Value members = getCombatTeamInfo();
    if (!news_check::whole(id, 1)) return false;
    for (size_t i = 1; i <= members.len(); ++i)
        if (members.get(static_cast<int64_t>(i)).get("playerId").toInteger() == id.toInteger()) return true;
    return false;
}

void TeamSystem::setTeam(bool haveTeam, bool captain, int state) {
    // Captain and state count only together with a team: setTeam(false, true, 2) stores false,
    // false and NULL_.
    haveTeam_ = haveTeam, captain_ = haveTeam && captain, teamState_ = haveTeam ? state : ConfigTeamStatus::NULL_;
}

void TeamSystem::dropTeam() {
    haveTeam_ = captain_ = false, teamState_ = ConfigTeamStatus::NULL_;
    // members_ and pairs_ describe the record's members, so they must go with it; otherwise old
    // ids and pets would still be found after the team is gone.
    members_.clear(), pairs_.clear();
    teamInfo_ = Value();
}

void TeamSystem::setTeamInfo(const Value& record) {
    // A table with an empty membersList counts as no team, just like nil, and takes the dropTeam
    // path.
    if (!record.isTable() || !record.get("membersList").isTable() || record.get("membersList").tablePtr()->empty()) {
        dropTeam();
        return;
    }
    teamInfo_ = record;
    // Pairs are rebuilt from the new record alone, so one set earlier through setMemberDefenseByID
    // does not survive a whole record. A member whose pets is not a table gets no pair.
    pairs_.clear();
    for (const auto& [id, m] : *record.get("membersList").tablePtr())
        if (m.get("pets").isTable()) pairs_[id.toInteger()] = m.get("pets");
    followRecord();
}

// Must run after each change to membersList. It derives the id set, the count, the captain flag
// and the state again; without it isTeamMember and the member limit in onMemberUpdate would work
// from old ids.
void TeamSystem::followRecord() {
    members_.clear();
    const Value list = teamInfo_.get("membersList");
    if (list.isTable())
        for (const auto& [id, m] : *list.tablePtr()) members_.insert(std::to_string(id.toInteger()));
    teamInfo_.set("count", static_cast<int64_t>(members_.size()));
    haveTeam_ = !members_.empty();
    // The captain flag is worked out here and stored, so it reflects the hero id and captainId at
    // the time of this call.
    captain_ = haveTeam_ && teamInfo_.get("captainId").toInteger() == heroId();
    teamState_ = haveTeam_ ? static_cast<int>(teamInfo_.get("state").toInteger()) : ConfigTeamStatus::NULL_;
}

Value TeamSystem::getMemberInfo(const Value& playerId) const {
    const Value list = teamInfo_.get("membersList");
    return list.isTable() ? list.get(playerId.toInteger()) : Value();
}

int TeamSystem::getMemberPos(const Value& playerId) const {
    return static_cast<int>(getMemberInfo(playerId).get("pos").toInteger());
}

bool TeamSystem::getPlayerIsReady(const Value& playerId) const { return getMemberInfo(playerId).get("ready").truthy(); }

bool TeamSystem::isAllPlayerReady() const {
    const Value list = teamInfo_.get("membersList");
    if (!list.isTable()) return false;
    const int64_t captain = teamInfo_.get("captainId").toInteger();
    // The captain is passed over by id, and so is a member at pos 1. With captain 7 at pos 1,
    // member 8 ready at pos 2 and member 9 not ready at pos 3, the answer is false because of 9.
    // Without a member table it is false too, but a team of just the captain gives true.
    for (const auto& [id, m] : *list.tablePtr())
        if (id.toInteger() != captain && m.get("pos").toInteger() != 1 && !m.get("ready").truthy()) return false;
    return true;
}

Value TeamSystem::getMemberDefenseByID(const Value& playerId, bool) const {
    // The list is built anew, so a caller that adds to it does not lengthen the stored pair. An
    // unknown player gets an empty list, not nil.
    Value list = Value::table();
    auto it = pairs_.find(playerId.toInteger());
    if (it != pairs_.end() && it->second.isTable())
        for (size_t i = 1; i <= it->second.len(); ++i) list.push(it->second.get(static_cast<int64_t>(i)));
    return list;
}

void TeamSystem::setMemberDefenseByID(const Value& playerId, const Value& entries) {
    Value pair = Value::table();
    // Entries {5, 6, 7} keep 5 and 6. Anything that is not a table stores an empty pair, which
    // clears the earlier one.
    if (entries.isTable())
        for (size_t i = 1; i <= entries.len() && pair.len() < 2; ++i) pair.push(entries.get(static_cast<int64_t>(i)));
    pairs_[playerId.toInteger()] = pair;
}

Value TeamSystem::getTeamApplyList() const {
    Value list = Value::table();
    for (const Value& a : applies_) list.push(a);
    return list;
}

void TeamSystem::removeApplyInfo(const Value& playerId) {
    const int64_t id = playerId.toInteger();
    // Compares by integer id and removes every match; an id that is not in the list changes
    // nothing.
    std::erase_if(applies_, [id](const Value& a) { return a.get("id").toInteger() == id; });
}

void TeamSystem::addApplyInfo(const Value& record) {
    // Removing first keeps one application per player and moves a repeated one to the end: with 4
    // and 9 waiting, a new one from 4 leaves 9, 4 with the newer record.
    removeApplyInfo(record.get("id"));
    applies_.push_back(record);
}

Value TeamSystem::getSkytowerInviteList() const { return inviteList_.isTable() ? inviteList_ : Value::table(); }

void TeamSystem::sendActivityDataToServer(const Value& activity, const Value& dataList) {
    std::vector<int32_t> data;
    // When dataList is not a table the request is still sent, with empty data.
    if (dataList.isTable())
        for (size_t i = 1; i <= dataList.len(); ++i)
            data.push_back(static_cast<int32_t>(dataList.get(static_cast<int64_t>(i)).toInteger()));
    sendTeamActivityData(static_cast<int>(activity.toInteger()), data);
}

bool TeamSystem::TeamHaveBattle() const {
    const Value queue = teamInfo_.get("teamDefenseQueue");
    // The local queue keeps the table in hand while t points into it. A slot counts as filled when
    // field 2, the pet entry, is not 0; an owner id alone does not make a battle formation.
    if (const Table* t = queue.tablePtr())
        for (const auto& [slot, entry] : *t)
            if (entry.get(2).toInteger() != 0) return true;
    return false;
}

std::pair<bool, std::vector<std::string>> TeamSystem::checkTeamMemberLevel(int64_t level, int64_t UPlevel) const {
    std::vector<std::string> outside;
    if (const Table* t = teamInfo_.get("membersList").tablePtr())
        for (const auto& [id, m] : *t) {
            // Both bounds are inclusive: for 30 to 50, levels 30 and 50 pass while 29 and 51 are
            // named. Without a member table nobody is outside, so the result is true with no
            // names.
            const int64_t l = m.get("level").toInteger();
            if (l < level || l > UPlevel) outside.push_back(m.get("name").toString());
        }
    return {outside.empty(), outside};
}

// ---- answers: each reads the whole answer before it changes anything; a bad one is dropped.

void TeamSystem::onTeamInfo(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_TEAM_INFO>(message);
    if (!m) return;
    // bad keeps the first reason found: list sizes come before single members, and the loop below
    // does not overwrite a reason already set. The log therefore names one cause.
    const char* bad = m->membersList.size() > kTeamMaxMembers       ? "membersList"
                      : m->teamDefenseQueue.size() > kTeamSlots     ? "teamDefenseQueue"
                                                                    : nullptr;
    for (const TeamMemberBody& member : m->membersList)
        if (!bad) bad = badMember(member);
    if (bad) {
        Log::Error("G2C_TEAM_INFO %s out of range, dropped", bad);
        return;
    }
    Value members = Value::table();
    // Members are keyed by player id, so a repeated id replaces the earlier record, and the count
    // derived later is the number of distinct ids.
    for (const TeamMemberBody& member : m->membersList) members.set(static_cast<int64_t>(member.id), memberRecord(member));
    Value record = Value::record({{"captainId", static_cast<int64_t>(m->captainId)},
                                  {"state", static_cast<int64_t>(m->state)},
                                  {"membersList", members},
                                  {"teamDefenseQueue", queueRecord(m->teamDefenseQueue)}});
    if (m->skytowerFloor > 0) record.set("skytowerFloor", static_cast<int64_t>(m->skytowerFloor));
    // Must be read before setTeamInfo, which overwrites haveTeam_; afterwards a new team could not
    // be told from an update of the old one.
    const bool joined = !haveTeam_;
    setTeamInfo(record);
    Value teamInfo = teamInfo_.isTable() ? teamInfo_ : Value::record({{"count", 0}, {"membersList", Value::table()}});
    FireEvent(EventDefine::TEAM_INFO_UPDATE, Value::record({{"teamInfo", teamInfo}}));
    // The first record of a team the hero was not in: the hero has just joined or founded it.
    if (joined && haveTeam_) FireEvent(EventDefine::TEAM_ADD, Value::record({{"teamInfo", teamInfo}}));
}

void TeamSystem::onMemberUpdate(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_TEAM_MEMBER_UPDATE>(message);
    if (!m) return;
    const char* bad = badMember(m->member);
    if (!bad && !teamInfo_.isTable()) bad = "team";
    // The limit applies only to a new id: an update for someone already in a full team passes,
    // while one more player is refused. The check for a team record comes first because there must
    // be a table to put the member in.
    if (!bad && getMemberInfo(m->member.id).isNil() && members_.size() >= kTeamMaxMembers) bad = "membersList";
    if (bad) {
        Log::Error("G2C_TEAM_MEMBER_UPDATE %s out of range, dropped", bad);
        return;
    }
    const Value member = memberRecord(m->member);
    // Writes through the value that get returns, so this relies on that being the held table
    // itself; a copy would take the member and be lost.
    teamInfo_.get("membersList").set(static_cast<int64_t>(m->member.id), member);
    pairs_[m->member.id] = member.get("pets");
    followRecord();
    FireEvent(EventDefine::TEAM_MEMBER_UPDATE, Value::record({{"member", member}}));
}

void TeamSystem::onMemberLeave(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_TEAM_MEMBER_LEAVE>(message);
    if (!m) return;
    // When the hero is the one leaving, the whole team goes. For another player only that member
    // and pair are removed, and the rest of the record stays.
    if (m->playerID == heroId()) {
        dropTeam();
    } else if (teamInfo_.isTable()) {
        // Storing nil under the id takes the member out of the table; followRecord then counts
        // those who remain.
        teamInfo_.get("membersList").set(static_cast<int64_t>(m->playerID), Value());
        pairs_.erase(m->playerID);
        followRecord();
    }
    FireEvent(EventDefine::TEAM_MEMBER_LEAVE, Value::record({{"playerID", static_cast<int64_t>(m->playerID)}}));
}

void TeamSystem::onDisband(NetDispatcher*, MessageBase*) {
    // The message body is not read: the opcode alone ends the team. The state is dropped before
    // the event, so a listener that asks already finds no team.
    dropTeam();
    FireEvent(EventDefine::TEAM_DISBAND);
}

void TeamSystem::onCombatQueue(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_TEAM_COMBAT_QUEUE>(message);
    if (!m) return;
    if (m->teamDefenseQueue.size() > kTeamSlots) {
        Log::Error("G2C_TEAM_COMBAT_QUEUE teamDefenseQueue out of range, dropped");
        return;
    }
    // The queue lives inside the team record, so without a team it is not kept. The event fires
    // either way and carries no data; listeners have to read the queue from getTeamInfo.
    if (teamInfo_.isTable()) teamInfo_.set("teamDefenseQueue", queueRecord(m->teamDefenseQueue));
    FireEvent(EventDefine::G2C_TEAM_COMBAT_QUEUE);
}

void TeamSystem::onApplyInfo(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_TEAM_APPLY_INFO>(message);
    if (!m) return;
    if (m->id <= 0) {
        Log::Error("G2C_TEAM_APPLY_INFO id out of range, dropped");
        return;
    }
    Value apply = Value::record({{"id", static_cast<int64_t>(m->id)},
                                 {"name", m->name},
                                 {"level", static_cast<int64_t>(m->level)},
                                 {"body", static_cast<int64_t>(m->body)},
                                 {"VipLevel", static_cast<int64_t>(m->VipLevel)},
                                 {"skytowerFloor", static_cast<int64_t>(m->skytowerFloor)}});
    // Stored before the event fires, so a listener that rebuilds its view from getTeamApplyList
    // finds the new applicant there.
    addApplyInfo(apply);
    FireEvent(EventDefine::TEAM_APPLY_UPDATE, Value::record({{"applyInfo", apply}}));
}

void TeamSystem::onActivityQuery(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_TEAM_ACTIVITY_QUERY>(message);
    if (!m) return;
    // All teams are checked before anything is built: one team that is empty or too large drops
    // the whole answer, and the previous teamList_ stays. An answer with no teams passes and gives
    // teamCount 0.
    for (const TeamListEntryBody& team : m->teamList)
        if (team.membersList.empty() || team.membersList.size() > kTeamMaxMembers) {
            Log::Error("G2C_TEAM_ACTIVITY_QUERY membersList out of range, dropped");
            return;
        }
    Value list = Value::table();
    for (const TeamListEntryBody& team : m->teamList) {
        Value members = Value::table();
        // Members are pushed in message order and carry no id, unlike the hero's own team record,
        // where membersList is keyed by player id. Code written for one form does not fit the
        // other.
        for (const TeamListMemberBody& p : team.membersList)
            members.push(Value::record({{"name", p.name},
                                        {"level", static_cast<int64_t>(p.level)},
                                        {"body", static_cast<int64_t>(p.body)},
                                        {"VipLevel", static_cast<int64_t>(p.VipLevel)}}));
        list.push(Value::record({{"captainID", static_cast<int64_t>(team.captainID)},
                                 {"count", static_cast<int64_t>(team.membersList.size())},
                                 {"skytowerFloor", static_cast<int64_t>(team.skytowerFloor)},
                                 {"membersList", members}}));
    }
    teamList_ = Value::record({{"activity", static_cast<int64_t>(m->activity)},
                               {"teamCount", static_cast<int64_t>(m->teamList.size())},
                               {"teamList", list}});
    FireEvent(EventDefine::TEAM_ACTIVITY_QUERY);
}

void TeamSystem::onInviteList(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_SKYTOWER_INVITE_LIST>(message);
    if (!m) return;
    Value list = Value::table();
    for (const TeamCandidateBody& c : m->list) {
        Value row = Value::record({{"roleId", static_cast<int64_t>(c.roleId)},
                                   {"roleName", c.roleName},
                                   {"level", static_cast<int64_t>(c.level)},
                                   {"body", static_cast<int64_t>(c.body)},
                                   {"VipLevel", static_cast<int64_t>(c.VipLevel)}});
        // The field is left out when the floor is 0 or less, so readers must expect it to be
        // absent.
        if (c.skytowerFloor > 0) row.set("skytowerFloor", static_cast<int64_t>(c.skytowerFloor));
        list.push(row);
    }
    // Each answer replaces the earlier candidates instead of adding to them; an empty answer
    // empties the list.
    inviteList_ = list;
    FireEvent(EventDefine::SKYTOWER_INVITE_LIST);
}

}  // namespace rpg
