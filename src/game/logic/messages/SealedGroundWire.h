#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "launch/framework/net/MessageFields.h"

namespace rpg {

// Bodies of the legion dungeon's messages as plain records: the client's message classes
// (SealedGroundMessages.h) take their fields from them, and the local game server reads and writes
// the same records.

// C2G_FACTIONMAP_OPEN and C2G_FACTIONMAP_ENTER: the dungeon (a `SealedGroundConfig` index) to open
// for the legion or to enter; G2C_FACTIONMAP_OPEN: the dungeon just opened.
struct SealedGroundIndexBody {
    template <class V>
    void fields(V& v) {
        v("index", index);
    }
    int32_t index = 0;
};

// G2C_FACTIONMAP_INFO: the dungeon open for the legion (`openIndex`, 0 for none), the state of the run
// (`index` 0 while none runs; `bossTime` the server second the boss is due, 0 for none set; the two
// kill counts) and the boss (`bossStatus` 0 while it lives).
struct SealedGroundInfoBody {
    template <class V>
    void fields(V& v) {
        v("openIndex", openIndex);
        v("index", index);
        v("bossTime", bossTime);
        v("Allkill", Allkill);
        v("killCount", killCount);
        v("bossStatus", bossStatus);
    }
    int32_t openIndex = 0;
    int32_t index = 0;
    int64_t bossTime = 0;
    int32_t Allkill = 0;
    int32_t killCount = 0;
    int32_t bossStatus = 0;
};

// One first clear: the dungeon, the legion credited with it (name, emblem 1 to 8) and its moment in
// seconds since the epoch.
struct SealedGroundRankField {
    template <class V>
    void fields(V& v) {
        v("index", index);
        v("name", name);
        v("legionIcon", legionIcon);
        v("time", time);
    }
    int32_t index = 0;
    std::string name;
    int32_t legionIcon = 0;
    int64_t time = 0;
};

// G2C_FACTIONMAP_RANK: the server's first clears, in the order to show.
struct SealedGroundRankBody {
    template <class V>
    void fields(V& v) {
        v("records", records);
    }
    std::vector<SealedGroundRankField> records;
};

// G2C_FACTIONMAP_ENTER and G2C_FACTIONMAP_LEAVE: the map the hero stands on afterwards (the
// dungeon's, or the one it returns to), its size in cells and the hero's cell.
struct SealedGroundMapBody {
    template <class V>
    void fields(V& v) {
        v("mapId", mapId);
        v("width", width);
        v("height", height);
        v("x", x);
        v("y", y);
    }
    int32_t mapId = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t x = 0;
    int32_t y = 0;
};

}  // namespace rpg
