#pragma once
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/Value.h"
#include "launch/framework/Class.h"
#include "launch/framework/Event.h"

namespace rpg {

// The base of every application state (version update 19, loading 20, login 22, game 25).
class BasePrecedure : public Object {
    RPG_CLASS(BasePrecedure)
public:
    void init(Args&);
    void destory() {}

    // Sets, replacing, the handler and owner called for an event name.
    virtual void registerEventHandle(const std::string& name, const EventHandler& funcRef, Object* objRef);
    virtual void unregisterEventHandle(const std::string& name);
    // The state became current; `lastId` is the previous state's id, or -1.
    virtual void onActive(int lastId);
    // The state stops being current; `currentId` is the id of the state that replaces it, or -1
    // when the manager is cleared.
    virtual void onDeactive(int currentId);
    // Calls the handler registered for the event with its owner and the arguments; nothing else.
    virtual void onEvent(const std::string& eventName, const Value& args);
    virtual void setPrecedureId(int value);
    virtual int getPrecedureId() const;

    int id = -1;
    std::unordered_map<std::string, std::pair<EventHandler, Object*>> eventHandle;
};

// Holds the registered states and the current one, and switches between them. It owns the states
// registered with it: clear() deletes them.
//
// States are held through references that know when a state's storage is gone, so a state deleted
// behind the manager's back reads as absent instead of as freed memory; the previous state's id is
// also kept as a number, since a clear deletes the state it names while the id must stay readable
// until the next change.
class PrecedureManager : public Object {
    RPG_CLASS(PrecedureManager)
public:
    void init(Args&);
    void destory();

    void registerPrecedure(int precedureId, BasePrecedure* precedure);
    // Removes the first entry that is this state; the current state is left as it is.
    void unRegisterPrecedure(BasePrecedure* precedure);
    void changePrecedure(int precedureId);
    int getCurrentPrecedureId() const;
    int getReadyExitPrecedureId() const;
    void onEvent(const std::string& eventname, const Value& args = Value());
    // Leaves the current state (onDeactive(-1)) and deletes every registered state in order.
    void clear();

    BasePrecedure* currentPrecedure() const { return state(mCurrentPrecedure); }
    std::vector<BasePrecedure*> precedureList() const;

    std::vector<ObjectRef> mPrecedureList;
    ObjectRef mCurrentPrecedure;
    ObjectRef mPrevPrecedure;

private:
    static BasePrecedure* state(const ObjectRef& ref) { return static_cast<BasePrecedure*>(ref.get()); }
    int prevPrecedureId_ = -1;
};

// Defines BasePrecedure and PrecedureManager (the module "launch/framework/precedure").
void loadPrecedureModule();

}  // namespace rpg
