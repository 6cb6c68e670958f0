#pragma once
#include <array>
#include <map>
#include <string>

#include "core/Value.h"
#include "game/logic/kit/Actions.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/MsgSystem.h"

namespace rpg {

// The open teams of one team activity (the sky tower or the chaos-world field), on a long list: the
// player applies to a team, lets the list pick the first with a free seat, or creates one. It shows
// what TeamSystem holds and closes itself, handing over to the activity, once the hero is in a team.
// Its openers load it, slide it in, show it, set the kind and ask for the list.
class TeamFrame : public BaseWnd, public DialogCallBackTarget {
    RPG_WINDOW(TeamFrame)
public:
    static constexpr float kRowW = 500, kRowH = 190, kRowPitch = 200;

    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void SetType(int type) { ACTIVITY_type = type; }
    int getType() const { return ACTIVITY_type; }
    void FrameshowAction();
    void refreshFrame(const Value& args = Value());
    void sendTeamListRequire(const Value& args = Value());

    void onClickAutoTeam(const Value& args);
    void onClickCreateTeam(const Value& args);
    void onClickAddTeam(const Value& args);
    void onClickPlayerInfo(const Value& args);
    void onClickReturn(const Value& args);
    void onReceiveTeamInfo(const Value& args);
    void onCloseFrame();
    void DialogCallBack(bool result, const Value& userData) override;
    void DialogShowCallBack(ConfirmFrame* dialog, const Value& userData) override;

    // The teams shown, after the band.
    const Value& shownTeams() const { return teamList_; }
    int shownCount() const { return shown_; }

private:
    int ACTIVITY_type = 0;
    bool isAction = false;
    Value listRecord_, teamList_;
    int shown_ = 0;
    // By row: the tower floor (inside the tower only) and the member names.
    std::map<int, int64_t> floors_;
    std::map<int, std::array<std::string, 3>> names_;
    FrameSlides slides_;

    ui::Control* makeRow(int n);
    void fillRow(int n);
    void apply(const Value& team);
    void releaseActions();
};

}  // namespace rpg
