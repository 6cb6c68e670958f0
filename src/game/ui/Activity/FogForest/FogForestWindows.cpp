/*
 * Registers the misty forest's windows by adding the description of each one to the fragment the
 * caller passes in; a window class added to this group needs its own line here.
 */
#include "game/ui/Activity/FogForest/FogForestExchangeFrame.h"
#include "game/ui/Activity/FogForest/FogForestMenuFrame.h"
#include "game/ui/Activity/FogForest/FogForestTopFrame.h"
#include "game/ui/Activity/FogForest/ForestPrizeCards.h"
#include "game/ui/Activity/FogForest/PrepareFightFrame.h"
#include "game/ui/Activity/FogForest/SceneChangeEffectFrame.h"
#include "game/ui/WindowModules.h"

namespace rpg {

void addFogForestWindows(WindowFragment& f) {
    f.add(FogForestTopFrame::description());
    f.add(FogForestMenuFrame::description());
    f.add(PrepareFightFrame::description());
    f.add(SceneChangeEffectFrame::description());
    // The area task card and the layer prize card are both declared in ForestPrizeCards.h.
    f.add(AreaPrizeFrame::description());
    f.add(ExternalPrizeFrame::description());
    f.add(FogForestExchangeFrame::description());
}

}  // namespace rpg
