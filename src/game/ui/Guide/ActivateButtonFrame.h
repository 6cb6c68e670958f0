#pragma once
#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class RotateAction;

// The popup that announces a game function: a modal panel with its icon before two rings turning
// opposite ways, its name and introduction, and a confirm button that closes it. Each showing
// records the function in the role's function settings. The game-logic layer opens it with
// showActBtnFrame; it stays loaded between shows.
class ActivateButtonFrame : public BaseWnd {
    RPG_WINDOW(ActivateButtonFrame)
public:
    static constexpr float kWidth = 535, kHeight = 680, kTop = 40;
    static constexpr float kRingY = 300;
    static constexpr double kTurnMs = 7000;

    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Accepts a function of the catalogue with a FuncInfoConfig row of type 1 and shows the popup;
    // a value that is no catalogue id is refused quietly, a catalogue id without such a row with an
    // error line. While on show only the stored id changes.
    void showActBtnFrame(const Value& funcIndex);
    // The operation "showActBtnFrame" {funcIndex}: showActBtnFrame, for an opener by name.
    Value layerCall(const std::string& operation, const Value& args) override;
    void onGoToFunc(const Value& args);
    void onReturn(const Value& args);
    void finishRotate(Object* action);

    Value curFuncIndex;
    RotateAction* rotate1 = nullptr;
    RotateAction* rotate2 = nullptr;

private:
    void refreshFrame();
    void beginAction();
    void dropActions();
};

}  // namespace rpg
