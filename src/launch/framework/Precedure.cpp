/*
 * Runs the application's states as a machine with at most one current state. Registering gives a
 * state its id; changePrecedure finds the state by that id, calls onDeactive on the old one and
 * then onActive on the new one. Events given to the manager go to the current state alone, which
 * looks up its handler by name. An id of -1 means no state.
 */
#include "launch/framework/Precedure.h"

#include <algorithm>

#include "launch/framework/Log.h"

namespace rpg {

void BasePrecedure::init(Args&) {
    id = -1;
    eventHandle.clear();
}

void BasePrecedure::registerEventHandle(const std::string& name, const EventHandler& funcRef, Object* objRef) {
    eventHandle[name] = {funcRef, objRef};
}

void BasePrecedure::unregisterEventHandle(const std::string& name) { eventHandle.erase(name); }

void BasePrecedure::onActive(int) {}

void BasePrecedure::onDeactive(int) {}

void BasePrecedure::onEvent(const std::string& eventName, const Value& args) {
    auto it = eventHandle.find(eventName);
    // An event with no entry, or with an empty handler, is dropped without a log line.
    if (it == eventHandle.end() || !it->second.first) return;
    // A copy: the handler may replace or remove its own entry.
    auto [handler, owner] = it->second;
    handler(owner, args);
}

void BasePrecedure::setPrecedureId(int value) { id = value; }

int BasePrecedure::getPrecedureId() const { return id; }

void PrecedureManager::init(Args&) {
    mPrecedureList.clear();
    mCurrentPrecedure = ObjectRef();
    mPrevPrecedure = ObjectRef();
    prevPrecedureId_ = -1;
}

void PrecedureManager::destory() { clear(); }

void PrecedureManager::registerPrecedure(int precedureId, BasePrecedure* precedure) {
    if (!precedure) {
        Log::Error("PrecedureManager.registerPrecedure %s precedure is nil", precedureId);
        Log::raise("PrecedureManager.registerPrecedure precedure is nil");
    }
    precedure->setPrecedureId(precedureId);
    // Ids are not checked for duplicates: changePrecedure takes the first live state in
    // registration order that has the id.
    mPrecedureList.emplace_back(precedure);
}

void PrecedureManager::unRegisterPrecedure(BasePrecedure* precedure) {
    auto it = std::find(mPrecedureList.begin(), mPrecedureList.end(), ObjectRef(precedure));
    if (it != mPrecedureList.end()) mPrecedureList.erase(it);
}

void PrecedureManager::changePrecedure(int precedureId) {
    BasePrecedure* current = currentPrecedure();
    const int currentId = current ? current->getPrecedureId() : -1;
    // Asking for the current state again runs no callbacks, so it is not re-entered.
    if (currentId == precedureId) return;
    BasePrecedure* found = nullptr;
    for (BasePrecedure* p : precedureList()) {
        if (p->getPrecedureId() == precedureId) {
            found = p;
            break;
        }
    }
    // An unknown id leaves the current state running and the previous one unchanged.
    if (!found) return;
    // Recorded before the callbacks, so both can read the id being left. Going from 20 to 22,
    // onDeactive(22) runs while the current id is still 20, then onActive(20) runs with the
    // current id at 22.
    mPrevPrecedure = mCurrentPrecedure;
    prevPrecedureId_ = currentId;
    int lastId = -1;
    if (current) {
        current->onDeactive(precedureId);
        lastId = current->getPrecedureId();
    }
    mCurrentPrecedure = ObjectRef(found);
    found->onActive(lastId);
}

int PrecedureManager::getCurrentPrecedureId() const {
    BasePrecedure* current = currentPrecedure();
    return current ? current->getPrecedureId() : -1;
}

int PrecedureManager::getReadyExitPrecedureId() const {
    // A live previous state answers with its own id; the saved number serves once that state is
    // gone.
    if (BasePrecedure* prev = state(mPrevPrecedure)) return prev->getPrecedureId();
    return prevPrecedureId_;
}

void PrecedureManager::onEvent(const std::string& eventname, const Value& args) {
    BasePrecedure* current = currentPrecedure();
    if (!current) {
        Log::Error("PrecedureManager.onEvent %s  self.mCurrentPrecedure == nil", eventname);
        return;
    }
    current->onEvent(eventname, args);
}

void PrecedureManager::clear() {
    if (BasePrecedure* current = currentPrecedure()) {
        current->onDeactive(-1);
        mCurrentPrecedure = ObjectRef();
    }
    // The previous state is deleted below with the others; its id stays readable until the next
    // change.
    prevPrecedureId_ = getReadyExitPrecedureId();
    // Emptied only after the id is saved, since the lookup above reads it through this reference.
    mPrevPrecedure = ObjectRef();
    // Taken out first: a state's destory may reach the manager again (and clear it once more).
    std::vector<ObjectRef> registered = std::exchange(mPrecedureList, {});
    for (auto& ref : registered) {
        // Reads as null when deleting an earlier state has already freed this one.
        BasePrecedure* p = state(ref);
        // A state registered twice is deleted once.
        if (p && !p->isRetired()) Delete(p);
    }
}

std::vector<BasePrecedure*> PrecedureManager::precedureList() const {
    std::vector<BasePrecedure*> live;
    for (auto& ref : mPrecedureList)
        if (BasePrecedure* p = state(ref)) live.push_back(p);
    return live;
}

void loadPrecedureModule() {
    PrecedureManager::releaseInstance();
    BasePrecedure::define(nullptr);
    PrecedureManager::define(nullptr);
}

}  // namespace rpg
