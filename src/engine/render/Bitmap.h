#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Types.h"

namespace rpg::render {

// An RGBA picture, 8 bits a channel, rows top down, colours not premultiplied.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    Bitmap() = default;
    Bitmap(int w, int h, ui::Color fill = {0, 0, 0, 0});
    bool empty() const { return width <= 0 || height <= 0; }
    const uint8_t* pixel(int x, int y) const { return rgba.data() + (static_cast<size_t>(y) * width + x) * 4; }
    uint8_t* pixel(int x, int y) { return rgba.data() + (static_cast<size_t>(y) * width + x) * 4; }
    ui::Color at(int x, int y) const;
};

// Pictures larger than this on a side, or with more pixels than kMaxPixels, are refused: image files
// come from downloaded resources, and a forged header must not make the client allocate gigabytes.
inline constexpr int kMaxSide = 8192;
inline constexpr int64_t kMaxPixels = 16 * 1024 * 1024;

// Decodes a PNG or a JPEG file held in memory (told apart by their signatures). False, with `error`
// set, for anything else and for a damaged or oversized picture; `out` is left empty then.
bool decodeImage(std::string_view bytes, Bitmap& out, std::string& error);
bool decodePng(std::string_view bytes, Bitmap& out, std::string& error);
bool decodeJpeg(std::string_view bytes, Bitmap& out, std::string& error);

// Encodes a bitmap as PNG. The encoder writes no time or other varying chunk, so the same pixels
// always give the same bytes.
bool encodePng(const Bitmap& bitmap, std::string& out, std::string& error);
// Writes a bitmap to a PNG file at `path` (as given: absolute or relative to the working folder).
bool writePngFile(const Bitmap& bitmap, const std::string& path, std::string& error);

}  // namespace rpg::render
