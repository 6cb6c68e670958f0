#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/render/Bitmap.h"
#include "engine/render/Glyphs.h"
#include "engine/ui/FontSet.h"
#include "engine/ui/Types.h"

namespace rpg::ui {
class Control;
class UiSystem;
struct DrawOp;
struct ImageInfo;
}  // namespace rpg::ui

namespace rpg::render {

// An affine map x' = a x + c y + e, y' = b x + d y + f.
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    ui::Point apply(ui::Point p) const;
    // This map after `o` (o is applied first).
    Affine operator*(const Affine& o) const;
    static Affine translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Affine scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Turns clockwise on the screen (y grows downwards) by `degrees`.
    static Affine rotate(double degrees);
    bool invert(Affine& out) const;
    // Whether the map only scales (by positive factors) and moves.
    bool axisAligned() const;
    // The length one unit takes on the screen (the square root of the area factor).
    double unit() const;
};

// A pixel rectangle, right and bottom exclusive.
struct PixelRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool empty() const { return right <= left || bottom <= top; }
    PixelRect intersect(const PixelRect& o) const;
};

// The software renderer: draws the toolkit's control tree as it stands into an RGBA picture of the
// design screen, one design point to one pixel (docs/snapshots.md). Draw order is the toolkit's:
// the root window's children in draw order (layer, then order stamp), each control's draw
// operations in order, then its children above it, the same order hit testing walks backwards.
// The renderer keeps decoded pictures and rendered glyphs between frames; it reads the widget
// system of the engine that is current when it draws.
class Renderer {
public:
    // How dark the modal mask of a masked modal control makes the screen around it (0 to 255).
    static constexpr uint8_t kModalMaskAlpha = 150;
    struct Options {
        int width = 640;
        int height = 960;
        ui::Color clear{0, 0, 0, 255};
        std::string latinFont = kLatinFontPath;
        std::string cjkFont = kCjkFontPath;
    };

    Renderer();
    explicit Renderer(Options options);
    ~Renderer();

    // Draws the whole screen and returns the picture.
    const Bitmap& render();
    // Draws only `control` and its subtree where it stands on the screen (its ancestors' place,
    // scale, alpha and clipping counted), over the cleared picture. Nothing is drawn for a control
    // that is not shown.
    const Bitmap& render(const ui::Control* control);
    const Bitmap& picture() const { return canvas_; }
    // Writes the last picture to a PNG file; false with an error line when it cannot.
    bool writePng(const std::string& path) const;

private:
    void begin();
    // The map and its actors, under every control.
    void drawScene();
    void drawControl(const ui::Control* c, const Affine& parent, float alpha, const PixelRect& clip);
    // The modal mask of a masked modal control: the screen outside `hole` (screen points) dimmed.
    void drawModalMask(const ui::Rect& hole);
    void drawOwn(const ui::Control* c, const Affine& m, float alpha, const PixelRect& clip, const PixelRect& ownClip);
    void drawOp(const ui::Control* c, const ui::DrawOp& op, const Affine& m, float alpha, const PixelRect& clip);
    void drawRichText(const ui::Control* c, const Affine& m, float alpha, const PixelRect& clip);

    // Primitives, in the local space of `m`.
    void fillRect(const Affine& m, const ui::Rect& r, ui::Color color, float alpha, bool grey, const PixelRect& clip);
    void drawLine(const Affine& m, ui::Point from, ui::Point to, ui::Color color, float alpha, const PixelRect& clip);
    // A named image (an image-set name, or a picture file's own name) over `area`: stretched,
    // nine-sliced, tiled at its own size, or at its own size placed by `align` (TEXT_* flags).
    enum class Fit { Stretch, NineSlice, Tile, Own };
    void drawImage(const ui::Control* c, const std::string& name, const ui::Rect& area, Fit fit, unsigned align,
                   const Affine& m, ui::Color tint, float alpha, bool grey, const PixelRect& clip);
    void drawPicture(const Bitmap& bm, const ui::Rect& src, const ui::Rect& dst, const ui::Rect& cut, const Affine& m,
                     ui::Color tint, float alpha, bool grey, bool tiled, const PixelRect& clip);
    void drawNameTile(const std::string& name, const ui::Rect& area, const Affine& m, float alpha, bool grey,
                      const PixelRect& clip);
    // One line of text with its top-left corner at `at`, in a font; `color2` is the bottom colour
    // of a gradient (equal to `color` for none).
    void drawTextLine(const std::string& text, ui::Point at, const ui::FontInfo& font, ui::Color color,
                      ui::Color color2, const Affine& m, float alpha, bool grey, const PixelRect& clip);
    void drawTitle(const ui::Control* c, const std::string& text, const ui::DrawOp& op, const ui::Rect& area,
                   const Affine& m, float alpha, const PixelRect& clip);

    // The decoded picture of a file, through the engine's file system; null when it is missing or
    // cannot be decoded (a damaged file logs one error line).
    const Bitmap* pictureFile(const std::string& file);
    PixelRect screenBox(const Affine& m, const ui::Rect& r) const;
    PixelRect canvasRect() const { return {0, 0, canvas_.width, canvas_.height}; }

    Options options_;
    Bitmap canvas_;
    std::unique_ptr<Glyphs> glyphs_;
    std::map<std::string, std::unique_ptr<Bitmap>, std::less<>> pictures_;
    ui::UiSystem* system_ = nullptr;
};

// Draws the current screen and writes it to a PNG file at `path`. False, with an error line, when the
// file cannot be written.
bool writeSnapshot(const std::string& path);

}  // namespace rpg::render
