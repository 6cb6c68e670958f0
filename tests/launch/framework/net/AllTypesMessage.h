#pragma once
// Messages for the tests, the fuzz target and the benches: one of twenty fields with every wire
// type, and a small one (a number and a short text).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "launch/framework/net/MessageBase.h"

namespace rpg::test {

struct PetEntry {
    int32_t id = 0;
    std::string name;
    template <class V>
    void fields(V& v) {
        v("id", id);
        v("name", name);
    }
    bool operator==(const PetEntry&) const = default;
};

class AllTypesMessage : public Message<AllTypesMessage> {
    RPG_CLASS(AllTypesMessage)
public:
    template <class V>
    void fields(V& v) {
        v("c", c);
        v("uc", uc);
        v("s", s);
        v("us", us);
        v("i", i);
        v("ui", ui);
        v("f", f);
        v("d", d);
        v("b", b);
        v("text", text);
        v("longText", longText);
        v("raw", raw);
        v("ids", ids);
        v("pets", pets);
        v("level", level);
        v("exp", exp);
        v("gold", gold);
        v("vip", vip);
        v("online", online);
        v("title", title);
    }

    int8_t c = 0;
    uint8_t uc = 0;
    int16_t s = 0;
    uint16_t us = 0;
    int32_t i = 0;
    uint32_t ui = 0;
    float f = 0;
    double d = 0;
    bool b = false;
    std::string text;
    String64k longText;
    std::array<uint8_t, 4> raw{};
    std::vector<int32_t> ids;
    std::vector<PetEntry> pets;
    int32_t level = 0;
    uint32_t exp = 0;
    int32_t gold = 0;
    uint8_t vip = 0;
    bool online = false;
    std::string title;
};

class SmallMessage : public Message<SmallMessage> {
    RPG_CLASS(SmallMessage)
public:
    template <class V>
    void fields(V& v) {
        v("n", n);
        v("name", name);
    }
    int32_t n = 0;
    std::string name;
};

// Defines the class again under the message module just loaded (each test loads the modules anew).
template <class T>
void defineAgain(const char* name, const ClassRecord* super) {
    resetClass(name);
    T::define(super);
}

// Every field set to something other than its default.
inline void fillAllTypes(AllTypesMessage& m) {
    m.c = -5;
    m.uc = 250;
    m.s = -30000;
    m.us = 60000;
    m.i = -2000000000;
    m.ui = 4000000000u;
    m.f = 1.5f;
    m.d = -2.25;
    m.b = true;
    m.text = "ab";
    m.longText = std::string(2000, 'L');
    m.raw = {1, 2, 3, 4};
    m.ids = {7, 8, 9};
    m.pets = {{11, "cat"}, {12, "owl"}};
    m.level = 60;
    m.exp = 123456;
    m.gold = 999;
    m.vip = 7;
    m.online = true;
    m.title = "hero";
}

inline bool sameFields(AllTypesMessage& a, AllTypesMessage& b) {
    return a.c == b.c && a.uc == b.uc && a.s == b.s && a.us == b.us && a.i == b.i && a.ui == b.ui && a.f == b.f &&
           a.d == b.d && a.b == b.b && a.text == b.text && a.longText == b.longText && a.raw == b.raw &&
           a.ids == b.ids && a.pets == b.pets && a.level == b.level && a.exp == b.exp && a.gold == b.gold &&
           a.vip == b.vip && a.online == b.online && a.title == b.title;
}

}  // namespace rpg::test
