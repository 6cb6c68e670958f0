#pragma once
#include <string>

#include "game/ui/Activity/BrokenHistory/FieldCountdown.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// The revive wait of the world boss (and of the monster siege, through showFrameWithActIndex): the
// time left of the activity's wait record, counted once a second, and the revive for diamonds. It
// closes when the wait has passed or on FINAL_BOSS_PLAYER_REVIVE.
class BossWaiteFrame : public BaseWnd {
    RPG_WINDOW(BossWaiteFrame)
public:
    static constexpr float kWidth = 525, kHeight = 385;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // ---- operations
    void showFrameWithActIndex(const std::string& index);
    // Restarts the countdown; the time left always comes from the save record.
    void SetTime(const Value& time = Value());
    const std::string& activityIndex() const { return actIndex_; }

    void onClickRevive(const Value& args = Value());
    void onClickClose(const Value& args = Value());
    void onRevived(const Value& args = Value());

private:
    void onTick(double);
    std::string actIndex_;
    FieldCountdown countdown_;
};

}  // namespace rpg
