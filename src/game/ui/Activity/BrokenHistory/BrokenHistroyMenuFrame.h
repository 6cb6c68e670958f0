#pragma once
#include "game/logic/kit/Actions.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/MsgSystem.h"

namespace rpg {

// The field area's menu strip at the bottom: closed, only its open tab shows at the right edge; open,
// it slides out with formation, pets (`Pet_btn`), bag (`Beibao_btn`) and the debris-box exchange.
// While it is open the status strip and the boss countdown stay hidden. Other windows read the open
// state from the close button ("HDshouHui") being visible.
class BrokenHistroyMenuFrame : public BaseWnd, public DialogCallBackTarget {
    RPG_WINDOW(BrokenHistroyMenuFrame)
public:
    static constexpr float kWidth = 620, kHeight = 108, kY = 755, kClosedX = 550, kOpenX = 25;
    static constexpr double kSlideMs = 200;

    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Takes the menu out of the newest saved set of the show stack.
    void onHIDE();
    // Whether the strip is open (its close button shown).
    bool isOpen() const;

    void onClickOpen(const Value& args = Value());
    void onClickClose(const Value& args = Value());
    void onClickFormation(const Value& args = Value());
    void onClickPet(const Value& args = Value());
    void onClickBeibao(const Value& args = Value());
    void onClickExchange(const Value& args = Value());

    // The empty-formation dialog's answer: OK taps formation again.
    void DialogCallBack(bool result, const Value& userData) override;

private:
    // After the editor is confirmed or left: an empty formation asks for pets.
    void checkFormation();
    void setOpenLook(bool open);
    void dropSlides();

    MoveAction* out_ = nullptr;
    MoveAction* back_ = nullptr;
};

}  // namespace rpg
