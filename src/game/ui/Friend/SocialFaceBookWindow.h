#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/ui/Friend/SocialWindowBase.h"

namespace rpg {

// The friends tab's fifth sub-tab, where the store allows invitations: the social network's friends
// as the SDK reports them (a JSON answer), each with an invite button through the SDK, the friends
// the server lists as invited marked by name, and five reward tiers by number of invited friends
// with the reached ones marked. The two lists are asked for at the first show after a hide.
class SocialFaceBookWindow : public SocialWindowBase {
public:
    using SocialWindowBase::SocialWindowBase;
    static constexpr int kTiers = 5;
    static constexpr float kFbRowH = 115, kListH = 380, kPanelY = 608, kPanelH = 236;
    // The largest friend-list answer taken; a longer one counts as no list.
    static constexpr size_t kMaxAnswerBytes = 1 << 20;
    static constexpr const char* kPrefix = "facebook_friendinvite_ach";

    void initPrizeWindow();
    void refresh(const Value& inorgeAmi = Value());
    void refreshItemList(int64_t count);
    void showRdContent(int64_t count);
    void applyFBFriend();

    void onRecvFriendList(const Value& args);
    void onRecvInviteResult(const Value& args);
    void onRecvInviteList(const Value& args);
    void onChatBtnClick(const Value& args);
    void onClickItem(const Value& args);

    // The friends of the shown rows, in list order, and whether each counts as invited.
    const std::vector<Value>& rows() const { return friends_; }
    bool invited(const std::string& friendName) const;
    static std::string tierPart(const std::string& part, int k) { return std::string(kPrefix) + part + std::to_string(k); }

    std::optional<std::string> fbFriendsString;
    bool recvList = false;
    std::vector<std::string> inviteList;
    std::string inviteName;
    std::map<std::string, Value> controlDataList;

protected:
    void onCreateFrame() override;
    void onShow() override;
    void onHide() override;
    void registerEvent() override;
    void unRegisterEvent() override;

private:
    std::string rowPrefix() const { return name + "_row"; }
    void makeRow(const std::string& row);
    void fillRow(int index, const std::string& row);
    // The friend list of the held answer: empty for none, for broken JSON, for an `errorCode`
    // object or for anything but an array of objects.
    std::vector<Value> decodeFriends() const;
    std::vector<Value> friends_;
};

}  // namespace rpg
