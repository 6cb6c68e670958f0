#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace rpg {

// The collectable pets as the collection map and its introduction place them: every PetConfig entry
// whose `Available` is not 0 and whose `Pos` is not -1 holds the spot numbered by its `Pos`.
namespace invite_chain {

// The spot numbers of the network picture, 0 to 32 with six numbers unused (27 spots).
inline constexpr int kSpotCount = 27;
inline constexpr int kHighestSpot = 32;

// One spot a pet holds.
struct SpotPet {
    int spot = 0;
    int64_t entry = 0;
    int64_t quality = 0;
};

// The spots of PetConfig whose number is one of `layout` (a window's own table), in the table's
// order of entries. A pet whose `Pos` is no spot of the layout, or a spot another pet holds already,
// is skipped with an error line naming `window`, so no window indexes its layout with it.
std::vector<SpotPet> CollectSpots(const std::string& window, std::span<const int> layout);

// The frame a spot draws for a pet quality (TJPetQualityImage `image`), "" for a quality the table
// does not hold.
std::string SpotFrameImage(int64_t quality);


}  // namespace invite_chain

}  // namespace rpg
