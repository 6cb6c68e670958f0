/*
 * Registers the descriptions of the three task windows and two trackers with the fragment passed
 * in, so that they join its window list.
 */
#include "game/ui/WindowModules.h"

#include "game/ui/Task/PetInviteReviewFrame.h"
#include "game/ui/Task/TaskDialogFrame.h"
#include "game/ui/Task/TaskFrame.h"
#include "game/ui/Task/TaskTraceFrame.h"

namespace rpg {

void addTaskWindows(WindowFragment& f) {
    f.add(TaskFrame::description());
    f.add(TaskDialogFrame::description());
    f.add(PetInviteReviewFrame::description());
    f.add(TaskTraceFrame::description());
    f.add(PetTaskTraceFrame::description());
}

}  // namespace rpg
