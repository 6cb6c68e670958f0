#pragma once
#include <array>
#include <cstring>
#include <functional>
#include <typeindex>

#include "core/Object.h"

namespace rpg {

// A handler called with its owner: a member function of the owner's class, a plain function, or a
// closure. Two handlers are the same when they are the same member function (of the same class),
// the same plain function, or copies of the same closure; registrations are told apart by
// (handler, owner).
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
        call_ = [member](Object* owner, A... args) {
            if (owner) (static_cast<T*>(owner)->*member)(args...);
        };
    }

    Callback(void (*fn)(Object*, A...)) {
        if (!fn) return;
        key_.kind = Key::Plain;
        std::memcpy(key_.bytes.data(), &fn, sizeof(fn));
        call_ = fn;
    }

    // A closure with an identity of its own: keep the Callback to unregister it.
    static Callback closure(std::function<void(Object*, A...)> fn, long long identity) {
        Callback c;
        if (!fn) return c;
        c.key_.kind = Key::Closure;
        std::memcpy(c.key_.bytes.data(), &identity, sizeof(identity));
        c.call_ = std::move(fn);
        return c;
    }

    explicit operator bool() const { return static_cast<bool>(call_); }
    void operator()(Object* owner, A... args) const { call_(owner, args...); }
    bool operator==(const Callback& o) const {
        return key_.kind == o.key_.kind && key_.type == o.key_.type && key_.bytes == o.key_.bytes;
    }

private:
    struct Key {
        enum Kind { None, Member, Plain, Closure } kind = None;
        std::type_index type = std::type_index(typeid(void));
        std::array<unsigned char, 16> bytes{};
    };
    Key key_;
    std::function<void(Object*, A...)> call_;
};

}  // namespace rpg
