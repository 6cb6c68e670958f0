#pragma once
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <typeindex>

#include "core/Object.h"

namespace rpg {

// A handler called with its owner: a member function of the owner's class, a plain function, or a
// closure. Two handlers are the same when they are the same member function (of the same class),
// the same plain function, or copies of the same closure; registrations are told apart by
// (handler, owner).
//
// A call goes through one plain function pointer chosen when the handler is made; member functions
// and plain functions keep their pointer in the key itself, so calling them touches no closure.
template <class... A>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class T>
    Callback(void (T::*member)(A...)) {
        if (!member) return;
        static_assert(sizeof(member) <= sizeof(Key::bytes));
        key_.kind = Key::Member;
        key_.type = std::type_index(typeid(T));
        std::memcpy(key_.bytes.data(), &member, sizeof(member));
        invoke_ = &callMember<T>;
    }

    Callback(void (*fn)(Object*, A...)) {
        if (!fn) return;
        key_.kind = Key::Plain;
        std::memcpy(key_.bytes.data(), &fn, sizeof(fn));
        invoke_ = &callPlain;
    }

    // A closure with an identity of its own: keep the Callback to unregister it.
    static Callback closure(std::function<void(Object*, A...)> fn, long long identity) {
        Callback c;
        if (!fn) return c;
        c.key_.kind = Key::Closure;
        std::memcpy(c.key_.bytes.data(), &identity, sizeof(identity));
        c.closure_ = std::make_shared<const std::function<void(Object*, A...)>>(std::move(fn));
        c.invoke_ = &callClosure;
        return c;
    }

    explicit operator bool() const { return key_.kind != Key::None; }
    void operator()(Object* owner, A... args) const { invoke_(*this, owner, args...); }
    // A closure is told apart by its identity only; member and plain functions by what they call.
    bool isClosure() const { return key_.kind == Key::Closure; }
    // Agrees with ==: equal handlers hash alike.
    size_t hash() const {
        size_t h = key_.type.hash_code() ^ static_cast<size_t>(key_.kind);
        for (unsigned char b : key_.bytes) h = h * 131 + b;
        return h;
    }
    bool operator==(const Callback& o) const {
        return key_.kind == o.key_.kind && key_.type == o.key_.type && key_.bytes == o.key_.bytes;
    }

private:
    using Invoke = void (*)(const Callback&, Object*, A...);

    template <class T>
    static void callMember(const Callback& c, Object* owner, A... args) {
        if (!owner) return;
        void (T::*member)(A...);
        std::memcpy(&member, c.key_.bytes.data(), sizeof(member));
        (static_cast<T*>(owner)->*member)(args...);
    }
    static void callPlain(const Callback& c, Object* owner, A... args) {
        void (*fn)(Object*, A...);
        std::memcpy(&fn, c.key_.bytes.data(), sizeof(fn));
        fn(owner, args...);
    }
    static void callClosure(const Callback& c, Object* owner, A... args) { (*c.closure_)(owner, args...); }

    // The bytes a call reads come first, beside the invoker.
    struct Key {
        std::array<unsigned char, 16> bytes{};
        std::type_index type = std::type_index(typeid(void));
        enum Kind { None, Member, Plain, Closure } kind = None;
    };
    // Calling an empty handler is a fault of the caller, as calling an empty std::function was.
    [[noreturn]] static void callEmpty(const Callback&, Object*, A...) { throw std::bad_function_call(); }

    Invoke invoke_ = &callEmpty;
    Key key_;
    std::shared_ptr<const std::function<void(Object*, A...)>> closure_;
};

}  // namespace rpg
