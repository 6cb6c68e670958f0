#include "core/Retire.h"

#include <vector>

#include "core/Object.h"

namespace rpg {

namespace {
// Never destroyed: whatever is still retired at exit stays reachable rather than being freed after
// the registries its destructors talk to are gone.
std::vector<std::function<void()>>& pending() {
    static auto* list = new std::vector<std::function<void()>>();
    return *list;
}
}  // namespace

void retireObject(Object* object) {
    if (!object || object->isRetired()) return;
    object->markRetired();
    pending().push_back([object] { delete object; });
}

void retireLater(std::function<void()> release) {
    if (release) pending().push_back(std::move(release));
}

void flushRetired() {
    while (!pending().empty()) {
        std::vector<std::function<void()>> batch;
        batch.swap(pending());
        for (auto& release : batch) release();
    }
}

size_t retiredCount() { return pending().size(); }

}  // namespace rpg
