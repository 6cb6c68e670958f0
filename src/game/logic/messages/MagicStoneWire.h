#pragma once
#include <cstdint>
#include <vector>

#include "launch/framework/net/MessageFields.h"

namespace rpg {

// Bodies of the stone rooms', the stone energy's and the god-stone furnace's requests and answers
// as plain records: the client's message classes take their fields from them, and the local game
// server writes the same records.

// One stone room: its colour (a magic-stone subtype, 1100 to 1103) and its level.
struct StoneRoomBody {
    int32_t subtype = 0;
    int32_t level = 0;
    template <class V>
    void fields(V& v) {
        v("subtype", subtype);
        v("level", level);
    }
};

// The room levels (G2C_MAGIC_STONE_LEVEL), the answer to the room query and to every upgrade.
struct StoneRoomLevelsBody {
    std::vector<StoneRoomBody> rooms;
    template <class V>
    void fields(V& v) {
        v("rooms", rooms);
    }
};

// The stone energy (G2C_MAGIC_STONE_ENERGY).
struct StoneEnergyBody {
    int64_t value = 0;
    template <class V>
    void fields(V& v) {
        v("value", value);
    }
};

// The outcome of a room upgrade (G2C_MAGIC_STONE_FORGE): 1 the room rose, anything else it did not.
struct StoneForgeResultBody {
    int32_t falg = 0;
    template <class V>
    void fields(V& v) {
        v("falg", falg);
    }
};

// C2G_MAGIC_STONE_FORGE: the room to raise, by its colour subtype.
struct StoneForgeBody {
    int32_t roomToUpdate = 0;
    template <class V>
    void fields(V& v) {
        v("roomToUpdate", roomToUpdate);
    }
};

// C2G_MAGIC_STONE_ADD_ENERGY: the uids of the energy items to inject.
struct StoneAddEnergyBody {
    std::vector<int64_t> ItemList;
    template <class V>
    void fields(V& v) {
        v("ItemList", ItemList);
    }
};

// C2G_MAGIC_STONE_SMELT: the god stone to smelt, by its item entry.
struct StoneSmeltBody {
    int32_t godGemEntry = 0;
    template <class V>
    void fields(V& v) {
        v("godGemEntry", godGemEntry);
    }
};

}  // namespace rpg
