#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Value.h"
#include "engine/ui/Control.h"

namespace rpg {

// Off-screen drawing: an image is composed of named images (whole, or the left or bottom part of one)
// and then set on an image box, which draws the pieces in order.
namespace image_set {

struct Piece {
    std::string image;  // a named image of the image set (a part of one is registered under its own name)
    ui::Rect area;      // where it lies in the composed image
};

class Image {
public:
    Image(float w, float h) : w_(w), h_(h) {}
    float width() const { return w_; }
    float height() const { return h_; }
    const std::vector<Piece>& pieces() const { return pieces_; }
    void add(Piece piece) { pieces_.push_back(std::move(piece)); }

private:
    float w_, h_;
    std::vector<Piece> pieces_;
};

// An empty image of a size.
std::shared_ptr<Image> createImage(float w, float h);
// An empty image the size of a named image (0 x 0, with an error line, when the name is unknown).
std::shared_ptr<Image> createImageWithName(const std::string& name);

// Draws go into the image of the last beginDraw until endDraw; draws outside a bracket are dropped.
void beginDraw(const std::shared_ptr<Image>& image);
void drawImage(const std::string& name, float x, float y);
// The left part of a named image: `fraction` (0 to 1) of its width.
void drawImageProgress(const std::string& name, double fraction, float x, float y);
// The bottom part of a named image: `fraction` (0 to 1) of its height, standing on the same bottom.
void drawImageVProgress(const std::string& name, double fraction, float x, float y);
void endDraw();

// Shows a composed image on an image box, its top-left corner at (x, y) of the box, in place of the
// box's draws.
void setBoxImage(ui::Control* box, const Image& image, float x = 0, float y = 0);

// A bar on an image box: an image the size of the background, the background, and over it the part
// of the fill that the fraction gives (0 to 1; anything else is clamped, not a number draws none),
// from the left or from the bottom. Nothing for a null box.
void setBoxProgress(ui::Control* box, const std::string& background, const std::string& fill, double fraction,
                    bool fromBottom = false);

// Whether a named image can be drawn now (the image set holds it).
bool preLoadImage(const std::string& name, bool sync = true);
// The width and height of a named image; 0 x 0 for an unknown name.
std::pair<float, float> getImageSize(const std::string& name);

}  // namespace image_set

namespace ui_util {

// Draws a number (or a text such as "+120") into an image box with one image per character, the
// prefix followed by the character ("num2_1"), side by side from the box's top-left corner, in place
// of the box's draws. A character without an image is left out. Returns the drawn width and height.
std::pair<float, float> DrawImageBoxNumberString(ui::Control* box, const std::string& prefix, const Value& number);

}  // namespace ui_util

}  // namespace rpg
