#pragma once
#include <cstdint>
#include <string>

#include "core/Value.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Legion/LegionPage.h"

namespace rpg {

// Page 1 of the legion hub: the card of the hero's legion (emblem, name, leader, popularity,
// members, level and an experience bar that fills from empty the first time), its notice and
// introduction, which the leader and the sub-leader edit in place and which go to the server when
// their box loses the focus, and the legion's everyday buttons: sign-in, the legion list, the
// dungeon, its rules, the leader-buff popup and leaving.
class LegionNewsWindow : public LegionPage, public DialogCallBackTarget {
public:
    // The experience bar's fill runs in 90 steps of 30 ms; a box takes at most 200 characters.
    static constexpr double kFillTickMs = 30;
    static constexpr int kFillSteps = 90;
    static constexpr size_t kTextMax = 200;
    static constexpr double kRingTurnMs = 10000;
    static constexpr const char* kBarFill = "junTuanJingYanTiao";

    LegionNewsWindow(LegionFrame* hub, ui::Control* rootFrame, ui::Control* rootWindow);
    ~LegionNewsWindow() override;

    void onShow() override;
    void onHide() override;

    // The refresh on GET_CLUB_INFO, GET_CLUB_UPDATE_MENBER and HERO_INFO_UPDATE.
    void onRefresh(const Value& args = Value());
    void onNoticeUpdate(const Value& args);
    void onLegionInfo(const Value& args);
    void onMeInfo(const Value& args);

    void onNoticeLoseFocus(const Value& args);
    void onIntroductionLoseFocus(const Value& args);
    void onClickSignIn(const Value& args);
    void onClickLegionList(const Value& args);
    void onClickActivity(const Value& args);
    void onClickRules(const Value& args);
    void onClickBuff(const Value& args);
    void onClickLeave(const Value& args);
    void DialogCallBack(bool result, const Value& userData) override;

    void onFillTick(double elapsed);
    void onRingRound(const Value& args);

    // The bar's fill count and whether a fill runs.
    double fillCount() const { return fillCount_; }
    bool filling() const { return fillTimer_ != 0 || fillStarting_; }
    // The fraction the bar was last drawn at.
    double barFraction() const { return barFraction_; }

private:
    void fillCard(const Value& club);
    void startFill();
    void stopFill();
    void drawBar(double fraction);
    void setEditRights();
    void turnRings();
    void stopRings();
    void setBoxText(const char* name, const std::string& text);
    void listen(bool on);
    void sendBox(const char* boxName, bool (*send)(const std::string&, bool));

    ui::Control* rootWindow_;
    Value club_;
    double fillCount_ = 0;
    double degree_ = 0, maxDegree_ = 0;
    bool firstFill_ = true;
    int fillTimer_ = 0;
    bool fillStarting_ = false, fillEnded_ = false;
    double barFraction_ = 0;
    int64_t ringTurn_ = 0, ringTurn1_ = 0;
};

}  // namespace rpg
