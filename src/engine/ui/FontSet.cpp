/*
 * Turns font names into FontInfo records and measures UTF-8 text by fixed rules. A lookup tries
 * the registered fonts, then the names parsed earlier, then the name grammar, and last the default
 * font. The grammar also supplies the base values for a registration, so both paths go through
 * parseName. The metrics functions hold no state: decode steps through the bytes, and the width
 * and length functions loop on it until the text ends.
 */
#include "engine/ui/FontSet.h"

#include <cctype>
#include <vector>

#include "core/Text.h"
#include "engine/ui/Colors.h"
#include "engine/ui/UiLog.h"

namespace rpg::ui {

namespace {
// The limit of four digits bounds toInt at 9999, so its sum cannot overflow. Longer digit strings
// are not numbers to the grammar and go on to the colour test.
bool allDigits(std::string_view s) {
    if (s.empty() || s.size() > 4) return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

int toInt(std::string_view s) {
    int v = 0;
    for (char c : s) v = v * 10 + (c - '0');
    return v;
}

// The first letter is horizontal and the second vertical, in either case: "rc" is right and
// vertically centred, "cb" is centred at the bottom. `align` is written only when both letters are
// known.
bool readAlign(std::string_view s, unsigned& align) {
    if (s.size() != 2) return false;
    char h = static_cast<char>(std::tolower(static_cast<unsigned char>(s[0])));
    char v = static_cast<char>(std::tolower(static_cast<unsigned char>(s[1])));
    unsigned a = 0;
    if (h == 'l') a |= TEXT_LEFT;
    else if (h == 'c') a |= TEXT_HCENTER;
    else if (h == 'r') a |= TEXT_RIGHT;
    else return false;
    if (v == 't') a |= TEXT_TOP;
    else if (v == 'c') a |= TEXT_VCENTER;
    else if (v == 'b') a |= TEXT_BOTTOM;
    else return false;
    align = a;
    return true;
}
}  // namespace

FontSet::FontSet() {
    // parseName leaves the name empty, so it is set separately. The default is 20 pixels, centred
    // both ways and white, unlike a bare FontInfo, whose colours are black.
    parseName("ht_20_cc", default_);
    default_.name = "ht_20_cc";
}

// What the name says fills the gaps of the call: "ht_24_lt" registered with size 0 and align 0
// keeps 24 and left-top. A name outside the grammar falls back to the FontInfo defaults instead.
// Both colours come from the arguments in either case.
void FontSet::insert(const std::string& name, const std::string& file, int size, unsigned align, Color color,
                     Color color2) {
    ++revision_;
    FontInfo f;
    if (!parseName(name, f)) f = FontInfo{};
    f.name = name;
    f.file = file;
    f.size = size > 0 ? size : f.size;
    f.align = align ? align : f.align;
    f.color = color;
    f.color2 = color2;
    registered_[name] = f;
}

const FontInfo& FontSet::find(const std::string& name) {
    // Registered fonts are looked up first, so a name registered after it was parsed takes effect
    // despite its entry in parsed_. Both maps keep their elements in place, so a returned
    // reference survives later insertions.
    if (auto it = registered_.find(name); it != registered_.end()) return it->second;
    if (auto it = parsed_.find(name); it != parsed_.end()) return it->second;
    FontInfo f;
    if (parseName(name, f)) {
        f.name = name;
        return parsed_.emplace(name, f).first->second;
    }
    // The insertion succeeds only the first time a name is seen, which limits the log to one line
    // per name.
    if (unknown_.insert(name).second) logError("FontSet.find unknown font:" + name + " use " + default_.name);
    return default_;
}

// Needs at least letters, size and alignment, then takes optional parts in sequence.
// "ht_33_rc_stroke_2_ublack" gives size 33, right and vertically centred, a stroke of width 2, and
// hands "ublack" to parseColor for the stroke colour. `out` is assigned only at the end, so a
// refused name leaves it unchanged.
bool FontSet::parseName(std::string_view name, FontInfo& out) {
    auto parts = split(name, '_');
    if (parts.size() < 3) return false;
    for (char c : parts[0])
        if (!std::isalpha(static_cast<unsigned char>(c))) return false;
    if (parts[0].empty() || !allDigits(parts[1])) return false;
    FontInfo f;
    f.size = toInt(parts[1]);
    if (f.size < 4 || f.size > 200) return false;
    if (!readAlign(parts[2], f.align)) return false;
    f.color = Color{255, 255, 255, 255};
    f.color2 = f.color;
    // What a bare number or axis letter belongs to: the stroke width, or an X/Y shift.
    enum { Nothing, StrokeWidth, ShiftX, ShiftY } pending = Nothing;
    for (size_t i = 3; i < parts.size(); ++i) {
        std::string_view p = parts[i];
        if (allDigits(p)) {
            if (pending == StrokeWidth) f.strokeWidth = toInt(p);
            else if (pending == ShiftX) f.offsetX = toInt(p);
            else if (pending == ShiftY) f.offsetY = toInt(p);
            else return false;
            pending = Nothing;
            continue;
        }
        // A bare number must directly follow the part it belongs to: "stroke_2" sets the width,
        // but in "stroke_bold_2" the 2 has no owner and the name is refused.
        pending = Nothing;
        if (p.size() >= 6 && equalsIgnoreCase(p.substr(0, 6), "stroke")) {
            f.stroke = true;
            // Width 1 stands unless a number follows, either attached ("stroke3") or as the next
            // part ("stroke_3").
            f.strokeWidth = 1;
            if (p.size() > 6) {
                if (!allDigits(p.substr(6))) return false;
                f.strokeWidth = toInt(p.substr(6));
            } else {
                pending = StrokeWidth;
            }
        } else if (equalsIgnoreCase(p, "bold")) {
            f.bold = true;
        } else if ((p[0] == 'X' || p[0] == 'x' || p[0] == 'Y' || p[0] == 'y') &&
                   (p.size() == 1 || allDigits(p.substr(1)))) {
            bool isX = p[0] == 'X' || p[0] == 'x';
            if (p.size() == 1) pending = isX ? ShiftX : ShiftY;
            else (isX ? f.offsetX : f.offsetY) = toInt(p.substr(1));
        } else {
            Color c;
            if (!parseColor(p, c)) return false;
            f.strokeColor = c;
        }
    }
    out = f;
    return true;
}

namespace metrics {

// Needs `pos` inside the text, and moves it by at least one byte, which is what ends the loops
// below. The lead byte gives the length and the top bits, and each further byte adds six: E4 BD A0
// gives 4, 3D and 20, which join to U+4F60.
char32_t decode(std::string_view s, size_t& pos) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char b0 = byte(pos);
    int len = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || pos + len > s.size()) {
        ++pos;
        return 0xFFFD;
    }
    char32_t c = len == 1 ? b0 : len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
    for (int i = 1; i < len; ++i) {
        unsigned char b = byte(pos + i);
        // Only the lead byte is skipped, so the byte that broke the sequence is read again as a
        // possible start of the next character.
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return 0xFFFD;
        }
        c = (c << 6) | (b & 0x3F);
    }
    pos += len;
    return c;
}

bool isWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF) ||
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1F64F) ||
           (c >= 0x20000 && c <= 0x3FFFD);
}

// Control characters count here too, so tabs and newlines add nothing to a width.
bool isZeroWidth(char32_t c) {
    return c < 0x20 || c == 0x7F || (c >= 0x0300 && c <= 0x036F) || c == 0x200B || c == 0x200C || c == 0x200D ||
           c == 0xFEFF || (c >= 0xFE00 && c <= 0xFE0F);
}

float advance(char32_t c, int fontSize) {
    if (isZeroWidth(c)) return 0;
    return isWide(c) ? static_cast<float>(fontSize) : static_cast<float>(fontSize) / 2;
}

// Measures the text as a single line: at size 20 one Latin letter and one wide character take 10 +
// 20 = 30.
float textWidth(std::string_view text, int fontSize) {
    float w = 0;
    for (size_t pos = 0; pos < text.size();) w += advance(decode(text, pos), fontSize);
    return w;
}

// Zero-width characters count as one each, and so does each byte that decode refuses.
size_t utf8Length(std::string_view text) {
    size_t n = 0;
    for (size_t pos = 0; pos < text.size(); ++n) decode(text, pos);
    return n;
}

}  // namespace metrics
}  // namespace rpg::ui
