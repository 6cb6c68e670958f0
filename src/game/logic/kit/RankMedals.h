#pragma once

namespace rpg::rank_medal {

// The medal image of a ranking's first three places ("jin", "yin", "tong"); null past the third
// (and for no place), where a ranking writes the place itself.
inline const char* image(int position) {
    static const char* const kMedals[] = {"jin", "yin", "tong"};
    return position >= 1 && position <= 3 ? kMedals[position - 1] : nullptr;
}

}  // namespace rpg::rank_medal
