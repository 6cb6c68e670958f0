#include "game/ui/Activity/Welfare/ExchangeCodeWindow.h"

namespace rpg {

void loadExchangeCodeWindowModule() { defineStandIn<ExchangeCodeWindow>("Activity/Welfare/ExchangeCodeWindow"); }

}  // namespace rpg
