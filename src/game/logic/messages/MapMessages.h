#pragma once
#include <cstdint>

#include "game/logic/GameNet.h"

namespace rpg {

// Requests of the world map.

// Enters a map through its world-map entry: `index` is the entry's `MapEnterList` id. The server
// answers with the map change (HERO_ENTER_MAP).
class C2G_MAP_ENTER : public Message<C2G_MAP_ENTER> {
    RPG_CLASS(C2G_MAP_ENTER)
public:
    template <class V>
    void fields(V& v) {
        v("index", index);
    }
    int32_t index = 0;
};

void registerMapMessages();

// Enters the map of the row `index`; refuses a value its field cannot hold with an Error line (false).
bool sendMapEnter(int64_t index, bool waitAnswer = false);

}  // namespace rpg
