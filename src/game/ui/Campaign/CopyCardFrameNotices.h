#pragma once
#include <cstdint>
#include <string>

#include "core/Value.h"

namespace rpg {

// The chapter map's notices (CopyCardFrameNotices.cpp defines the map's members of them): the
// first-clear notice at the top right, the limited-time strip at the bottom with its countdown and
// prizes, and the next-function button at the top left.

// The seconds left as "%d:%02d:%02d"; the hours are not bounded (26:05:09).
std::string exciteTimeText(int64_t seconds);
// A goal's prizes: each item's name, its count text and ",", then the premium currency's text when
// `rmbGold` is not 0. An item without a template cannot be named and is left out, with an error line.
std::string excitePrizeText(const Value& goal);

}  // namespace rpg
