#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Value.h"
#include "launch/framework/Callback.h"
#include "launch/framework/Class.h"

namespace rpg {

using EventHandler = Callback<const Value&>;

// A closure handler with a fresh identity, for handlers that are not member functions.
EventHandler makeEventHandler(std::function<void(Object*, const Value&)> fn);

// The base of the argument records of events.
class EventArgs : public Object {
    RPG_CLASS(EventArgs)
public:
    void init(Args&) { handle = 0; }
    int handle = 0;
};

// One registration: the handler and its owner (which may be absent).
struct Event {
    EventHandler functionRef;
    Object* objRef = nullptr;
    // Set when the owner is freed while the group fires: the entry is skipped and swept when the
    // fire ends, since its handler may be the one running.
    bool dropped = false;
    bool operator==(const Event& o) const { return functionRef == o.functionRef && objRef == o.objRef; }
};

// The registrations of one event name. A fire calls the entries in place, never a copy; changes
// made while the group fires wait until the fire ends, so no entry moves or is freed under a call.
class EventGroup {
public:
    explicit EventGroup(std::string name) : mName(std::move(name)) {}

    void registerEvent(const EventHandler& funcRef, Object* obj);
    void unRegisterEvent(const EventHandler& funcRef, Object* obj);
    void fireEvent(const Value& args);
    // Drops every registration owned by an object whose storage is being freed.
    void dropOwner(Object* owner);

    std::string mName;
    bool mbLock = false;
    std::vector<Event> mEventSlotList;
    std::vector<Event> mRemoveSlotList;
    std::vector<Event> mAddSlotList;

    // The groups each owner has registered in, by their place in the manager's list: an owner's
    // entry may outlast its registrations, but an owner that never registered has none.
    using OwnerIndex = std::unordered_map<const Object*, std::vector<size_t>>;
    void setOwnerIndex(OwnerIndex* index, size_t place) {
        ownerIndex_ = index;
        place_ = place;
    }

private:
    void applyWaiting();
    void noteOwner(Object* owner);
    void removeFirst(const Event& e);
    size_t mDroppedCount = 0;
    OwnerIndex* ownerIndex_ = nullptr;
    size_t place_ = 0;
};

class EventManager : public Object {
    RPG_CLASS(EventManager)
public:
    void init(Args&);
    void destory();

    void registerEvent(const std::string& eventname, const EventHandler& funcRef, Object* obj);
    void unRegisterEvent(const std::string& eventname, const EventHandler& funcRef, Object* obj);
    void fireEvent(const std::string& eventname, const Value& args);
    // The group of a name, made empty when first named.
    EventGroup& group(const std::string& eventname);
    // How many handlers the name has now (waiting changes not counted).
    size_t handlerCount(const std::string& eventname);

    std::vector<std::unique_ptr<EventGroup>> mEventGroupList;

private:
    std::unordered_map<std::string, EventGroup*> byName_;
    // So that freeing an object looks only at the groups it registered in.
    EventGroup::OwnerIndex groupsOf_;
    int goneListener_ = 0;
};

void RegisterEvent(const std::string& eventname, const EventHandler& funcRef, Object* obj);
void UnRegisterEvent(const std::string& eventname, const EventHandler& funcRef, Object* obj);
void FireEvent(const std::string& eventname, const Value& args = Value());

// Defines the event classes and makes the manager (the module "framework/event").
void loadEventModule();

}  // namespace rpg
