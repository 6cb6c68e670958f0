#include "game/logic/systems/FightSystem.h"

#include "game/logic/EventDefine.h"
#include "launch/framework/Event.h"

namespace rpg {

void FightSystem::clearState() {
    fighting_ = false;
    waiting_.clear();
}

void FightSystem::setFight(bool fighting) {
    if (fighting_ == fighting) return;
    fighting_ = fighting;
    if (fighting) {
        FireEvent(EventDefine::COMBAT_BEGIN);
        return;
    }
    // A waiting call may ask to wait again (for the next battle): it joins the new list.
    auto due = std::move(waiting_);
    waiting_.clear();
    for (auto& w : due) {
        Object* owner = w.owner.get();
        if (w.hasOwner && !owner) continue;
        w.handler(owner, w.param);
    }
    FireEvent(EventDefine::COMBAT_END);
}

void FightSystem::addEndFightHandler(EndFightHandler handler, Object* owner, const Value& param) {
    if (!handler) return;
    if (!fighting_) {
        handler(owner, param);
        return;
    }
    waiting_.push_back({std::move(handler), ObjectRef(owner), owner != nullptr, param});
}

}  // namespace rpg
