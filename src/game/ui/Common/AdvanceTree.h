#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "engine/ui/Types.h"

namespace rpg::advance_tree {

// The pets each pet can be advanced into, from PetAdvanceConfig (keyed by source entry, then by
// target entry): every target key of a source's rows and, for a row whose `hideId` is not 0, the
// hidden target too, in table order.
std::map<int64_t, std::vector<int64_t>> AdvanceRelation();

// The thickness of a connector's segments.
inline constexpr float kSegment = 7;

// The segments of an elbow connector from the middle of `from`'s bottom edge to the middle of
// `to`'s top edge (both 4 left of the middle), bending halfway down: the stem down to 7 below the
// bend, then either a level part and a drop onto the target (a target more than half its width to
// one side) or a drop straight on.
std::vector<ui::Rect> ElbowSegments(const ui::Rect& from, const ui::Rect& to);

}  // namespace rpg::advance_tree
