#include "core/Object.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <new>
#include <vector>

namespace rpg {

namespace object_slots {
Slot* chunks[kMaxChunks];
}  // namespace object_slots

namespace {
// The free slots form a list through Slot::nextFree (0 ends it; a slot's index is stored plus
// one). Objects of the in-process servers are made on their own threads, so taking and giving
// back a slot holds a lock; resolving a reference takes none.
struct SlotTable {
    std::mutex lock;
    uint32_t freeHead = 0;  // index + 1 of the first free slot, 0 when none
    uint32_t used = 0;      // slots handed out at least once
};
SlotTable& slotTable() {
    static auto* table = new SlotTable();
    return *table;
}

object_slots::Slot& slotAt(uint32_t index) {
    return object_slots::chunks[index >> object_slots::kChunkBits][index & (object_slots::kChunkSize - 1)];
}

uint32_t takeSlot(Object* object) {
    SlotTable& table = slotTable();
    std::lock_guard<std::mutex> hold(table.lock);
    uint32_t index;
    if (table.freeHead) {
        index = table.freeHead - 1;
        table.freeHead = slotAt(index).nextFree;
        // Freed slots are taken in no order of their places: the next one is fetched meanwhile.
        if (table.freeHead) __builtin_prefetch(&slotAt(table.freeHead - 1), 1);
    } else {
        index = table.used;
        const uint32_t chunk = index >> object_slots::kChunkBits;
        if (chunk >= object_slots::kMaxChunks) throw std::bad_alloc();
        if (!object_slots::chunks[chunk]) object_slots::chunks[chunk] = new object_slots::Slot[object_slots::kChunkSize];
        ++table.used;
    }
    slotAt(index).object = object;
    return index;
}

// The slot's generation moves on first, so every reference to the object reads null from here.
void giveBackSlot(uint32_t index) {
    SlotTable& table = slotTable();
    std::lock_guard<std::mutex> hold(table.lock);
    object_slots::Slot& slot = slotAt(index);
    slot.object = nullptr;
    if (++slot.generation == 0) slot.generation = 1;
    slot.nextFree = table.freeHead;
    table.freeHead = index + 1;
}
}  // namespace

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

Object::Object() : slot_(takeSlot(this)), generation_(slotAt(slot_).generation) {}

Object::~Object() {
    giveBackSlot(slot_);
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
