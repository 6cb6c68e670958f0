#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace rpg {

struct ClassRecord;
class Object;

// Every object holds a slot of one table while it lives. A slot keeps the object and a
// generation that changes when the object goes, so a reference (a slot and the generation it saw)
// tells that its object is gone with two loads, without a count or a look-up of its own. Slots
// stand in chunks that never move and are used again once their object is gone.
namespace object_slots {
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;  // never 0, which stands for no object
    uint32_t nextFree = 0;
};
inline constexpr uint32_t kChunkBits = 12;
inline constexpr uint32_t kChunkSize = 1u << kChunkBits;
inline constexpr uint32_t kMaxChunks = 1u << 16;
extern Slot* chunks[kMaxChunks];

// The object in a slot if it is still the one of that generation, else null.
inline Object* resolve(uint32_t index, uint32_t generation) {
    const Slot& slot = chunks[index >> kChunkBits][index & (kChunkSize - 1)];
    return slot.generation == generation ? slot.object : nullptr;
}
}  // namespace object_slots

// The base of every object made through the class model. It carries the class name and the record
// it was made from; the class model fills both in. Storage is owned by whoever made the object and,
// once deleted, by the retire list.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const std::string& classname() const { return classname_; }
    const ClassRecord* classRecord() const { return record_; }
    // The object's slot and its generation there (see object_slots).
    uint32_t slotIndex() const { return slot_; }
    uint32_t slotGeneration() const { return generation_; }

    // Set once by the class model when it makes the object.
    void bindClass(const ClassRecord* record, std::string name) {
        record_ = record;
        classname_ = std::move(name);
    }
    // True once the storage has been handed to the retire list; a second delete must not hand it
    // over again.
    bool isRetired() const { return retired_; }
    void markRetired() { retired_ = true; }
    // Set by a registry that keeps the object as an owner (the event registrations), so that the
    // free of an object that no registry ever kept costs that registry no look-up.
    void markRegistered() { registered_ = true; }
    bool wasRegistered() const { return registered_; }

private:
    std::string classname_;
    const ClassRecord* record_ = nullptr;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
    bool retired_ = false;
    bool registered_ = false;
};

// Listeners told when an object's storage is about to be freed, so registries that hold it as an
// owner (events, timers, HTTP requests) can drop it. Returns an id for removeObjectGoneListener.
int addObjectGoneListener(std::function<void(Object*)> listener);
void removeObjectGoneListener(int id);

}  // namespace rpg
