#pragma once
#include <string>

#include "core/Value.h"
#include "launch/framework/Event.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class RotateAction;

// The overlay that covers the screen while a stored replay is fetched: a turning ring, a ten-second
// countdown and a waiting text. COMBAT_FIGHT_VIDEO_APPLY shows it (heard from its making to its
// unload, so its entry makes it when the manager starts and keeps it loaded); COMBAT_FIGHT_VIDEO_BEGIN,
// heard while shown, hides it, and so does the eleventh second of the countdown. Nothing opens it by
// name.
class WaitFightVideoFrame : public BaseWnd {
    RPG_WINDOW(WaitFightVideoFrame)
public:
    static constexpr double kTickMs = 1000;
    static constexpr double kTurnMs = 7000;
    static constexpr int kSeconds = 10;
    static constexpr float kRingSize = 116;

    void init(Args&);
    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void onVideoApply(const Value& args);
    void onVideoBegin(const Value& args);
    // The countdown timer, given the milliseconds since its last call.
    void onTick(double ms);
    void onRotateFinish();

    // The running countdown timer (0: none) and the milliseconds counted since the show.
    int timerId = 0;
    double tick = 0;
    RotateAction* rotateAction = nullptr;

private:
    // Registers or removes one event once, whatever the calls before.
    void listen(const std::string& event, const EventHandler& handler, bool& registered, bool on);
    void listenApply(bool on);
    void listenBegin(bool on);
    void stopCountdown();
    // What the window holds: both registrations, the countdown and the rotation.
    void release();

    bool applyRegistered_ = false;
    bool beginRegistered_ = false;
};

}  // namespace rpg
