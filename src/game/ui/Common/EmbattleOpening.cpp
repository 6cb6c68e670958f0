/*
 * Packs the options for the formation editor into an Opening and hands it over by window name, so
 * callers need no tie to the editor's class. Both show functions go through hand, while
 * currentList reads the editor's list back.
 */
#include "game/ui/Common/EmbattleOpening.h"

#include <utility>

#include "game/ui/Common/WngMrg.h"

namespace rpg::embattle {

namespace {
// The Opening is a local of the calling function, so its pointer is good only until this call
// returns. A result that is not truthy is reported as false.
bool hand(const char* operation, Opening& opening) {
    return WngMrg::getInstance()->callWindow("EmbattleFrame", operation, Value(static_cast<Object*>(&opening))).truthy();
}
}  // namespace

bool showWithListener(Object* obj, ConfirmCallback onConfirm, ReturnCallback onReturn, int arrayType,
                      StateCallback onState, VetoCallback onVeto) {
    Opening opening;
    opening.listener = obj;
    opening.onConfirm = std::move(onConfirm);
    opening.onReturn = std::move(onReturn);
    opening.arrayType = arrayType;
    opening.onState = std::move(onState);
    opening.onVeto = std::move(onVeto);
    return hand("showWithListener", opening);
}

bool showWithArray(std::optional<PetArray> array, Object* obj, ConfirmCallback onConfirm, ReturnCallback onReturn,
                   StateCallback onState, std::optional<std::string> tips, bool refresh) {
    Opening opening;
    opening.array = std::move(array);
    opening.listener = obj;
    opening.onConfirm = std::move(onConfirm);
    opening.onReturn = std::move(onReturn);
    opening.onState = std::move(onState);
    opening.tips = std::move(tips);
    opening.refresh = refresh;
    return hand("showWithArray", opening);
}

PetArray currentList() {
    const Value list = WngMrg::getInstance()->callWindow("EmbattleFrame", "getCurPetArrayList");
    PetArray entries;
    // The list counts from 1: three entries are read at 1, 2 and 3, and a length of 0 gives an
    // empty array.
    for (size_t i = 1; i <= list.len(); ++i) entries.push_back(list.get(static_cast<int64_t>(i)).toInteger());
    return entries;
}

}  // namespace rpg::embattle
