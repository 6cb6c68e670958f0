/*
 * Keeps lists of handlers by event name and calls them in registration order when the event is
 * fired. The free functions go to the one EventManager, which finds or makes the EventGroup of the
 * name and passes the call on. A group's list must not change length while a fire walks it, so
 * changes asked for by handlers wait in two side lists until the outermost fire ends. The manager
 * also listens for freed objects and uses an index from owner to groups to drop what they left
 * registered.
 */
#include "launch/framework/Event.h"

#include <algorithm>

#include "engine/Engine.h"
#include "launch/framework/Log.h"

namespace rpg {

// Two std::function objects cannot be compared with each other, so the closure gets an id drawn
// anew on each call. Keep the returned handler if it is to be unregistered later.
EventHandler makeEventHandler(std::function<void(Object*, const Value&)> fn) {
    return EventHandler::closure(std::move(fn), engine::uniqueId());
}

namespace {
std::string ownerName(Object* obj) {
    if (!obj || obj->classname().empty()) return "null";
    return obj->classname();
}
// The first registration equal to `e`; a dropped entry is no registration any more.
template <class L>
auto findLive(L& list, const Event& e) {
    return std::find_if(list.begin(), list.end(), [&e](const Event& x) { return !x.dropped && x == e; });
}
template <class L>
bool holds(const L& list, const Event& e) {
    return findLive(list, e) != list.end();
}
}  // namespace

// Records that this group may hold entries of the owner. Unregistering does not take the place out
// again, so the index can name groups the owner has left; the listener in EventManager::init
// checks for that.
void EventGroup::noteOwner(Object* owner) {
    if (!owner || !ownerIndex_) return;
    owner->markRegistered();
    auto& places = (*ownerIndex_)[owner];
    if (std::find(places.begin(), places.end(), place_) == places.end()) places.push_back(place_);
}

void EventGroup::registerEvent(const EventHandler& funcRef, Object* obj) {
    Event e{funcRef, obj};
    if (!mbLock) {
        if (!Log::Assert(!holds(mEventSlotList, e), "EventGroup.registerEvent %s exsit ", mName)) return;
        mEventSlotList.push_back(e);
        noteOwner(obj);
        return;
    }
    // Unregistering and registering the same pair again within one fire cancels the waiting
    // removal: the entry never left the main list, so it keeps its position and is not added
    // twice.
    if (holds(mRemoveSlotList, e)) {
        mRemoveSlotList.erase(std::remove(mRemoveSlotList.begin(), mRemoveSlotList.end(), e), mRemoveSlotList.end());
        if (holds(mEventSlotList, e)) return;
    }
    if (!Log::Assert(!holds(mEventSlotList, e) && !holds(mAddSlotList, e), "EventGroup.registerEvent %s exsit ", mName))
        return;
    // Appending to the main list here could reallocate it under the pointers fireEvent walks with.
    // The new handler is first called by a later fire.
    mAddSlotList.push_back(e);
    noteOwner(obj);
}

void EventGroup::removeFirst(const Event& e) {
    auto it = findLive(mEventSlotList, e);
    if (it != mEventSlotList.end()) mEventSlotList.erase(it);
}

void EventGroup::unRegisterEvent(const EventHandler& funcRef, Object* obj) {
    Event e{funcRef, obj};
    if (!mbLock) {
        removeFirst(e);
        return;
    }
    auto it = std::find(mAddSlotList.begin(), mAddSlotList.end(), e);
    if (it != mAddSlotList.end()) mAddSlotList.erase(it);
    // The entry stays in the main list until the outermost fire ends, so a handler unregistered
    // before its turn is still called by this fire.
    mRemoveSlotList.push_back(e);
}

// No pair waits in both lists, since registering and unregistering each take it out of the other
// one first. A removal that matches nothing is ignored.
void EventGroup::applyWaiting() {
    for (auto& e : mAddSlotList) mEventSlotList.push_back(e);
    mAddSlotList.clear();
    for (auto& e : mRemoveSlotList) removeFirst(e);
    mRemoveSlotList.clear();
    if (!mDroppedCount) return;
    // Entries whose owner was freed during the fire; their handlers are freed here, after it.
    mEventSlotList.erase(std::remove_if(mEventSlotList.begin(), mEventSlotList.end(),
                                        [](const Event& e) { return e.dropped; }),
                         mEventSlotList.end());
    mDroppedCount = 0;
}

void EventGroup::fireEvent(const Value& args) {
    // A fire from inside one of this group's own handlers calls the whole list; the outer fire
    // applies the waiting changes when it ends.
    bool outer = !mbLock;
    mbLock = true;
    // Being a destructor, this also runs when a handler throws, so the group does not stay locked.
    struct Unlock {
        EventGroup& g;
        bool outer;
        ~Unlock() {
            if (!outer) return;
            g.applyWaiting();
            g.mbLock = false;
        }
    } unlock{*this, outer};
    // While the lock is held the list keeps its length and its entries (handlers only append to
    // the waiting lists, and a freed owner's entries are only marked), so each entry is called
    // where it stands.
    const Event* end = mEventSlotList.data() + mEventSlotList.size();
    for (const Event* e = mEventSlotList.data(); e != end; ++e) {
        if (e->dropped) continue;
        e->functionRef(e->objRef, args);
    }
}

void EventGroup::dropOwner(Object* owner) {
    auto owned = [owner](const Event& e) { return e.objRef == owner; };
    mAddSlotList.erase(std::remove_if(mAddSlotList.begin(), mAddSlotList.end(), owned), mAddSlotList.end());
    mRemoveSlotList.erase(std::remove_if(mRemoveSlotList.begin(), mRemoveSlotList.end(), owned),
                          mRemoveSlotList.end());
    if (!mbLock) {
        mEventSlotList.erase(std::remove_if(mEventSlotList.begin(), mEventSlotList.end(), owned),
                             mEventSlotList.end());
        return;
    }
    // During a fire the list keeps its length; the entry is marked and swept when the fire ends.
    for (auto& e : mEventSlotList) {
        if (e.dropped || !owned(e)) continue;
        e.dropped = true;
        // The pointer would dangle once the owner is gone. The handler itself is kept, as it may
        // be the very one now running.
        e.objRef = nullptr;
        ++mDroppedCount;
    }
}

void EventManager::init(Args&) {
    goneListener_ = addObjectGoneListener([this](Object* gone) {
        if (!gone->wasRegistered()) return;
        auto owned = groupsOf_.find(gone);
        if (owned == groupsOf_.end()) return;
        // The index entry is taken out before any group is touched, so a later object at the same
        // address does not inherit these places.
        std::vector<size_t> places = std::move(owned->second);
        groupsOf_.erase(owned);
        std::sort(places.begin(), places.end());  // dropped in the order the groups were made
        for (size_t place : places) {
            EventGroup* g = mEventGroupList[place].get();
            bool had = std::any_of(g->mEventSlotList.begin(), g->mEventSlotList.end(),
                                   [gone](const Event& e) { return e.objRef == gone; }) ||
                       std::any_of(g->mAddSlotList.begin(), g->mAddSlotList.end(),
                                   [gone](const Event& e) { return e.objRef == gone; });
            if (!had) continue;
            Log::Error("EventManager dropped the %s registration of %s freed while registered", g->mName,
                       ownerName(gone));
            g->dropOwner(gone);
        }
    });
}

void EventManager::destory() {
    // The listener captures this manager, so it has to be removed before the manager goes away.
    if (goneListener_) removeObjectGoneListener(goneListener_);
    goneListener_ = 0;
}

// Makes the group on first use, whichever call names it. Groups are held by pointer, so those in
// byName_ stay valid when the list grows, and a group's place is its index in that list.
EventGroup& EventManager::group(const std::string& eventname) {
    auto it = byName_.find(eventname);
    if (it != byName_.end()) return *it->second;
    mEventGroupList.push_back(std::make_unique<EventGroup>(eventname));
    EventGroup* g = mEventGroupList.back().get();
    g->setOwnerIndex(&groupsOf_, mEventGroupList.size() - 1);
    byName_.emplace(eventname, g);
    return *g;
}

void EventManager::registerEvent(const std::string& eventname, const EventHandler& funcRef, Object* obj) {
    if (!funcRef) {
        Log::Error("EventManager.registerEvent event:%s function is null classname is %s", eventname, ownerName(obj));
        return;
    }
    group(eventname).registerEvent(funcRef, obj);
}

void EventManager::unRegisterEvent(const std::string& eventname, const EventHandler& funcRef, Object* obj) {
    group(eventname).unRegisterEvent(funcRef, obj);
}

void EventManager::fireEvent(const std::string& eventname, const Value& args) { group(eventname).fireEvent(args); }

// Additions still waiting for a fire to end are not counted, while waiting removals still are.
size_t EventManager::handlerCount(const std::string& eventname) {
    size_t n = 0;
    for (auto& e : group(eventname).mEventSlotList)
        if (!e.dropped) ++n;
    return n;
}

void RegisterEvent(const std::string& eventname, const EventHandler& funcRef, Object* obj) {
    EventManager::getInstance()->registerEvent(eventname, funcRef, obj);
}

void UnRegisterEvent(const std::string& eventname, const EventHandler& funcRef, Object* obj) {
    EventManager::getInstance()->unRegisterEvent(eventname, funcRef, obj);
}

void FireEvent(const std::string& eventname, const Value& args) {
    EventManager::getInstance()->fireEvent(eventname, args);
}

void loadEventModule() {
    EventManager::releaseInstance();
    EventArgs::define(nullptr);
    EventManager::define(nullptr);
    EventManager::getInstance();
}

}  // namespace rpg
