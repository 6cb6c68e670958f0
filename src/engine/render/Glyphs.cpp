/*
 * Turns characters into 8-bit coverage maps with FreeType and keeps the results. A request first
 * picks a face and a glyph index, then looks in the cache, and on a miss loads the outline,
 * condenses, emboldens and strokes it, and rasterises it. The constructor opens the library and
 * the faces and turns failures into problem lines instead of throwing. Later calls work with
 * whatever could be opened.
 */
#include "engine/render/Glyphs.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_MODULE_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include "engine/ui/FontSet.h"

namespace rpg::render {

namespace {

void* ftAlloc(FT_Memory, long size) { return std::malloc(static_cast<size_t>(size)); }
void ftFree(FT_Memory, void* block) { std::free(block); }
void* ftRealloc(FT_Memory, long, long size, void* block) { return std::realloc(block, static_cast<size_t>(size)); }

// FreeType keeps the pointer to this record for as long as the library lives, so it has static
// storage and does not sit on the constructor's stack.
FT_MemoryRec_ g_memory{nullptr, ftAlloc, ftFree, ftRealloc};

FT_Library lib(void* p) { return static_cast<FT_Library>(p); }

constexpr size_t kMaxCached = 8192;

}  // namespace

struct Glyphs::Face {
    int id = 0;
    FT_Face face = nullptr;
};

Glyphs::Glyphs(std::string latinPath, std::string cjkPath) {
    FT_Library library = nullptr;
    // FT_Init_FreeType would read FREETYPE_PROPERTIES from the environment; a library made by hand
    // keeps FreeType's built-in defaults whatever the environment says.
    if (FT_New_Library(&g_memory, &library) != 0) {
        problems_.push_back("Glyphs.open cannot start FreeType, text is drawn as boxes");
        return;
    }
    // A library made by FT_New_Library has no modules; without this call it has no font drivers to
    // open a file and no rasteriser.
    FT_Add_Default_Modules(library);
    library_ = library;
    auto open = [&](const std::string& path, int id) -> std::unique_ptr<Face> {
        FT_Face face = nullptr;
        if (path.empty() || FT_New_Face(library, path.c_str(), 0, &face) != 0) {
            problems_.push_back("Glyphs.open cannot open font file " + (path.empty() ? std::string("(none)") : path));
            return nullptr;
        }
        auto f = std::make_unique<Face>();
        f->id = id;
        f->face = face;
        return f;
    };
    latin_ = open(latinPath, 0);
    cjk_ = open(cjkPath, 1);
    if (latin_ && !cjk_) problems_.push_back("Glyphs.open Chinese text falls back to " + latinPath);
    if (!latin_ && cjk_) problems_.push_back("Glyphs.open Latin text falls back to " + cjkPath);
    if (!latin_ && !cjk_) problems_.push_back("Glyphs.open no font file could be opened, text is drawn as boxes");
}

// Faces go before the library: FT_Done_Library destroys the faces still open, so closing them
// afterwards would touch freed memory.
Glyphs::~Glyphs() {
    cache_.clear();
    if (latin_) FT_Done_Face(latin_->face);
    if (cjk_) FT_Done_Face(cjk_->face);
    if (library_) FT_Done_Library(lib(library_));
}

bool Glyphs::hasFaces() const { return latin_ || cjk_; }

// Tries the CJK face first for wide characters and the Latin face first for others, then the other
// one. Index 0 is FreeType's missing glyph, so it counts as not found.
Glyphs::Face* Glyphs::faceFor(char32_t c, unsigned& index) {
    Face* order[2] = {latin_.get(), cjk_.get()};
    if (ui::metrics::isWide(c)) std::swap(order[0], order[1]);
    for (Face* f : order) {
        if (!f) continue;
        index = FT_Get_Char_Index(f->face, c);
        if (index != 0) return f;
    }
    // Neither face has it: the first face's missing-glyph box.
    index = 0;
    return order[0] ? order[0] : order[1];
}

// The pointer belongs to the cache and holds until a later call clears it, which can happen on any
// miss once the cache is full; use it before asking for the next glyph.
const Glyph* Glyphs::glyph(char32_t c, int pixelSize, float cellPixels, bool bold, int strokePixels) {
    if (!library_ || pixelSize <= 0) return nullptr;
    unsigned index = 0;
    Face* face = faceFor(c, index);
    if (!face) return nullptr;
    // The cell width is keyed in 64ths of a pixel, so 7.5 becomes 480 and nearly equal floats
    // share one entry. The face id is needed because both faces number their glyphs from 0.
    Key key{face->id, index, pixelSize, static_cast<int>(std::lround(cellPixels * 64)), bold, strokePixels};
    auto it = cache_.find(key);
    // A renderer kept for a long run with text at ever new scales starts its cache again.
    if (it == cache_.end() && cache_.size() >= kMaxCached) cache_.clear();
    // A failed render is stored as null as well, so it is not tried again on each request.
    if (it == cache_.end())
        it = cache_.emplace(key, render(*face, index, pixelSize, cellPixels, bold, strokePixels)).first;
    const Glyph* g = it->second.get();
    return g && g->width > 0 && g->height > 0 ? g : nullptr;
}

std::unique_ptr<Glyph> Glyphs::render(Face& f, unsigned index, int pixelSize, float cellPixels, bool bold,
                                      int strokePixels) {
    FT_Face face = f.face;
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return nullptr;
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return nullptr;
    if (face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) return nullptr;
    // linearHoriAdvance is in 16.16 fixed point. An advance of 20 pixels in a cell of 16 gives a
    // factor of 0.8; a glyph that fits keeps 1.
    double advance = static_cast<double>(face->glyph->linearHoriAdvance) / 65536.0;
    double factor = advance > cellPixels && advance > 0 ? cellPixels / advance : 1.0;

    FT_Glyph g = nullptr;
    if (FT_Get_Glyph(face->glyph, &g) != 0) return nullptr;
    if (factor < 1.0) {
        FT_Matrix m{static_cast<FT_Fixed>(std::lround(factor * 65536.0)), 0, 0, 0x10000};
        FT_Glyph_Transform(g, &m, nullptr);
    }
    if (bold) {
        // Outline units are 64ths of a pixel: size 28 thickens by 64, one pixel, while size 10
        // would give 22 and is raised to 24.
        FT_Pos strength = std::max<FT_Pos>(24, static_cast<FT_Pos>(pixelSize) * 64 / 28);
        FT_Outline_EmboldenXY(&reinterpret_cast<FT_OutlineGlyph>(g)->outline, strength, strength);
    }
    if (strokePixels > 0) {
        FT_Stroker stroker = nullptr;
        if (FT_Stroker_New(lib(library_), &stroker) == 0) {
            FT_Stroker_Set(stroker, static_cast<FT_Fixed>(strokePixels) * 64, FT_STROKER_LINECAP_ROUND,
                           FT_STROKER_LINEJOIN_ROUND, 0);
            // The outer border is the glyph grown by the outline's width, drawn under the glyph.
            FT_Glyph_StrokeBorder(&g, stroker, false, true);
            FT_Stroker_Done(stroker);
        }
    }
    // On success this frees the outline glyph and puts the bitmap glyph in `g`; on failure `g` is
    // still the outline. Either way one FT_Done_Glyph remains due.
    if (FT_Glyph_To_Bitmap(&g, FT_RENDER_MODE_NORMAL, nullptr, true) != 0) {
        FT_Done_Glyph(g);
        return nullptr;
    }
    auto* bg = reinterpret_cast<FT_BitmapGlyph>(g);
    auto out = std::make_unique<Glyph>();
    // Half the room left in the cell: an advance of 8 in a cell of 10 gives 1, a condensed glyph
    // gives about 0.
    out->penOffset = static_cast<float>((cellPixels - advance * factor) / 2);
    const FT_Bitmap& bm = bg->bitmap;
    if (bm.pixel_mode == FT_PIXEL_MODE_GRAY && bm.width > 0 && bm.rows > 0) {
        out->left = bg->left;
        out->top = bg->top;
        out->width = static_cast<int>(bm.width);
        out->height = static_cast<int>(bm.rows);
        out->coverage.resize(static_cast<size_t>(out->width) * out->height);
        for (int y = 0; y < out->height; ++y) {
            // A negative pitch means the rows are stored bottom up, so they are read from the last
            // one back. Copying row by row also drops the padding the pitch may hold.
            const unsigned char* src = bm.pitch >= 0 ? bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch
                                                     : bm.buffer + static_cast<ptrdiff_t>(out->height - 1 - y) * -bm.pitch;
            std::copy(src, src + out->width, out->coverage.begin() + static_cast<ptrdiff_t>(y) * out->width);
        }
    }
    FT_Done_Glyph(g);
    return out;
}

}  // namespace rpg::render
