#pragma once
#include <cstdint>
#include <string>

#include "core/Value.h"

namespace rpg {

namespace ui {
class Control;
}
class FinalBossActivity;
class MonAggressActivity;

// Pieces the world boss's and the siege's windows share.
namespace boss_parts {

// Minutes and seconds of two digits joined by ":" (hours dropped; below 0 counts as 0).
std::string minutesSeconds(int64_t seconds);
// The health bar: an image the size of "moNvXurTiao" holding the left part of it, hp / maxHp of its
// width (none for a maximum of 0 or less), set on the box.
void setHealthBar(ui::Control* box, int64_t hp, int64_t maxHp);
// A share for the siege's lists: decimal, at most 14 significant digits, no trailing zeros and no
// exponent, then cut (not rounded) after the second decimal.
std::string shareText(double share);
// The activity objects, or null.
FinalBossActivity* finalBoss();
MonAggressActivity* siege();
// Seconds left of the world boss's inspire boost, as the field activity keeps it (0: none).
int64_t boostLeft();
// Shows or hides a control that may be missing.
void show(ui::Control* c, bool on);

}  // namespace boss_parts

}  // namespace rpg
