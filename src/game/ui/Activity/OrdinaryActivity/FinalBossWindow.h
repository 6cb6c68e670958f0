#pragma once
#include "game/ui/Activity/OrdinaryActivity/TimedEntryPage.h"

namespace rpg {

// The world boss's entry page: the status from the time of day (a countdown to 12:00, running up to
// and including 12:30, over from 12:31), the last hit of the latest damage board, the prizes, the
// damage board, the rules and Enter, which goes to the world boss object.
class FinalBossWindow : public TimedEntryPage {
public:
    static constexpr const char* kPanel = "finalBossPanel";

    FinalBossWindow(BaseWnd* host, ui::Control* rootFrame, ui::Control* rootWindow);
    std::string pageName() const override { return "FinalBossWindow"; }

    void onLoad() override;
    void onShow() override;
    void onHide() override;

    // The time decision of each show.
    void onStratTimer();
    // FINAL_BOSS_KILLCOUNT_UPDATE: the last hit of the board.
    void onKillCountUpdate(const Value& args);

    void onClickEnter(const Value& args) override;
    void onClickRule(const Value& args) override;
    void onClickRank(const Value& args);
};

}  // namespace rpg
