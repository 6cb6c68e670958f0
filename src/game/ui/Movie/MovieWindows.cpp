#include "game/ui/WindowModules.h"

#include "game/ui/Movie/MovieFightDialogFrame.h"

namespace rpg {

void addMovieWindows(WindowFragment& f) {
    f.add(MovieFightDialogFrame::description());
}

}  // namespace rpg
