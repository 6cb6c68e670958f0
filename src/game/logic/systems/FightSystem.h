#pragma once
#include <functional>
#include <vector>

#include "core/Value.h"
#include "game/logic/GameSystem.h"

namespace rpg {

// Whether a battle is shown, and the calls waiting for its end.
class FightSystem : public GameSystem {
    RPG_CLASS(FightSystem)
public:
    using EndFightHandler = std::function<void(Object* owner, const Value& param)>;

    void clearState() override;

    bool isFight() const { return fighting_; }
    // Starts or ends the battle (the combat state's entry and exit; tests set it directly): fires
    // COMBAT_BEGIN or COMBAT_END, and an end runs the waiting calls once each, in the order given.
    void setFight(bool fighting);
    // Runs `handler(owner, param)` once the current battle has ended; at once when none runs. A call
    // whose owner is gone by then is skipped.
    void addEndFightHandler(EndFightHandler handler, Object* owner, const Value& param = Value());

private:
    struct Waiting {
        EndFightHandler handler;
        ObjectRef owner;
        bool hasOwner;
        Value param;
    };
    bool fighting_ = false;
    std::vector<Waiting> waiting_;
};

}  // namespace rpg
