#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace rpg::render {

// Where the glyphs come from: a face for Latin and other narrow text, and a face with Chinese
// glyphs. These are the paths of Debian's fonts-dejavu-core and fonts-wqy-microhei.
inline constexpr const char* kLatinFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* kCjkFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// Where the baseline sits in a row of text, as a fraction of the font size from the row's top. One
// fraction for every face keeps Latin and Chinese glyphs of one row on one line.
inline constexpr float kBaseline = 0.8f;

// A rendered glyph: an 8-bit coverage map in screen pixels. `left` and `top` place it from the pen on
// the baseline (top counts up), `penOffset` centres it in the cell the toolkit's metrics give it.
struct Glyph {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    float penOffset = 0;
    std::vector<uint8_t> coverage;
};

// Rasterises glyphs with FreeType at fixed settings: no hinting, no embedded bitmaps, grey-scale
// anti-aliasing, and a library made without reading FreeType's environment properties, so the same
// text gives the same pixels on every run. A glyph wider than its cell is condensed to fit it, so
// the toolkit's fixed metrics (a wide character as wide as the size, others half) hold on screen.
class Glyphs {
public:
    Glyphs(std::string latinPath, std::string cjkPath);
    ~Glyphs();
    Glyphs(const Glyphs&) = delete;
    Glyphs& operator=(const Glyphs&) = delete;

    // The glyph of a character at a pixel size in a cell `cellPixels` wide, emboldened and/or
    // expanded by an outline of `strokePixels` (0: none). Null when no face is there or the
    // character has nothing to draw; a character neither face has shows as the first face's box.
    const Glyph* glyph(char32_t c, int pixelSize, float cellPixels, bool bold, int strokePixels);
    // Whether any face could be opened; without one, text is drawn as boxes.
    bool hasFaces() const;
    // The error lines of faces that could not be opened (written to the log by the renderer).
    const std::vector<std::string>& problems() const { return problems_; }

private:
    struct Face;
    Face* faceFor(char32_t c, unsigned& index);
    std::unique_ptr<Glyph> render(Face& face, unsigned index, int pixelSize, float cellPixels, bool bold,
                                  int strokePixels);

    void* library_ = nullptr;  // FT_Library
    std::unique_ptr<Face> latin_, cjk_;
    std::vector<std::string> problems_;
    using Key = std::tuple<int, unsigned, int, int, bool, int>;
    std::map<Key, std::unique_ptr<Glyph>> cache_;
};

}  // namespace rpg::render
