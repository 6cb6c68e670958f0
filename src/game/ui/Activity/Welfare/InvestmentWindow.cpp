#include "game/ui/Activity/Welfare/InvestmentWindow.h"

namespace rpg {

void loadInvestmentWindowModule() { defineStandIn<InvestmentWindow>("Activity/Welfare/InvestmentWindow"); }

}  // namespace rpg
