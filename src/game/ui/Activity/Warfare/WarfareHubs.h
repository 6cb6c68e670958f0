#pragma once
#include <string>

#include "game/ui/Common/StandInWnd.h"

namespace rpg {

class FrameExplodeAction;

// Stand-in of a tournament hub: it grows out of its button on the tournament page and shrinks back
// into it; its close button is the hub's return. It notes the stage and application news it hears.
class TournamentHubFrame : public StandInWnd {
public:
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;
    void onClickClose(const Value& args) override;
    void onStageUpdate(const Value& args);
    void onApplyList(const Value& args);

protected:
    // The button it grows out of ("ActivityFrame/warfareWnd/solo_mode").
    virtual std::string originPath() const = 0;
    // Whether it listens to the tournament's stage and application news.
    virtual bool hearsStages() const { return true; }
    // What the return does beside closing.
    virtual void onReturn() = 0;

private:
    FrameExplodeAction* explode_ = nullptr;
};

// The solo tournament's hub; its return stops the solo tournament's activity.
class WarfareFrame : public TournamentHubFrame {
    RPG_WINDOW(WarfareFrame)
protected:
    std::string originPath() const override { return "ActivityFrame/warfareWnd/solo_mode"; }
    void onReturn() override;
};

// The team tournament's hub; its return shows the tournament page again and stops that tournament.
class WarfareTeamFrame : public TournamentHubFrame {
    RPG_WINDOW(WarfareTeamFrame)
protected:
    std::string originPath() const override { return "ActivityFrame/warfareWnd/team_mode"; }
    void onReturn() override;
};

// Shows the activity host on the tournament page (a hub's return).
void showTournamentPage();

}  // namespace rpg
