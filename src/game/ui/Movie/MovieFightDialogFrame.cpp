#include "game/ui/Movie/MovieFightDialogFrame.h"

namespace rpg {

void loadMovieFightDialogFrameModule() { defineStandIn<MovieFightDialogFrame>("Movie/MovieFightDialogFrame"); }

}  // namespace rpg
