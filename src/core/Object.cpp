#include "core/Object.h"

#include <algorithm>
#include <deque>
#include <vector>

namespace rpg {

namespace {
struct GoneListener {
    int id;
    std::function<void(Object*)> fn;
    bool live = true;  // false once removed during a walk; swept when the walk ends
};
// A deque, so a listener added during a walk moves no listener that is being called.
struct GoneListeners {
    std::deque<GoneListener> list;
    int walking = 0;      // walks under way (a listener may free objects, which walks again)
    bool removed = false; // a listener was removed during a walk and is swept after it
};
GoneListeners& goneListeners() {
    static auto* listeners = new GoneListeners();
    return *listeners;
}
int g_nextListenerId = 1;
}  // namespace

Object::Object() : life_(std::make_shared<ObjectLife>()) { life_->object = this; }

Object::~Object() {
    life_->object = nullptr;
    // The listeners are called in place: one added during this walk is not called by it, and one
    // removed by an earlier listener of this walk is not called, since what it refers to may be
    // gone. Removal during a walk only marks the entry, so the one running is not freed under it.
    GoneListeners& all = goneListeners();
    ++all.walking;
    const size_t count = all.list.size();
    for (size_t i = 0; i < count; ++i)
        if (all.list[i].live) all.list[i].fn(this);
    if (--all.walking == 0 && all.removed) {
        all.removed = false;
        all.list.erase(std::remove_if(all.list.begin(), all.list.end(), [](const GoneListener& l) { return !l.live; }),
                       all.list.end());
    }
}

int addObjectGoneListener(std::function<void(Object*)> listener) {
    int id = g_nextListenerId++;
    goneListeners().list.push_back({id, std::move(listener)});
    return id;
}

void removeObjectGoneListener(int id) {
    GoneListeners& all = goneListeners();
    for (auto it = all.list.begin(); it != all.list.end(); ++it) {
        if (it->id != id || !it->live) continue;
        if (all.walking) {
            it->live = false;
            all.removed = true;
        } else {
            all.list.erase(it);
        }
        return;
    }
}

}  // namespace rpg
