#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/logic/kit/Actions.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class UIPetIconBox;
class UIScrollList;
class WarfareActivity;

// A tournament's entrants, one row each (a player or a team of three): the rank text, who the
// entrant is and the total force, and on the bet lists a bet button. The layer shows them after the
// hubs' queries; the bet lists refresh through updateWnd. The five lists differ in the points their
// subclasses give.
class TournamentListFrame : public BaseWnd {
public:
    static constexpr float kRowW = 600, kRowH = 110;
    static constexpr int kRegisteredRows = 100;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;
    Value layerCall(const std::string& operation, const Value& args) override;

    void refreshFrame();
    void updateWnd();
    void onRetrun(const Value& args);
    void onClickBet(const Value& args);
    void onClickIcon(const Value& args);

    // Control name to the bet's id or the head's name, rebuilt at every refresh.
    std::map<std::string, Value> controlDataTable;
    UIScrollList* scroll = nullptr;

protected:
    struct Traits {
        const char* activityId;
        bool applyList;      // getApplyList (else getPlayerList)
        bool team;           // team rows (three member lines, no head)
        bool crossServer;    // the server plate and the name without the server's
        int betRequest;      // 0: no bet buttons
        int rows;            // 0: every entry
        bool slides;
        bool iconBoxes;      // a player icon box per row in place of the head picture
        const char* titleKey;
        const char* tipKey;  // "" for none
    };
    virtual const Traits& traits() const = 0;

private:
    void initItemWindow(ui::Control* row);
    void refreshItemWindow(ui::Control* row, int position, const Value& entry, const Value& betId);

    WarfareActivity* activity = nullptr;
    std::map<std::string, UIPetIconBox*> iconBoxes_;
    // The entries and the current bet the rows show, kept for the rows made as the view moves.
    Value entries_;
    Value betId_;
    FrameSlides slides_;
};

#define RPG_TOURNAMENT_LIST(Name)                 \
    class Name : public TournamentListFrame {     \
        RPG_WINDOW(Name)                          \
    protected:                                    \
        const Traits& traits() const override;    \
    };
// The bets of the solo and team tournaments, and their registered lists (the first 100).
RPG_TOURNAMENT_LIST(WarfareBetFrame)
RPG_TOURNAMENT_LIST(WarfareTeamBetFrame)
RPG_TOURNAMENT_LIST(WarfareRegRankFrame)
RPG_TOURNAMENT_LIST(WarfareTeamRegRankFrame)
#undef RPG_TOURNAMENT_LIST

// The registry entry of a list window at its module path.
WindowDesc tournamentListDesc(const char* path);

// A cross-server name without its server's name: every occurrence of `serverName`, taken as plain
// text, is removed; an empty server name removes nothing.
std::string withoutServerName(const std::string& name, const std::string& serverName);

}  // namespace rpg
