#pragma once
#include <cstdint>
#include <memory>

namespace rpg::engine {

// The generation of the current engine: a number that changes whenever Engine::reset replaces the
// engine. It is told by a token that lives in one of the engine's own frame stages, so it dies
// with the engine whatever address the next engine gets.
uint64_t engineGeneration();

// A platform service that lives as long as the engine it was made for: the first use under a new
// engine drops the old object and makes a fresh one. A service whose destructor talks to the engine
// checks `generation()` against engineGeneration() first, since it may outlive its engine.
template <class T>
class EngineBound {
public:
    T& get() {
        uint64_t g = engineGeneration();
        if (!obj_ || gen_ != g) {
            obj_.reset();
            gen_ = g;
            obj_ = std::make_unique<T>();
        }
        return *obj_;
    }
    uint64_t generation() const { return gen_; }

private:
    std::unique_ptr<T> obj_;
    uint64_t gen_ = 0;
};

}  // namespace rpg::engine
