#pragma once
#include "engine/ui/Control.h"
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the fate invite window, recording the calls it gets until the window itself is built.
class FateInviteFrame : public StandInWnd {
    RPG_WINDOW(FateInviteFrame)
public:
    // Puts the root frame on that layer (the top layer by default); the caller loads the window
    // first.
    void SetLayer(ui::Layer layer = ui::Layer::Top);
    // The invite target the window offers, the uid of the pet to be advanced and the success rate
    // received for it.
    void setDstPetEntry(const Value& entry);
    void setSubordinateId(const Value& uid);
    void setSuccessRate(const Value& rate);

    Value dstPetEntry;
    Value subordinateId;
    Value successRate;
};

}  // namespace rpg
