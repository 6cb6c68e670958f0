#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the chaos-world map of field areas, recording the calls it gets until the window itself is
// built.
class BrokenHistroyFrame : public StandInWnd {
    RPG_WINDOW(BrokenHistroyFrame)
public:
    // The next close pops the window show stack, bringing back the windows PushUIShow saved.
    void SetNeedPopShow();
    void onClickClose(const Value& args) override;

    bool needPopShow = false;
};

}  // namespace rpg
