#include "game/ui/Activity/Welfare/InviteWindow.h"

namespace rpg {

void loadInviteWindowModule() { defineStandIn<InviteWindow>("Activity/Welfare/InviteWindow"); }

}  // namespace rpg
