/*
 * Composes pictures from named images and puts them on controls. A draw between beginDraw and
 * endDraw looks its image up in the UI system's image set, cuts it to a fraction and adds a Piece
 * to the current image; setBoxImage then puts those pieces on a box in order. The current image is
 * a single shared reference, so brackets cannot be nested. setBoxProgress runs the whole sequence,
 * while DrawImageBoxNumberString draws straight onto its box.
 */
#include "game/logic/kit/ImageAids.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/ui/UiSystem.h"
#include "launch/framework/Log.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

namespace image_set {

namespace {

// Held weakly: the caller must keep the image alive during the bracket, because once its last
// owner lets go, lock() gives null and further draws are dropped.
std::weak_ptr<Image>& drawing() {
    static std::weak_ptr<Image> image;
    return image;
}

ui::ImageSet& images() { return ui::UiSystem::get().images(); }

// Not-a-number is tested first because std::clamp would hand it back unchanged.
double clampFraction(double f) { return std::isnan(f) ? 0 : std::clamp(f, 0.0, 1.0); }

// The part of a named image, registered under a name of its own so that it draws as an image.
const ui::ImageInfo* partOf(const ui::ImageInfo& whole, double fraction, bool bottom) {
    if (fraction >= 1) return &whole;
    char tag[32];
    // The fraction goes into the name with four decimals, so 0.33333 becomes "@L0.3333". Fractions
    // that round alike share the part registered first, which limits how many entries a moving bar
    // can add to the image set.
    std::snprintf(tag, sizeof tag, "@%c%.4f", bottom ? 'B' : 'L', fraction);
    std::string name = whole.name + tag;
    if (const ui::ImageInfo* known = images().find(name)) return known;
    ui::ImageInfo part = whole;
    part.name = name;
    part.insetLeft = part.insetTop = part.insetRight = part.insetBottom = 0;
    if (bottom) {
        float h = static_cast<float>(whole.h * fraction);
        // An image 40 high at y = 100 cut to 0.25 gives a part 10 high at y = 130.
        part.y = whole.y + whole.h - h;
        part.h = h;
    } else {
        part.w = static_cast<float>(whole.w * fraction);
    }
    // Looked up again after registering, so that the caller gets the set's own entry and not the
    // address of the local part.
    images().registerImage(part);
    return images().find(name);
}

void drawPart(const char* who, const std::string& name, double fraction, bool bottom, float x, float y) {
    std::shared_ptr<Image> target = drawing().lock();
    if (!target) return;
    const ui::ImageInfo* whole = images().find(name);
    if (!whole) {
        Log::Error("image_set.%s unknown image %s", who, name);
        return;
    }
    fraction = clampFraction(fraction);
    // Leaving here also keeps parts of zero size out of the image set.
    if (fraction <= 0) return;
    const ui::ImageInfo* part = partOf(*whole, fraction, bottom);
    if (!part) return;
    // Moves a bottom part down by the height cut away: 10 of 40 drawn at y = 0 lands at 30, so a
    // bar grows upwards from a fixed foot.
    float top = bottom ? y + whole->h - part->h : y;
    target->add({part->name, ui::Rect::xywh(x, top, part->w, part->h)});
}

}  // namespace

std::shared_ptr<Image> createImage(float w, float h) { return std::make_shared<Image>(std::max(0.0f, w), std::max(0.0f, h)); }

std::shared_ptr<Image> createImageWithName(const std::string& name) {
    const ui::ImageInfo* info = images().find(name);
    if (!info) {
        Log::Error("image_set.createImageWithName unknown image %s", name);
        // An empty image is returned in place of null, so callers such as setBoxProgress may use
        // the result without a check.
        return createImage(0, 0);
    }
    return createImage(info->w, info->h);
}

void beginDraw(const std::shared_ptr<Image>& image) { drawing() = image; }

void drawImage(const std::string& name, float x, float y) { drawPart("drawImage", name, 1, false, x, y); }

void drawImageProgress(const std::string& name, double fraction, float x, float y) {
    drawPart("drawImageProgress", name, fraction, false, x, y);
}

void drawImageVProgress(const std::string& name, double fraction, float x, float y) {
    drawPart("drawImageVProgress", name, fraction, true, x, y);
}

void endDraw() { drawing().reset(); }

void setBoxImage(ui::Control* box, const Image& image, float x, float y) {
    if (!box) return;
    // Both the earlier draws and the box's own image are removed first, so a repeated call
    // replaces the picture and does not pile up pieces.
    box->clearDraws();
    box->setImage("");
    for (const Piece& p : image.pieces())
        ui_util::CreateNormalImagePtr(box, p.image,
                                      ui::Rect{p.area.left + x, p.area.top + y, p.area.right + x, p.area.bottom + y});
}

void setBoxProgress(ui::Control* box, const std::string& background, const std::string& fill, double fraction,
                    bool fromBottom) {
    if (!box) return;
    // Infinity counts as 0 here, whereas clampFraction would turn positive infinity into 1.
    const double part = std::isfinite(fraction) ? std::clamp(fraction, 0.0, 1.0) : 0;
    // This local pointer keeps the image alive until setBoxImage has read its pieces.
    auto image = createImageWithName(background);
    beginDraw(image);
    drawImage(background, 0, 0);
    if (fromBottom) drawImageVProgress(fill, part, 0, 0);
    else drawImageProgress(fill, part, 0, 0);
    endDraw();
    setBoxImage(box, *image);
}

// Only asks the image set; the second argument has no effect and nothing is loaded.
bool preLoadImage(const std::string& name, bool) { return images().has(name); }

std::pair<float, float> getImageSize(const std::string& name) {
    const ui::ImageInfo* info = images().find(name);
    return info ? std::pair{info->w, info->h} : std::pair{0.0f, 0.0f};
}

}  // namespace image_set

namespace ui_util {

std::pair<float, float> DrawImageBoxNumberString(ui::Control* box, const std::string& prefix, const Value& number) {
    if (!box) return {0, 0};
    std::string text = number.toString();
    box->clearDraws();
    box->setImage("");
    ui::ImageSet& images = ui::UiSystem::get().images();
    float x = 0, h = 0;
    // Goes byte by byte, so only single-byte characters can match an image. Images 10, 20 and 20
    // wide end with x = 50, and h is the tallest of them; a skipped character takes no width.
    for (char c : text) {
        const ui::ImageInfo* digit = images.find(prefix + c);
        if (!digit) continue;
        CreateNormalImagePtr(box, digit->name, ui::Rect::xywh(x, 0, digit->w, digit->h));
        x += digit->w;
        h = std::max(h, digit->h);
    }
    return {x, h};
}

}  // namespace ui_util

}  // namespace rpg
