#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/ui/Friend/SocialWindowBase.h"

namespace rpg {

// The friend list (the friends tab's second sub-tab): online friends first, each group by level,
// with a search bar under the list. A tap opens the friend's card, a long press the delete popup,
// the chat button private chat.
class SocialFriendWindow : public SocialWindowBase {
public:
    using SocialWindowBase::SocialWindowBase;
    // 470 high: a list of 530 under the strip would cover the hint line and the search bar, which
    // must stand above the bottom of the hub's panel.
    static constexpr float kListH = 470, kBarY = 740;

    void refresh();
    // args {friendId, online}: lights (1) or greys his head when his row is shown.
    void updateFriendHead(const Value& args);
    // The friend of a shown row, in list order.
    const std::vector<Value>& rows() const { return rows_; }

    void onListEvent(const Value& args);
    void onPressRow(const Value& args);
    void onClickRow(const Value& args);
    void onLongPressRow(const Value& args);
    void onClickChat(const Value& args);
    void onClickSearch(const Value& args);
    void onImeShow(const Value& args);
    void onImeHide(const Value& args);

    std::map<int64_t, std::string> headLabelList;
    bool bForceScroll = false;

protected:
    void onCreateFrame() override;
    void onShow() override;
    void onHide() override;
    void registerEvent() override;
    void unRegisterEvent() override;

private:
    std::string listName() const { return name + "_list"; }
    std::string rowPrefix() const { return name + "_row"; }
    void makeRow(const std::string& row);
    void fillRow(int index, const std::string& row);
    const Value* rowRecord(const Value& args) const;
    std::vector<Value> rows_;
};

// The conversations (sub-tab 1): one row per partner with unread badge, tag and last line.
class SocialContectWindow : public SocialWindowBase {
public:
    using SocialWindowBase::SocialWindowBase;
    static constexpr float kListH = 580;

    void refresh();
    bool checkHavePlayerInfo(int64_t playerId) const;
    static std::string analyzeHyperLink(const std::string& text);
    // The partners of the shown rows, in list order.
    const std::vector<int64_t>& rows() const { return partners_; }

    void onPressRow(const Value& args);
    void onClickRow(const Value& args);
    void onLongPressRow(const Value& args);

protected:
    void onCreateFrame() override;
    void onShow() override;
    void onHide() override;

private:
    struct Partner {
        int64_t id = 0;
        std::string name;
        int64_t look = 0;
    };
    std::string listName() const { return name + "_list"; }
    std::string rowPrefix() const { return name + "_row"; }
    void makeRow(const std::string& row);
    void fillRow(int index, const std::string& row);
    std::vector<int64_t> partners_;
    std::vector<Partner> controlDataTable;
};

// The friend applications (sub-tab 3) and, under them, at most two recommended players.
class SocialApplyWindow : public SocialWindowBase {
public:
    using SocialWindowBase::SocialWindowBase;
    static constexpr float kListH = 330, kBlockBottom = 810, kBlockTitleH = 40;

    void refresh(const Value& args = Value());
    void getRecommendFriendList(const Value& args);
    void refreshRecommendFriendFrame();
    const std::vector<Value>& rows() const { return applies_; }

    void onAgreeClick(const Value& args);
    void onRefuseClick(const Value& args);
    void onClickAddFriendBtn(const Value& args);
    void onClickPlayerHead(const Value& args);
    void onPlayEffect(const Value& args);

    std::vector<Value> recommendList;
    bool firstOpen = true;
    bool bForceScroll = false;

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
    void answer(const Value& args, int isAgree);
    std::vector<Value> applies_;
    std::map<std::string, Value> controlDataTable;
};

// The blacklist (sub-tab 4): a line naming each player and a button that takes him off it.
class SocialBlackListWindow : public SocialWindowBase {
public:
    using SocialWindowBase::SocialWindowBase;
    static constexpr float kListH = 580, kPitch = 110, kRowHigh = 100;

    void refresh(const Value& args = Value());
    void onClickRemove(const Value& args);
    // The row's name token: a player link showing the name.
    static std::string nameToken(int64_t playerId, const std::string& playerName);

    std::map<int, std::pair<int64_t, std::string>> savePlayerInfo;
    int totalPlayerWnd = 0;

protected:
    void onCreateFrame() override;
    void onShow() override;
    void onHide() override;
    void registerEvent() override;
    void unRegisterEvent() override;

private:
    void makeRow(int index, const std::string& row);
    void fillRow(int index, const std::string& row);
    ElemList ownList_;
};

// The mail tab: the mails by status, newest first, each opening the mail reader.
class SocialYoujianWindow : public SocialWindowBase {
public:
    using SocialWindowBase::SocialWindowBase;
    static constexpr float kTop = 140, kListH = 665;

    void refresh(const Value& args = Value());
    static void sortMailList(Value& list);
    static bool isAccessoy(const Value& mail);
    void setBgWindowVisible(bool visible);
    void onOpenMail(const Value& args);
    const std::vector<Value>& rows() const { return mails_; }

    bool bForceScroll = false;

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
    std::vector<Value> mails_;
};

}  // namespace rpg
