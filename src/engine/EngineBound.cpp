#include "engine/EngineBound.h"

#include "engine/Engine.h"

namespace rpg::engine {

uint64_t engineGeneration() {
    // Never destroyed: services that outlive main's return still ask for the generation.
    static auto* token = new std::weak_ptr<uint64_t>();
    static uint64_t last = 0;
    if (auto t = token->lock()) return *t;
    auto t = std::make_shared<uint64_t>(++last);
    *token = t;
    // The closure owns the token: when the engine frees its stages, the token goes with them.
    engine().addAnimator([t](int64_t) {});
    return *t;
}

}  // namespace rpg::engine
