/*
 * Keeps the close and resume handlers in one list, told apart by kind, with ids from one counter,
 * so an id names a single handler of either kind.
 */
#include "engine/Viewport.h"

#include <algorithm>

#include "engine/Boundary.h"
#include "engine/Engine.h"
#include "engine/EngineBound.h"

namespace rpg::engine {

int Viewport::onClose(std::function<bool()> handler) {
    handlers_.push_back({nextId_, Kind::Close, std::move(handler)});
    return nextId_++;
}

int Viewport::onResume(std::function<void()> handler) {
    // Tested before wrapping, because the lambda around an empty function would itself count as
    // callable. Ids start at 1, so unsubscribing 0 removes nothing.
    if (!handler) return 0;
    handlers_.push_back({nextId_, Kind::Resume, [fn = std::move(handler)] { return fn(), false; }});
    return nextId_++;
}

void Viewport::unsubscribe(int id) {
    std::erase_if(handlers_, [id](const Handler& h) { return h.id == id; });
}

bool Viewport::raiseClose() {
    bool taken = false;
    // A handler may subscribe or unsubscribe (a restart does): walk a copy.
    auto handlers = handlers_;
    // Handlers after one that took the close still run. An empty close handler is stored and
    // counted, but skipped here.
    for (const auto& h : handlers)
        if (h.kind == Kind::Close && h.fn) callbackBoundary("Viewport.onClose", [&] { taken |= h.fn(); });
    return taken;
}

void Viewport::raiseResume() {
    auto handlers = handlers_;
    for (const auto& h : handlers)
        if (h.kind == Kind::Resume && h.fn) callbackBoundary("Viewport.onResume", [&] { h.fn(); });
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
