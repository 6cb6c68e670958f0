#pragma once
#include "game/ui/Activity/Warfare/WarfareAccounts.h"

namespace rpg {

// The result of one battle of the cross-server legion war (fights of kind FIGHT_TYPE_GLOBALLEGION):
// the winner on the left, who took the token, the loser on the right, who lost it, each with the
// portrait and level, the name and the points gained. The fight record carries the two sides as
// `winnerInfo` and `loserInfo`, each {name, body, level, score}. Made when the manager starts, it
// hears both fight-end events from its making; its close hands the fight flow back.
class GlobalLegionAccountFrame : public TournamentAccountFrame {
    RPG_WINDOW(GlobalLegionAccountFrame)
public:
    static constexpr float kW = 640, kH = 600, kTop = 145;

    void init(Args& args) { TournamentAccountFrame::init(args); }
    void destory() { TournamentAccountFrame::destory(); }
    void onLoad() override;
    void onShow() override;
    void onHide() override;
    void refreshFrame();

protected:
    bool serves(int64_t fightType) const override;
};

}  // namespace rpg
