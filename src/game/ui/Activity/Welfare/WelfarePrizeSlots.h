#pragma once
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg::welfare_ui {

// How a page lays a welfare prize record ({funds, gold, pet, item}) into its reward slots (each the
// pay_rewards slot `<slot>_frame`, `_icon`, `_count` and `_name`): coins first, then diamonds, then
// pets and items in the page's order; counts "x" and the amount or the bare amount; a material's
// name in the slot's name label with its count raised.
struct PrizeOrder {
    bool petsBeforeItems = true;
    bool xCounts = true;
    bool materialNames = false;
    float countY = 0;      // the count's place in the slot when no name raises it
    float nameRaise = 25;  // how far a material's name raises the count
};

// Fills `slots` in order from `prize`; the tip record of each slot goes to `tips` ({entry, count}:
// coins as 50001, diamonds as 50002; nil for a pet or an empty slot). Filled slots show their frame,
// icon and count, the others hide. Rewards beyond the slots are left out with an error line naming
// `page`. Returns the number of slots filled.
int FillPrizeRecord(BaseWnd& wnd, const std::vector<std::string>& slots, const Value& prize, const PrizeOrder& order,
                    std::vector<Value>& tips, const char* page);
// A slot emptied: no icon, count or name; the frame "kuang_1"; its count back at `countY`.
void ResetPrizeSlot(BaseWnd& wnd, const std::string& slot, float countY);
// Opens the item tips of a slot's tip record as a preview (source "shop"); nothing for nil.
void ShowPrizeTips(const Value& tip);

}  // namespace rpg::welfare_ui
