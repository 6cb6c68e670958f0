#pragma once
#include "game/ui/Common/StandInWnd.h"
#include "launch/framework/Event.h"

namespace rpg {

// Stand-in of the preview of a function that opens later, recording the calls it gets until the window
// itself is built. Given a stage and a callback (the next-function form), it shows the never-again
// button `notShow_btn` ("GUIDE_TIPS_BUZAITISHI"), which calls the callback with its owner and the
// stage id and closes the preview; every hide forgets the callback.
class GuideFuncTipsFrame : public StandInWnd {
    RPG_WINDOW(GuideFuncTipsFrame)
public:
    // `isNextFunc` is a campaign stage id or nothing; `callBack` is called with `obj` and the stage
    // id from the preview's "do not show again" button.
    void showFuncTips(const Value& funcIndex, const Value& isNextFunc = Value(), const EventHandler& callBack = {},
                      Object* obj = nullptr);
    void onLoad() override;
    void onShow() override;
    void onHide() override;
    void onClickNotShow(const Value& args);

private:
    Value isNextFunc_;
    EventHandler callBack_;
    ObjectRef obj_;
};

}  // namespace rpg
