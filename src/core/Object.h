#pragma once
#include <functional>
#include <memory>
#include <string>

namespace rpg {

struct ClassRecord;
class Object;

// Shared between an object and every reference to it, so a reference can tell that the object is
// gone without owning it.
struct ObjectLife {
    Object* object = nullptr;
};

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
    const std::shared_ptr<ObjectLife>& life() const { return life_; }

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
    std::shared_ptr<ObjectLife> life_;
    bool retired_ = false;
    bool registered_ = false;
};

// Listeners told when an object's storage is about to be freed, so registries that hold it as an
// owner (events, timers, HTTP requests) can drop it. Returns an id for removeObjectGoneListener.
int addObjectGoneListener(std::function<void(Object*)> listener);
void removeObjectGoneListener(int id);

}  // namespace rpg
