#include "core/Object.h"

#include <vector>

namespace rpg {

namespace {
struct GoneListener {
    int id;
    std::function<void(Object*)> fn;
};
std::vector<GoneListener>& goneListeners() {
    static auto* list = new std::vector<GoneListener>();
    return *list;
}
int g_nextListenerId = 1;
bool hasListener(int id) {
    for (const auto& l : goneListeners())
        if (l.id == id) return true;
    return false;
}
}  // namespace

Object::Object() : life_(std::make_shared<ObjectLife>()) { life_->object = this; }

Object::~Object() {
    life_->object = nullptr;
    // Walk a copy: a listener may remove itself. One removed by an earlier listener of this walk
    // is not called, since what it refers to may be gone.
    auto listeners = goneListeners();
    for (auto& l : listeners)
        if (hasListener(l.id)) l.fn(this);
}

int addObjectGoneListener(std::function<void(Object*)> listener) {
    int id = g_nextListenerId++;
    goneListeners().push_back({id, std::move(listener)});
    return id;
}

void removeObjectGoneListener(int id) {
    auto& list = goneListeners();
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->id == id) {
            list.erase(it);
            return;
        }
    }
}

}  // namespace rpg
