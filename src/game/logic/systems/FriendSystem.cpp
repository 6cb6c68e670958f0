#include "game/logic/systems/FriendSystem.h"

#include "game/logic/EventDefine.h"
#include "game/logic/Defines.h"
#include "game/logic/OpCodes.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/ServerClock.h"
#include "launch/framework/Event.h"

namespace rpg {

void registerFriendMessages() {
    registerMessage<C2G_FRIEND_GET_APPLY_STATUS>(opCodes::C2G_FRIEND_GET_APPLY_STATUS);
    registerMessage<C2G_FRIEND_SET_APPLY_STATUS>(opCodes::C2G_FRIEND_SET_APPLY_STATUS);
    registerMessage<G2C_FRIEND_APPLY_STATUS>(opCodes::G2C_FRIEND_APPLY_STATUS);
}

void FriendSystem::registerAnswers() {
    onGameAnswer(opCodes::G2C_FRIEND_APPLY_STATUS, &FriendSystem::onApplyStatus, this);
}

void FriendSystem::sendMsgToGetApplyStatus() {
    if (MessageBase* request = GetMessage(opCodes::C2G_FRIEND_GET_APPLY_STATUS)) SendGameMessage(request);
}

void FriendSystem::setMsgToSetApplyStatue(int status) {
    auto* request = GetMessageAs<C2G_FRIEND_SET_APPLY_STATUS>(opCodes::C2G_FRIEND_SET_APPLY_STATUS);
    if (!request) return;
    request->status = status;
    applyStatus_ = status;
    SendGameMessage(request);
}

void FriendSystem::addPlayerBlackList(int64_t playerId, const std::string& playerName) {
    if (playerId <= 0 || playerName.empty()) return;
    if (!blackList_.erase(playerId)) blackList_.insert(playerId);
    FireEvent(EventDefine::BLACK_INFO_LIST);
}

void FriendSystem::addFriend(int64_t playerId) {
    if (playerId <= 0) return;
    friendAsks_.push_back(playerId);
    while (friendAsks_.size() > kMaxFriendAsks) friendAsks_.pop_front();
}

void FriendSystem::onApplyStatus(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_FRIEND_APPLY_STATUS>(message);
    if (!m) return;
    applyStatus_ = m->status;
    FireEvent(EventDefine::SERVER_APPLY_STATUS, Value::record({{"status", applyStatus_}}));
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
    const Value seconds = !from["msgType"].isNil() ? from["msgType"] : from["MsgType"];
    if (!seconds.isNil()) line.set("msgType", seconds.toInteger());
}

Value findIn(const std::map<int64_t, Value>& records, int64_t roleId) {
    auto found = records.find(roleId);
    return found == records.end() ? Value() : found->second;
}
}  // namespace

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
    Value record = partnerRecord(info);
    record.set("level", info["level"].toInteger());
    record.set("isOnline", info["isOnline"].toInteger());
    friends_[info["roleId"].toInteger()] = record;
}
void FriendSystem::addChatStranger(const Value& info) { strangers_[info["roleId"].toInteger()] = partnerRecord(info); }

void FriendSystem::fileMessage(Value line) {
    std::deque<Value>& list = messages_[line["fromFriendId"].toInteger()];
    if (list.size() >= kMaxFriendMessages) list.pop_front();
    list.push_back(line);
    FireEvent(EventDefine::MESSAGE_UPDATE, Value::record({{"messageInfo", line}}));
}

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
    ++unread_[sender];
    fileMessage(std::move(line));
}

Value FriendSystem::getOnlineFriendList() const {
    Value list = Value::table();
    for (const auto& [id, f] : friends_) {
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
