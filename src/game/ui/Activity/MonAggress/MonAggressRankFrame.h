#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the siege's damage ranking: modal; each show asks for the ranking and lists the siege
// object's rank list ("list", the players with their damage, the first three with medals); the
// layer's "updateWnd" lists again while it shows.
class MonAggressRankFrame : public StandInWnd {
    RPG_WINDOW(MonAggressRankFrame)
public:
    void onShow() override;
    void onHide() override;
    Value layerCall(const std::string& operation, const Value& args) override;

private:
    void list();
};

}  // namespace rpg
