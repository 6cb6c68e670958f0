#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/logic/GameSystem.h"

namespace rpg {

// Asks for the hero's apply status (whether friend requests are refused); G2C_FRIEND_APPLY_STATUS answers.
class C2G_FRIEND_GET_APPLY_STATUS : public Message<C2G_FRIEND_GET_APPLY_STATUS> {
    RPG_CLASS(C2G_FRIEND_GET_APPLY_STATUS)
public:
    template <class V>
    void fields(V&) {}
};

// Sets the apply status: 1 refuses friend requests, 0 accepts them.
class C2G_FRIEND_SET_APPLY_STATUS : public Message<C2G_FRIEND_SET_APPLY_STATUS> {
    RPG_CLASS(C2G_FRIEND_SET_APPLY_STATUS)
public:
    template <class V>
    void fields(V& v) {
        v("status", status);
    }
    int32_t status = 0;
};

// The server's apply status.
class G2C_FRIEND_APPLY_STATUS : public Message<G2C_FRIEND_APPLY_STATUS> {
    RPG_CLASS(G2C_FRIEND_APPLY_STATUS)
public:
    template <class V>
    void fields(V& v) {
        v("status", status);
    }
    int32_t status = 0;
};

// The hero's friends. For now the apply status: the server keeps it, the settings window reads and
// sets it. The friends issue fills in the rest.
class FriendSystem : public GameSystem {
    RPG_CLASS(FriendSystem)
public:
    void registerAnswers() override;
    void clearState() override {
        applyStatus_ = 0, blackList_.clear(), searches_.clear();
        messages_.clear(), unread_.clear(), friends_.clear(), strangers_.clear();
        friendAsks_.clear(), playerFairy_ = playerWing_ = Value();
    }

    // 0 when friend requests are accepted, any other value when they are refused.
    int getApplyStatue() const { return applyStatus_; }
    void sendMsgToGetApplyStatus();
    // Sends the new status and keeps it, so a second change before the answer compares with it.
    void setMsgToSetApplyStatue(int status);

    // Whether a role is on the hero's blacklist (the friends issue fills the list; tests set it).
    bool checkPlayerInBlack(int64_t roleId) const { return blackList_.count(roleId) > 0; }
    void setBlackList(std::set<int64_t> roleIds) { blackList_ = std::move(roleIds); }
    // Puts a player on the hero's blacklist, or takes him off when he is on it already, and fires
    // BLACK_INFO_LIST, so that a caption that offers the opposite tells the truth. An id of 0 or
    // less, or an empty name, changes nothing.
    void addPlayerBlackList(int64_t playerId, const std::string& playerName);
    // Asks to befriend a player (the friends issue sends it). Until then the ids asked for are kept
    // in order, the newest kMaxFriendAsks.
    void addFriend(int64_t playerId);
    const std::deque<int64_t>& friendAsks() const { return friendAsks_; }
    static constexpr size_t kMaxFriendAsks = 50;

    // Another player's fairy and wing as the answers to the player card's detail requests told
    // them (records of the player card, nil when none came or the card emptied them).
    Value getPlayerFairyInfo() const { return playerFairy_; }
    void setPlayerFairyInfo(const Value& info) { playerFairy_ = info; }
    Value getPlayerWingInfo() const { return playerWing_; }
    void setPlayerWingInfo(const Value& info) { playerWing_ = info; }
    // Looks a player up by role id; the answer opens that player's information (the friends issue
    // sends it). Until then the ids asked for are kept in order.
    void searchPlayerByName(int64_t playerId) { searches_.push_back(playerId); }
    const std::vector<int64_t>& searches() const { return searches_; }

    // Keeps the status the server told and fires SERVER_APPLY_STATUS with {status}.
    void onApplyStatus(NetDispatcher* dispatch, MessageBase* message);

    // ---- private conversations
    // A line is a record {fromFriendId, data, time, msgType (voice lines: the length in seconds),
    // isSelfSend, VipLevel, roleName, body, noNeedToDisplay}, filed under its partner's id. A
    // conversation keeps its newest kMaxFriendMessages lines: the oldest go, so a flood of lines
    // grows neither the store nor the chat window's rows without end.
    static constexpr size_t kMaxFriendMessages = 200;

    // The partner's lines in the order they came (the chat window sorts them by time), or null.
    std::deque<Value>* getFriendMessage(int64_t friendId);
    // Files the player's own line (the chat window hands it over right after sending): marked
    // isSelfSend, no unread count, announced with MESSAGE_UPDATE {messageInfo}.
    void addMessageInfo(const Value& record);
    // Files a private line the server delivered (a chat message of the private channel, from its
    // sender): the partner's unread count rises, the sender becomes a chat contact when he is none
    // of the hero's friends or contacts yet, and the line is announced. The hero's own lines coming
    // back are dropped: the chat window handed them over already.
    void addReceivedMessage(const Value& packet);
    int getFriendMsgCount(int64_t friendId) const;
    void setFriendMsgCountZero(int64_t friendId) { unread_.erase(friendId); }

    // Partner records {roleId, roleName, body, VipLevel}: the hero's friends (the friends issue
    // fills them; tests set them) and the chat contacts who are no friends. Nil when unknown.
    Value getFriendInfo(int64_t roleId) const;
    void setFriendInfo(const Value& info);
    // The hero's friends who are online (`isOnline` set and not 0), as invitation candidates
    // {roleId, roleName, level, body, VipLevel}, by role id.
    Value getOnlineFriendList() const;
    bool checkIsMyFriendByID(int64_t roleId) const { return friends_.count(roleId) > 0; }
    Value getChatStranger(int64_t roleId) const;
    void addChatStranger(const Value& info);

private:
    // Stores a line under its partner, bounded, and announces it.
    void fileMessage(Value line);

    std::map<int64_t, std::deque<Value>> messages_;
    std::map<int64_t, int> unread_;
    std::map<int64_t, Value> friends_, strangers_;
    int applyStatus_ = 0;
    std::set<int64_t> blackList_;
    std::vector<int64_t> searches_;
    std::deque<int64_t> friendAsks_;
    Value playerFairy_, playerWing_;
};

void registerFriendMessages();

}  // namespace rpg
