#pragma once
#include <deque>
#include <string>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

class ZoomAction;
class TimerAction;

// The popup that tells the player of a diamond reward for a campaign stage cleared first or within
// its time limit. Awards that arrive together wait in a queue; each one zooms in and holds its
// confirm button off for a while, so a tap meant for the screen beneath cannot wave it away unread.
class ConfirmAwardFrame : public BaseWnd {
    RPG_WINDOW(ConfirmAwardFrame)
public:
    static constexpr double kZoomMs = 200;
    static constexpr double kHoldMs = 2000;

    struct Award {
        int type = 0;
        Value amount;
        int campaignId = 0;
    };

    void init(Args& args);

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Queues the award of a type key ("SHOUTONG", "XIANTONG") and shows the window; another key
    // is ignored.
    void addAwardInfo(const std::string& aType, const Value& number, int campaignId);
    // Shows the next award, or hides the window when none is left.
    void refreshFrame();
    void onReturn(const Value& args);

    void beginAction();
    void finishZoomAction(Object* action);
    void clearHold(Object* action);

    std::deque<Award> acheList;

private:
    ZoomAction* zoom_ = nullptr;
    TimerAction* hold_ = nullptr;
};

}  // namespace rpg
