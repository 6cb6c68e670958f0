#pragma once
#include <cstdint>
#include <string>

#include "core/Value.h"
#include "game/logic/kit/Actions.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/MsgSystem.h"

namespace rpg {

class MoveAlignAction;

// One legion dungeon's card: its boss, prizes (with item tips) and conditions. Closed, the leader or
// a sub-leader opens the dungeon through two confirmations and the legion's popularity; open, it
// counts down to the boss, shows the kill counts and takes members in (never from a team). Every
// show asks for the dungeon's state and redraws when it comes.
class LegionActivityTipsFrame : public BaseWnd, public DialogCallBackTarget {
    RPG_WINDOW(LegionActivityTipsFrame)
public:
    static constexpr int kPrizeSlots = 3;
    static constexpr double kTickMs = 1000;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // The `SealedGroundConfig` row of the dungeon the next show draws.
    void setcontext(const Value& cardInfo) { cardInfo_ = cardInfo; }
    const Value& cardInfo() const { return cardInfo_; }

    // The card's layout and boss line (closed or open), then the kill counts.
    void refreshCard(const Value& args = Value());
    void refreshKillCount();
    void onStateUpdate(const Value& args);
    void onCreated(const Value& args);
    void onCountdownTick(double elapsed);
    // Whether the boss countdown runs.
    bool isCounting() const { return timer_ != 0; }

    void onClickOpen(const Value& args);
    void onClickOpenRights(const Value& args);
    void onClickEnter(const Value& args);
    void onClickPrize(const Value& args);
    void onClickClose(const Value& args);

    void DialogCallBack(bool result, const Value& userData) override;
    void DialogShowCallBack(ConfirmFrame* dialog, const Value& userData) override;

private:
    void startCountdown(int64_t target);
    void stopCountdown();
    void writeCountdown();
    void setBossText(const std::string& text);
    void setRich(const std::string& name, const std::string& text, unsigned flags);
    void drawPrizes();
    Value prizeEntry(int slot) const;

    Value cardInfo_;
    Value club_;
    int64_t target_ = 0;
    int timer_ = 0;
    FrameSlides slides_;
};

// A short note on who may open a legion dungeon; a tap beside it hides it.
class LegionActivityOpenPowerTipsFrame : public BaseWnd {
    RPG_WINDOW(LegionActivityOpenPowerTipsFrame)
public:
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Shows the popup and writes its text; both arguments are ignored.
    void showWithActivity(const std::string& activity = {}, const Value& content = Value());

private:
    MoveAlignAction* slideIn_ = nullptr;
};

}  // namespace rpg
