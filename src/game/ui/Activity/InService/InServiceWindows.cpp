/*
 * Adds the open-service activity window and the limited-time pet offer window to the caller's
 * fragment.
 */
#include "game/ui/WindowModules.h"

#include "game/ui/Activity/InService/CallPetInTimeFrame.h"
#include "game/ui/Activity/InService/OpenServiceActivityFrame.h"

namespace rpg {

void addInServiceWindows(WindowFragment& f) {
    f.add(OpenServiceActivityFrame::description());
    f.add(CallPetInTimeFrame::description());
}

}  // namespace rpg
