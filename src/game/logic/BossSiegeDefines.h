#pragma once
#include <array>
#include <cstdint>

namespace rpg {

// The world boss's fixed settings: its full HP, the base of every share of the live damage list.
struct ConfigWorldBossTable {
    int64_t bossHp = 50000000;
};
// Not const: a test or a data refresh may set it.
inline ConfigWorldBossTable ConfigWorldBoss{};

// The monster siege's map: the boss's start column and the column where it is transferred.
struct ConfigMonsterSiegeTable {
    int64_t bossPosX = 60;
    int64_t transferX = 12;
};
inline ConfigMonsterSiegeTable ConfigMonsterSiege{};

// The siege's inspire prices in diamonds: entry n buys level n (from level n - 1).
inline constexpr std::array<int64_t, 10> opMonsterInspaireRmb = {10, 20, 30, 40, 50, 60, 80, 100, 120, 150};

}  // namespace rpg
