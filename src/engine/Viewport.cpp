#include "engine/Viewport.h"

#include <algorithm>

#include "engine/Boundary.h"
#include "engine/Engine.h"
#include "engine/EngineBound.h"

namespace rpg::engine {

int Viewport::onClose(std::function<void()> handler) {
    handlers_.push_back({nextId_, Kind::Close, std::move(handler)});
    return nextId_++;
}

int Viewport::onResume(std::function<void()> handler) {
    handlers_.push_back({nextId_, Kind::Resume, std::move(handler)});
    return nextId_++;
}

void Viewport::unsubscribe(int id) {
    std::erase_if(handlers_, [id](const Handler& h) { return h.id == id; });
}

void Viewport::raise(Kind kind) {
    // A handler may subscribe or unsubscribe (a restart does): walk a copy.
    auto handlers = handlers_;
    for (const auto& h : handlers)
        if (h.kind == kind && h.fn)
            callbackBoundary(kind == Kind::Close ? "Viewport.onClose" : "Viewport.onResume", h.fn);
}

void Viewport::setDesignResolution(int width, int height, FitPolicy policy) {
    designWidth_ = width;
    designHeight_ = height;
    policy_ = policy;
}

void Viewport::exit(int code) { engine().requestExit(code); }

Viewport& viewport() {
    static EngineBound<Viewport> bound;
    return bound.get();
}

}  // namespace rpg::engine
