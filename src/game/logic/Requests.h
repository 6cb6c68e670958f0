#pragma once
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/logic/GameNet.h"
#include "launch/framework/Log.h"

namespace rpg {

// How the layer's send functions fill a request: the registered instance of the id is taken, each
// field is set from a parameter of the caller's width, and the request goes out only when every
// value fitted its wire field. A value the field cannot hold (an id past 32 bits) is never
// narrowed: it gives an Error line naming the request and the field, and nothing is sent.
//     return Request<C2G_ITEM_USE>(opCodes::C2G_ITEM_USE)
//         .set("id", &C2G_ITEM_USE::id, id)
//         .set("count", &C2G_ITEM_USE::count, count)
//         .send(waitAnswer);
namespace detail {
template <class T>
inline constexpr bool kWhole = std::is_integral_v<T> && !std::is_same_v<T, bool>;
}  // namespace detail

template <class T>
class Request {
public:
    explicit Request(int id) : message_(GetMessageAs<T>(id)) {
        if (!message_) Log::Error("request %d has no message of its class, not sent", id);
    }

    // A whole-number field takes any whole number that fits it; other fields (texts, lists,
    // records) are assigned as they are.
    template <class Field, class Owner, class V>
    Request& set(const char* name, Field Owner::*field, V&& value) {
        if (!message_ || !fits_) return *this;
        Field& slot = static_cast<Owner&>(*message_).*field;
        if constexpr (detail::kWhole<Field> && detail::kWhole<std::decay_t<V>>) {
            if (!std::in_range<Field>(value)) {
                refuse(name, static_cast<long long>(value));
                return *this;
            }
            slot = static_cast<Field>(value);
        } else {
            slot = std::forward<V>(value);
        }
        return *this;
    }

    // A list of whole numbers, each item checked as a field of its own.
    template <class Item, class Owner, class Range>
    Request& setEach(const char* name, std::vector<Item> Owner::*field, const Range& values) {
        if (!message_ || !fits_) return *this;
        std::vector<Item> items;
        for (const auto& value : values) {
            if (!std::in_range<Item>(value)) {
                refuse(name, static_cast<long long>(value));
                return *this;
            }
            items.push_back(static_cast<Item>(value));
        }
        static_cast<Owner&>(*message_).*field = std::move(items);
        return *this;
    }
    // Refuses the request for a value the caller checked itself (fitsField below).
    Request& refuseUnless(bool fitted) {
        if (!fitted) fits_ = false;
        return *this;
    }

    // Sends the request on the game connection (or the login one); false when it was refused.
    bool send(bool waitAnswer = false) {
        if (!message_ || !fits_) return false;
        SendGameMessage(message_, waitAnswer);
        return true;
    }
    bool sendLogin() {
        if (!message_ || !fits_) return false;
        SendLoginMessage(message_);
        return true;
    }

    // The instance, for a field the setter cannot reach (an item of a list built in place); null
    // when the id has none.
    T* message() { return message_; }

private:
    void refuse(const char* name, long long value) {
        fits_ = false;
        Log::Error("%s %s %lld does not fit its field, not sent", message_->classname().c_str(), name, value);
    }

    T* message_;
    bool fits_ = true;
};

// Sends the request of `id` that carries no field (a query, a refresh, a leave). An id whose
// registered message has fields is refused with an Error line and nothing sent: such a request has
// its own send function, and the registered instance's leftover values must never go out as a body.
bool sendBareRequest(int id, bool waitAnswer = false);

// Whether `value` fits a field of type Field; an Error line naming the request and the field when
// it does not (for the items of a list, which the setter does not reach).
template <class Field, class V>
    requires std::integral<Field> && std::integral<V>
bool fitsField(V value, const char* request, const char* name) {
    if (std::in_range<Field>(value)) return true;
    Log::Error("%s %s %lld does not fit its field, not sent", request, name, static_cast<long long>(value));
    return false;
}

}  // namespace rpg
