#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the legion list, recording the calls it gets until the window itself is built.
class LegionListFrame : public StandInWnd {
    RPG_WINDOW(LegionListFrame)
public:
    // Type 2 for a hero without a legion, 1 browsed from inside one; `path` names the control the
    // list grows out of. The caller loads the window first.
    void setAndShowByType(int windowType, const std::string& path);
};

}  // namespace rpg
