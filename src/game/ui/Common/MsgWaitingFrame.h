#pragma once
#include <string>

#include "game/ui/Common/BaseWnd.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

// The wait spinner. MSG_WAIT_BEGIN starts a 500 ms delay (locking the view's input through the root
// window's input switch unless the wait record says otherwise); a wait still open after it shows the
// modal spinner, which gives up by itself after MAX_MSG_WAIT_TIME unless the wait is unbounded.
// MSG_WAIT_END ends it. It listens from the moment it is made to the moment it is deleted.
class MsgWaitingFrame : public BaseWnd {
    RPG_WINDOW(MsgWaitingFrame)
public:
    static constexpr int kDelayMs = 500;
    static constexpr int kSpinMs = 100;

    void init(Args& args);
    void destory();

    void onLoad() override;
    void onUnLoad() override {}
    void onShow() override;
    void onHide() override;

    void onMsgWaitBegin(const Value& record);
    void onMsgWaitEnd(const Value& args);

    int delayShowTimer = 0;
    int timerId = 0;
    double during = 0;
    bool bShowAlways = false;
    std::string text;

private:
    void onDelayEnd(double dt);
    void onSpin(double dt);
    void stopDelay();
    void stopSpin();
};

// Switches the view's input on or off (the root window's input switch).
void setViewInputEnabled(bool on);

}  // namespace rpg
