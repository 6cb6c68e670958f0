/*
 * Adds the actor frames module to the given window fragment.
 */
#include "game/ui/WindowModules.h"

#include "game/ui/Character/ActorFrames.h"

namespace rpg {

void addCharacterWindows(WindowFragment& f) { f.add(actorFramesModule()); }

}  // namespace rpg
