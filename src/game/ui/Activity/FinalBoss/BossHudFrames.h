#pragma once
#include "game/ui/Activity/BrokenHistory/FieldCountdown.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// The world boss's plate across the bottom of its map: the boss's health, the hero's damage, share
// and rank, and the countdown of the fight. A tap on it sends the hero towards the boss.
class BossHPFrame : public BaseWnd {
    RPG_WINDOW(BossHPFrame)
public:
    static constexpr float kWidth = 640, kHeight = 160;

    void onLoad() override;
    void onUnLoad() override {}
    void onShow() override;
    void onHide() override;

    void refresh(const Value& args = Value());
    void onClickBoss(const Value& args = Value());

private:
    void onTick(double);
    FieldCountdown countdown_;
};

// The panel above the plate: the live damage list, the inspire button with its level and boost
// countdown, the formation and auto-fight buttons and the revive plate.
class BossSKillFrame : public BaseWnd {
    RPG_WINDOW(BossSKillFrame)
public:
    static constexpr float kWidth = 640, kHeight = 290;

    void onLoad() override;
    void onUnLoad() override {}
    void onShow() override;
    void onHide() override;
    Value layerCall(const std::string& operation, const Value& args) override;

    // ---- operations of the world-boss activity
    // Redraws the live damage list from the pairs given, or the activity's list when none.
    void updatePartRank(const Value& rankList = Value());
    void onShowReviveWnd();

    void refresh(const Value& args = Value());
    void onRevived(const Value& args = Value());
    void onClickInspire(const Value& args = Value());
    void onClickEmbattle(const Value& args = Value());
    void onClickAutoFight(const Value& args = Value());
    void onClickRevive(const Value& args = Value());

    // Seconds of the revive wait left at the last refresh.
    int64_t reviveTime() const { return reviveTime_; }

private:
    void showRevive(bool on);
    void onBuffTick(double);
    void onReviveTick(double);
    void stopBuff();
    int64_t reviveTime_ = 0;
    FieldCountdown buff_;
    FieldCountdown revive_;
};

}  // namespace rpg
