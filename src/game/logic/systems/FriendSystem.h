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

// The hero's social state: the apply status (whether friend requests are refused), the friends,
// the friend applications and recommendations, the blacklist and the private conversations. The
// answers of the game server fill it and fire the events the social windows refresh on; every
// list it keeps from a peer is bounded.
class FriendSystem : public GameSystem {
    RPG_CLASS(FriendSystem)
public:
    // The most rows a list answer (friends, applications, recommendations, blacklist) may carry; a
    // longer one is dropped with an error line.
    static constexpr size_t kMaxListRows = 5000;

    void registerAnswers() override;
    void clearState() override {
        applyStatus_ = 0, blackList_.clear(), searches_.clear();
        messages_.clear(), unread_.clear(), friends_.clear(), strangers_.clear();
        applies_.clear(), recommends_.clear(), iconMsgs_.clear();
        friendAsks_.clear(), playerFairy_ = playerWing_ = Value();
    }

    // 0 when friend requests are accepted, any other value when they are refused.
    int getApplyStatue() const { return applyStatus_; }
    void sendMsgToGetApplyStatus();
    // Sends the new status and keeps it, so a second change before the answer compares with it.
    void setMsgToSetApplyStatue(int status);

    // ---- friends
    // Friend records {roleId, roleName, level, body, VipLevel, isOnline (0 offline), friendShip} by
    // id, as G2C_FRIEND_LIST told them (FRIEND_LIST_UPDATE); G2C_FRIEND_ONOFF_LINE changes one
    // friend's isOnline (FRIEND_ONOFF_LINE).
    const std::map<int64_t, Value>& getFriendInfoList() const { return friends_; }
    // A friend's record, nil for a player who is not a friend.
    Value getFriendInfo(int64_t roleId) const;
    // Files a friend record as given (tests, and the list answer): the fields it lacks stay absent.
    void setFriendInfo(const Value& info);
    // Looks a player up by the typed name or id: his card comes with the card's answer.
    void searchPlayerByName(const std::string& text);
    const std::vector<std::string>& searches() const { return searches_; }
    // Asks the server to drop a friend; the list changes with the next G2C_FRIEND_LIST.
    void deleteFriend(int64_t playerId);
    // Asks the server to befriend a player. The ids asked for are kept in order, the newest
    // kMaxFriendAsks.
    void addFriend(int64_t playerId);
    const std::deque<int64_t>& friendAsks() const { return friendAsks_; }
    static constexpr size_t kMaxFriendAsks = 50;

    // ---- applications and recommendations
    // The players who asked to become the hero's friend, by id (records as the friends'), as
    // G2C_FRIEND_APPLY_LIST told them (STRANGER_LIST_UPDATE, then APPLY_TO_FRIEND).
    const std::map<int64_t, Value>& getStrangerInfoList() const { return applies_; }
    // The recommended players {id, name, level, friendValue, body}, in the server's order
    // (G2C_FRIEND_RECOMMEND, RECOMMEND_FRIEND).
    const std::vector<Value>& getRecommendFriendList() const { return recommends_; }
    void removeRecommendFriendByID(int64_t playerId);

    // ---- blacklist
    // The blacklist in its order: pairs of player id and name (G2C_BLACK_LIST, BLACK_INFO_LIST).
    const std::vector<std::pair<int64_t, std::string>>& getBlackList() const { return blackList_; }
    bool checkPlayerInBlack(int64_t roleId) const;
    // Tests set the list: ids without names, or whole entries.
    void setBlackList(const std::set<int64_t>& roleIds);
    void setBlackListEntries(std::vector<std::pair<int64_t, std::string>> entries) { blackList_ = std::move(entries); }
    // Puts a player on the hero's blacklist, or takes him off when he is on it already, and fires
    // BLACK_INFO_LIST, so that a caption that offers the opposite tells the truth. An id of 0 or
    // less, or an empty name, changes nothing.
    void addPlayerBlackList(int64_t playerId, const std::string& playerName);
    // Asks the server to take a player off the blacklist; the list changes with its answer.
    void removePlayerBlackList(int64_t playerId);

