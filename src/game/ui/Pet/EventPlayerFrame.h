#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the pet goal-event window, recording the calls it gets until the window itself is built.
class EventPlayerFrame : public StandInWnd {
    RPG_WINDOW(EventPlayerFrame)
public:
    // Keeps the pet entry and the goal-event id; shows nothing.
    void setPetEvent(const Value& petEntry, const Value& eventId);
    // Keeps them and shows the window.
    void showEventPlayerFrame(const Value& petEntry, const Value& eventId);

    Value petEntry;
    Value eventId;
};

}  // namespace rpg
