#pragma once
#include <string>

#include "game/logic/kit/Actions.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// The world boss's damage board: the five best damage dealers with their heads, damage and share,
// and the player who dealt the last hit. Each show asks the server for the board
// (C2G_WORLDBOSS_DAMAGE_RANK) and FINAL_BOSS_KILLCOUNT_UPDATE fills it.
class KillRankListFrame : public BaseWnd {
    RPG_WINDOW(KillRankListFrame)
public:
    static constexpr float kWidth = 630, kHeight = 950;
    static constexpr int kRows = 5;
    static constexpr float kRowW = 600, kRowH = 110, kRowPitch = 120, kRowsTop = 140;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void refresh(const Value& args = Value());
    void onClickReturn(const Value& args = Value());

    static std::string rowName(int i, const char* part = "") { return "row" + std::to_string(i) + part; }

private:
    FrameSlides slides_;
};

}  // namespace rpg
