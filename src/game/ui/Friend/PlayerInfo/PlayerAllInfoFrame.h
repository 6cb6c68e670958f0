#pragma once
#include <map>
#include <string>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"
#include "launch/framework/Event.h"

namespace rpg {

class PlayerInfoBaseWnd;

// Another player's card: the role page and the read-only pages of the player's pets, fairy and wing
// under one tab row. An opening may fetch the player details with three detail requests 100 ms
// apart; the tabs whose details have arrived become usable. The card also carries the actions on the
// viewed player that the role page's buttons trigger.
class PlayerAllInfoFrame : public BaseWnd {
    RPG_WINDOW(PlayerAllInfoFrame)
public:
    static constexpr int kTabCount = 4;
    static constexpr float kPageW = 610, kPageH = 707;
    static constexpr double kSendMs = 100;

    void init(Args& args);
    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Opens the card on a player: `falg` fetches the player details of the battle queue `sendType`.
    void showPlayerInfo(const Value& playerInfo, bool falg, int sendType);
    // The viewed player's status bits and a team-button override: a team tap then runs
    // `callback(obj, args)` instead of the built-in invitation. All are forgotten at the hide.
    void setMakeGroupBtn(int status = 0, const EventHandler& callback = {}, Object* obj = nullptr);
    // The player card record and the status bits, as the pages read them.
    std::pair<Value, int> getPlayerInfo() const { return {savePlayerInfo, savePlayerStatus}; }
    void showWndByIndex(int index);
    void refreshWnd();

    // The role page's actions.
    void onAddFriendBtnClick(const Value& args);
    void onChatBtnClick(const Value& args);
    void onMakeGroupBtnClick(const Value& args);
    void onClickBlack(const Value& args);
    void onTeamInviteBtnClick(const Value& args);

    // Taps and events.
    void onClickTab(const Value& args);
    void onClickReturn(const Value& args);
    void onCheckPlayerInfo(const Value& args);
    void onTeamInfoUpdate(const Value& args);
    void onSendTimer(double elapsedMs);

    // The page of a tab once made, or null.
    PlayerInfoBaseWnd* page(int index) const;

    // Page class by tab number.
    static const std::map<int, std::string> windowConfigList;

    std::map<int, ObjectRef> wndList;
    int curShowIndex = 1;
    Value savePlayerInfo;
    int64_t playerId = 0;
    std::string playerName;
    int64_t playerLevel = 0;
    bool playerLevelKnown = false;
    int64_t playerBody = 0;
    int64_t VipLevel = 0;
    bool isShowPetInfo = false;
    int getQueueType = 0;
    int savePlayerStatus = 0;
    EventHandler teamBtnCallback;
    ObjectRef obj;
    bool clickMakeGroupBtn = false;
    int sendTimer = 0;
    int sendIndex = 1;

private:
    void startDetailRequests();
    void killSendTimer();
    void sendDetailStep(int step);
    // Enables the tabs whose details are cached.
    void evaluateTabs();
    void hideAllPages();
    // Makes the page of a tab on its first use; null for a tab whose page class is not known.
    PlayerInfoBaseWnd* makePage(int index);
    void selectTab(int index);
    void colourTabs();
    void releasePages();

    PetPopupSlides slides_;
};

}  // namespace rpg
