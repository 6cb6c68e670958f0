#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace rpg {

// Kinds of the converter's keywords.
namespace FIELD_CHANNEL_KEYWORD {
inline constexpr int FACE = 1;   // a chat face: "#" and its number, shown as an animation
inline constexpr int ICON = 2;   // an inline picture: "#" and an upper-case name
inline constexpr int STYLE = 3;  // a spelling of a text style that the style grammar cannot read safely
}  // namespace FIELD_CHANNEL_KEYWORD

// One keyword of the rich-text converter: the word written after "#" and what it stands for.
struct XmlKeyWord {
    struct Info {
        int type = 0;              // a FIELD_CHANNEL_KEYWORD kind
        std::string anim_name{};   // FACE: the animation of the animation set
        std::string image{};       // ICON: the image of the image set
        float w = 0;               // ICON and FACE: the size shown (0: the picture's own)
        float h = 0;
        std::string style{};       // STYLE: the same style in the underscore grammar
    };
    std::string key;
    Info value;
};

// The keyword table, in its own order (the face picker lists the faces in this order).
const std::vector<XmlKeyWord>& xmlKeyWordConfig();
// The keyword written exactly so, or null.
const XmlKeyWord* findXmlKeyWord(std::string_view key);

}  // namespace rpg
