#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the pet break-out event window, recording the calls it gets until the window itself is built.
class BreakOutEventSelectorFrame : public StandInWnd {
    RPG_WINDOW(BreakOutEventSelectorFrame)
public:
    // Keeps the pet entry, the event id and the item entry; the caller then shows the window.
    void setPetEvent(const Value& petEntry, const Value& eventId, const Value& itemEntryId);

    Value petEntry;
    Value eventId;
    Value itemEntryId;
};

}  // namespace rpg
