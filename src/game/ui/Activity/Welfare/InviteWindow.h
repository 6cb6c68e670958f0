#pragma once
#include "game/ui/Activity/Welfare/WelfarePage.h"

namespace rpg {

// The invitation page: the player's invitation number, the invitation figure the server keeps for
// the player, the progress towards five qualifying invitees and, where the store SDK lets it, a
// Facebook and a LINE share of the invitation.
class InviteWindow : public BaseWnd, public WelfarePage {
    RPG_WINDOW(InviteWindow)
public:
    static constexpr int64_t kGoal = 5;
    static constexpr float kBarW = 400, kBarH = 30;

    void attach(WelfareGetFrame* hub, ui::Control* frame, ui::Control* root) override;
    ui::Control* pagePanel() const override { return invite_wnd; }
    void onShow() override;
    void onHide() override;
    void onRefresh(const Value& args = Value());

    // Whether the share buttons are there (outside review mode with "InviteShare" on).
    static bool sharingOn();

    ui::Control* frame = nullptr;
    ui::Control* invite_wnd = nullptr;
    int64_t person = 0;
    int index = 0;

private:
    void setcontext();
    void onClickShare(const Value& args);
    void onShareReturn(const Value& args);
    void OnOpenAchievement(const Value& args);
    bool registered_ = false;
};

}  // namespace rpg
