#pragma once
#include "game/ui/Activity/Warfare/WarfareHubs.h"

namespace rpg {

// Stand-in of the cross-server tournament's hub; its return shows the tournament page again.
class GlobalWarfareFrame : public TournamentHubFrame {
    RPG_WINDOW(GlobalWarfareFrame)
protected:
    std::string originPath() const override { return "ActivityFrame/warfareWnd/global_mode"; }
    bool hearsStages() const override { return false; }
    void onReturn() override { showTournamentPage(); }
};

}  // namespace rpg
