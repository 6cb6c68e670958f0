// The forge checks of ItemSystem that the pet windows ask.
#include "game/logic/Defines.h"
#include "game/logic/systems/ItemSystem.h"

namespace rpg {

bool ItemSystem::checkMake(const Value& entry, const Value& quality) const {
    return checkLevelMake(entry, quality).first;
}

Value ItemSystem::checkMakeByID(const Value& entry) const {
    Value qualities = Value::table();
    bool any = false;
    for (int code = opEquipQuality::White; code <= opEquipQuality::Green; ++code)
        if (checkMake(entry, code)) qualities.set(code, true), any = true;
    return any ? qualities : Value();
}

}  // namespace rpg
