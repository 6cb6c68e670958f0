#pragma once
#include <map>
#include <memory>
#include <string>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Friend/SocialWindowBase.h"

namespace rpg {

class FrameExplodeAction;
class UIEmptyMascot;

// The social hub: three tabs (friends with its sub-tabs, the combat team, mail), each a page built
// with the hub, and the empty-state mascot that a page with nothing to list calls in. It grows out
// of the second menu's social button.
class FriendsFrame : public BaseWnd {
    RPG_WINDOW(FriendsFrame)
public:
    static constexpr float kWidth = 650, kHeight = 920;
    static constexpr float kTabY = 82, kTabH = 56, kTabW = 195;

    void init(Args& args);
    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Hides the mascot, hides every page but the current one and shows the current one again.
    void refreshFrame(const Value& args = Value());
    // Calls the mascot in for empty-state text `index` (1 to 5).
    void playerHeroAction(int index = 1);
    void hideMascot();
    // args {playerInfo, sendType}: opens another player's card, fetching his details for send
    // types 1 to 4.
    void showPlayerInfo(const Value& args);
    // Builds the hub when needed and makes `pageName` the current tab, with `curShow` the current
    // sub-tab of its page; the next show opens there.
    void setFriendsFramePage(const std::string& pageName, const std::string& curShow = "");
    Value layerCall(const std::string& operation, const Value& args) override;

    void onOpenFrame(const Value& args);
    void onClickClose(const Value& args);
    // The end of the mascot's run-in.
    void stopHero();

    const std::string& currentTab() const { return curCheck; }
    SocialWindowBase* page(const std::string& checkName) const;
    UIEmptyMascot* mascot() const { return mascot_; }
    int emptyIndex() const { return frameEmptyIndex; }
    FrameExplodeAction* explode() const { return frameAction; }

    std::string curCheck;
    int frameEmptyIndex = 1;

private:
    void dropPages();

    std::map<std::string, std::unique_ptr<SocialWindowBase>> controlTable;
    UIEmptyMascot* mascot_ = nullptr;
    FrameExplodeAction* frameAction = nullptr;
};

}  // namespace rpg
