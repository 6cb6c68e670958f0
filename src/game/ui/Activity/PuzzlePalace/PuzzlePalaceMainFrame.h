#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "core/Value.h"
#include "game/ui/Activity/NearbyPlayerList.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/MsgSystem.h"

namespace rpg {

class PuzzlePalaceActivity;

// The maze palace's overlay over the map: the floor, the stage clock and its stage-2 warnings, the
// dimming mask (stage 1, and the move cooldown with its clear button), the leave, prize and
// formation buttons, the nearby-player list and, along the bottom, the skill bar with its long-press
// tip and the buff line. The palace's activity object shows and hides it and calls refreshWindow
// whenever its data changes; every action is handed to that object.
class PuzzlePalaceMainFrame : public BaseWnd, public DialogCallBackTarget {
    RPG_WINDOW(PuzzlePalaceMainFrame)
public:
    static constexpr double kTickMs = 1000;
    static constexpr int64_t kOwnSkillCd = 120;
    static constexpr int kLastFloor = 20;
    static constexpr int kSlots = 3;
    static constexpr int kWarnLong = 300, kWarnShort = 60;
    static constexpr int kWarnMs = 3000;
    // The top controls' heights, normal and while the public notice bar shows.
    static constexpr float kButtonsY = 175, kButtonsYShifted = 225, kBandsY = 45, kBandsYShifted = 95;
    static constexpr float kPanelY = 310;
    static constexpr float kTipMinH = 50, kTipPad = 48, kTipW = 195;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;
    Value layerCall(const std::string& operation, const Value& args) override;

    // ---- hooks of the activity object
    void refreshWindow();
    void updateBuffBuOne(const Value& buff);
    void updateBuff(const Value& buffList);
    void OnClickClose();

    // ---- handlers
    void onClickClearCD(const Value& args);
    void onClickReturn(const Value& args);
    void onClickPrize(const Value& args);
    void onClickEmbattle(const Value& args);
    void isEmbattle();
    void onShowFrameEvent(const Value& args);
    void onHideFrameEvent(const Value& args);
    void DialogCallBack(bool result, const Value& userData) override;
    void updateActivityTimeFunc(double elapsed);
    void updateMoveCDTimeFunc(double elapsed);

    // the nearby-player list
    void onClickBtn(const Value& args);
    void onClickRefreshBtn(const Value& args);
    void onClickPlayer(const Value& args);
    void onMouseDown(const Value& args);

    // the skill bar and the buff line
    void setSkillImage(ui::Control* control, const std::string& skillName, double cur, double total);
    void clearAllBuffImage();
    void updateMySkillCD(double elapsed);
    void clearMySkillTimer();
    void onClickUseSkill(const Value& args);
    void onLongClickSkillInfo(const Value& args);
    void setBuffInfoAndShow(const Value& info, ui::Control* wnd);
    void onMouseUp(const Value& args);
    void _updateBuffBuOne(double elapsed);
    void _updateBuff(double elapsed);
    void clearUpdateBuffTimer();

    static std::string slotName(int k) { return "skill_Image_bg" + std::to_string(k); }
    // "%02d:%02d" of whole minutes (not capped) and seconds.
    static std::string stageClock(int64_t left);

    bool havePrize = false;
    // Slot name to the record of its skill (with `use` and `skillIndex`); no entry for an empty slot.
    std::map<std::string, Value> saveSkillData;
    int updateActivityTimer = 0;
    int moveCDTimer = 0;
    int mySkillTimer = 0;
    int updateBuffTimer = 0;

    NearbyPlayerList& nearby() { return nearby_; }

private:
    // The stage clock's texts for the activity data, the countdown restarted while time is left.
    struct StageClock {
        int64_t stage = 0;
        int64_t left = 0;
        std::string timeText, maskText;
    };
    StageClock runStageClock(const Value& data);
    PuzzlePalaceActivity* activity() const;
    void placeTopControls(bool shifted);
    void showMoveCD(bool noMove, const Value& moveCD, const Value& needRMB);
    void refreshSkills();
    void refreshOwnSkill(bool fromTick);
    // Steps 2 to 4 of the buff line for one buff; false when the line ends (hidden or run out).
    bool showBuffLine(const Value& buff, bool hideWhenOut);
    void startTimer(int& id, void (PuzzlePalaceMainFrame::*tick)(double));
    static void stopTimer(int& id);
    int slotOf(const Value& args) const;

    NearbyPlayerList nearby_;
};

}  // namespace rpg
