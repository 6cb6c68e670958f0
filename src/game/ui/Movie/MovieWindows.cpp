#include "game/ui/WindowModules.h"

#include "game/ui/Movie/MovieFightDialogFrame.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

void addMovieWindows(WindowFragment& f) {
    f.module("Movie/MovieFightDialogFrame", &loadMovieFightDialogFrameModule);

    f.state(PRECEDURE_GAME, {.name = "MovieFightDialogFrame",
                             .mode = LOAD_RECYCLE_STATE,
                             .path = "Movie/MovieFightDialogFrame"});
}

}  // namespace rpg
