#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/Value.h"

namespace rpg {

class UIScrollList;
class BaseWnd;
namespace ui {
class Control;
}

// The milestone rewards the arena, the solo zone and the sky tower share: the claim states of a
// personal list, the rows of a milestone file read by position, and the nearest-milestone rules.
namespace milestones {

// Claim states of a personal milestone.
inline constexpr int CANNOT_GET = 0, CAN_GET = 1, IS_GET = 2;

// One milestone row read by position: [3] the threshold, [4] diamonds, [5] {entry, count[, quality]}
// items, [6] coins.
struct Row {
    int64_t index = 0;
    int64_t threshold = 0;
    int64_t diamonds = 0;
    int64_t coins = 0;
    Value items = Value::table();
};

// A prize cell: "gold", "coin" or "item" with its entry, count and quality (nil when none).
struct Prize {
    std::string kind;
    int64_t amount = 0;
    Value entry;
    Value quality;
};

// The rows of a milestone file (read once a run; a second ask gives the first read), in index
// order; none when the file cannot be read.
const std::vector<Row>& readRows(const std::string& file);
// The prize list of a row: diamonds, coins, then its items; `limit` cells at most.
std::vector<Prize> prizesOf(const Row& row, size_t limit = 3);

// The largest threshold strictly below `selfRank` whose index `counts` (0 for none).
template <class Counts>
int64_t nearestBelow(const std::vector<Row>& rows, int64_t selfRank, Counts counts) {
    int64_t best = 0;
    for (const Row& r : rows)
        if (r.threshold < selfRank && r.threshold > best && counts(r.index)) best = r.threshold;
    return best;
}

// Asks for the list of one kind (C2G_EXCITE_DATA).
void askList(const std::string& exciteType);

}  // namespace milestones

}  // namespace rpg
