#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class FrameExplodeAction;
class TimerAction;
class UIPetIconBox;
class WarfareActivity;

// A local tournament's hub: the stage with its text (registration prompt, countdown to the first
// match, the round under way, the cancelled notice), the entrant count, last season's champions and
// one row of buttons (register or withdraw, the registered list, bets, enter or watch). It grows out
// of its button on the tournament page and shrinks back into it. The solo and team hubs differ in
// the points their subclasses give.
class TournamentHubFrame : public BaseWnd {
public:
    static constexpr double kRequeryMs = 30000;
    static constexpr double kTickMs = 1000;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;
    Value layerCall(const std::string& operation, const Value& args) override;

    // The layer's redraw after a reply; around a battle it waits for the battle's end.
    void updateWnd();
    void refreshFrame();

    void onWarfareStageUpdate(const Value& args);
    void onUpdateApplyCount(const Value& args);
    void onClickAttend(const Value& args);
    void onClickAttended(const Value& args);
    void onClickBetBtn(const Value& args);
    void onClickEnter(const Value& args);
    void onClickIcon(const Value& args);
    void onClickReturn(const Value& args);
    void onReturn();

    // The countdown's running timer (0: none) and the names a head tap opens.
    int timeTickAction = 0;
    std::map<std::string, std::string> controlDataTable;

protected:
    // The points in which the two hubs differ.
    struct Traits {
        const char* activityId;
        const char* originPath;
        const char* attendedKey;  // the registered list's caption
        const char* countKey;     // the entrant count
        const char* promptKey;    // the registration prompt
        const char* pauseKey;     // the cancelled notice
        int champions;            // 1, or 3 rows named with 1 to 3 appended
        int applyRequest, applyListRequest, playerRequest, detailRequest;
    };
    virtual const Traits& traits() const = 0;
    // The register checks; false when a tip refused it.
    virtual bool mayApply(const Value& stageInfo) const = 0;
    // Whether the registration disables `attend` until the next redraw.
    virtual bool holdsAttend() const = 0;
    // The enter button's two ways.
    virtual void enterMatches() = 0;
    virtual void watchMatches() = 0;
    // What the return does beside the shrink.
    virtual void leave() = 0;

    WarfareActivity* activity = nullptr;

private:
    void _updateWnd();
    void setRich(const char* name, const std::string& text);
    void starApplyEndTick();
    void onTick(double elapsedMs);
    void stopTick();
    void updateRdTime(int64_t seconds);
    void setTimerToRefreshApply(int64_t stage);
    void serverTick(Object*);
    std::string championPart(const char* part, int n) const;

    FrameExplodeAction* frameAction = nullptr;
    TimerAction* timeAction = nullptr;
    std::vector<UIPetIconBox*> iconList;
    int64_t tickStart_ = 0;
    double tickElapsed_ = 0;
};

// The solo tournament's hub.
class WarfareFrame : public TournamentHubFrame {
    RPG_WINDOW(WarfareFrame)
protected:
    const Traits& traits() const override;
    bool mayApply(const Value& stageInfo) const override;
    bool holdsAttend() const override { return true; }
    void enterMatches() override;
    void watchMatches() override;
    void leave() override;
};

// The hub of the tournament of teams of three; its return shows the tournament page again.
class WarfareTeamFrame : public TournamentHubFrame {
    RPG_WINDOW(WarfareTeamFrame)
protected:
    const Traits& traits() const override;
    bool mayApply(const Value& stageInfo) const override;
    bool holdsAttend() const override { return false; }
    void enterMatches() override;
    void watchMatches() override;
    void leave() override;
};

// Shows the activity host on the tournament page (the team hub's return).
void showTournamentPage();

// Seconds as "hh:mm:ss", the hours whole (past 24 when they are).
std::string tournamentClock(int64_t seconds);

// A record's text field as shown: an absent one is empty.
inline std::string tournamentText(const Value& v) { return v.isNil() ? "" : v.toString(); }

}  // namespace rpg
