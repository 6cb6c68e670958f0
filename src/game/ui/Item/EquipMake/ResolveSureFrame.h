#pragma once
#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// A popup that asks to confirm an action on one item: the item's icon, a text, and a confirm and a
// cancel button that call the callbacks its opener set, each with the listener. The game-logic
// layer opens it by name.
class ResolveSureFrame : public BaseWnd {
    RPG_WINDOW(ResolveSureFrame)
public:
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void onSetitem(const Value& item);
    void onSettext(const std::string& text);
    // {confirm callback, cancel callback, listener}; a callback is a function value.
    void onSetcallback(const Value& list);

    void onClickConfirm(const Value& args = Value());
    void onClickCancel(const Value& args = Value());

private:
    void answer(const Value& callback);

    Value item_;
    std::string text_;
    Value confirm_, cancel_, listener_;
};

}  // namespace rpg
