#pragma once
#include <string>

#include "game/ui/Activity/Welfare/WelfarePage.h"

namespace rpg {

// What tells the two rating pages apart.
struct AppraiseLook {
    const char* panel;     // the panel's name
    const char* shareType; // the reward key, sent as `platKey`
    const char* textKey;   // the rich text
    const char* rewardKey; // the reward label
    const char* buttonKey; // the button
    bool storePage;        // the store's review page; else the address of "OfficialUrl"
};

// The rating pages' shared body: the reward and one button; a tap sends the player to the rating
// page, and the next return of the game to the foreground while the page is shown claims the reward.
class AppraiseTab : public BaseWnd, public WelfarePage {
public:
    void attach(WelfareGetFrame* hub, ui::Control* frame, ui::Control* root) override;
    ui::Control* pagePanel() const override { return panel_; }
    void onShow() override;
    void onHide() override;
    void refreshLayer();
    void onAppraise(const Value& args);
    void onGameResume(const Value& args);

    ui::Control* frame = nullptr;
    bool bComment = false;

protected:
    virtual const AppraiseLook& look() const = 0;

private:
    std::string part(const char* name) const { return std::string(look().panel) + name; }
    ui::Control* panel_ = nullptr;
    bool registered_ = false;
};

}  // namespace rpg
