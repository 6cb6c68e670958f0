/*
 * Draws the scene and the tree of controls into a bitmap in software. A frame starts with begin(),
 * which clears the canvas and fetches the UI system the later steps use; then the scene is
 * painted, then the controls from the root down, each handing its map, opacity and clip to its
 * children. Draw operations end in a few primitives for fills, lines, pictures and text, which
 * blend straight into the canvas in paint order. They write pixels unchecked and rely on screenBox
 * for a box inside the canvas. Decoded pictures and glyphs are kept between frames.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <vector>

#include "core/Hooks.h"
#include "engine/Engine.h"
#include "engine/FileSystem.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"
#include "engine/ui/ImageSet.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiLog.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"

namespace rpg::render {

// ---- geometry

ui::Point Affine::apply(ui::Point p) const {
    return {static_cast<float>(a * p.x + c * p.y + e), static_cast<float>(b * p.x + d * p.y + f)};
}

// The right operand acts first: in `parent * local` a point goes through `local`, then through
// `parent`. Swapping the operands changes the result as soon as rotation or scale is involved.
Affine Affine::operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.e + c * o.f + e, b * o.e + d * o.f + f};
}

// Turns (1, 0) into (cos, sin). As y grows downward on the canvas, a positive angle turns
// clockwise on the screen: 90 degrees sends (1, 0) to (0, 1).
Affine Affine::rotate(double degrees) {
    double r = degrees * 3.14159265358979323846 / 180.0;
    double cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
}

// Returns false and leaves `out` alone when the map squeezes the plane to almost nothing, since
// dividing by such a determinant would give useless numbers.
bool Affine::invert(Affine& out) const {
    double det = a * d - b * c;
    if (std::fabs(det) < 1e-12) return false;
    out = {d / det, -b / det, -c / det, a / det, (c * f - d * e) / det, (b * e - a * f) / det};
    return true;
}

// True for a positive scale plus a move. Mirrored or flipped maps have a negative a or d and are
// refused, so they take the general path through scan().
bool Affine::axisAligned() const { return b == 0 && c == 0 && a > 0 && d > 0; }

// The length scale as the root of the area scale: 2 across and 8 down give 4. Rotation and
// mirroring do not change it.
double Affine::unit() const { return std::sqrt(std::fabs(a * d - b * c)); }

// Rectangles that do not meet give an empty result and not an inverted one: columns 0 to 10 and 20
// to 30 give left 20, right 20, so loops over it run zero times.
PixelRect PixelRect::intersect(const PixelRect& o) const {
    PixelRect r{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
    if (r.right < r.left) r.right = r.left;
    if (r.bottom < r.top) r.bottom = r.top;
    return r;
}

namespace {

using ui::Color;
using ui::Point;
using ui::Rect;

// No picture or glyph is larger than this on a side, which keeps sample positions in int range.
constexpr double kSide = kMaxSide + 1.0;
constexpr int kMaxGlyphPixels = 512;

// A sample position brought into range (a degenerate map may give an infinity or NaN).
inline double samplePos(double v) { return v == v ? std::clamp(v, -1.0, kSide) : 0.0; }

// A control's own map into its parent: scale and rotation about the pivot, then its position.
Affine localOf(const ui::Control* c) {
    // The pivot is relative to the control's own corner and stays fixed on the parent. At position
    // (100, 50) with pivot (10, 10) and scale 2, the point (10, 10) stays at (110, 60) and the
    // corner moves to (90, 40).
    Point at = c->pos();
    Point pv = c->pivot();
    Affine m = Affine::translate(at.x + pv.x, at.y + pv.y);
    if (c->rotation() != 0) m = m * Affine::rotate(c->rotation());
    if (c->scale() != 1) m = m * Affine::scale(c->scale(), c->scale());
    return m * Affine::translate(-pv.x, -pv.y);
}

uint8_t toByte(float v) {
    if (v <= 0) return 0;
    if (v >= 255) return 255;
    return static_cast<uint8_t>(v + 0.5f);
}

// The weights add up to 1, so white stays 255 and a colour that is grey already keeps its value,
// up to float rounding.
float grey(float r, float g, float b) { return 0.299f * r + 0.587f * g + 0.114f * b; }

// Source over: a straight colour (0 to 255 a channel) with coverage `sa` (0 to 1) onto a pixel.
inline void blend(uint8_t* d, float r, float g, float b, float sa, bool toGrey) {
    if (sa <= 0) return;
    if (toGrey) r = g = b = grey(r, g, b);
    if (sa >= 1) {
        d[0] = toByte(r), d[1] = toByte(g), d[2] = toByte(b), d[3] = 255;
        return;
    }
    // On an opaque pixel the result stays opaque, so a plain step towards the new colour is
    // enough: 100 towards 200 at 0.25 gives 125.
    if (d[3] == 255) {
        d[0] = toByte(d[0] + (r - d[0]) * sa);
        d[1] = toByte(d[1] + (g - d[1]) * sa);
        d[2] = toByte(d[2] + (b - d[2]) * sa);
        return;
    }
    // On a translucent pixel both colours are weighted by their share of the final alpha and
    // divided by it, which keeps the stored colour not premultiplied. Coverage 0.5 on an empty
    // pixel keeps the source colour unchanged and stores alpha 128. `oa` cannot be 0, as `sa` is
    // above 0 here.
    float da = d[3] / 255.0f;
    float oa = sa + da * (1 - sa);
    float keep = da * (1 - sa);
    d[0] = toByte((r * sa + d[0] * keep) / oa);
    d[1] = toByte((g * sa + d[1] * keep) / oa);
    d[2] = toByte((b * sa + d[2] * keep) / oa);
    d[3] = toByte(oa * 255);
}

// Calls shade(pixel, lx, ly) for every canvas pixel inside `clip` whose centre maps into the
// rectangle `r` of the local space of `m` (left and top edges inside, right and bottom outside).
template <class Shade>
void scan(Bitmap& canvas, const Affine& m, const Rect& r, const PixelRect& box, Shade&& shade) {
    // `box` must lie inside the canvas, because the loop below writes through raw pixel pointers.
    // The callers get it from screenBox, which cuts to the canvas.
    if (r.width() <= 0 || r.height() <= 0 || box.empty()) return;
    Affine inv;
    // Adding the coefficients tests them all at once, since an infinity or NaN in one of them
    // survives the sum.
    if (!m.invert(inv) || !std::isfinite(inv.a + inv.b + inv.c + inv.d + inv.e + inv.f)) return;
    for (int py = box.top; py < box.bottom; ++py) {
        // The half moves to the pixel's centre. The start of each row is computed afresh, so the
        // rounding error of the steps along a row does not pile up down the picture.
        double sx = box.left + 0.5, sy = py + 0.5;
        double lx = inv.a * sx + inv.c * sy + inv.e;
        double ly = inv.b * sx + inv.d * sy + inv.f;
        uint8_t* p = canvas.pixel(box.left, py);
        for (int px = box.left; px < box.right; ++px, p += 4, lx += inv.a, ly += inv.b)
            if (lx >= r.left && lx < r.right && ly >= r.top && ly < r.bottom) shade(p, lx, ly);
    }
}

// Where a sample position falls on one axis of a picture: the pixel at or before it, the next one
// (both kept inside lo..hi, the image's area of its file, so a neighbour in the file never bleeds
// in), and how far towards the next it lies.
struct Tap {
    int i0, i1;
    float t;
};

// Pixel centres lie at halves, hence the shift: u = 2.25 becomes 1.75, which is pixel 1, next
// pixel 2, and 0.75 of the way. At u = 0.25 with lo = 0 both indices clamp to 0, so the border
// pixel is repeated.
inline Tap tapAt(double u, int lo, int hi) {
    double f = samplePos(u - 0.5);
    double fl = std::floor(f);
    int i = static_cast<int>(fl);
    return {std::clamp(i, lo, hi), std::clamp(i + 1, lo, hi), static_cast<float>(f - fl)};
}

// A picture's colour between four pixels: straight colour and alpha, 0 to 255. A point on a
// pixel's centre reads that pixel alone.
inline void mix(const Bitmap& bm, const Tap& x, const Tap& y, float out[4]) {
    if (x.t == 0 && y.t == 0) {
        const uint8_t* p = bm.pixel(x.i0, y.i0);
        out[0] = p[0], out[1] = p[1], out[2] = p[2], out[3] = p[3];
        return;
    }
    // The four weights add up to 1. With x.t = 0.75 and y.t = 0 they are 0.25, 0.75, 0 and 0, and
    // the lower pair is skipped below.
    const float w[4] = {(1 - x.t) * (1 - y.t), x.t * (1 - y.t), (1 - x.t) * y.t, x.t * y.t};
    const uint8_t* q[4] = {bm.pixel(x.i0, y.i0), bm.pixel(x.i1, y.i0), bm.pixel(x.i0, y.i1), bm.pixel(x.i1, y.i1)};
    float r = 0, g = 0, b = 0, a = 0;
    for (int k = 0; k < 4; ++k) {
        if (w[k] == 0) continue;
        float pa = q[k][3] * w[k];
        r += q[k][0] * pa, g += q[k][1] * pa, b += q[k][2] * pa, a += pa;
    }
    // Weighted by alpha, so a transparent neighbour lends no colour to the edge.
    if (a > 0) r /= a, g /= a, b /= a;
    out[0] = r, out[1] = g, out[2] = b, out[3] = a;
}

// Blends four neighbours like mix(), but anything outside the glyph counts as 0 instead of
// repeating the border, so the glyph's edges fade out.
float coverageAt(const Glyph& g, double u, double v) {
    double fu = samplePos(u - 0.5), fv = samplePos(v - 0.5);
    double flu = std::floor(fu), flv = std::floor(fv);
    int ix = static_cast<int>(flu), iy = static_cast<int>(flv);
    float tx = static_cast<float>(fu - flu), ty = static_cast<float>(fv - flv);
    auto at = [&](int x, int y) -> float {
        if (x < 0 || y < 0 || x >= g.width || y >= g.height) return 0;
        return g.coverage[static_cast<size_t>(y) * g.width + x];
    };
    if (tx == 0 && ty == 0) return at(ix, iy);
    return at(ix, iy) * (1 - tx) * (1 - ty) + at(ix + 1, iy) * tx * (1 - ty) + at(ix, iy + 1) * (1 - tx) * ty +
           at(ix + 1, iy + 1) * tx * ty;
}

// Just `s` is lowered, so `tail` has to be given in lower case to match.
bool endsWithNoCase(const std::string& s, std::string_view tail) {
    if (s.size() < tail.size()) return false;
    for (size_t i = 0; i < tail.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - tail.size() + i])) != tail[i]) return false;
    return true;
}

bool isPictureFileName(const std::string& name) {
    return endsWithNoCase(name, ".png") || endsWithNoCase(name, ".jpg") || endsWithNoCase(name, ".jpeg");
}

// The fractions of an area's free room left of and above something placed by TEXT_* flags.
float alignX(unsigned align) { return align & ui::TEXT_RIGHT ? 1.0f : align & ui::TEXT_HCENTER ? 0.5f : 0.0f; }
// The bottom flag wins over the centre flag when both are set; with neither the answer is 0, the
// top. alignX treats right and centre the same way.
float alignY(unsigned align) {
    return align & ui::TEXT_BOTTOM ? 1.0f : align & ui::TEXT_VCENTER ? 0.5f : 0.0f;
}

// The flat colour of a picture that has no file yet: a muted colour of its name's hash, so one name
// always gives one colour and neighbouring tiles tell apart.
Color tileColor(const std::string& name) {
    // The 32-bit FNV-1a hash. Its multiplication is meant to wrap, which unsigned arithmetic
    // defines, so the colours are the same on every run and platform.
    uint32_t h = 2166136261u;
    for (unsigned char ch : name) h = (h ^ ch) * 16777619u;
    // Hue, saturation and brightness each from other bits, so names close in hue still differ.
    float hue = static_cast<float>(h % 360) / 60.0f;
    // Saturation is 0.35, 0.45 or 0.55 and brightness runs from 0.42 to 0.66 in steps of 0.08, so
    // a tile is neither glaring nor close to black.
    float s = 0.35f + 0.1f * static_cast<float>((h >> 20) % 3);
    float v = 0.42f + 0.08f * static_cast<float>((h >> 12) % 4);
    // HSV to RGB with the hue in sixths of the circle. A remainder of 90 gives hue 1.5: x is half
    // of c, and case 1 makes green the strongest channel. The hue stays below 6, so the default
    // branch is the last sixth.
    float c = v * s, x = c * (1 - std::fabs(std::fmod(hue, 2.0f) - 1)), m = v - c;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
        case 0: r = c, g = x; break;
        case 1: r = x, g = c; break;
        case 2: g = c, b = x; break;
        case 3: g = x, b = c; break;
        case 4: r = x, b = c; break;
        default: r = c, b = x; break;
    }
    return {toByte((r + m) * 255), toByte((g + m) * 255), toByte((b + m) * 255), 255};
}

// What an actor's tile reads: its name, else its model, else its kind and id.
std::string actorLabel(const scene::Actor& a) {
    if (!a.name().empty()) return a.name();
    if (!a.model().empty()) return a.model();
    return std::string(scene::actorKindName(a.kind())) + " " + std::to_string(a.id());
}

// The result has at least one entry: an empty text gives one empty line, and "a" followed by a
// newline gives "a" and an empty line. The empty lines count towards the block's height in
// drawTitle.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        size_t at = text.find('\n', start);
        lines.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return lines;
}

}  // namespace

// ---- renderer

Renderer::Renderer() : Renderer(Options{}) {}

Renderer::Renderer(Options options) : options_(std::move(options)) {
    // Each side is at least 1, so the canvas has a first row for begin() to fill, whatever the
    // options say. The options are read from the member because the parameter has been moved from.
    canvas_ = Bitmap(std::max(1, options_.width), std::max(1, options_.height), options_.clear);
    glyphs_ = std::make_unique<Glyphs>(options_.latinFont, options_.cjkFont);
    for (const std::string& line : glyphs_->problems()) ui::logError(line);
}

Renderer::~Renderer() = default;

// Has to run before anything that draws: it sets `system_`, which the image, title and rich text
// steps dereference without a test.
void Renderer::begin() {
    system_ = &ui::UiSystem::get();
    const uint8_t clear[4] = {options_.clear.r, options_.clear.g, options_.clear.b, options_.clear.a};
    const size_t rowBytes = static_cast<size_t>(canvas_.width) * 4;
    // Fills the top row pixel by pixel, then copies it whole into each row below. The canvas is
    // written in place, so no memory is allocated for a frame.
    for (size_t i = 0; i < rowBytes; i += 4) std::memcpy(canvas_.rgba.data() + i, clear, 4);
    for (int y = 1; y < canvas_.height; ++y) std::memcpy(canvas_.pixel(0, y), canvas_.rgba.data(), rowBytes);
}

// The scene goes first, so the controls cover it. The reference is to the renderer's own canvas,
// and the next render call overwrites what it shows.
const Bitmap& Renderer::render() {
    begin();
    drawScene();
    drawControl(system_->rootWindow(), Affine{}, 1.0f, canvasRect());
    return canvas_;
}

// Draws one control and its descendants where they stand on the screen, without the scene, the
// ancestors' own pictures or the siblings. A null or hidden control leaves just the cleared
// canvas.
const Bitmap& Renderer::render(const ui::Control* control) {
    begin();
    if (!control || !control->isShown()) return canvas_;
    std::vector<const ui::Control*> chain;
    for (const ui::Control* p = control->parent(); p; p = p->parent()) chain.push_back(p);
    Affine m;
    float alpha = 1.0f;
    PixelRect clip = canvasRect();
    // Walked from the root inwards, because each map is relative to its parent. The steps repeat
    // what drawControl does on its way down; a change to one has to be made in both, or a control
    // drawn alone would land elsewhere than in the full frame.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const ui::Control* p = *it;
        if (p->type() != ui::ControlType::Root) m = m * localOf(p);
        alpha *= p->alpha() / 255.0f;
        // Cut before the child offset is applied: the offset moves the content, while the
        // control's own frame stays where it is.
        if (p->clips()) clip = clip.intersect(screenBox(m, {0, 0, p->width(), p->height()}));
        Point off = p->childOffset();
        m = m * Affine::translate(-off.x, -off.y);
    }
    drawControl(control, m, alpha, clip);
    return canvas_;
}

void Renderer::drawScene() {
    const scene::Scene* sc = scene::Scene::find();
    if (!sc) return;
    if (sc->mapId() != 0) {
        // The map has no art of its own yet: its tile covers the part of the map in view.
        Point origin = sc->mapToScreen({0, 0});
        // With known cell counts the tile spans the whole map from its origin, which may lie off
        // the screen; otherwise it fills the canvas. The positions are screen positions already,
        // hence the identity map.
        Rect area = sc->widthCells() > 0 && sc->heightCells() > 0
                        ? Rect::xywh(origin.x, origin.y, static_cast<float>(sc->widthCells()) * scene::kCellSize,
                                     static_cast<float>(sc->heightCells()) * scene::kCellSize)
                        : Rect::xywh(0, 0, static_cast<float>(canvas_.width), static_cast<float>(canvas_.height));
        drawNameTile("map_" + std::to_string(sc->mapId()), area, Affine{}, 1.0f, false, canvasRect());
    }
    // Nearer actors (lower on the screen) stand in front; among equals, the one that came later.
    std::vector<const scene::Actor*> shown;
    for (const scene::Actor* a : sc->mapActors())
        if (a->isShownOnMap()) shown.push_back(a);
    std::stable_sort(shown.begin(), shown.end(),
                     [](const scene::Actor* a, const scene::Actor* b) { return a->mapXY().y < b->mapXY().y; });
    for (const scene::Actor* a : shown) drawNameTile(actorLabel(*a), a->screenBox(), Affine{}, 1.0f, false, canvasRect());
}

bool Renderer::writePng(const std::string& path) const {
    std::string error;
    if (writePngFile(canvas_, path, error)) return true;
    ui::logError("Renderer.writePng " + error);
    return false;
}

// The pixel box around a rectangle after mapping. It takes all four corners, since after a turn or
// a mirroring any of them can be the outermost.
PixelRect Renderer::screenBox(const Affine& m, const Rect& r) const {
    Point p[4] = {m.apply({r.left, r.top}), m.apply({r.right, r.top}), m.apply({r.left, r.bottom}),
                  m.apply({r.right, r.bottom})};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Point& q : p) {
        minX = std::min(minX, q.x), maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y), maxY = std::max(maxY, q.y);
    }
    // A pixel belongs to a shape when its centre does: the pixels from ceil(edge - 0.5).
    auto edge = [](float v) {
        if (std::isnan(v)) return 0;
        double e = std::ceil(static_cast<double>(v) - 0.5);
        // The clamp comes before the conversion, because turning an infinity or a huge value into
        // an int is undefined.
        return static_cast<int>(std::clamp(e, -1e6, 1e6));
    };
    // Cutting to the canvas here is what lets the drawing loops use pixel addresses without a
    // bounds test.
    return PixelRect{edge(minX), edge(minY), edge(maxX), edge(maxY)}.intersect(canvasRect());
}

void Renderer::drawControl(const ui::Control* c, const Affine& parent, float alpha, const PixelRect& clip) {
    // Returning here drops the whole subtree, so children of a hidden or released control are not
    // visited.
    if (!c->isVisible() || c->isReleased()) return;
    // The root adds no map of its own; its children are placed straight in the space it was given.
    Affine m = c->type() == ui::ControlType::Root ? parent : parent * localOf(c);
    // Opacity multiplies on the way down: a control at 128 inside a parent at 128 is drawn at
    // about a quarter.
    float a = alpha * c->alpha() / 255.0f;
    if (a <= 0) return;
    // Comes before the control's own draws, so that it dims what is on the canvas by now and not
    // the modal control itself.
    if (c->isModal() && c->hasModalMask()) drawModalMask(c->visibleRect());
    PixelRect own = c->clips() ? clip.intersect(screenBox(m, {0, 0, c->width(), c->height()})) : clip;
    // Both clips are passed: `own` cuts the draw operations, while viewers and rich text start
    // from the outer one and cut it to the control's edges themselves, even if the control does
    // not clip.
    drawOwn(c, m, a, clip, own);
    // Applied after the control has drawn itself, so scrolling moves the children but not the
    // control's background.
    Point off = c->childOffset();
    Affine inner = m * Affine::translate(-off.x, -off.y);
    for (const ui::Control* child : c->childrenInDrawOrder()) drawControl(child, inner, a, own);
}

void Renderer::drawModalMask(const Rect& hole) {
    // The mask dims everything drawn before the modal control, all over the screen but its hole.
    const Color dim{0, 0, 0, kModalMaskAlpha};
    const float w = static_cast<float>(canvas_.width), h = static_cast<float>(canvas_.height);
    // The lower bound for `bottom` is the clamped `top`, so a hole that lies off the screen
    // shrinks to nothing instead of turning inside out. The same holds for left and right below.
    const float top = std::clamp(hole.top, 0.0f, h), bottom = std::clamp(hole.bottom, top, h);
    const float left = std::clamp(hole.left, 0.0f, w), right = std::clamp(hole.right, left, w);
    // Four strips that do not overlap, so no pixel is dimmed twice. On a 640 x 960 canvas with a
    // hole from (100, 200) to (300, 500), the top strip covers rows 0 to 200 and the bottom one
    // 500 to 960 at full width; the side strips fill 0 to 100 and 300 to 640 between them.
    const Rect parts[] = {{0, 0, w, top}, {0, bottom, w, h}, {0, top, left, bottom}, {right, top, w, bottom}};
    for (const Rect& r : parts)
        if (r.right > r.left && r.bottom > r.top) fillRect(Affine{}, r, dim, 1.0f, false, canvasRect());
}

void Renderer::drawOwn(const ui::Control* c, const Affine& m, float alpha, const PixelRect& clip,
                       const PixelRect& ownClip) {
    // A control's texts lie above its pictures: a check box's caption stays readable under the image
    // draw its description adds after the type's own title draw.
    for (bool texts : {false, true})
        for (const auto& op : c->draws()) {
            // Tested in both passes; an operation then runs in just one of them, and within a pass
            // the order of the list is kept.
            if (!op->visible || (op->pressedOnly && !c->isPressed())) continue;
            const bool text = op->kind == ui::DrawKind::Title || op->kind == ui::DrawKind::EditText;
            if (text == texts) drawOp(c, *op, m, alpha, ownClip);
        }
    if (c->type() == ui::ControlType::ActorViewer) {
        const scene::Scene* sc = scene::Scene::find();
        if (const scene::Actor* actor = sc ? sc->actorInViewer(c) : nullptr) {
            // The foot point lies at the viewer's centre moved by the actor's place in the viewer,
            // whose y counts upward: a model at (0, -70) stands 70 below the centre, on its base.
            Point foot{c->width() / 2 + actor->viewerPos().x, c->height() / 2 - actor->viewerPos().y};
            // The foot point is the middle of the box's bottom edge, so the body stands on it.
            Rect box = Rect::xywh(foot.x - scene::kBodyWidth / 2, foot.y - scene::kBodyHeight, scene::kBodyWidth,
                                  scene::kBodyHeight);
            drawNameTile(actorLabel(*actor), box, m, alpha, false,
                         clip.intersect(screenBox(m, {0, 0, c->width(), c->height()})));
        }
    }
    if (c->type() == ui::ControlType::RichDisplayer) {
        // Rows higher than the displayer scroll inside it, so they are cut at its edges.
        drawRichText(c, m, alpha, clip.intersect(screenBox(m, {0, 0, c->width(), c->height()})));
    }
}

void Renderer::drawOp(const ui::Control* c, const ui::DrawOp& op, const Affine& m, float alpha,
                      const PixelRect& clip) {
    Affine om = m;
    if (op.offset.x != 0 || op.offset.y != 0) om = om * Affine::translate(op.offset.x, op.offset.y);
    Rect area = op.area(c->width(), c->height());
    // Mirroring maps x to left + right - x, which keeps the area in place: for 10 to 30, 10 goes
    // to 30 and back. Flipping does the same with y.
    if (op.mirrored) om = om * Affine::translate(area.left + area.right, 0) * Affine::scale(-1, 1);
    if (op.flipped) om = om * Affine::translate(0, area.top + area.bottom) * Affine::scale(1, -1);
    // An operation's own image comes first and the control's image is the fallback. The widget
    // image kinds below ignore this and always take the control's image.
    const std::string& named = op.image.empty() ? c->image() : op.image;
    using K = ui::DrawKind;
    switch (op.kind) {
        // Alignment flags mean the picture keeps its own size and is placed by them; with no flags
        // it is stretched over the area.
        case K::NormalImage:
            drawImage(c, named, area, op.align ? Fit::Own : Fit::Stretch, op.align, om, op.color, alpha, op.greyed,
                      clip);
            break;
        case K::WidgetImage:
            drawImage(c, c->image(), area, op.align ? Fit::Own : Fit::Stretch, op.align, om, op.color, alpha,
                      op.greyed, clip);
            break;
        case K::ScaledWidgetImage:
            drawImage(c, c->image(), area, Fit::NineSlice, 0, om, op.color, alpha, op.greyed, clip);
            break;
        case K::CrossScaleImage:
            drawImage(c, named, area, Fit::NineSlice, 0, om, op.color, alpha, op.greyed, clip);
            break;
        case K::TiledImage: drawImage(c, named, area, Fit::Tile, 0, om, op.color, alpha, op.greyed, clip); break;
        case K::Title: drawTitle(c, c->title(), op, area, om, alpha, clip); break;
        case K::EditText:
            if (const auto* edit = dynamic_cast<const ui::Edit*>(c)) {
                // A placeholder shows at half strength, so it does not read as typed text.
                drawTitle(c, edit->displayText(), op, area, om, edit->showsPlaceholder() ? alpha / 2 : alpha, clip);
            }
            break;
        case K::FillRect: fillRect(om, area, op.color, alpha, op.greyed, clip); break;
        case K::Line: drawLine(om, op.from, op.to, op.color, alpha, clip); break;
        case K::Animation:
            if (const auto* box = dynamic_cast<const ui::AnimBox*>(c)) {
                // Fitting to the window overrides the draw type. Without it, any type other than
                // Stretch or Center shows the frame at its own size in the top left corner.
                bool stretch = op.adaptWindow || op.drawType == ui::AnimDrawType::Stretch;
                unsigned align = op.drawType == ui::AnimDrawType::Center ? ui::TEXT_CENTER : ui::TEXT_LEFT_TOP;
                drawImage(c, box->currentImage(), area, stretch ? Fit::Stretch : Fit::Own, align, om, op.color, alpha,
                          op.greyed, clip);
            }
            break;
    }
}

// Draws the laid out rows of a rich text control. Each run has its box relative to its row's
// origin, and layout is not done here: positions and sizes are taken as the control reports them.
void Renderer::drawRichText(const ui::Control* c, const Affine& m, float alpha, const PixelRect& clip) {
    const auto* rich = dynamic_cast<const ui::RichDisplayer*>(c);
    if (!rich || clip.empty()) return;
    ui::FontSet& fonts = system_->fonts();
    for (const ui::RichRow& row : rich->rows()) {
        Point o = rich->contentOrigin(row);
        for (const ui::RichRun& run : row.runs) {
            Rect box = Rect::xywh(o.x + run.x, o.y + run.y, run.w, run.h);
            switch (run.kind) {
                case ui::RichItem::Text: {
                    const ui::FontInfo& font = fonts.find(run.font.empty() ? fonts.defaultFont().name : run.font);
                    // The run's colour is passed for both ends, which switches the font's colour
                    // gradient off.
                    drawTextLine(run.text, {box.left, box.top}, font, run.color, run.color, m, alpha, false, clip);
                    break;
                }
                case ui::RichItem::Image:
                    drawImage(c, run.text, box, Fit::Stretch, 0, m, Color{}, alpha, false, clip);
                    break;
                case ui::RichItem::Anim: {
                    // Shows the first frame as a still picture; an unknown animation or one
                    // without frames draws nothing.
                    const ui::AnimInfo* anim = system_->anims().find(run.text);
                    if (anim && !anim->frames.empty())
                        drawImage(c, anim->frames.front(), box, Fit::Stretch, 0, m, Color{}, alpha, false, clip);
                    break;
                }
                default: break;
            }
        }
    }
}

// ---- primitives

void Renderer::fillRect(const Affine& m, const Rect& r, Color color, float alpha, bool toGrey, const PixelRect& clip) {
    // The colour's own alpha times the opacity inherited from the ancestors; at 0 there is nothing
    // to blend and the scan is skipped.
    float sa = color.a / 255.0f * alpha;
    if (sa <= 0) return;
    scan(canvas_, m, r, screenBox(m, r).intersect(clip),
         [&](uint8_t* p, double, double) { blend(p, color.r, color.g, color.b, sa, toGrey); });
}

void Renderer::drawLine(const Affine& m, Point from, Point to, Color color, float alpha, const PixelRect& clip) {
    double dx = to.x - from.x, dy = to.y - from.y;
    double len = std::sqrt(dx * dx + dy * dy);
    float sa = color.a / 255.0f * alpha;
    // A line without length has no direction, and the division below would be by zero.
    if (len <= 0 || sa <= 0) return;
    double ux = dx / len, uy = dy / len;
    // Line space: t along the line from its start, s across it. The line runs through the centres
    // of the pixels its points name, one unit wide, its end excluded.
    Affine line{ux, uy, -uy, ux, from.x + 0.5, from.y + 0.5};
    Affine lm = m * line;
    // From (2, 3) to (6, 3) the length is 4 and the band covers x from 2.5 to 6.5 and y from 3 to
    // 4. The centres inside are 2.5 to 5.5, so pixels 2 to 5 of row 3 are painted.
    Rect band{0, -0.5f, static_cast<float>(len), 0.5f};
    scan(canvas_, lm, band, screenBox(lm, band).intersect(clip),
         [&](uint8_t* p, double, double) { blend(p, color.r, color.g, color.b, sa, false); });
}

// Loads a picture once and remembers the outcome, with null standing for a missing or damaged
// file. So a bad file is read and logged once per renderer, and a file that appears later is not
// noticed by the same renderer. The pointer stays good as the map grows, because the bitmap has
// its own allocation.
const Bitmap* Renderer::pictureFile(const std::string& file) {
    auto it = pictures_.find(file);
    if (it != pictures_.end()) return it->second.get();
    std::unique_ptr<Bitmap> bm;
    std::string bytes;
    if (engine::engine().files().readAll(file, bytes)) {
        auto decoded = std::make_unique<Bitmap>();
        std::string error;
        if (decodeImage(bytes, *decoded, error)) bm = std::move(decoded);
        else ui::logError("Renderer.pictureFile " + file + ": " + error);
    } else {
        // Art that is not there yet is normal: the image shows as a tile with its name.
        if (GAME_DEBUG) ui::logDebug("Renderer.pictureFile no file " + file);
    }
    return pictures_.emplace(file, std::move(bm)).first->second.get();
}

// Resolves an image name, works out where the picture goes, and draws it by the wanted fit. A name
// without a usable picture becomes a coloured tile that shows the name.
void Renderer::drawImage(const ui::Control* c, const std::string& name, const Rect& area, Fit fit, unsigned align,
                         const Affine& m, Color tint, float alpha, bool toGrey, const PixelRect& clip) {
    if (name.empty() || alpha <= 0) return;
    const ui::ImageInfo* info = system_->images().findFor(name, c->type());
    const Bitmap* bm = nullptr;
    Rect src;
    float ownW = area.width(), ownH = area.height();
    if (info) {
        // The size comes from the image's entry even when its file is missing, so the tile takes
        // the place the picture would have.
        ownW = info->w, ownH = info->h;
        if (!info->file.empty()) bm = pictureFile(info->file);
        if (bm) {
            // The entry's rectangle is cut to the real bitmap, so a wrong entry cannot lead the
            // sampling outside it. When nothing is left, the name tile is drawn instead.
            src = Rect::xywh(info->x, info->y, info->w, info->h).intersect({0, 0, float(bm->width), float(bm->height)});
            if (src.width() <= 0 || src.height() <= 0) bm = nullptr;
        }
    } else if (isPictureFileName(name)) {
        bm = pictureFile(name);
        if (bm) ownW = float(bm->width), ownH = float(bm->height), src = {0, 0, ownW, ownH};
    }
    Rect dst = area;
    // The free room is shared out by the alignment: a picture 40 wide centred in an area of 100
    // starts 30 in. When the picture is larger, the room is negative and a centred one sticks out
    // equally on both sides.
    if (fit == Fit::Own) {
        float x = area.left + alignX(align) * (area.width() - ownW);
        float y = area.top + alignY(align) * (area.height() - ownH);
        dst = Rect::xywh(x, y, ownW, ownH);
    }
    if (!bm) {
        drawNameTile(name, dst, m, alpha, toGrey, clip);
        return;
    }
    switch (fit) {
        case Fit::Stretch:
        case Fit::Own: drawPicture(*bm, src, dst, dst, m, tint, alpha, toGrey, false, clip); break;
        case Fit::Tile:
            // The target rectangle is the first copy at its natural size, one source pixel to one
            // local unit; the area is the part to paint, which the copies fill.
            drawPicture(*bm, src, Rect::xywh(area.left, area.top, src.width(), src.height()), area, m, tint, alpha,
                        toGrey, true, clip);
            break;
        case Fit::NineSlice: {
            float l = info->insetLeft, t = info->insetTop, r = info->insetRight, b = info->insetBottom;
            // Borders wider than the area shrink in proportion, so a small area still shows all four.
            float dl = l, dr = r, dt = t, db = b;
            // Borders of 20 and 20 in an area 30 wide give k = 0.75, so 15 each. The middle column
            // is then empty and the loop below skips it.
            if (dl + dr > dst.width() && dl + dr > 0) {
                float k = dst.width() / (dl + dr);
                dl *= k, dr *= k;
            }
            if (dt + db > dst.height() && dt + db > 0) {
                float k = dst.height() / (dt + db);
                dt *= k, db *= k;
            }
            // The source grid keeps the full insets while the target grid uses the shrunk ones, so
            // a corner is scaled down whole and not cut off.
            const float sx[4] = {src.left, src.left + l, src.right - r, src.right};
            const float sy[4] = {src.top, src.top + t, src.bottom - b, src.bottom};
            const float px[4] = {dst.left, dst.left + dl, dst.right - dr, dst.right};
            const float py[4] = {dst.top, dst.top + dt, dst.bottom - db, dst.bottom};
            for (int j = 0; j < 3; ++j) {
                for (int i = 0; i < 3; ++i) {
                    Rect s{sx[i], sy[j], sx[i + 1], sy[j + 1]};
                    Rect d{px[i], py[j], px[i + 1], py[j + 1]};
                    // Empty cells come from zero insets or from borders that use up the whole
                    // area.
                    if (s.width() <= 0 || s.height() <= 0 || d.width() <= 0 || d.height() <= 0) continue;
                    drawPicture(*bm, s, d, d, m, tint, alpha, toGrey, false, clip);
                }
            }
            break;
        }
    }
}

// Maps `src` of the bitmap onto `dst` in local space and paints what lies inside `cut`. The two
// differ for tiling, where `dst` is one tile and `cut` the whole area.
void Renderer::drawPicture(const Bitmap& bm, const Rect& src, const Rect& dst, const Rect& cut, const Affine& m,
                           Color tint, float alpha, bool toGrey, bool tiled, const PixelRect& clip) {
    if (dst.width() <= 0 || dst.height() <= 0) return;
    // The first and last pixel that sampling may touch, both included: a source from 10 to 20
    // gives 10 and 19. The lower bound of the last one is the first, so the range holds at least
    // one pixel.
    const int x0 = std::clamp(static_cast<int>(std::floor(src.left)), 0, bm.width - 1);
    const int y0 = std::clamp(static_cast<int>(std::floor(src.top)), 0, bm.height - 1);
    const int x1 = std::clamp(static_cast<int>(std::ceil(src.right)) - 1, x0, bm.width - 1);
    const int y1 = std::clamp(static_cast<int>(std::ceil(src.bottom)) - 1, y0, bm.height - 1);
    // Source pixels per local unit: 32 pixels drawn 64 units wide give 0.5. A vanishingly small
    // target can make this overflow to infinity, hence the test below.
    const double ku = src.width() / dst.width(), kv = src.height() / dst.height();
    if (!std::isfinite(ku) || !std::isfinite(kv)) return;
    const float tr = tint.r / 255.0f, tg = tint.g / 255.0f, tb = tint.b / 255.0f;
    const float ta = tint.a / 255.0f * alpha;
    // True when a pixel would pass through untinted, at full opacity and in colour; `put` may then
    // copy opaque pixels directly.
    const bool plain = tint == Color{} && alpha >= 1 && !toGrey;
    auto put = [&](uint8_t* p, const Tap& col, const Tap& row) {
        if (plain && col.t == 0 && row.t == 0) {
            // An opaque pixel copied as it is: what blending it would give, without the arithmetic.
            const uint8_t* q = bm.pixel(col.i0, row.i0);
            if (q[3] == 255) {
                p[0] = q[0], p[1] = q[1], p[2] = q[2], p[3] = 255;
                return;
            }
        }
        float s[4];
        mix(bm, col, row, s);
        // Fully transparent samples are skipped. The sampled alpha is brought from 0..255 to 0..1
        // and multiplied by the tint's alpha and the inherited opacity.
        if (s[3] > 0) blend(p, s[0] * tr, s[1] * tg, s[2] * tb, s[3] * (1 / 255.0f) * ta, toGrey);
    };
    const PixelRect box = screenBox(m, cut).intersect(clip);
    if (box.empty()) return;
    // Tiling is left to the general path, as the columns found here do not wrap around.
    if (!tiled && m.axisAligned()) {
        // Unturned: every row samples the same columns, so they are found once.
        std::vector<Tap> cols(static_cast<size_t>(box.right - box.left));
        for (int px = box.left; px < box.right; ++px)
            cols[static_cast<size_t>(px - box.left)] = tapAt(src.left + ((px + 0.5 - m.e) / m.a - dst.left) * ku, x0, x1);
        for (int py = box.top; py < box.bottom; ++py) {
            // With no rotation the inverse map is one subtraction and one division per axis. At
            // scale 1 and whole positions the samples fall on pixel centres, so `put` takes its
            // direct copy.
            Tap row = tapAt(src.top + ((py + 0.5 - m.f) / m.d - dst.top) * kv, y0, y1);
            uint8_t* p = canvas_.pixel(box.left, py);
            for (const Tap& col : cols) put(p, col, row), p += 4;
        }
        return;
    }
    scan(canvas_, m, cut, box, [&](uint8_t* p, double lx, double ly) {
        double ox = lx - dst.left, oy = ly - dst.top;
        if (tiled) {
            // Brings the position back into the first tile: with tiles 32 wide, 70 becomes 6.
            // Sampling still clamps at the tile's border, so colours are not blended across a
            // seam.
            ox -= std::floor(ox / dst.width()) * dst.width();
            oy -= std::floor(oy / dst.height()) * dst.height();
        }
        put(p, tapAt(src.left + ox * ku, x0, x1), tapAt(src.top + oy * kv, y0, y1));
    });
}

// Stands in for art: a flat colour taken from the name, a darker edge and the name itself. Maps
// and actors are drawn with it too.
void Renderer::drawNameTile(const std::string& name, const Rect& area, const Affine& m, float alpha, bool toGrey,
                            const PixelRect& clip) {
    if (area.width() <= 0 || area.height() <= 0) return;
    Color fill = tileColor(name);
    fillRect(m, area, fill, alpha, toGrey, clip);
    // Smaller tiles get no edge, as it would leave no fill visible.
    if (area.width() >= 3 && area.height() >= 3) {
        Color edge{static_cast<uint8_t>(fill.r / 2), static_cast<uint8_t>(fill.g / 2), static_cast<uint8_t>(fill.b / 2),
                   255};
        fillRect(m, {area.left, area.top, area.right, area.top + 1}, edge, alpha, toGrey, clip);
        fillRect(m, {area.left, area.bottom - 1, area.right, area.bottom}, edge, alpha, toGrey, clip);
        // The side strips stop one unit short at both ends, because the top and bottom strips hold
        // the corners already; a translucent tile would otherwise blend them twice.
        fillRect(m, {area.left, area.top + 1, area.left + 1, area.bottom - 1}, edge, alpha, toGrey, clip);
        fillRect(m, {area.right - 1, area.top + 1, area.right, area.bottom - 1}, edge, alpha, toGrey, clip);
    }
    // The name in its top-left corner, where centred titles seldom reach, as large as fits (12
    // points at most), cut at the tile's edges.
    if (area.height() < 8) return;
    // Leaves 2 units above and below: a height of 14 gives size 10. The loop then narrows long
    // names down to 6 at the least, and what is still too wide is cut by the clip below.
    int size = static_cast<int>(std::min(12.0f, area.height() - 4));
    while (size > 6 && ui::metrics::textWidth(name, size) > area.width() - 4) --size;
    ui::FontInfo font;
    font.size = size;
    Color ink{255, 255, 255, 230};
    drawTextLine(name, {area.left + 2, area.top + 2}, font, ink, ink, m, alpha, toGrey,
                 clip.intersect(screenBox(m, area)));
}

// Splits the text into lines, places the block as a whole vertically and each line by itself
// horizontally, then adds the font's offsets.
void Renderer::drawTitle(const ui::Control* c, const std::string& text, const ui::DrawOp& op, const Rect& area,
                         const Affine& m, float alpha, const PixelRect& clip) {
    if (text.empty() || alpha <= 0) return;
    ui::FontSet& fonts = system_->fonts();
    // The operation's font wins, then the control's, then the default one.
    const std::string& fontName = !op.font.empty() ? op.font : c->font();
    const ui::FontInfo& font = fonts.find(fontName.empty() ? fonts.defaultFont().name : fontName);
    // A title colour set on the control replaces both font colours, so such a title is drawn
    // without a gradient.
    Color color = c->titleColor().value_or(font.color);
    Color color2 = c->titleColor() ? color : font.color2;
    unsigned align = op.align ? op.align : font.align;
    std::vector<std::string> lines = splitLines(text);
    const float size = static_cast<float>(font.size);
    // Lines stand exactly one font size apart. Three lines of size 20 make 60, and centred in an
    // area 100 high they start 20 down.
    const float blockH = size * static_cast<float>(lines.size());
    float y = area.top + alignY(align) * (area.height() - blockH) + static_cast<float>(font.offsetY);
    for (const std::string& line : lines) {
        float w = ui::metrics::textWidth(line, font.size);
        float x = area.left + alignX(align) * (area.width() - w) + static_cast<float>(font.offsetX);
        drawTextLine(line, {x, y}, font, color, color2, m, alpha, op.greyed, clip);
        y += size;
    }
}

// Draws one line of text with its top left corner at `at`. The pen moves by the toolkit's metrics
// and not by the font's advances, so the drawn width agrees with what layout measured.
void Renderer::drawTextLine(const std::string& text, Point at, const ui::FontInfo& font, Color color, Color color2,
                            const Affine& m, float alpha, bool toGrey, const PixelRect& clip) {
    if (text.empty() || alpha <= 0 || clip.empty()) return;
    // Glyphs are rasterised at their size on the screen, not at their local size, so enlarged text
    // stays sharp.
    const double k = m.unit();
    if (!std::isfinite(k) || k <= 0) return;
    const float size = static_cast<float>(font.size);
    // Glyphs of a control scaled far up are rendered at a bounded size and scaled like a picture.
    const double wanted = std::round(size * k);
    const int pixels = static_cast<int>(std::clamp(wanted, 1.0, double(kMaxGlyphPixels)));
    // Size 16 at scale 1.5 gives 24 pixels and kg = 1.5. Size 100 at scale 8 would need 800, is
    // held at 512, and kg = 5.12; the rest of the scaling is left to the glyph's map.
    const double kg = pixels / static_cast<double>(size);  // glyph pixels to a local unit
    const int stroke = font.stroke ? static_cast<int>(std::clamp(std::round(font.strokeWidth * kg), 1.0, 64.0)) : 0;
    // Whole pixel positions give crisp text, but the snapped map is a pure move. So it is used
    // only when the glyph was made at its full size and the text is not turned or mirrored.
    const bool snap = m.axisAligned() && wanted <= kMaxGlyphPixels;
    // Outlines first, all of them, so that no outline covers a neighbouring glyph's fill.
    for (int pass = stroke > 0 ? 0 : 1; pass < 2; ++pass) {
        const bool outline = pass == 0;
        const Color c1 = outline ? font.strokeColor : color;
        const Color c2 = outline ? font.strokeColor : color2;
        float pen = at.x;
        for (size_t pos = 0; pos < text.size();) {
            // decode() moves `pos` past the character it returns, which is what advances this
            // loop.
            char32_t ch = ui::metrics::decode(text, pos);
            float adv = ui::metrics::advance(ch, font.size);
            if (adv <= 0) continue;
            float cellX = pen;
            pen += adv;
            // Spaces, including the full width one, have moved the pen already and have nothing to
            // paint.
            if (ch == U' ' || ch == U'\t' || ch == 0x3000) continue;
            const Glyph* g = glyphs_->glyph(ch, pixels, static_cast<float>(adv * kg), font.bold, outline ? stroke : 0);
            // Null can also mean a blank character, so boxes are drawn only when no face is open,
            // and in the fill pass alone so they appear once.
            if (!g) {
                if (!glyphs_->hasFaces() && !outline) {
                    // No face at all: a box per character keeps the text's shape readable.
                    Rect box = Rect::xywh(cellX + adv * 0.15f, at.y + size * 0.15f, adv * 0.7f, size * 0.7f);
                    fillRect(m, {box.left, box.top, box.right, box.top + 1}, c1, alpha, toGrey, clip);
                    fillRect(m, {box.left, box.bottom - 1, box.right, box.bottom}, c1, alpha, toGrey, clip);
                    fillRect(m, {box.left, box.top, box.left + 1, box.bottom}, c1, alpha, toGrey, clip);
                    fillRect(m, {box.right - 1, box.top, box.right, box.bottom}, c1, alpha, toGrey, clip);
                }
                continue;
            }
            // Glyph space: screen pixels, origin at the pen on the baseline.
            Point base = m.apply({cellX, at.y + size * kBaseline});
            // The unsnapped map reads from right to left: centre the glyph in its cell, bring
            // glyph pixels back to local units, move to the pen on the baseline, then apply the
            // control's map.
            Affine gm = snap ? Affine::translate(std::round(base.x + g->penOffset), std::round(base.y))
                             : m * Affine::translate(cellX, at.y + size * kBaseline) * Affine::scale(1 / kg, 1 / kg) *
                                   Affine::translate(g->penOffset, 0);
            // `top` counts up from the baseline while y grows downward here, hence the minus sign.
            // The shader below undoes both shifts to get back to positions in the glyph.
            Rect r = Rect::xywh(static_cast<float>(g->left), static_cast<float>(-g->top), static_cast<float>(g->width),
                                static_cast<float>(g->height));
            // The gradient spans the row of text and not the single glyph, so neighbouring letters
            // match in colour. For 24 pixel glyphs the row runs from -19.2 to 4.8 around the
            // baseline, and y = -7.2 lies halfway between the two colours.
            const double rowTop = -size * kBaseline * kg;
            const double rowH = size * kg;
            const bool gradient = !(c1 == c2);
            const float ca1 = c1.a / 255.0f * alpha;
            scan(canvas_, gm, r, screenBox(gm, r).intersect(clip), [&](uint8_t* p, double gx, double gy) {
                float cov = coverageAt(*g, gx - g->left, gy + g->top);
                if (cov <= 0) return;
                if (!gradient) {
                    blend(p, c1.r, c1.g, c1.b, cov / 255.0f * ca1, toGrey);
                    return;
                }
                float t = static_cast<float>(std::clamp((gy - rowTop) / rowH, 0.0, 1.0));
                float r0 = c1.r + (c2.r - c1.r) * t, g0 = c1.g + (c2.g - c1.g) * t, b0 = c1.b + (c2.b - c1.b) * t;
                // Alpha runs from the first colour to the second as well, so a gradient can also
                // fade.
                float a0 = (c1.a + (c2.a - c1.a) * t) / 255.0f * alpha;
                blend(p, r0, g0, b0, cov / 255.0f * a0, toGrey);
            });
        }
    }
}

// Uses a new renderer with the default options, so fonts and pictures are loaded again on each
// call and nothing cached earlier can show. False means the file could not be written, which
// writePng has logged.
bool writeSnapshot(const std::string& path) {
    Renderer renderer;
    renderer.render();
    return renderer.writePng(path);
}

}  // namespace rpg::render
