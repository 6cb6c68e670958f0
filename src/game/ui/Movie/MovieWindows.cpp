/*
 * Adds the descriptions of five cut-scene windows to the fragment the caller passes in; a window
 * missing from addMovieWindows is not added by it.
 */
#include "game/ui/WindowModules.h"

#include "game/ui/Movie/FastEndMoiveFrame.h"
#include "game/ui/Movie/FullBalckFrame.h"
#include "game/ui/Movie/FullImageFrame.h"
#include "game/ui/Movie/MovieDramaFrame.h"
#include "game/ui/Movie/MovieFightDialogFrame.h"

namespace rpg {

void addMovieWindows(WindowFragment& f) {
    f.add(MovieFightDialogFrame::description());
    f.add(MovieDramaFrame::description());
    f.add(FastEndMoiveFrame::description());
    f.add(FullBalckFrame::description());
    f.add(FullImageFrame::description());
}

}  // namespace rpg
