#pragma once
#include <map>
#include <string>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class FrameExplodeAction;
class RotateAction;
class UIChatViewer;
class GlobalWarfareActivity;

// The cross-server tournament's hub: whether the event runs, is coming (a countdown against the
// server clock that turns into the running state by itself) or is over; the transfer to the centre
// server that hosts it, and the event's rules, entrants, ranking, replays and point shop. It grows
// out of its button on the tournament page and shrinks back into it. The layer redraws it through
// updateWnd; it registers no events.
class GlobalWarfareFrame : public BaseWnd {
    RPG_WINDOW(GlobalWarfareFrame)
public:
    static constexpr double kTickMs = 1000;
    static constexpr double kRingMs = 35000;
    // What the main button does once a redraw found the event's times.
    static constexpr int kRefuse = 1, kTransfer = 2;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;
    Value layerCall(const std::string& operation, const Value& args) override;

    void updateWnd();
    void refreshFrame();

    void onClickBtn(const Value& args);
    void onClickRegRank(const Value& args);
    void onClickRule(const Value& args);
    void onClickRank(const Value& args);
    void onClickShop(const Value& args);
    void onClickVideo(const Value& args);
    void onReturn(const Value& args);
    void finishRotate(Object* action);

    // "btn": kRefuse or kTransfer; absent until a redraw found the event's times.
    std::map<std::string, int> controlDataTable;
    // "tick": the running countdown's timer id.
    std::map<std::string, int> timerList;
    std::map<std::string, RotateAction*> actionList;

private:
    void onTick(double elapsedMs);
    void setLine(const std::string& text);
    void showRunning();
    void showNoEvent();
    void stopTick();
    void killTimers();

    GlobalWarfareActivity* activity = nullptr;
    FrameExplodeAction* frameAction = nullptr;
    UIChatViewer* chat_ = nullptr;
    int64_t startTime_ = 0;
};

}  // namespace rpg
