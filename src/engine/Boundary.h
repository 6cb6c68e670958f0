#pragma once
#include <exception>
#include <utility>

#include "core/ScriptError.h"
#include "engine/LogDevice.h"

namespace rpg::engine {

// Runs one callback from the engine (a tick, a touch, a socket or HTTP event, a viewport event).
// An error that ends the callback is logged as "<boundary>: <what>" at Error level, and the engine
// goes on with the next callback. Returns false when the callback ended with an error.
template <class F>
bool callbackBoundary(const char* boundary, F&& f) noexcept {
    try {
        std::forward<F>(f)();
        return true;
    } catch (const ScriptError& e) {
        logBoundaryError(boundary, e.what());
    } catch (const std::exception& e) {
        logBoundaryError(boundary, e.what());
    } catch (...) {
        logBoundaryError(boundary, "unknown error");
    }
    return false;
}

}  // namespace rpg::engine
