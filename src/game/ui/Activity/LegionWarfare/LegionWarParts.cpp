/*
 * Looks up the two war activities and the hero's legion, turns a server time into the seconds left
 * and draws the mark of a ranked row, keeping no state between calls.
 */
#include "game/ui/Activity/LegionWarfare/LegionWarParts.h"

#include "engine/ui/Control.h"
#include "game/logic/Defines.h"
#include "game/logic/kit/ImageAids.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/ServerClock.h"

namespace rpg::legion_war {

LegionWarfareActivity* homeWar() { return GetActivityAs<LegionWarfareActivity>(ActivityDefine::LegionWarfare); }
LegionWarfareActivity* globalWar() { return GetActivityAs<LegionWarfareActivity>(ActivityDefine::GlobalLegion); }

int64_t heroLegion() { return GetHeroProperty("faction").toInteger(); }

int64_t secondsUntil(const Value& at) {
    const int64_t now = GetServerTime();
    // With the clock at 1000, a time of 940 gives -60; a value that is no number gives exactly 0,
    // which callers cannot tell from a time reached just now.
    return (at.isNumber() ? at.toInteger() : now) - now;
}

void drawRankMark(ui::Control* medal, ui::Control* digits, int place) {
    static const char* const kMedals[] = {"jin", "yin", "tong"};
    if (medal) {
        medal->setVisible(place <= 3);
        if (place >= 1 && place <= 3) medal->setImage(kMedals[place - 1]);
    }
    if (digits) {
        digits->setVisible(place > 3);
        if (place > 3) ui_util::DrawImageBoxNumberString(digits, "num5_", place);
    }
}

}  // namespace rpg::legion_war
