#pragma once
#include <string>

#include "core/Value.h"
#include "game/logic/kit/Actions.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class LegionWarfareActivity;
class UIChatViewer;

// The screen between a legion-war round and its map: the round's two legions side by side (name,
// emblem or the bye, members, score, winner mark), the war's status with the countdown to its next
// status, the rules and the Enter button. When a preparation countdown runs out while it shows, the
// ready request goes out once. The home war's and the cross-server war's screens share it; the
// activity objects show and refresh them.
class LegionWarStartScreen : public BaseWnd {
public:
    static constexpr double kTickMs = 1000, kSlideMs = 200;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Rebuilds the whole screen from the round (LEGION_WARFARE_READY_INFO on the home screen).
    virtual void refreshWindow(const Value& args = Value());
    void timeTick(double elapsed);
    void onClickEnterMap(const Value& args);
    virtual void onClickReturn(const Value& args);

    bool haveGetWinner() const { return haveGetWinner_; }
    bool countdownRuns() const { return timer_ != 0; }
    UIChatViewer* chatViewer() const { return chat_; }

protected:
    virtual bool isGlobal() const = 0;
    // The war's status as this screen reads it.
    int status() const;
    // The format of the countdown line in a status.
    const char* countdownFormat(int status) const;
    // Whether the run-out of a status's countdown sends the ready request.
    static bool sendsReady(int status) { return status >= 11 && status <= 14; }
    void stopTimer();
    void fillSide(const Value& side, const std::string& prefix);
    // Enter once no winner blocks it.
    virtual void enterMap();

    LegionWarfareActivity* activity_ = nullptr;
    int timer_ = 0;
    bool haveGetWinner_ = false;
    UIChatViewer* chat_ = nullptr;
    FrameSlides slides_;
};

// The home war's start screen.
class LegionWarfareStartFrame : public LegionWarStartScreen {
    RPG_WINDOW(LegionWarfareStartFrame)
public:
    void onShow() override;
    void onHide() override;

protected:
    bool isGlobal() const override { return false; }
};

}  // namespace rpg
