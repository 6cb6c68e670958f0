#pragma once
#include <cstdint>
#include <string>

#include "game/logic/Defines.h"
#include "launch/framework/Class.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/MapActivities.h"

namespace rpg {

class BaseWnd;
class FrameExplodeAction;

// The relic object, or null before the entry announced it.
inline RelicActivity* relicActivity() { return GetActivityAs<RelicActivity>(ActivityDefine::Relic); }

// The amount of a product: the coin icon for entry 1, else the material's coloured name, then the
// amount.
std::string relicProductText(int64_t entry, const std::string& amount);

// A popup over the relic map growing out of the control that opened it (the chat button when none
// was named): the grow-out action is made at the first show and then kept in `action`; it is played,
// and the popup's root frame made visible and modal. The shrink-back hides the window.
void relicGrowOut(BaseWnd* window, FrameExplodeAction*& action, const ObjectRef& origin);

}  // namespace rpg
