#include "game/ui/PetInvite/FateInviteFrame.h"

namespace rpg {

void FateInviteFrame::SetLayer(ui::Layer layer) {
    recordCall("SetLayer", Value::list({static_cast<int>(layer)}));
    if (ui::Control* frame = getRootFrame()) frame->setLayer(layer);
}

void loadFateInviteFrameModule() { defineStandIn<FateInviteFrame>("PetInvite/FateInviteFrame"); }

}  // namespace rpg
