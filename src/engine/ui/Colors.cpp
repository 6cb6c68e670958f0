/*
 * Turns colour text into RGBA values and back for the UI, using one constant table of names.
 * Reading tries the hex forms first and the table second; writing looks for a matching name before
 * it falls back to hex. The table is searched from the top in both directions, so its order
 * decides which name wins when two entries share a value. Text that cannot be read is reported
 * once and replaced by the default colour.
 */
#include "engine/ui/Colors.h"

#include <cctype>
#include <cstdio>
#include <set>

#include "engine/ui/UiLog.h"

namespace rpg::ui {

namespace {
struct NamedColor {
    std::string_view name;
    Color color;
};

// The game's own "ublack" is the dark brown it uses for strokes and body text on light panels.
const NamedColor kColors[] = {
    {"white", {255, 255, 255, 255}},        {"black", {0, 0, 0, 255}},
    {"ublack", {43, 26, 14, 255}},          {"red", {255, 0, 0, 255}},
    {"green", {0, 128, 0, 255}},            {"lime", {0, 255, 0, 255}},
    {"blue", {0, 0, 255, 255}},             {"yellow", {255, 255, 0, 255}},
    {"cyan", {0, 255, 255, 255}},           {"magenta", {255, 0, 255, 255}},
    {"orange", {255, 165, 0, 255}},         {"gold", {255, 215, 0, 255}},
    {"pink", {255, 192, 203, 255}},         {"purple", {128, 0, 128, 255}},
    {"gray", {128, 128, 128, 255}},         {"grey", {128, 128, 128, 255}},
    {"silver", {192, 192, 192, 255}},       {"brown", {165, 42, 42, 255}},
    {"saddlebrown", {139, 69, 19, 255}},    {"peachpuff", {255, 218, 185, 255}},
    {"oldlace", {253, 245, 230, 255}},      {"navajowhite", {255, 222, 173, 255}},
    {"linen", {250, 240, 230, 255}},        {"darksalmon", {233, 150, 122, 255}},
    {"salmon", {250, 128, 114, 255}},       {"beige", {245, 245, 220, 255}},
    {"wheat", {245, 222, 179, 255}},        {"aquamarine", {127, 255, 212, 255}},
    {"ivory", {255, 255, 240, 255}},        {"khaki", {240, 230, 140, 255}},
    {"tan", {210, 180, 140, 255}},          {"chocolate", {210, 105, 30, 255}},
    {"coral", {255, 127, 80, 255}},         {"tomato", {255, 99, 71, 255}},
    {"orangered", {255, 69, 0, 255}},       {"crimson", {220, 20, 60, 255}},
    {"violet", {238, 130, 238, 255}},       {"orchid", {218, 112, 214, 255}},
    {"skyblue", {135, 206, 235, 255}},      {"deepskyblue", {0, 191, 255, 255}},
    {"dodgerblue", {30, 144, 255, 255}},    {"royalblue", {65, 105, 225, 255}},
    {"navy", {0, 0, 128, 255}},             {"teal", {0, 128, 128, 255}},
    {"olive", {128, 128, 0, 255}},          {"maroon", {128, 0, 0, 255}},
    {"lightgreen", {144, 238, 144, 255}},   {"greenyellow", {173, 255, 47, 255}},
    {"yellowgreen", {154, 205, 50, 255}},   {"lightyellow", {255, 255, 224, 255}},
    {"lightblue", {173, 216, 230, 255}},    {"lightgray", {211, 211, 211, 255}},
    {"darkgray", {169, 169, 169, 255}},     {"darkred", {139, 0, 0, 255}},
    {"darkgreen", {0, 100, 0, 255}},        {"darkorange", {255, 140, 0, 255}},
    {"goldenrod", {218, 165, 32, 255}},     {"burlywood", {222, 184, 135, 255}},
    {"moccasin", {255, 228, 181, 255}},     {"bisque", {255, 228, 196, 255}},
    {"cornsilk", {255, 248, 220, 255}},     {"seashell", {255, 245, 238, 255}},
    {"snow", {255, 250, 250, 255}},         {"transparent", {0, 0, 0, 0}},
    {"lightslategray", {119, 136, 153, 255}}, {"darkorchid", {153, 50, 204, 255}},
    {"springgreen", {0, 255, 127, 255}},    {"lawngreen", {124, 252, 0, 255}},
    {"chartreuse", {127, 255, 0, 255}},
};

// The value 0 to 15 of a hex digit in either case, or -1 for another character, which parseColor
// tests before it combines two digits.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

// Compares byte by byte after a length check. The casts to unsigned char are needed because
// std::tolower is undefined for negative values, which bytes above 127 become where char is
// signed.
bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Writes `out` only on success, so a caller's earlier value survives a failed read.
bool parseColor(std::string_view text, Color& out) {
    if (!text.empty() && text[0] == '#' && (text.size() == 7 || text.size() == 9)) {
        // Alpha starts at 255, so the six-digit form comes out opaque: "#ff8000" gives 255, 128,
        // 0, 255.
        uint8_t bytes[4] = {0, 0, 0, 255};
        // Here i counts digits after the '#': seven characters give i = 0, 2, 4 and nine add 6, so
        // i + 2 stays inside the text and i / 2 is the channel.
        for (size_t i = 0; i + 1 < text.size(); i += 2) {
            int hi = hexDigit(text[i + 1]), lo = hexDigit(text[i + 2]);
            if (hi < 0 || lo < 0) return false;
            bytes[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
        }
        out = {bytes[0], bytes[1], bytes[2], bytes[3]};
        return true;
    }
    for (const auto& c : kColors) {
        if (equalsIgnoreCase(c.name, text)) {
            out = c.color;
            return true;
        }
    }
    return false;
}

Color colorByName(std::string_view text) {
    Color c;
    if (parseColor(text, c)) return c;
    static std::set<std::string> reported;
    // The insert succeeds only the first time a text is seen. The set compares exact text, so
    // "Foo" and "foo" are reported separately.
    if (reported.insert(std::string(text)).second) logError("ui.color unknown colour:" + std::string(text));
    return Color{};
}

std::string colorText(Color c) {
    // The first entry with this value names it: 128, 128, 128, 255 comes back as "gray", never
    // "grey".
    for (const auto& n : kColors)
        if (n.color == c) return std::string(n.name);
    char buf[16];
    // Nine characters and the terminator fit the buffer, and parseColor reads the result back to
    // the same colour.
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", c.r, c.g, c.b, c.a);
    return buf;
}

}  // namespace rpg::ui
