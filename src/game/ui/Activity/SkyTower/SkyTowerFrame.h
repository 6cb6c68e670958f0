#pragma once
#include "core/Value.h"
#include "game/logic/Defines.h"
#include "game/logic/kit/Actions.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/MsgSystem.h"

namespace rpg {

// The sky tower's hub over its animated backdrop (SkyTowerBGMoiveFrame): the floor to climb next,
// the solo start or the team entry, the restarts the VIP level grants, the prize kind of the
// floors (player or pet experience), the top three of the hero's force class and the next
// milestones; it opens the ranking, the milestone prizes and the rules. The sky tower object shows
// it; the victory screen and the stage sheet call it, also while it was never shown.
class SkyTowerFrame : public BaseWnd, public DialogCallBackTarget {
    RPG_WINDOW(SkyTowerFrame)
public:
    static constexpr double kSlideMs = 200, kCloseDelayMs = 150, kDefaultClimbMs = 2800;
    // The milestone answers' "no floor ahead".
    static constexpr int64_t kNoFloor = 100000;

    void init(Args& args);
    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;
    // "setAllBtnEnable" (a Boolean), "setSavePrizeType" (a kind), "playerShowAction".
    Value layerCall(const std::string& operation, const Value& args) override;
    void DialogCallBack(bool result, const Value& userData) override;

    // False keeps the floor counter at its number on refresh until the next count-up.
    void setRefreshFloorEnable(bool enable) { refreshFloor = enable; }
    // Finishes the backdrop's next-floor climb at once.
    void resetWndToReadEnter();
    int getSavePrizeType() const { return choosePrizeType; }
    // Sets the kept and the pending choice; anything but the two kinds is pet experience.
    void setSavePrizeType(const Value& chooseType);
    void setAllBtnEnable(bool enable);
    // Counts the floor counter up from the current floor to the shown one over `animationTime`.
    void refreshFloorAnimation(double animationTime = kDefaultClimbMs);
    void playerShowAction();
    // The entry callback: enters the floor and fades the black layer back to clear.
    void onEnterFloor();
    void resetBgMovie();

    // Handlers.
    void onClickClose(const Value& args);
    void onClickStart(const Value& args);
    void onClickTeam(const Value& args);
    void onClickRestart(const Value& args);
    void onClickDescribe(const Value& args);
    void onClickPrizeTips(const Value& args);
    void onClickRank(const Value& args);
    void onClickPrizeRow(const Value& args);
    void onRecordUpdate(const Value& args);
    void onExciteData(const Value& args);
    void onUiHide(const Value& args);
    void onPrizeChoose(const Value& args);
    void onTopRank(const Value& args);
    void onEnterFloorEvent(const Value& args);
    void onHeroUpdate(const Value& args);
    void onTeamUpdate(const Value& args);

    int choosePrizeType = opSkyTowerRewardChoose::petExp;
    int curChoosePrizeType = opSkyTowerRewardChoose::petExp;
    bool canClick = true;
    int64_t curLayer = 0;
    int64_t oldLayer = 0;
    bool refreshFloor = true;
    bool clickEnterGame = false;
    int jumpFloorTimer = 0;
    int closeTimer = 0;
    // The floor numbers drawn on the counter, in order, for checks.
    std::vector<int64_t> drawnFloors;

private:
    void listen(bool on);
    void refresh();
    void drawFloor(int64_t floor);
    void updateMilestoneTips();
    void restartRule();
    void closeRule();
    void teamEntry();
    void sendPrizeChoose();
    void showChooseTick(int kind);
    void onJumpFloorTick(double elapsed);
    void onCloseDelay(double elapsed);
    void stopJumpTimer();
    void stopCloseTimer();

    FrameSlides slides_;
};

}  // namespace rpg
