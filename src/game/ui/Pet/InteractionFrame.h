#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the interaction window, recording the calls it gets until the window itself is built.
class InteractionFrame : public StandInWnd {
    RPG_WINDOW(InteractionFrame)
public:
    // The pending interaction event to resume: the pet's uid, the event id, the intimacy before the
    // event and the item entry (a best choice and a cost may follow); the previous selection is
    // cleared.
    void setPetInfo(const Value& uid, const Value& eventId, const Value& intimate, const Value& itemEntry,
                    const Value& bestChoice = Value(), const Value& cost = Value());

    Value petUid;
    Value eventId;
    Value intimate;
    Value itemEntry;
};

}  // namespace rpg