    // Another player's fairy and wing as the answers to the player card's detail requests told
    // them (records of the player card, nil when none came or the card emptied them).
    Value getPlayerFairyInfo() const { return playerFairy_; }
    void setPlayerFairyInfo(const Value& info) { playerFairy_ = info; }
    Value getPlayerWingInfo() const { return playerWing_; }
    void setPlayerWingInfo(const Value& info) { playerWing_ = info; }

    // Keeps the status the server told and fires SERVER_APPLY_STATUS with {status}.
    void onApplyStatus(NetDispatcher* dispatch, MessageBase* message);
    void onFriendList(NetDispatcher* dispatch, MessageBase* message);
    void onFriendOnline(NetDispatcher* dispatch, MessageBase* message);
    void onApplyList(NetDispatcher* dispatch, MessageBase* message);
    void onRecommendList(NetDispatcher* dispatch, MessageBase* message);
    void onBlackList(NetDispatcher* dispatch, MessageBase* message);

    // ---- pending notification icons of the heads-up display, by type ("MESSAGE_ONE", "MAIL_LIST")
    void addIconMsgInfo(const std::string& type) { ++iconMsgs_[type]; }
    void removeIconMsgInfoByType(const std::string& type) { iconMsgs_.erase(type); }
    int iconMsgCount(const std::string& type) const;

    // ---- private conversations
    // A line is a record {fromFriendId, data, time, msgType (voice lines: the length in seconds),
    // isSelfSend, VipLevel, roleName, body, noNeedToDisplay}, filed under its partner's id. A
    // conversation keeps its newest kMaxFriendMessages lines: the oldest go, so a flood of lines
    // grows neither the store nor the chat window's rows without end.
    static constexpr size_t kMaxFriendMessages = 200;

    // The partner's lines in the order they came (the chat window sorts them by time), or null.
    std::deque<Value>* getFriendMessage(int64_t friendId);
    // The conversations by partner id.
    const std::map<int64_t, std::deque<Value>>& getMessageInfoList() const { return messages_; }
    // A conversation's newest line, nil when it holds none.
    Value getFriendLastChat(int64_t friendId) const;
    // Forgets a conversation and its unread count at once (MESSAGE_LIST_UPDATE).
    void deleteChatInfoByID(int64_t friendId);
    // Files the player's own line (the chat window hands it over right after sending): marked
    // isSelfSend, no unread count, announced with MESSAGE_UPDATE {messageInfo}.
    void addMessageInfo(const Value& record);
    // Files a private line the server delivered (a chat message of the private channel, from its
    // sender): the partner's unread count rises, the sender becomes a chat contact when he is none
    // of the hero's friends or contacts yet, and the line is announced. The hero's own lines coming
    // back are dropped: the chat window handed them over already.
    void addReceivedMessage(const Value& packet);
    int getFriendMsgCount(int64_t friendId) const;
    int getFriendUnReadMsgCount(int64_t friendId) const { return getFriendMsgCount(friendId); }
    void setFriendMsgCountZero(int64_t friendId) { unread_.erase(friendId); }

    // The hero's friends who are online (`isOnline` set and not 0), as invitation candidates
    // {roleId, roleName, level, body, VipLevel}, by role id.
    Value getOnlineFriendList() const;
    bool checkIsMyFriendByID(int64_t roleId) const { return friends_.count(roleId) > 0; }
    // Chat contacts who are no friends {roleId, roleName, body, VipLevel}, nil when unknown.
    Value getChatStranger(int64_t roleId) const;
    void addChatStranger(const Value& info);

private:
    // Stores a line under its partner, bounded, and announces it.
    void fileMessage(Value line);

    std::map<int64_t, std::deque<Value>> messages_;
    std::map<int64_t, int> unread_;
    std::map<int64_t, Value> friends_, strangers_, applies_;
    std::vector<Value> recommends_;
    std::map<std::string, int> iconMsgs_;
    int applyStatus_ = 0;
    std::vector<std::pair<int64_t, std::string>> blackList_;
    std::vector<std::string> searches_;
    std::deque<int64_t> friendAsks_;
    Value playerFairy_, playerWing_;
};

void registerFriendMessages();

}  // namespace rpg
