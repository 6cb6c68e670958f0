#include "game/ui/Activity/Welfare/GradeWindow.h"

namespace rpg {

void loadGradeWindowModule() { defineStandIn<GradeWindow>("Activity/Welfare/GradeWindow"); }

}  // namespace rpg
