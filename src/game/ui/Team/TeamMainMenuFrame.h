#pragma once
#include <map>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/IconMsgFrame.h"
#include "game/ui/Common/MsgSystem.h"

namespace rpg {

class MoveSpaceAction;

// The team widget at the left edge of the main screen, shown while the hero is in a team: the other
// members (at most two) with head, level, name, VIP and captain marks, offline ones greyed, a leave
// button and, while the team is set for an activity, a button back into it. A tab slides the panel
// away and back in 500 ms, shifting the head card of a scene player with it. While shown it raises
// a notification icon for each new application and answers it through a question.
//
// Made when the manager starts, so that it hears the hero's entry into the game from the first.
class TeamMainMenuFrame : public BaseWnd, public DialogCallBackTarget, public IconMsgCallBackTarget {
    RPG_WINDOW(TeamMainMenuFrame)
public:
    static constexpr float kPanelW = 153, kPanelY = 295, kTabW = 60, kTabH = 123;
    static constexpr double kSlideMs = 500;

    void init(Args& args);
    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // 1 while the widget is out on screen, 2 while it is tucked away.
    int getMoveType() const { return moveType; }
    void refreshFrame();

    void onMsgAutoShow(const Value& args);
    void onEntryTeamInfo(const Value& args);
    void onClear(const Value& args);
    void showApplyTips(const Value& args);
    void updateTeamInfo(const Value& args);
    void onRevTeamLeaveMsg(const Value& args);
    void onRevTeamDisband(const Value& args);
    void onClickHead(const Value& args);
    void onClickPanel(const Value& args);
    void onClickLeave(const Value& args);
    void onClickEnterActivity(const Value& args);
    void onClickPop(const Value& args);
    void moveEnd();
    void clearApplyIconList();
    void DialogCallBack(bool result, const Value& userData) override;
    void IconMsgCallBack(const Value& userData) override;

    // The application icons held, by applicant id: the icon's id.
    const std::map<int64_t, int>& applyIcons() const { return iconTipsList; }
    float panelHeight() const { return rectH_; }

private:
    int moveType = 1;
    float rectH_ = 160;
    Value teamInfo, playerInfo;
    std::map<int64_t, int> iconTipsList;
    // The members shown on panels 1 and 2, by their ids.
    std::map<int, int64_t> panelMember_;
    MoveSpaceAction* panelMove_ = nullptr;
    MoveSpaceAction* tabMove_ = nullptr;

    bool awaitingEntryTeam_ = false;

    void stopAwaitingEntryTeam();
    void openPopup(int panel, const Value& args);
    void releaseMoves();
};

}  // namespace rpg
