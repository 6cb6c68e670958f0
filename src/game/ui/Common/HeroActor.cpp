/*
 * Records walk and stop orders on the hero's actor; Command_Move does nothing while the class is
 * undefined, because GetHero then gives null.
 */
#include "game/ui/Common/HeroActor.h"

#include "game/logic/LayerClass.h"

namespace rpg {

void HeroActor::moveStop() { recordCall("moveStop"); }

HeroActor* GetHero() { return HeroActor::Class() ? HeroActor::getInstance() : nullptr; }

void Command_Move(int x, int y) {
    if (HeroActor* hero = GetHero()) hero->recordCall("Command_Move", Value::list({x, y}));
}

void loadHeroActorModule() {
    HeroActor::releaseInstance();
    redefine<HeroActor>(nullptr);
}

}  // namespace rpg
