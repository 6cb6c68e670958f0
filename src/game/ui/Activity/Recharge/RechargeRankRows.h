#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "core/Value.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

// What the cross-server top-up ranking window and the hub's ranking panel share: the ranking
// record, the rows of its prize ranks and the player's place among the holders.
namespace recharge_rank {

inline constexpr int kCells = 3;
inline constexpr float kBoxW = 184, kCell = 60, kCellStep = 62;

// The ranking record as the game-logic layer holds it; an empty record when it holds none.
Value Record();
// Where the two kinds of rows differ.
struct RowLook {
    float w, h;
    // The highlight over rank 1 and the empty rank's texts without the image (the hub's panel).
    bool panel;
};
// The x of reward cell j (1 to 3) for a rank of n reward pairs, centred in the reward box.
float CellX(int n, int j);
// Builds the controls of row k under `window`, named after `row`: the background, the rank badge
// (medals for 1 to 3, the rank drawn in digit images beyond), the holder panel, the empty-rank panel
// and the reward box of three cells, each icon tapped to `onTips` of `owner`.
void MakeRow(ui::Control* rootFrame, ElemList& elems, Object* owner, ui::Control* window, const std::string& row, int k,
             const RowLook& look, EventHandler onTips);
// Fills row k from its rank's rewards and its holder (nil for none); each shown icon is mapped to
// its entry in `taps`.
void FillRow(ElemList& elems, const std::string& row, const Value& rewards, const Value& holder,
             std::map<std::string, Value>& taps);
// The first rank, from 1, whose holder's role id is the hero's id; 0 for none.
int HeroRank(const Value& roles);
// "PAI_HANG_SERVERS" and the servers' text (nothing when missing).
std::string ServersLine(const Value& record);

}  // namespace recharge_rank

}  // namespace rpg
