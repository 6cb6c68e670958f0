/*
 * Sends both guide calls by name through WngMrg to the window registered as FunTipsFrame; open
 * packs its four arguments into one record and returns the call's result as a bool.
 */
#include "game/ui/Common/ItemGuide.h"

#include "game/ui/Common/WngMrg.h"

namespace rpg::item_guide {

bool open(const Value& request, const Value& callers, const Value& qualityIndex, const Value& goal) {
    const Value args = Value::record(
        {{"request", request}, {"callers", callers}, {"qualityIndex", qualityIndex}, {"goal", goal}});
    return WngMrg::getInstance()->callWindow("FunTipsFrame", "open", args).truthy();
}

void setOpenCopyCard(bool flag) { WngMrg::getInstance()->callWindow("FunTipsFrame", "setIsOpenCopyCard", Value(flag)); }

}  // namespace rpg::item_guide
