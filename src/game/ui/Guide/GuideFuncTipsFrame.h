#pragma once
#include "game/ui/Common/StandInWnd.h"
#include "launch/framework/Event.h"

namespace rpg {

// Stand-in of the preview of a function that opens later, recording the calls it gets until the window
// itself is built.
class GuideFuncTipsFrame : public StandInWnd {
    RPG_WINDOW(GuideFuncTipsFrame)
public:
    // `isNextFunc` is a campaign stage id or nothing; `callBack` is called with `obj` and the stage
    // id from the preview's "do not show again" button.
    void showFuncTips(const Value& funcIndex, const Value& isNextFunc = Value(), const EventHandler& callBack = {},
                      Object* obj = nullptr);
};

}  // namespace rpg
