#pragma once
#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class FrameExplodeAction;
class UIChatViewer;

// The entry screen of the cross-server legion war: the stage the war is in, the countdowns to the
// elimination rounds and to the finals, the two mode buttons that enter the open stage, and the
// match tree. It paints only when the game-logic layer calls its updateWnd (after the stage query
// its opener sends); a countdown that runs out asks for the stage again. It shrinks into the legion
// war page's cross-server button when it closes.
class GlobalLegionFrame : public BaseWnd {
    RPG_WINDOW(GlobalLegionFrame)
public:
    static constexpr double kTickMs = 1000;
    static constexpr float kStripW = 500, kOneLineH = 50, kTwoLinesH = 70, kReturnY = 860;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;
    Value layerCall(const std::string& operation, const Value& args) override;

    // The layer's call once the cross-server object holds a new stage record; nothing while hidden.
    void updateWnd();

    void onClickGuanjun(const Value& args);
    void onClickTaotai(const Value& args);
    void onClickJincheng(const Value& args);
    void onClickReturn(const Value& args);
    void onTick1(double elapsedMs);
    void onTick2(double elapsedMs);

    // The two countdowns' timer ids (0: none): tick1 the finals line, tick2 the elimination line.
    struct TimerList {
        int tick1 = 0;
        int tick2 = 0;
    };
    const TimerList& timerList() const { return timerList_; }

private:
    void refresh();
    // One line's countdown: the panel ("1" finals, "2" elimination), its end and its second line.
    void tick(int& timer, const char* panel, int64_t end, bool canEnter);
    void writePanel(const char* panel, const std::string& line, bool secondLine);
    void killTicks();
    // The mode buttons' rule: enters (close animation, then the server-info request) when a stage
    // record stands at one of the two stages, otherwise the tip.
    void enterOr(int64_t stageA, int64_t stageB, const char* tip);

    TimerList timerList_;
    int64_t juesaiEnd_ = 0, taotaiEnd_ = 0;
    bool juesaiEnter_ = false, taotaiEnter_ = false;
    FrameExplodeAction* explode_ = nullptr;
    UIChatViewer* chat_ = nullptr;
};

}  // namespace rpg
