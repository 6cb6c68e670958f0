#include "launch/framework/Class.h"

#include <exception>
#include <set>

#include "core/Hooks.h"
#include "core/Retire.h"
#include "core/ScriptError.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
struct Registry {
    std::map<std::string, ClassRecord*> byName;
    // Records stay alive after they are replaced or forgotten: objects and derived classes made
    // before keep pointing at them.
    std::vector<std::unique_ptr<ClassRecord>> all;
    std::map<const Object*, std::string> weakObjects;
    // Where each C++ class defined so far keeps its record (its Class()).
    std::set<ClassRecord**> slots;
    int goneListener = 0;
};
void forgetFreed(Object* gone);
Registry& registry() {
    static auto* r = [] {
        auto* made = new Registry();
        made->goneListener = addObjectGoneListener(&forgetFreed);
        return made;
    }();
    return *r;
}

// Whatever the registry holds of an object whose storage is being freed: its debug entry, and the
// singleton slot of its class when it was deleted directly instead of through releaseInstance.
void forgetFreed(Object* gone) {
    Registry& reg = registry();
    reg.weakObjects.erase(gone);
    if (auto* record = const_cast<ClassRecord*>(gone->classRecord()); record && record->instance == gone)
        record->instance = nullptr;
}

// The destory that a lookup on this level finds: its own, or the nearest base's.
ClassRecord::DestoryHook effectiveDestory(const ClassRecord* r) {
    for (; r; r = r->super)
        if (r->destory) return r->destory;
    return nullptr;
}
}  // namespace

ClassRecord* inherit(const ClassRecord* super, const std::string& classname, ClassRecord::Factory factory,
                     ClassRecord::InitHook init, ClassRecord::DestoryHook destory) {
    if (super && super->classname.empty()) {
        Log::Error("inherit class:%s must derive from define super", classname);
        return nullptr;
    }
    Registry& reg = registry();
    if (reg.byName.count(classname)) Log::Error("inherit class:%s already define", classname);
    auto record = std::make_unique<ClassRecord>();
    record->classname = classname;
    record->super = super;
    record->factory = std::move(factory);
    record->init = init;
    record->destory = destory;
    ClassRecord* raw = record.get();
    reg.all.push_back(std::move(record));
    reg.byName[classname] = raw;
    return raw;
}

ClassRecord* findClass(const std::string& classname) {
    auto& names = registry().byName;
    auto it = names.find(classname);
    return it == names.end() ? nullptr : it->second;
}

void resetClass(const std::string& classname) { registry().byName.erase(classname); }

std::map<std::string, const ClassRecord*> registeredClasses() {
    const auto& names = registry().byName;
    return {names.begin(), names.end()};
}

Object* ClassRecord::create(Args args, SourceLocation where) const {
    if (!factory) throw ScriptError("new of class " + classname + " that cannot be made");
    Object* object = factory();
    object->bindClass(this, classname);
    std::vector<const ClassRecord*> chain;
    for (const ClassRecord* r = this; r; r = r->super) chain.push_back(r);
    try {
        for (auto it = chain.rbegin(); it != chain.rend(); ++it)
            if ((*it)->init) (*it)->init(object, args);
    } catch (...) {
        // The error goes on to the caller of new, which never gets the object: its storage would
        // otherwise be lost.
        retireObject(object);
        throw;
    }
    if (GAME_DEBUG)
        registry().weakObjects[object] = std::string(where.file_name()) + ":" + std::to_string(where.line()) +
                                         " in " + where.function_name();
    return object;
}

Object* ClassRecord::getInstance() {
    if (!instance) instance = create();
    return instance;
}

void ClassRecord::releaseInstance() {
    if (!instance) return;
    Object* old = instance;
    instance = nullptr;
    Delete(old);
}

bool ClassRecord::isA(const ClassRecord* other) const {
    for (const ClassRecord* r = this; r; r = r->super)
        if (r == other) return true;
    return false;
}

void Delete(Object* object) {
    if (!object) return;
    // A destory that raises ends the chain, and the error goes on to the caller; the storage is
    // handed over all the same, or nothing would ever free it.
    struct Retire {
        Object* object;
        ~Retire() { retireObject(object); }
    } retire{object};
    for (const ClassRecord* r = object->classRecord(); r; r = r->super) {
        if (!r->destory) continue;
        if (r->super && r->destory == effectiveDestory(r->super)) continue;
        r->destory(object);
    }
}

const std::map<const Object*, std::string>& g_weakObjectList() { return registry().weakObjects; }

namespace {
// The records that code can still reach: by name, or through a C++ class. A replaced record that
// neither holds is an older definition kept only for the objects made from it.
std::set<ClassRecord*> reachableRecords() {
    const Registry& reg = registry();
    std::set<ClassRecord*> out;
    for (const auto& [name, record] : reg.byName) out.insert(record);
    for (ClassRecord** slot : reg.slots)
        if (*slot) out.insert(*slot);
    return out;
}
}  // namespace

ClassRegistryState saveClassRegistry() {
    const Registry& reg = registry();
    ClassRegistryState state;
    state.names = reg.byName;
    for (ClassRecord** slot : reg.slots) state.classes[slot] = *slot;
    for (ClassRecord* record : reachableRecords())
        if (record->instance) state.singletons.insert(record);
    return state;
}

void restoreClassRegistry(const ClassRegistryState& state) {
    Registry& reg = registry();
    std::exception_ptr error;
    for (int pass = 0; pass < 4; ++pass) {
        std::vector<ClassRecord*> made;
        for (ClassRecord* record : reachableRecords())
            if (record->instance && !state.singletons.count(record)) made.push_back(record);
        if (made.empty()) break;
        for (ClassRecord* record : made) {
            try {
                record->releaseInstance();
            } catch (...) {
                if (!error) error = std::current_exception();
            }
        }
    }
    reg.byName = state.names;
    for (ClassRecord** slot : reg.slots) {
        auto it = state.classes.find(slot);
        *slot = it == state.classes.end() ? nullptr : it->second;
    }
    if (error) std::rethrow_exception(error);
}

namespace detail {
void noteClassSlot(ClassRecord** slot) { registry().slots.insert(slot); }

void missingClass(const char* name) {
    throw ScriptError(std::string("class ") + name + " is not defined (its module was not imported)");
}
}  // namespace detail

}  // namespace rpg
