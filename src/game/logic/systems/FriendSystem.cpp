/*
 * Holds the hero's friends, applications, recommendations, blacklist and private chats, and moves
 * them between the game server and the windows. A list answer is checked row by row, then replaces
 * the stored list whole and fires an event; a refused answer leaves the old list and fires
 * nothing. Requests to add or delete a friend or to unblock a player leave those lists alone,
 * which change when the server's next list arrives. Chat lines, sent or received, meet in one
 * filing step that bounds the conversation and announces the line.
 */
#include "game/logic/systems/FriendSystem.h"

#include "game/logic/EventDefine.h"
#include "game/logic/Defines.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/AnswerChecks.h"
#include "game/logic/messages/FriendMessages.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/ServerClock.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"

namespace rpg {

// Ties each message class to its op code. Besides the friend messages it covers the mail, combat
// team and role invitation ones, so those features depend on this call too.
void registerFriendMessages() {
    registerMessage<C2G_FRIEND_GET_APPLY_STATUS>(opCodes::C2G_FRIEND_GET_APPLY_STATUS);
    registerMessage<C2G_FRIEND_SET_APPLY_STATUS>(opCodes::C2G_FRIEND_SET_APPLY_STATUS);
    registerMessage<G2C_FRIEND_APPLY_STATUS>(opCodes::G2C_FRIEND_APPLY_STATUS);
// The macro uses one name for both the class and its op code, so it serves only messages where the
// two are spelled alike.
#define RPG_REGISTER(name) registerMessage<name>(opCodes::name);
    RPG_REGISTER(C2G_FRIEND_RECOMMEND_FRIENDS)
    RPG_REGISTER(C2G_APPLY_FRIEND_ADD_AGREE)
    RPG_REGISTER(C2G_DELETE_RECOMMEND_FRIEND)
    RPG_REGISTER(C2G_FRIEND_ADD)
    RPG_REGISTER(C2G_FRIEND_DELETE)
    RPG_REGISTER(C2G_BLACK_REMOVE)
    RPG_REGISTER(C2G_EMAIL_READ)
    RPG_REGISTER(C2G_EMAIL_GET_ANNEX)
    RPG_REGISTER(C2G_EMAIL_REMOVE)
    RPG_REGISTER(G2C_FRIEND_LIST)
    RPG_REGISTER(G2C_FRIEND_ONOFF_LINE)
    RPG_REGISTER(G2C_FRIEND_APPLY_LIST)
    RPG_REGISTER(G2C_FRIEND_RECOMMEND)
    RPG_REGISTER(G2C_BLACK_LIST)
    RPG_REGISTER(G2C_EMAIL_LIST)
    RPG_REGISTER(G2C_EMAIL_UPDATE)
    RPG_REGISTER(C2G_COMBATTEAM_CREATE)
    RPG_REGISTER(C2G_COMBATTEAM_QUERY_ALL)
    RPG_REGISTER(C2G_COMBATTEAM_JOIN)
    RPG_REGISTER(C2G_COMBATTEAM_QUERY_MEMBERS)
    RPG_REGISTER(C2G_COMBATTEAM_APPLY_LIST)
    RPG_REGISTER(C2G_COMBATTEAM_DEAL)
    RPG_REGISTER(C2G_COMBATTEAM_QUIT)
    RPG_REGISTER(C2G_COMBATTEAM_ABDICATE)
    RPG_REGISTER(C2G_COMBATTEAM_EXPEL)
    RPG_REGISTER(C2G_ROLE_INVITE_FRIEND_LIST)
    RPG_REGISTER(C2G_ROLE_INVITE_FRIEND)
#undef RPG_REGISTER
}

void FriendSystem::registerAnswers() {
    onGameAnswer(opCodes::G2C_FRIEND_APPLY_STATUS, &FriendSystem::onApplyStatus, this);
    onGameAnswer(opCodes::G2C_FRIEND_LIST, &FriendSystem::onFriendList, this);
    onGameAnswer(opCodes::G2C_FRIEND_ONOFF_LINE, &FriendSystem::onFriendOnline, this);
    onGameAnswer(opCodes::G2C_FRIEND_APPLY_LIST, &FriendSystem::onApplyList, this);
    onGameAnswer(opCodes::G2C_FRIEND_RECOMMEND, &FriendSystem::onRecommendList, this);
    onGameAnswer(opCodes::G2C_BLACK_LIST, &FriendSystem::onBlackList, this);
}

void FriendSystem::sendMsgToGetApplyStatus() {
    if (MessageBase* request = GetMessage(opCodes::C2G_FRIEND_GET_APPLY_STATUS)) SendGameMessage(request);
}

void FriendSystem::setMsgToSetApplyStatue(int status) {
    auto* request = GetMessageAs<C2G_FRIEND_SET_APPLY_STATUS>(opCodes::C2G_FRIEND_SET_APPLY_STATUS);
    // Without a request nothing is sent, so the kept status must not change either; that is why
    // this return comes before applyStatus_ is set.
    if (!request) return;
    request->status = status;
    applyStatus_ = status;
    SendGameMessage(request);
}

// Walks the list from the front, because the blacklist is a vector that keeps its order rather
// than a set keyed by id. A server answer can make it up to kMaxListRows entries long.
bool FriendSystem::checkPlayerInBlack(int64_t roleId) const {
    for (const auto& [id, name] : blackList_)
        if (id == roleId) return true;
    return false;
}

// Entries get empty names and stand in ascending id order, as the set yields them. No event is
// fired, so an open window does not learn of the change from here.
void FriendSystem::setBlackList(const std::set<int64_t>& roleIds) {
    blackList_.clear();
    for (int64_t id : roleIds) blackList_.emplace_back(id, std::string());
}

void FriendSystem::addPlayerBlackList(int64_t playerId, const std::string& playerName) {
    if (playerId <= 0 || playerName.empty()) return;
    // The size tells whether the erase found the player. With only player 7 listed, a call for 7
    // shrinks the list from 1 to 0 and adds nothing; a second call finds 0 before and after, so 7
    // is appended. The change is local and lasts until the next G2C_BLACK_LIST replaces the list.
    const size_t before = blackList_.size();
    std::erase_if(blackList_, [&](const auto& entry) { return entry.first == playerId; });
    if (blackList_.size() == before) blackList_.emplace_back(playerId, playerName);
    FireEvent(EventDefine::BLACK_INFO_LIST);
}

namespace {
// Sends a request whose one field is a player id.
template <class Request, class Body>
void sendPlayerRequest(uint16_t id, int32_t Body::*field, int64_t playerId) {
    // Body is a template parameter of its own because a member pointer has the type of the class
    // that declares the field, here a body struct such as FriendIdBody. Request must be that class
    // or derive from it for the access below to compile.
    auto* request = GetMessageAs<Request>(id);
    if (!request) return;
    // The message field is 32 bits wide while callers hold ids in 64. Ids taken from the list
    // answers fit, since their rows carry int32_t ids as well.
    request->*field = static_cast<int32_t>(playerId);
    SendGameMessage(request);
}
}  // namespace

void FriendSystem::removePlayerBlackList(int64_t playerId) {
    if (playerId <= 0) return;
    sendPlayerRequest<C2G_BLACK_REMOVE>(opCodes::C2G_BLACK_REMOVE, &BlackRemoveBody::playerId, playerId);
}

void FriendSystem::addFriend(int64_t playerId) {
    if (playerId <= 0) return;
    // The id is noted before the request is built, so it is kept even when no message could be
    // had. Asking twice for the same player stores him twice, and the 51st ask pushes out the
    // oldest.
    friendAsks_.push_back(playerId);
    while (friendAsks_.size() > kMaxFriendAsks) friendAsks_.pop_front();
    sendPlayerRequest<C2G_FRIEND_ADD>(opCodes::C2G_FRIEND_ADD, &FriendIdBody::friendId, playerId);
}

void FriendSystem::deleteFriend(int64_t playerId) {
    if (playerId <= 0) return;
    sendPlayerRequest<C2G_FRIEND_DELETE>(opCodes::C2G_FRIEND_DELETE, &FriendIdBody::friendId, playerId);
}

void FriendSystem::searchPlayerByName(const std::string& text) {
    if (text.empty()) return;
    searches_.push_back(text);
    // One removal is enough: each call adds a single text, so the list is at most one over the
    // limit here.
    if (searches_.size() > kMaxFriendAsks) searches_.erase(searches_.begin());
    UI_OpenPlayerInfoFrameByInfo(Value(text));
}

// Drops the row from the local list only: the server is not told and no event fires, so the caller
// has to redraw its own list. An unknown id changes nothing.
void FriendSystem::removeRecommendFriendByID(int64_t playerId) {
    std::erase_if(recommends_, [&](const Value& r) { return r["id"].toInteger() == playerId; });
}

// Looks the type up without inserting it, so asking about a type that has no pending icon gives 0
// and leaves the map unchanged.
int FriendSystem::iconMsgCount(const std::string& type) const {
    auto found = iconMsgs_.find(type);
    return found == iconMsgs_.end() ? 0 : found->second;
}

void FriendSystem::onApplyStatus(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_FRIEND_APPLY_STATUS>(message);
    if (!m) return;
    applyStatus_ = m->status;
    FireEvent(EventDefine::SERVER_APPLY_STATUS, Value::record({{"status", applyStatus_}}));
}

namespace {
using answer_checks::recordOf;
using answer_checks::textsSound;

// A list answer fits when it is within the row cap, its texts are sound and every row names a new
// player; otherwise an error line names the answer and the row.
template <class Row>
bool rowsFit(const char* answer, std::vector<Row>& rows, int32_t Row::*id) {
    // The cap is tested before the loop, so an oversized answer costs neither the id set nor the
    // text checks.
    if (rows.size() > FriendSystem::kMaxListRows) {
        Log::Error("%s rows: %d over %d, answer dropped", answer, static_cast<int64_t>(rows.size()),
                   static_cast<int64_t>(FriendSystem::kMaxListRows));
        return false;
    }
    std::set<int32_t> seen;
    for (size_t i = 0; i < rows.size(); ++i) {
        const int32_t playerId = rows[i].*id;
        // Ids must be unique because playersById keys its map by them and a repeat would silently
        // overwrite the earlier row. For ids 4, 9, 4 the third insert fails and the log names
        // rows[3], counting from 1.
        if (playerId <= 0 || !seen.insert(playerId).second) {
            Log::Error("%s rows[%d] id %d is not a new player id, answer dropped", answer,
                       static_cast<int64_t>(i + 1), static_cast<int64_t>(playerId));
            return false;
        }
        if (!textsSound(answer, rows[i])) return false;
    }
    return true;
}

// Expects rows that passed rowsFit, so no id occurs twice. The result is ordered by role id, and
// the server's order is lost.
std::map<int64_t, Value> playersById(std::vector<FriendRecordField>& rows) {
    std::map<int64_t, Value> out;
    for (FriendRecordField& row : rows) out[row.roleId] = recordOf(row);
    return out;
}
}  // namespace

void FriendSystem::onFriendList(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_FRIEND_LIST>(message);
    if (!m || !rowsFit("G2C_FRIEND_LIST", m->players, &FriendRecordField::roleId)) return;
    // The answer is the full list: a friend it does not name is gone afterwards, and so is a
    // record filed through setFriendInfo.
    friends_ = playersById(m->players);
    FireEvent(EventDefine::FRIEND_LIST_UPDATE);
}

void FriendSystem::onFriendOnline(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_FRIEND_ONOFF_LINE>(message);
    if (!m) return;
    // Only a player already in friends_ can change state, so the friend list has to arrive before
    // the online news; news for anyone else is logged and dropped.
    auto found = friends_.find(m->friendId);
    if (found == friends_.end()) {
        Log::Error("G2C_FRIEND_ONOFF_LINE friendId %d is no friend, answer dropped", static_cast<int64_t>(m->friendId));
        return;
    }
    found->second.set("isOnline", m->online);
    FireEvent(EventDefine::FRIEND_ONOFF_LINE, Value::record({{"friendId", m->friendId}, {"online", m->online}}));
}

void FriendSystem::onApplyList(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_FRIEND_APPLY_LIST>(message);
    if (!m || !rowsFit("G2C_FRIEND_APPLY_LIST", m->players, &FriendRecordField::roleId)) return;
    applies_ = playersById(m->players);
    FireEvent(EventDefine::STRANGER_LIST_UPDATE);
    FireEvent(EventDefine::APPLY_TO_FRIEND);
}

void FriendSystem::onRecommendList(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_FRIEND_RECOMMEND>(message);
    if (!m || !rowsFit("G2C_FRIEND_RECOMMEND", m->players, &RecommendFriendField::id)) return;
    recommends_.clear();
    // Kept as a vector, unlike friends and applications, so the rows stay in the order they were
    // sent.
    for (RecommendFriendField& row : m->players) recommends_.push_back(recordOf(row));
    FireEvent(EventDefine::RECOMMEND_FRIEND);
}

void FriendSystem::onBlackList(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_BLACK_LIST>(message);
    if (!m || !rowsFit("G2C_BLACK_LIST", m->players, &BlackEntryField::id)) return;
    // Local toggles made by addPlayerBlackList are overwritten here unless the server's list
    // carries them too.
    blackList_.clear();
    for (const BlackEntryField& row : m->players) blackList_.emplace_back(row.id, row.name);
    FireEvent(EventDefine::BLACK_INFO_LIST);
}

// ---- private conversations

namespace {
// A partner record of the fields the chat reads.
Value partnerRecord(const Value& info) {
    return Value::record({{"roleId", info["roleId"].toInteger()},
                          {"roleName", info["roleName"].toString()},
                          {"body", info["body"].toInteger()},
                          {"VipLevel", info["VipLevel"].toInteger()}});
}

// A voice line keeps its length as msgType, whichever spelling it came with.
void keepVoiceLength(const Value& line, const Value& from) {
    // The spelling msgType wins when both are present. A packet with only MsgType 7 yields a line
    // with msgType 7, and one with neither leaves the line without the field.
    const Value seconds = !from["msgType"].isNil() ? from["msgType"] : from["MsgType"];
    if (!seconds.isNil()) line.set("msgType", seconds.toInteger());
}

Value findIn(const std::map<int64_t, Value>& records, int64_t roleId) {
    auto found = records.find(roleId);
    return found == records.end() ? Value() : found->second;
}
}  // namespace

// The pointer leads into messages_ itself. It survives new lines and other conversations being
// added, but deleteChatInfoByID for this partner or clearState leaves it dangling, so don't keep
// it across calls.
std::deque<Value>* FriendSystem::getFriendMessage(int64_t friendId) {
    auto found = messages_.find(friendId);
    return found == messages_.end() ? nullptr : &found->second;
}

int FriendSystem::getFriendMsgCount(int64_t friendId) const {
    auto found = unread_.find(friendId);
    return found == unread_.end() ? 0 : found->second;
}

Value FriendSystem::getFriendInfo(int64_t roleId) const { return findIn(friends_, roleId); }
Value FriendSystem::getChatStranger(int64_t roleId) const { return findIn(strangers_, roleId); }

void FriendSystem::setFriendInfo(const Value& info) {
    Value record = Value::table();
    // Copies just these seven fields into a new table, so other fields of the info are not kept.
    // An existing record under the same id is replaced, not merged: a field missing now is lost
    // even if the old record had it.
    for (const char* field : {"roleId", "roleName", "level", "body", "VipLevel", "isOnline", "friendShip"})
        if (!info[field].isNil()) record.set(field, info[field]);
    friends_[info["roleId"].toInteger()] = record;
}
void FriendSystem::addChatStranger(const Value& info) { strangers_[info["roleId"].toInteger()] = partnerRecord(info); }

Value FriendSystem::getFriendLastChat(int64_t friendId) const {
    auto found = messages_.find(friendId);
    // The empty test comes before back(), which is undefined on an empty deque.
    return found == messages_.end() || found->second.empty() ? Value() : found->second.back();
}

// The partner stays a known chat contact, as strangers_ is not touched. The event fires even when
// there was nothing to forget.
void FriendSystem::deleteChatInfoByID(int64_t friendId) {
    messages_.erase(friendId);
    unread_.erase(friendId);
    FireEvent(EventDefine::MESSAGE_LIST_UPDATE);
}

void FriendSystem::fileMessage(Value line) {
    // The index operator starts the conversation when this is the partner's first line.
    std::deque<Value>& list = messages_[line["fromFriendId"].toInteger()];
    // Making room before the push keeps the size at the limit: at 200 lines the oldest goes,
    // leaving 199, and the new one makes it 200 again.
    if (list.size() >= kMaxFriendMessages) list.pop_front();
    list.push_back(line);
    // Announced only after the line is stored, so a listener that asks for the conversation or its
    // last line already finds it.
    FireEvent(EventDefine::MESSAGE_UPDATE, Value::record({{"messageInfo", line}}));
    FireEvent(EventDefine::MESSAGE_LIST_UPDATE);
}

// fromFriendId names the partner even though the hero wrote the line, because fileMessage files by
// that field. Both directions of a chat thus end up in one conversation.
void FriendSystem::addMessageInfo(const Value& record) {
    // The store keeps a record of its own: the caller's table stays the caller's.
    Value line = Value::record({{"fromFriendId", record["fromFriendId"].toInteger()},
                                {"data", record["data"].toString()},
                                {"time", record["time"].toInteger()},
                                {"isSelfSend", true},
                                {"VipLevel", record["VipLevel"].toInteger()},
                                {"roleName", record["roleName"].toString()},
                                {"body", record["body"].toInteger()},
                                {"noNeedToDisplay", record["noNeedToDisplay"].asBool()}});
    keepVoiceLength(line, record);
    fileMessage(std::move(line));
}

void FriendSystem::addReceivedMessage(const Value& packet) {
    const int64_t sender = packet["roleId"].toInteger();
    if (sender <= 0 || sender == GetHeroProperty("id").toInteger()) return;
    // The time is the server clock at arrival, not a value from the packet, and the sender's name
    // is read from "name" but stored as roleName.
    Value line = Value::record({{"fromFriendId", sender},
                                {"data", packet["data"].toString()},
                                {"time", GetServerTime()},
                                {"isSelfSend", false},
                                {"VipLevel", packet["VipLevel"].toInteger()},
                                {"roleName", packet["name"].toString()},
                                {"body", packet["body"].toInteger()}});
    keepVoiceLength(line, packet);
    if (getFriendInfo(sender).isNil() && getChatStranger(sender).isNil())
        addChatStranger(Value::record({{"roleId", sender}, {"roleName", line["roleName"]}, {"body", line["body"]},
                                       {"VipLevel", line["VipLevel"]}}));
    // The unread count and the icon rise before fileMessage fires its events, so windows that
    // refresh on them read the new numbers.
    ++unread_[sender];
    addIconMsgInfo("MESSAGE_ONE");
    fileMessage(std::move(line));
}

Value FriendSystem::getOnlineFriendList() const {
    Value list = Value::table();
    for (const auto& [id, f] : friends_) {
        // A friend whose record lacks isOnline counts as offline, the same as one with 0. The rows
        // that follow are new records, so the list can be changed without touching friends_.
        if (f.get("isOnline").toInteger() == 0) continue;
        list.push(Value::record({{"roleId", id},
                                 {"roleName", f.get("roleName")},
                                 {"level", f.get("level")},
                                 {"body", f.get("body")},
                                 {"VipLevel", f.get("VipLevel")}}));
    }
    return list;
}

}  // namespace rpg
