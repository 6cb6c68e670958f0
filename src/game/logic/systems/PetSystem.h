#pragma once
#include "core/Value.h"
#include "game/logic/GameSystem.h"

namespace rpg {

// The hero's pets. The pet issues fill it in.
class PetSystem : public GameSystem {
    RPG_CLASS(PetSystem)
public:
    void clearState() override { pushEventProgress_ = Value::table(); }
    // The progress of the pending pet event: condition index to {done, target}; empty when none.
    Value getPushEvenFinishProgress() const { return pushEventProgress_; }
    void setPushEvenFinishProgress(const Value& progress) { pushEventProgress_ = progress; }

private:
    Value pushEventProgress_ = Value::table();
};

}  // namespace rpg
