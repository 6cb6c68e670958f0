#include "game/ui/WindowModules.h"

#include "game/ui/Activity/Global/Warfare/GlobalWarfareFrame.h"

namespace rpg {

void addGlobalWarfareWindows(WindowFragment& f) { f.add(GlobalWarfareFrame::description()); }

}  // namespace rpg
