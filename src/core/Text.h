#pragma once
#include <string_view>
#include <vector>

namespace rpg {

// The parts of the text between separators, empty parts kept: "a__b" gives "a", "", "b", and an
// empty text gives one empty part. Callers that reject empty parts see them rather than have them
// silently merged away. The parts view the caller's text.
std::vector<std::string_view> split(std::string_view text, char sep);

// Whether the text is well-formed UTF-8: each character in its shortest form, no surrogate
// (U+D800..U+DFFF), nothing past U+10FFFF, no sequence cut short. Text from a peer that fails is
// refused whole rather than kept, shown or passed on.
bool isUtf8(std::string_view text);

}  // namespace rpg
