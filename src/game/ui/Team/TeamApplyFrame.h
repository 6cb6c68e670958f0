#pragma once
#include <map>
#include <string>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Team/TeamUi.h"

namespace rpg {

// The players who applied to the hero's team, on a long list: agreeing to one takes that player and
// closes the list, refusing one drops the application and leaves the others listed. It reads
// TeamSystem at each show, refusal and refresh, and follows no new applications while open.
class TeamApplyFrame : public BaseWnd {
    RPG_WINDOW(TeamApplyFrame)
public:
    static constexpr float kRowW = 560, kRowH = 110, kRowPitch = 110;

    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void refreshFrame();
    void onClickUpdateList(const Value& args);
    void onClickAccept(const Value& args);
    void onClickRefuse(const Value& args);
    void onClickPlayerHead(const Value& args);
    void onClickReturn(const Value& args);

    int shownCount() const { return shown_; }

private:
    Value applyList_;
    int shown_ = 0;
    std::map<int, std::string> names_;
    bool inTower_ = false;
    team_ui::ListFrame frame_;

    ui::Control* makeRow(int n);
    void fillRow(int n);
    // The applicant of the row a tapped control stands in, or nil.
    Value applicantOf(const Value& args) const;
};

}  // namespace rpg
