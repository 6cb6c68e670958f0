#include "game/ui/WindowModules.h"

#include "game/ui/Activity/LightTemple/LightTempleBottomFrame.h"
#include "game/ui/Activity/PuzzlePalace/PuzzlePalaceMainFrame.h"
#include "game/ui/Activity/PuzzlePalace/PuzzlePalacePrizeFrame.h"
#include "game/ui/Activity/Question/AnswerQuestionFrame.h"

namespace rpg {

// The screens the map events' activity objects show over the map.
void addMapEventWindows(WindowFragment& f) {
    f.add(PuzzlePalaceMainFrame::description());
    f.add(PuzzlePalacePrizeFrame::description());
    f.add(LightTempleBottomFrame::description());
    f.add(AnswerQuestionFrame::description());
}

}  // namespace rpg
