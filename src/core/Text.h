#pragma once
#include <string_view>
#include <vector>

namespace rpg {

// The parts of the text between separators, empty parts kept: "a__b" gives "a", "", "b", and an
// empty text gives one empty part. Callers that reject empty parts see them rather than have them
// silently merged away. The parts view the caller's text.
std::vector<std::string_view> split(std::string_view text, char sep);

}  // namespace rpg
