#pragma once
#include <map>
#include <string>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Team/TeamUi.h"

namespace rpg {

// The players the hero can invite, on two tabs of one long list: the sky tower's candidates (asked
// of the server on the first show, on a switch to the tab and on its refresh) and the friends online.
// The tab last used is kept across hides. Inviting floats a tip; the row stays.
class TeamInviteListFrame : public BaseWnd {
    RPG_WINDOW(TeamInviteListFrame)
public:
    static constexpr float kRowW = 560, kRowH = 110, kRowPitch = 120;

    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void refreshFrame();
    void onClickPage(const Value& args);
    void onRevInviteMsg(const Value& args);
    void onClickUpdateList(const Value& args);
    void onClickInvitePlayer(const Value& args);
    void onClickPlayerHead(const Value& args);
    void onClickReturn(const Value& args);
    void sendMsgGetInviteList();

    const std::string& getCurShowIndex() const { return curShowIndex; }
    int shownCount() const { return shown_; }

private:
    std::string curShowIndex = "menu1";
    bool firstOpen_ = true;
    Value list_;
    int shown_ = 0;
    std::map<int, int64_t> roleIds_;
    team_ui::ListFrame frame_;

    ui::Control* makeRow(int n);
    void fillRow(int n);
    int64_t roleOf(const Value& args) const;
};

}  // namespace rpg
