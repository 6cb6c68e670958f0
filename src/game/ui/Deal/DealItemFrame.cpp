#include "game/ui/Deal/DealItemFrame.h"

#include "game/logic/systems/Item.h"
#include "launch/framework/Log.h"

namespace rpg {

WindowDesc DealItemFrame::describe() {
    return {.path = "Deal/DealItemFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void DealItemFrame::setItemAndCallback(const Value& composed, Object* owner, Callback callback, int type) {
    recordCall("setItemAndCallback", Value::list({composed, type}));
    item = composed;
    windowType = type;
    owner_ = owner;
    ownerRef_ = ObjectRef(owner);
    callback_ = std::move(callback);
    maxCount = 0;
    const Item* it = Item::from(composed);
    if (!it || (type != kComposeHeroSoul && type != kComposeMaterial)) {
        Log::Error("DealItemFrame.setItemAndCallback: no item or an unknown dialog type %d", type);
        return;
    }
    const int64_t need = GetComposeNeed(*it, type == kComposeHeroSoul ? ComposeRule::Nested : ComposeRule::Plain);
    if (need > 0) maxCount = static_cast<int>(it->getProperty("count").toInteger() / need);
}

void DealItemFrame::onConfirm(int count) {
    recordCall("onConfirm", Value::list({count}));
    if (!isVisible() || count < 1 || count > maxCount || !callback_) return;
    // An owner that is gone by now gets no answer.
    if (owner_ && !ownerRef_.get()) return;
    Callback callback = callback_;
    hideWnd();
    callback(owner_, count);
}

}  // namespace rpg
