#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the chapter map of the story campaign, recording the calls it gets until the window itself is
// built.
class CopyCardFrame : public StandInWnd {
    RPG_WINDOW(CopyCardFrame)
public:
    // Each argument may be left out; `animCam` is a stage id.
    void showCopyCard(const Value& mapId = Value(), const Value& chapterId = Value(), const Value& animCam = Value());
    // The close button clears the item-source guide's copy-card flag before the map hides.
    void onClickClose(const Value& args) override;
};

}  // namespace rpg
