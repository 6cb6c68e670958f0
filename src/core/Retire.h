#pragma once
#include <cstddef>
#include <functional>

namespace rpg {

class Object;

// Storage of deleted objects waits here until the frame loop frees it after the outermost
// callback, so an object deleted from inside its own callback (or by an earlier handler of the same
// event) is never used after it is freed.
void retireObject(Object* object);
// Any other deferred release (a control's storage, a connection).
void retireLater(std::function<void()> release);
// Frees everything retired so far, including what those frees retire in turn.
void flushRetired();
size_t retiredCount();

}  // namespace rpg
