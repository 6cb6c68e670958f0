#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include "core/SourceLocation.h"
#include <string>
#include <type_traits>
#include <vector>

#include "core/Object.h"
#include "core/Value.h"

namespace rpg {

// The one argument list of `new`, shared by every level's init: a change one level makes is seen by
// the levels after it.
using Args = std::vector<Value>;

// A class of the class model: its name, its base, how to make its storage, its own init and
// destory hooks (null where the class defines none) and its singleton.
struct ClassRecord {
    using Factory = std::function<Object*()>;
    using InitHook = void (*)(Object*, Args&);
    using DestoryHook = void (*)(Object*);

    std::string classname;
    const ClassRecord* super = nullptr;
    Factory factory;
    InitHook init = nullptr;
    DestoryHook destory = nullptr;
    Object* instance = nullptr;

    // new(...): makes the storage, binds it to this record, then runs every level's own init from
    // the root down with the one argument list.
    Object* create(Args args = {}, ::rpg::SourceLocation where = ::rpg::SourceLocation::current()) const;
    Object* getInstance();
    void releaseInstance();
    bool isA(const ClassRecord* other) const;
};

// Defines a class: `super` null for a root class. A base with no class name is refused with an error
// line and nothing is registered; a name already registered is replaced after an error line.
ClassRecord* inherit(const ClassRecord* super, const std::string& classname, ClassRecord::Factory factory,
                     ClassRecord::InitHook init = nullptr, ClassRecord::DestoryHook destory = nullptr);
// The record registered under a name now, or null.
ClassRecord* findClass(const std::string& classname);
// Forgets a name; objects and derived classes made before keep what they have.
void resetClass(const std::string& classname);
// The records registered now, by name.
std::map<std::string, const ClassRecord*> registeredClasses();

// What the registry holds: the record of each name, the record each C++ class's Class() points at,
// and the records whose singleton is made. For tests, which put it back after each test so that
// the classes and singletons one test made are not there for the next.
struct ClassRegistryState {
    std::map<std::string, ClassRecord*> names;
    std::map<ClassRecord**, ClassRecord*> classes;
    std::set<const ClassRecord*> singletons;
};
ClassRegistryState saveClassRegistry();
// Releases each singleton made since the state was saved (repeated while a release makes another,
// a few times at most), then puts the names and every C++ class's record back; a C++ class first
// defined since has none again. An error raised by a singleton's destory goes on to the caller
// once everything else is put back.
void restoreClassRegistry(const ClassRegistryState& state);

// delete(): runs each level's own destory from the most derived up, each once (a level whose destory
// is the very same function as its base's is skipped), then hands the storage to the retire list.
// A second delete runs the chain again; the storage is still handed over once.
void Delete(Object* object);

// Debug object list: each object made while GAME_DEBUG is on, with where it was made, until its
// storage is freed.
const std::map<const Object*, std::string>& g_weakObjectList();

namespace detail {
template <class M>
struct MemberClass;
template <class C, class R, class... A>
struct MemberClass<R (C::*)(A...)> {
    using type = C;
};
// RPG_CLASS makes this a friend, so hooks declared in a private part of the class are found too
// instead of being skipped without a word.
struct HookAccess {
    template <class T>
    static constexpr bool ownsInit() {
        if constexpr (requires { &T::init; })
            return std::is_same_v<typename MemberClass<decltype(&T::init)>::type, T>;
        return false;
    }
    template <class T>
    static constexpr bool ownsDestory() {
        if constexpr (requires { &T::destory; })
            return std::is_same_v<typename MemberClass<decltype(&T::destory)>::type, T>;
        return false;
    }
    template <class T>
    static void init(Object* o, Args& a) {
        static_cast<T*>(o)->T::init(a);
    }
    template <class T>
    static void destory(Object* o) {
        static_cast<T*>(o)->T::destory();
    }
};
[[noreturn]] void missingClass(const char* name);
// Keeps the address of a C++ class's record, so that restoring the registry reaches it.
void noteClassSlot(ClassRecord** slot);
// The first argument of New, which also takes the place of the call, so the debug object list
// names the line that made the object rather than this header.
struct FirstArg {
    template <class U>
    FirstArg(U&& u, ::rpg::SourceLocation where = ::rpg::SourceLocation::current())
        : value(std::forward<U>(u)), where(where) {}
    Value value;
    ::rpg::SourceLocation where;
};
}  // namespace detail

// Defines the C++ class T under `classname`, with the hooks T itself declares: an `init` or
// `destory` that T only inherits is not T's own and is skipped at T's level.
template <class T>
ClassRecord* inherit(const ClassRecord* super, const std::string& classname) {
    ClassRecord::InitHook init = nullptr;
    ClassRecord::DestoryHook destory = nullptr;
    if constexpr (detail::HookAccess::ownsInit<T>()) init = &detail::HookAccess::init<T>;
    if constexpr (detail::HookAccess::ownsDestory<T>()) destory = &detail::HookAccess::destory<T>;
    return inherit(super, classname, [] { return static_cast<Object*>(new T()); }, init, destory);
}

}  // namespace rpg

// Inside a class body: the class's current record (what the game code holds in a global named like the
// class) and its definition, for classes whose own New takes typed arguments.
#define RPG_CLASS_RECORD(T)                                                                       \
    friend struct ::rpg::detail::HookAccess;                                                      \
                                                                                                  \
public:                                                                                           \
    static ::rpg::ClassRecord*& Class() {                                                         \
        static ::rpg::ClassRecord* record = nullptr;                                              \
        return record;                                                                            \
    }                                                                                             \
    static const char* className() { return #T; }                                                 \
    static ::rpg::ClassRecord* requireClass() {                                                   \
        if (!Class()) ::rpg::detail::missingClass(#T);                                            \
        return Class();                                                                           \
    }                                                                                             \
    static ::rpg::ClassRecord* define(const ::rpg::ClassRecord* super) {                          \
        ::rpg::detail::noteClassSlot(&Class());                                                   \
        return Class() = ::rpg::inherit<T>(super, #T);                                            \
    }                                                                                             \
                                                                                                  \
private:

// Inside a class body: the class record and typed forms of new, getInstance and releaseInstance.
#define RPG_CLASS(T)                                                                              \
    RPG_CLASS_RECORD(T)                                                                           \
                                                                                                  \
public:                                                                                           \
    static T* New(::rpg::SourceLocation where = ::rpg::SourceLocation::current()) {                 \
        return static_cast<T*>(requireClass()->create({}, where));                                \
    }                                                                                             \
    template <class... RpgNewArgs>                                                                \
    static T* New(::rpg::detail::FirstArg first, RpgNewArgs&&... args) {                          \
        return static_cast<T*>(requireClass()->create(                                            \
            ::rpg::Args{std::move(first.value), ::rpg::Value(std::forward<RpgNewArgs>(args))...}, first.where)); \
    }                                                                                             \
    static T* NewWith(::rpg::Args args, ::rpg::SourceLocation where = ::rpg::SourceLocation::current()) { \
        return static_cast<T*>(requireClass()->create(std::move(args), where));                   \
    }                                                                                             \
    static T* getInstance() { return static_cast<T*>(requireClass()->getInstance()); }            \
    static void releaseInstance() {                                                               \
        if (Class()) Class()->releaseInstance();                                                  \
    }                                                                                             \
                                                                                                  \
private:
