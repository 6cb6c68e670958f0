#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the advance-tree preview, recording the calls it gets until the window itself is built.
class InvitePreviewFrame : public StandInWnd {
    RPG_WINDOW(InvitePreviewFrame)
public:
    // The source pet entry whose advance tree the next show draws.
    void setSrcPet(const Value& entry);

    Value srcPet;
};

}  // namespace rpg
