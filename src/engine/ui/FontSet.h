#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/ui/Types.h"

namespace rpg::ui {

// A font: where its glyphs come from and how text in it is laid out and drawn.
struct FontInfo {
    std::string name;
    std::string file;           // the glyph file; empty for fonts resolved from their name alone
    int size = 20;              // pixel size: the height of a row and the advance of a wide character
    unsigned align = TEXT_CENTER;
    Color color{0, 0, 0, 255};  // the two font colours of a registration (fill and gradient end)
    Color color2{0, 0, 0, 255};
    bool bold = false;
    bool stroke = false;
    int strokeWidth = 0;
    Color strokeColor{0, 0, 0, 255};
    int offsetX = 0;            // the glyphs' shift inside their box
    int offsetY = 0;
};

// The fonts by name. A name registered with insert() wins; any other name is read by the font-name
// grammar (docs/toolkit.md), so "ht_33_rc_stroke_2_ublack" needs no registration. A name that is
// neither falls back to the default font with one error line per name.
class FontSet {
public:
    FontSet();

    // Registers a font made from a file; a name registered again is replaced.
    void insert(const std::string& name, const std::string& file, int size, unsigned align,
                Color color = {0, 0, 0, 255}, Color color2 = {0, 0, 0, 255});
    bool isRegistered(const std::string& name) const { return registered_.count(name) != 0; }
    // The font of a name (never fails: unknown names give the default font).
    const FontInfo& find(const std::string& name);
    // Reads a name by the grammar alone; false when it does not follow it.
    static bool parseName(std::string_view name, FontInfo& out);
    const FontInfo& defaultFont() const { return default_; }
    // Grows with every registration, so a laid-out text can tell that a font it used may differ.
    size_t revision() const { return revision_; }

private:
    size_t revision_ = 0;
    std::map<std::string, FontInfo, std::less<>> registered_;
    std::map<std::string, FontInfo, std::less<>> parsed_;
    std::set<std::string, std::less<>> unknown_;
    FontInfo default_;
};

// Text metrics, fixed so that layout can be computed and tested: a wide (full-width) character
// advances by the font size, a zero-width one by 0, any other by half the font size.
namespace metrics {
// Decodes one UTF-8 character at `pos` and moves past it; invalid bytes read as U+FFFD, one byte each.
char32_t decode(std::string_view text, size_t& pos);
bool isWide(char32_t c);
bool isZeroWidth(char32_t c);
float advance(char32_t c, int fontSize);
float textWidth(std::string_view text, int fontSize);
// The number of UTF-8 characters of a text.
size_t utf8Length(std::string_view text);
}  // namespace metrics

}  // namespace rpg::ui
