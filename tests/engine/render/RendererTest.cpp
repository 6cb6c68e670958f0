/*
 * Builds small trees of controls on a UI test fixture, renders them into an in-memory picture and
 * checks the result pixel by pixel. Most tests follow one path: helpers create controls and attach
 * draw operations, draw() renders the tree, and at(), count() or inked() read the last picture, so
 * a change to the tree shows only after another draw(). Where glyph shapes or blending make exact
 * values impractical, tests count pixels of a rough colour or allow a small tolerance. The tests
 * at the end need no UI and feed the PNG and JPEG codecs round trips and damaged input.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cmath>
#include <cstdlib>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>

#include <jpeglib.h>
#include <libdeflate.h>

#include "engine/render/Renderer.h"
#include "engine/ui/Colors.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiFixture.h"
#include "support/FileHelpers.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

using render::Bitmap;
using render::Renderer;
using ui::Color;
using ui::ControlType;
using ui::DrawKind;
using ui::Layer;

// Also the clear colour: a pixel that no control touched reads as exactly this value, so tests
// compare with it to show that nothing was drawn.
constexpr Color kBlack{0, 0, 0, 255};
constexpr Color kRed{255, 0, 0, 255};
constexpr Color kBlue{0, 0, 255, 255};
constexpr Color kWhite{255, 255, 255, 255};
constexpr Color kGreen{0, 255, 0, 255};

// Alpha takes part in the comparison, so a black pixel that is not fully opaque counts as not
// black too.
bool notBlack(Color c) { return !(c == kBlack); }
// The limits are loose on purpose: smoothed glyph edges mix the text colour with what lies behind,
// and only pixels close to the pure colour should count.
bool reddish(Color c) { return c.r > 200 && c.g < 60 && c.b < 60; }
bool whitish(Color c) { return c.r > 200 && c.g > 200 && c.b > 200; }

// How many pixels of the rectangle x0..x1, y0..y1 (ends excluded) satisfy `pred`.
template <class Pred>
int count(const Bitmap& pic, int x0, int y0, int x1, int y1, Pred pred) {
    // An empty or reversed rectangle never enters the loops and gives 0.
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += pred(pic.at(x, y)) ? 1 : 0;
    return n;
}

// Channels may differ by `tolerance` (rounding of blends and JPEG's own error).
::testing::AssertionResult near(Color got, Color want, int tolerance = 1) {
    // Tests the difference in both directions, with the tolerance itself still accepted: at the
    // default of 1, 127 against 128 passes and 126 against 128 fails.
    auto off = [&](int a, int b) { return a - b > tolerance || b - a > tolerance; };
    if (off(got.r, want.r) || off(got.g, want.g) || off(got.b, want.b) || off(got.a, want.a))
        return ::testing::AssertionFailure() << "got " << ui::colorText(got) << ", want " << ui::colorText(want);
    return ::testing::AssertionSuccess();
}

// GoogleTest constructs a new fixture for each test, so every test starts with its own renderer.
// Controls come from the base fixture's frame() and child(), and files go under its tempDir.
class RendererTest : public UiTest {
protected:
    // A frame filled with one colour.
    ui::Control* filled(const std::string& name, float x, float y, float w, float h, Color color,
                        ui::Control* parent = nullptr) {
        // Without a parent the control becomes a frame of its own and x, y are screen positions;
        // with one, they are relative to that parent.
        ui::Control* f = parent ? child(parent, ControlType::Window, name, x, y, w, h) : frame(name, x, y, w, h);
        ui::DrawOp op;
        op.kind = DrawKind::FillRect;
        op.color = color;
        // The operation's rectangle stays at its default, which makes the fill cover the control's
        // whole area.
        f->addDraw(op);
        return f;
    }
    // A frame that draws its title in a font.
    ui::Control* titled(const std::string& name, float x, float y, float w, float h, const std::string& title,
                        const std::string& font) {
        ui::Control* f = frame(name, x, y, w, h);
        f->setTitle(title);
        f->setFont(font);
        add(f, DrawKind::Title);
        return f;
    }
    // Returns the pointer to the attached operation, so a test can still set its alignment,
    // rectangle, mirroring or greying before drawing.
    ui::DrawOp* add(ui::Control* c, DrawKind kind, const std::string& image = "") {
        ui::DrawOp op;
        op.kind = kind;
        op.image = image;
        return c->addDraw(op);
    }
    // Image "quad": four colours in 2 x 2 cells of a 4 x 4 picture, red, blue / white, green. Its file.
    std::string quadPicture() {
        Bitmap quad(4, 4, kRed);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) {
                // The upper two rows are red then blue, the lower two white then green. Pixel (3,
                // 0) is blue, (0, 3) white and (3, 3) green, so each corner tells which way the
                // picture was turned.
                Color c = y < 2 ? (x < 2 ? kRed : kBlue) : (x < 2 ? kWhite : kGreen);
                uint8_t* p = quad.pixel(x, y);
                p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
            }
        return picture("quad", quad);
    }
    // A picture file under the temporary folder, registered whole (or by `area`) as image `name`.
    std::string picture(const std::string& name, const Bitmap& bm, ui::Rect area = {}, ui::Rect insets = {}) {
        std::string bytes, error;
        // A non-fatal check, because GoogleTest's ASSERT macros return without a value and cannot
        // be used in a function that returns a string.
        EXPECT_TRUE(render::encodePng(bm, bytes, error)) << error;
        std::string path = tempDir + name + ".png";
        writeFile(path, bytes);
        // Only the width decides: a default area has width 0 and is replaced by the full size of
        // the bitmap.
        registerArea(name, path, area.width() > 0 ? area : ui::Rect{0, 0, float(bm.width), float(bm.height)}, insets);
        return path;
    }
    void registerArea(const std::string& name, const std::string& file, ui::Rect area, ui::Rect insets = {}) {
        ui::ImageInfo info;
        info.name = name;
        info.file = file;
        // An area is given by its edges but stored as origin and size: {2, 2, 4, 4} becomes x 2, y
        // 2, w 2, h 2. The insets use the same Rect type merely as four border widths, so they are
        // copied without subtraction.
        info.x = area.left, info.y = area.top, info.w = area.width(), info.h = area.height();
        info.insetLeft = insets.left, info.insetTop = insets.top;
        info.insetRight = insets.right, info.insetBottom = insets.bottom;
        ui().images().registerImage(info);
    }
    const Bitmap& draw() { return renderer.render(); }
    // Reads the picture left by the last render and does not draw again.
    Color at(int x, int y) { return renderer.picture().at(x, y); }
    struct At {
        int x, y;
        Color want;
    };
    void expectPixels(std::initializer_list<At> points) {
        // The checks are non-fatal, so one run reports each wrong point along with its
        // coordinates.
        for (const At& p : points) EXPECT_EQ(at(p.x, p.y), p.want) << "at " << p.x << ", " << p.y;
    }
    // Whether any pixel of the rectangle differs from the clear colour.
    bool inked(int x0, int y0, int x1, int y1) { return count(renderer.picture(), x0, y0, x1, y1, notBlack) > 0; }

    Renderer renderer;
};

TEST_F(RendererTest, FilledRectangleCoversExactlyItsPixels) {
    filled("A", 10, 20, 100, 50, kRed);
    draw();
    // The far edges are excluded: x runs from 10 to 10 + 100 - 1 = 109 and y from 20 to 20 + 50 -
    // 1 = 69. Pixels 110, 9 and 70 lie one step outside.
    expectPixels({{10, 20, kRed}, {109, 69, kRed}, {110, 20, kBlack}, {9, 20, kBlack}, {10, 70, kBlack}});
    EXPECT_EQ(renderer.picture().width, 640);
    EXPECT_EQ(renderer.picture().height, 960);
}

TEST_F(RendererTest, HiddenControlAndItsSubtreeAreNotDrawn) {
    ui::Control* hidden = filled("Hidden", 0, 0, 50, 50, kRed);
    filled("inner", 10, 10, 10, 10, kBlue, hidden);
    hidden->setVisible(false);
    ui::Control* shown = filled("Shown", 100, 0, 50, 50, kRed);
    // This child would cover x 100 to 109 and y 0 to 9, so red at (105, 5) shows both that its
    // parent is drawn and that it is not.
    filled("gone", 0, 0, 10, 10, kBlue, shown)->setVisible(false);
    draw();
    expectPixels({{5, 5, kBlack}, {15, 15, kBlack}, {105, 5, kRed}});
}

TEST_F(RendererTest, LayersAndOrderStampsStackAsHitTestingDoes) {
    ui::Control* top = filled("Top", 0, 0, 100, 100, kBlue);
    // The blue frame is created first and would lie below by creation order. In the overlap, x and
    // y from 50 to 99, its layer must outweigh that order.
    top->setLayer(Layer::Top);
    filled("Normal", 50, 50, 100, 100, kRed);
    ui::Control* first = filled("First", 300, 0, 100, 100, kRed);
    filled("Second", 350, 0, 100, 100, kBlue);
    // A child lies above its parent whatever its own layer.
    ui::Control* low = filled("low", 0, 0, 20, 20, kWhite, first);
    low->setLayer(Layer::Bottom);
    draw();
    // At (75, 75) the layer decides. At (375, 50) both frames share a layer, so the later one
    // covers the earlier. At (305, 5) the child in the bottom layer still covers its parent.
    expectPixels({{75, 75, kBlue}, {375, 50, kBlue}, {305, 5, kWhite}});
    EXPECT_EQ(ui().hitTest(75, 75), top);

    // Changes the order within the layer only. Drawing and hit testing must both switch to this
    // frame, otherwise a touch would reach a control other than the one seen.
    first->moveToFront();
    draw();
    EXPECT_EQ(at(375, 50), kRed);
    EXPECT_EQ(ui().hitTest(375, 50), first);
}

TEST_F(RendererTest, AlphaBlendsAndMultipliesDownTheTree) {
    struct Case {
        const char* what;
        float parentAlpha, childAlpha;
        Color fill;
        Color want;
    } cases[] = {
        {"opaque", 255, 255, kRed, {255, 0, 0, 255}},
        {"control at half", 255, 128, kRed, {128, 0, 0, 255}},
        {"colour at half", 255, 255, {255, 0, 0, 128}, {128, 0, 0, 255}},
        {"parent and child at half", 128, 128, kRed, {64, 0, 0, 255}},
        {"transparent", 255, 0, kRed, kBlack},
    };
    // The factors multiply: with parent and child at 128, red is 255 x 128/255 x 128/255, about
    // 64. The wanted alpha stays 255 because the blend lands on an opaque black background.
    for (const Case& c : cases) {
        ui::Control* parent = frame("P", 0, 0, 100, 100);
        parent->setAlpha(c.parentAlpha);
        filled("c", 0, 0, 10, 10, c.fill, parent)->setAlpha(c.childAlpha);
        draw();
        EXPECT_TRUE(near(at(5, 5), c.want)) << c.what;
        // Takes the frame away so that the next case blends over plain black and not over this
        // case's colour.
        parent->release();
    }
    // Over a colour: half red over white.
    filled("White", 0, 0, 10, 10, kWhite);
    // Created after the white frame, so it lies on top. Red stays 255, while green and blue keep
    // 127/255 of the white below, which gives 127.
    filled("Red", 0, 0, 10, 10, {255, 0, 0, 128});
    draw();
    EXPECT_TRUE(near(at(5, 5), {255, 127, 127, 255}));
}

TEST_F(RendererTest, ClippingAncestorsCutTheirChildrenAndScrollMovesThem) {
    auto* area = dynamic_cast<ui::ScrollArea*>(child(root(), ControlType::ScrollWidget, "Scroll", 100, 100, 50, 50));
    // A fatal check: the lines below use the pointer, so a control of another type must end the
    // test here.
    ASSERT_NE(area, nullptr);
    // The content is 200 wide in a view of 50, which leaves room to scroll sideways.
    area->setContentSize(200, 50);
    filled("content", 0, 0, 200, 50, kRed, area);
    filled("marker", 20, 0, 5, 5, kBlue, area);
    // A parent that does not clip lets its child out.
    ui::Control* open = frame("Open", 300, 300, 10, 10);
    filled("out", 20, 0, 10, 10, kRed, open);
    draw();
    // The view spans x 100 to 149, so the content is cut at 150. The marker starts at 100 + 20 =
    // 120. The last point lies in a child at x 320 to 329, outside its parent, which ends at 309.
    expectPixels({{149, 120, kRed}, {150, 120, kBlack}, {99, 120, kBlack}, {120, 100, kBlue}, {325, 305, kRed}});

    // Scrolling by 10 moves the content left: the marker now covers x 110 to 114, and (120, 100)
    // shows the red content that it covered before.
    area->scrollTo(10, 0);
    draw();
    EXPECT_EQ(at(110, 100), kBlue);
    EXPECT_EQ(at(120, 100), kRed);
}

TEST_F(RendererTest, ScaleAndRotationTurnAboutTheAnchor) {
    ui::Control* scaled = filled("Scaled", 100, 100, 10, 10, kRed);
    scaled->setScale(2);
    ui::Control* corner = filled("Corner", 300, 100, 10, 10, kRed);
    // Scaling now keeps the top left corner in place instead of the centre, so the square grows
    // only right and down, from 300 to 319 across.
    corner->setTransformAboutAnchor(false);
    corner->setScale(2);
    ui::Control* turned = filled("Turned", 180, 300, 40, 10, kBlue);
    turned->setRotation(90);
    draw();
    // The first square doubles about its centre (105, 105) and covers 95 to 114 on both axes, so
    // 94 and 115 stay black.
    expectPixels({{95, 95, kRed}, {114, 114, kRed}, {94, 105, kBlack}, {115, 105, kBlack}, {300, 100, kRed},
                  {319, 119, kRed}, {320, 105, kBlack}});
    // 40 x 10 about its centre (200, 305): now 10 wide and 40 high.
    expectPixels({{200, 320, kBlue}, {200, 290, kBlue}, {215, 305, kBlack}, {185, 305, kBlack}});
}

TEST_F(RendererTest, LinesCoverThePixelsTheirPointsName) {
    ui::Control* f = frame("F", 0, 0, 200, 200);
    ui::DrawOp op;
    op.kind = DrawKind::Line;
    op.from = {0, 5};
    op.to = {100, 5};
    op.color = kRed;
    f->addDraw(op);
    // The same local operation is changed and added again. This works because addDraw keeps its
    // own copy, so the first line stays where it was.
    op.from = {150, 0};
    op.to = {150, 50};
    f->addDraw(op);
    draw();
    // The horizontal line covers x 0 to 99: its end point at 100 is excluded. Both lines are one
    // pixel thick, so the neighbours on either side stay black.
    expectPixels({{0, 5, kRed}, {99, 5, kRed}, {100, 5, kBlack}, {50, 4, kBlack}, {50, 6, kBlack},
                  {150, 25, kRed}, {149, 25, kBlack}, {151, 25, kBlack}});
}

TEST_F(RendererTest, ImagesStretchSliceTileAndKeepTheirOwnSize) {
    std::string file = quadPicture();
    // The same file's lower-right cell alone, and the whole as a nine-slice with 1-pixel borders.
    registerArea("green", file, {2, 2, 4, 4});
    registerArea("nine", file, {0, 0, 4, 4}, {1, 1, 1, 1});

    ui::Control* stretched = frame("Stretched", 0, 0, 40, 40);
    stretched->setImage("quad");
    // The operation names no image: this kind draws the one set on the control itself.
    add(stretched, DrawKind::WidgetImage);
    ui::Control* cell = frame("Cell", 100, 0, 10, 10);
    add(cell, DrawKind::NormalImage, "green");
    ui::Control* nine = frame("Nine", 200, 0, 40, 40);
    add(nine, DrawKind::CrossScaleImage, "nine");
    ui::Control* tiled = frame("Tiled", 300, 0, 10, 10);
    add(tiled, DrawKind::TiledImage, "quad");
    ui::Control* own = frame("Own", 400, 0, 20, 20);
    // An alignment makes the image keep its own 4 x 4 size instead of filling the area. Right and
    // bottom in a 20 x 20 frame put its first pixel at 400 + 20 - 4 = 416 across and 16 down.
    add(own, DrawKind::NormalImage, "quad")->align = ui::TEXT_RIGHT | ui::TEXT_BOTTOM;
    ui::Control* mirrored = frame("Mirrored", 500, 0, 40, 40);
    ui::DrawOp* m = add(mirrored, DrawKind::NormalImage, "quad");
    m->mirrored = true;
    ui::Control* greyed = frame("Greyed", 560, 0, 40, 40);
    add(greyed, DrawKind::NormalImage, "quad")->greyed = true;
    ui::Control* turned = frame("Turned", 0, 100, 40, 40);
    add(turned, DrawKind::NormalImage, "quad");
    turned->setRotation(180);
    draw();

    // Stretched from 4 to 40 pixels, each colour cell is 20 wide. The points lie near the corners,
    // well away from the seams.
    expectPixels({{2, 2, kRed}, {37, 2, kBlue}, {2, 37, kWhite}});
    EXPECT_TRUE(near(at(105, 5), {0, 255, 0, 255}));
    // Nine-slice: the 1-pixel corners stay 1 pixel, the middle stretches.
    expectPixels({{200, 0, kRed}, {239, 0, kBlue}, {200, 39, kWhite}, {239, 39, Color{0, 255, 0, 255}}});
    // Tiled at 4 x 4: the pattern repeats every 4 pixels and is cut at 10.
    for (int x : {0, 4, 8}) EXPECT_EQ(at(300 + x, 0), kRed) << x;
    EXPECT_EQ(at(302, 0), kBlue);
    EXPECT_EQ(at(310, 0), kBlack);
    // Own size at the bottom right of a 20 x 20 area.
    expectPixels({{416, 16, kRed}, {415, 15, kBlack}, {502, 2, kBlue}, {537, 2, kRed}});
    // Greying turns red into its luminance: 0.299 x 255 is about 76 in all three channels.
    EXPECT_TRUE(near(at(562, 2), {76, 76, 76, 255}));
    // Turned half round about its centre: the lower-right cell comes to the upper left.
    EXPECT_TRUE(near(at(2, 102), {0, 255, 0, 255}));
    EXPECT_TRUE(near(at(37, 137), kRed));
}

TEST_F(RendererTest, MirroringTurnsAnImageOverInsideItsOwnAreaEitherWayOrBoth) {
    quadPicture();
    struct Case {
        const char* what;
        bool mirrored, flipped;
        Color topLeft, bottomRight;
    };
    const Case cases[] = {
        {"as it is", false, false, kRed, kGreen},
        {"left to right", true, false, kBlue, kWhite},
        {"top to bottom", false, true, kWhite, kBlue},
        {"both ways (a bubble over the left column)", true, true, kGreen, kRed},
    };
    for (const auto& k : cases) {
        // A 20 x 20 area at (10, 10) of a 40 x 40 frame: the turn stays inside that area.
        ui::Control* f = frame("F", 0, 0, 40, 40);
        ui::DrawOp* op = add(f, DrawKind::NormalImage, "quad");
        // The area covers 10 to 29 on both axes. Points 12 and 27 lie inside it near opposite
        // corners, while 5 and 32 lie in the frame but outside the area and must stay black.
        op->rect = ui::Rect::xywh(10, 10, 20, 20);
        op->mirrored = k.mirrored;
        op->flipped = k.flipped;
        // A missing image turned over still fills its area with its name's tile.
        ui::Control* missing = frame("Missing", 100, 0, 40, 40);
        ui::DrawOp* tile = add(missing, DrawKind::NormalImage, "noSuchImage");
        tile->mirrored = k.mirrored;
        tile->flipped = k.flipped;
        draw();
        EXPECT_TRUE(near(at(12, 12), k.topLeft)) << k.what;
        EXPECT_TRUE(near(at(27, 27), k.bottomRight)) << k.what;
        EXPECT_EQ(at(5, 5), kBlack) << k.what;
        EXPECT_EQ(at(32, 32), kBlack) << k.what;
        EXPECT_NE(at(120, 30), kBlack) << k.what;
        // Both frames go before the next case, so that its pixels cannot come from this one.
        f->release();
        missing->release();
    }
}

// A picture written over a file that holds the same pixels leaves the file untouched; other pixels
// replace it.
TEST_F(RendererTest, AWrittenPictureLeavesAFileOfTheSamePixelsAlone) {
    namespace fs = std::filesystem;
    const std::string path = tempDir + "same.png";
    render::Bitmap first(8, 4, {10, 20, 30, 255});
    std::string error;
    ASSERT_TRUE(render::writePngFile(first, path, error)) << error;
    // Sets the time back an hour. Without this, a rewrite within the same clock step could leave
    // an equal time and pass unnoticed.
    const auto old = fs::last_write_time(path) - std::chrono::hours(1);
    fs::last_write_time(path, old);
    ASSERT_TRUE(render::writePngFile(first, path, error)) << error;
    EXPECT_EQ(fs::last_write_time(path), old) << "the same pixels: the file stays as it was";

    render::Bitmap second = first;
    // Changes a single channel of one pixel from 10 to 11, the smallest difference that must still
    // cause a rewrite.
    second.pixel(3, 2)[0] = 11;
    ASSERT_TRUE(render::writePngFile(second, path, error)) << error;
    EXPECT_NE(fs::last_write_time(path), old);
    render::Bitmap back;
    ASSERT_TRUE(render::decodePng(readFile(path), back, error)) << error;
    EXPECT_EQ(back.rgba, second.rgba);
}

TEST_F(RendererTest, JpegPicturesAreDecoded) {
    // A flat orange JPEG made with the system's encoder.
    const int w = 16, h = 16;
    std::vector<uint8_t> rgb(static_cast<size_t>(w) * h * 3);
    for (size_t i = 0; i < rgb.size(); i += 3) rgb[i] = 255, rgb[i + 1] = 128, rgb[i + 2] = 0;
    jpeg_compress_struct info;
    jpeg_error_mgr err;
    // The error handler has to be set before jpeg_create_compress, which already reports its own
    // failures through it.
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    // With a null buffer and size 0, libjpeg allocates the memory itself and leaves it to the
    // caller, who releases it with free once the bytes are copied.
    jpeg_mem_dest(&info, &out, &outSize);
    info.image_width = w, info.image_height = h, info.input_components = 3, info.in_color_space = JCS_RGB;
    // Must come after the input colour space is set, since the defaults are derived from it, and
    // before the quality, which it would otherwise reset.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // libjpeg advances next_scanline after each row written, which ends the loop. Row 3, for
        // example, starts at byte 3 x 16 x 3 = 144.
        JSAMPROW row = rgb.data() + static_cast<size_t>(info.next_scanline) * w * 3;
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    // The size is final only after jpeg_finish_compress. The string takes its own copy, so the
    // buffer can be freed.
    std::string bytes(reinterpret_cast<char*>(out), outSize);
    jpeg_destroy_compress(&info);
    std::free(out);
    writeFile(tempDir + "bg.jpg", bytes);

    // A picture file named directly, without an image-set entry, is drawn whole.
    ui::Control* f = frame("Bg", 0, 0, 32, 32);
    add(f, DrawKind::NormalImage, tempDir + "bg.jpg");
    draw();
    // JPEG is lossy and converts colours, so even a flat picture may come back a few steps off.
    EXPECT_TRUE(near(at(16, 16), {255, 128, 0, 255}, 3));
}

TEST_F(RendererTest, ImagesWithoutAFileShowAsTilesOfTheirName) {
    registerArea("missing_art", tempDir + "nothing.png", {0, 0, 60, 30});
    // The first bytes are a valid PNG signature, so the file is taken for a PNG and fails in
    // decoding. That is a different path from a file that does not exist.
    writeFile(tempDir + "broken.png", "\x89PNG\r\n\x1a\nthis is not a picture");
    registerArea("broken_art", tempDir + "broken.png", {0, 0, 60, 30});
    ui::Control* a = frame("A", 0, 0, 60, 30);
    add(a, DrawKind::NormalImage, "missing_art");
    ui::Control* b = frame("B", 100, 0, 60, 30);
    add(b, DrawKind::NormalImage, "broken_art");
    ui::Control* c = frame("C", 200, 0, 60, 30);
    add(c, DrawKind::NormalImage, "never_registered");
    draw();
    // A flat colour of the name with a darker edge; different names, different colours.
    Color fillA = at(3, 3);
    // Point (3, 3) lies inside the tile's edge and (0, 0) on it, so the two must differ.
    EXPECT_NE(fillA, kBlack);
    EXPECT_NE(at(0, 0), fillA);
    EXPECT_NE(at(103, 3), fillA);
    EXPECT_NE(at(203, 3), kBlack);
    EXPECT_TRUE(inked(0, 0, 60, 30));
    // A missing picture file is no error, as art may not be there yet; a file that exists but
    // cannot be decoded is logged.
    EXPECT_FALSE(log().contains(engine::LogLevel::Error, "nothing.png"));
    EXPECT_TRUE(logged("Renderer.pictureFile " + tempDir + "broken.png: damaged PNG"));
}

TEST_F(RendererTest, TitlesUseTheFontSizeAlignmentAndMetrics) {
    // "ab" at 20 px advances 10 px a character: left aligned in a 200 x 40 label.
    titled("Left", 0, 0, 200, 40, "ab", "ht_20_lc");
    // Two characters of 10 px end at x 200, so the text starts at 180 and everything left of it
    // must be empty.
    titled("Right", 0, 100, 200, 40, "ab", "ht_20_rc")->setTitleColor(kRed);
    // A Chinese character is as wide as the size.
    titled("Wide", 300, 0, 40, 40, "田", "ht_40_lt");
    draw();
    // A 20 px line centred in a 40 px label lies in rows 10 to 29.
    EXPECT_TRUE(inked(0, 10, 20, 30));
    EXPECT_FALSE(inked(21, 0, 200, 40));
    EXPECT_FALSE(inked(0, 100, 179, 140));
    EXPECT_GT(count(renderer.picture(), 180, 110, 200, 130, reddish), 0);
    // The ideograph's strokes reach across most of its 40 px cell, and stay inside it.
    EXPECT_TRUE(inked(300, 0, 310, 40));
    EXPECT_TRUE(inked(330, 0, 340, 40));
    EXPECT_FALSE(inked(341, 0, 400, 40));
}

TEST_F(RendererTest, OutlinedFontsDrawTheirOutlineColourAroundTheGlyphs) {
    titled("F", 0, 0, 100, 60, "H", "ht_40_cc_stroke_3_red");
    const Bitmap& pic = draw();
    // Both counts are only lower bounds, as the exact number of pixels depends on the font. White
    // comes from the glyph itself and red from its outline.
    EXPECT_GT(count(pic, 0, 0, 100, 60, reddish), 50);
    EXPECT_GT(count(pic, 0, 0, 100, 60, whitish), 50);
}

TEST_F(RendererTest, RichTextRowsDrawInTheirColoursAndAreCutAtTheDisplayer) {
    auto* rich = dynamic_cast<ui::RichDisplayer*>(child(root(), ControlType::RichDisplayer, "Rich", 0, 0, 200, 20));
    ASSERT_NE(rich, nullptr);
    rich->setFont("ht_20_lt");
    rich->addText("<text color=\"red\">AB</text><br/>CD");
    // Fatal, because the check on the cut means something only if there really is a second row to
    // cut off.
    ASSERT_EQ(rich->rowCount(), 2u);
    EXPECT_GT(count(draw(), 0, 0, 20, 20, reddish), 0);
    // The second row lies below the displayer's 20 px.
    EXPECT_FALSE(inked(0, 20, 200, 45));
}

TEST_F(RendererTest, MissingFontFilesFallBackWithAnErrorLine) {
    titled("F", 0, 0, 200, 40, "AB田", "ht_20_lt");

    // Uses renderers of its own, since the fonts are chosen by options at construction. They draw
    // the same UI tree as the fixture's renderer, so the title above is what they show.
    Renderer::Options noCjk;
    noCjk.cjkFont = tempDir + "none.ttc";
    Renderer latinOnly(noCjk);
    latinOnly.render();
    EXPECT_TRUE(logged("Glyphs.open cannot open font file " + tempDir + "none.ttc"));
    EXPECT_TRUE(logged("Glyphs.open Chinese text falls back to"));

    Renderer::Options none;
    none.latinFont = tempDir + "none.ttf";
    none.cjkFont = tempDir + "none.ttc";
    Renderer boxes(none);
    const Bitmap& pic = boxes.render();
    EXPECT_TRUE(logged("Glyphs.open no font file could be opened, text is drawn as boxes"));
    // Each character is still drawn, as a box in its cell.
    for (int cell : {0, 10, 20}) EXPECT_GT(count(pic, cell, 0, cell + 10, 20, notBlack), 0) << cell;
}

TEST_F(RendererTest, DegenerateAndExtremeTransformsDrawSafely) {
    // Scale 0 shrinks the frame to no area. Its centre, (25, 25), is the point where a stray pixel
    // would most likely remain, and it must be black.
    filled("Flat", 0, 0, 50, 50, kRed)->setScale(0);
    // A position that is not a number fails every comparison, so it could slip past clipping and
    // bounds tests; the frame must simply not appear.
    filled("Lost", std::nanf(""), 0, 50, 50, kRed);
    // Text on a control scaled fifty times (1,000 px glyphs): rendered at a bounded size, then scaled.
    ui::Control* huge = titled("Huge", 300, 300, 10, 10, "W田", "ht_20_cc");
    huge->setScale(50);
    Bitmap tiny(2, 2, kBlue);
    picture("tiny", tiny);
    // A width this close to zero makes the ratio between image and screen size enormous. No pixel
    // of it is checked: what counts is that drawing completes.
    ui::Control* sliver = frame("Sliver", 600, 900, 1e-30f, 20);
    add(sliver, DrawKind::NormalImage, "tiny");
    draw();
    EXPECT_EQ(at(25, 25), kBlack);
    EXPECT_GT(count(renderer.picture(), 0, 0, 640, 960, whitish), 1000);
}

TEST_F(RendererTest, PressedOnlyDrawsShowWhileTheControlIsHeld) {
    ui::Control* b = child(root(), ControlType::Button, "B", 0, 0, 20, 20);
    ui::DrawOp op;
    op.kind = DrawKind::FillRect;
    op.color = kRed;
    op.pressedOnly = true;
    b->addDraw(op);
    draw();
    EXPECT_EQ(at(5, 5), kBlack);
    // The press changes only the control's state, so the tree has to be drawn again before the
    // fill can show.
    ui().touchDown(5, 5);
    draw();
    EXPECT_EQ(at(5, 5), kRed);
    ui().touchUp(5, 5);
}

TEST_F(RendererTest, OneControlAloneIsDrawnWhereItStands) {
    ui::Control* parent = filled("P", 100, 100, 50, 50, kBlue);
    parent->setAlpha(128);
    ui::Control* inner = filled("inner", 10, 10, 10, 10, kRed, parent);
    filled("Other", 0, 0, 20, 20, kRed);
    // Only this control is drawn, but at its place on the screen, 100 + 10 = 110, and with its
    // parent's alpha, so red comes out at 128. The parent's own fill and the other frame are left
    // out.
    renderer.render(inner);
    EXPECT_TRUE(near(at(115, 115), {128, 0, 0, 255}));
    EXPECT_EQ(at(105, 105), kBlack);
    EXPECT_EQ(at(5, 5), kBlack);
    // A hidden ancestor also hides a control that is asked for directly.
    parent->setVisible(false);
    renderer.render(inner);
    EXPECT_EQ(at(115, 115), kBlack);
}

// A screen with every kind of draw, text in both faces, rotation and alpha.
void buildMixedScreen(ui::UiSystem& sys, const std::string& imageFile) {
    ui::Control* f = sys.createFrame("Mixed");
    f->setPos(20, 30);
    f->setSize(400, 300);
    // An odd angle puts edges between pixels, so the picture depends on smoothing and blending,
    // where two runs could most easily differ.
    f->setRotation(7);
    f->setAlpha(200);
    ui::DrawOp fill;
    fill.kind = DrawKind::FillRect;
    fill.color = {30, 60, 90, 255};
    f->addDraw(fill);
    ui::DrawOp title;
    title.kind = DrawKind::Title;
    f->setTitle("Snapshot 快照 test");
    f->setFont("ht_24_cc_stroke_ublack");
    f->addDraw(title);
    ui::DrawOp image;
    image.kind = DrawKind::CrossScaleImage;
    image.image = "pic";
    image.rect = ui::Rect::xywh(10, 10, 120, 50);
    f->addDraw(image);
    ui::DrawOp tile;
    tile.kind = DrawKind::NormalImage;
    tile.image = "no_art_yet";
    tile.rect = ui::Rect::xywh(200, 200, 100, 40);
    f->addDraw(tile);
    ui::ImageInfo info;
    // The operation above refers to the image by name only, so it is enough to register it before
    // the first draw.
    info.name = "pic";
    info.file = imageFile;
    // The size is fixed here, so a caller has to pass an 8 x 8 picture. Borders of 2 leave a 4 x 4
    // middle to stretch.
    info.w = 8, info.h = 8, info.insetLeft = info.insetTop = info.insetRight = info.insetBottom = 2;
    sys.images().registerImage(info);
}

TEST_F(RendererTest, TheSameTreeGivesTheSamePixelsAndBytes) {
    Bitmap pic(8, 8, {200, 100, 50, 255});
    // A diagonal of another colour makes the picture uneven, so a shift or a wrong slice changes
    // the result.
    for (int i = 0; i < 8; ++i) pic.pixel(i, i)[1] = 255;
    std::string file = picture("gradient", pic);
    buildMixedScreen(ui(), file);

    Renderer a, b;
    // A copy, not a reference, because the next line renders with the same object again and would
    // otherwise compare the picture with itself.
    const Bitmap first = a.render();
    EXPECT_EQ(a.render().rgba, first.rgba);
    // Compares a fresh renderer with one that has already drawn, so nothing kept from an earlier
    // render may influence the pixels.
    EXPECT_EQ(b.render().rgba, first.rgba);
    std::string bytesA, bytesB, error;
    ASSERT_TRUE(render::encodePng(a.picture(), bytesA, error));
    ASSERT_TRUE(render::encodePng(b.picture(), bytesB, error));
    EXPECT_EQ(bytesA, bytesB);
    Bitmap back;
    ASSERT_TRUE(render::decodePng(bytesA, back, error)) << error;
    EXPECT_EQ(back.rgba, first.rgba);
    // Something was drawn at all.
    EXPECT_NE(first.rgba, Renderer().render(static_cast<const ui::Control*>(nullptr)).rgba);
}

TEST_F(RendererTest, SnapshotsAreWrittenAsPngAndReadBackTheSame) {
    filled("A", 10, 10, 30, 30, kRed);
    std::string path = tempDir + "shot.png";
    ASSERT_TRUE(render::writeSnapshot(path));
    Bitmap back;
    std::string error;
    ASSERT_TRUE(render::decodeImage(readFile(path), back, error)) << error;
    EXPECT_EQ(back.width, 640);
    EXPECT_EQ(back.height, 960);
    EXPECT_EQ(back.at(20, 20), kRed);
    EXPECT_EQ(back.at(50, 50), kBlack);

    // Missing folders are not created here: the call returns false and logs the path.
    EXPECT_FALSE(render::writeSnapshot(tempDir + "no/such/folder/shot.png"));
    EXPECT_TRUE(logged("Renderer.writePng cannot write " + tempDir + "no/such/folder/shot.png"));
}

TEST_F(RendererTest, TestSnapshotsAreWrittenOnlyOnRequest) {
    Bitmap pic(8, 8, {200, 100, 50, 255});
    buildMixedScreen(ui(), picture("pic8", pic));
    const char* before = std::getenv("RPG_SNAPSHOT_DIR");
    // Copied at once, because changing the environment may invalidate the pointer from getenv.
    // Afterwards that pointer is only tested for null, to tell an unset variable from an empty
    // one.
    std::string saved = before ? before : "";
    unsetenv("RPG_SNAPSHOT_DIR");
    EXPECT_EQ(snapshotIfRequested("Mixed"), "");

    setenv("RPG_SNAPSHOT_DIR", (tempDir + "shots").c_str(), 1);
    // Slashes in the name become underscores while dots stay, so the name cannot lead out of the
    // folder. The test does not create that folder, so the call has to.
    std::string path = snapshotIfRequested("Login/../Mixed");
    EXPECT_EQ(path, tempDir + "shots/Login_.._Mixed.png");
    Bitmap back;
    std::string error;
    EXPECT_TRUE(render::decodeImage(readFile(path), back, error)) << error;
    EXPECT_EQ(back.rgba, Renderer().render().rgba);
    if (before) setenv("RPG_SNAPSHOT_DIR", saved.c_str(), 1);
    else unsetenv("RPG_SNAPSHOT_DIR");
    // Kept for a look when the run itself was asked for snapshots.
    snapshotIfRequested("renderer-mixed");
}

// Every channel of every pixel survives the encoder, translucent ones too, with rows that differ
// from the row above (what the encoder's filter works on) and a width no multiple of anything.
TEST(BitmapCodecs, EncodedPicturesDecodeToTheSamePixels) {
    Bitmap pic(67, 41);
    uint32_t seed = 12345;
    for (uint8_t& v : pic.rgba) {
        // A fixed seed gives the same picture on every run. The unsigned arithmetic wraps by
        // definition, and the byte is taken from bit 16 up because the low bits of such a
        // generator repeat quickly.
        seed = seed * 1103515245u + 12345u;
        v = static_cast<uint8_t>(seed >> 16);
    }
    // One row of fully transparent black among random ones: its colour and alpha bytes must come
    // back as zeros too.
    for (int x = 0; x < 67; ++x) std::memset(pic.pixel(x, 20), 0, 4);
    std::string bytes, error;
    ASSERT_TRUE(render::encodePng(pic, bytes, error)) << error;
    Bitmap back;
    ASSERT_TRUE(render::decodePng(bytes, back, error)) << error;
    EXPECT_EQ(back.width, 67);
    EXPECT_EQ(back.height, 41);
    EXPECT_EQ(back.rgba, pic.rgba);

    // A bitmap without pixels is refused with a message of its own instead of producing an empty
    // file.
    EXPECT_FALSE(render::encodePng(Bitmap{}, bytes, error));
    EXPECT_EQ(error, "no picture to write");
}

TEST(BitmapCodecs, DamagedAndOversizedPicturesAreRefused) {
    Bitmap out;
    std::string error;
    EXPECT_FALSE(render::decodeImage("GIF89a", out, error));
    EXPECT_EQ(error, "neither PNG nor JPEG");
    // The length is 4 marker bytes plus 7 letters. The start is enough to be recognised as JPEG,
    // so the failure comes from the decoder and not from the format check.
    EXPECT_FALSE(render::decodeImage(std::string("\xff\xd8\xff\xe0garbage", 11), out, error));
    EXPECT_NE(error.find("damaged JPEG"), std::string::npos) << error;
    EXPECT_TRUE(out.empty());

    // A PNG header that claims 100000 x 100000 pixels: refused before anything is allocated.
    Bitmap small(2, 2, kRed);
    std::string bytes;
    ASSERT_TRUE(render::encodePng(small, bytes, error));
    std::string forged = bytes;
    // Writes the highest byte first, as PNG stores its numbers: 100000 becomes 00 01 86 A0.
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) forged[at + i] = static_cast<char>((v >> (24 - 8 * i)) & 0xFF);
    };
    // The signature takes 8 bytes and the chunk's length and type 4 each, so the width stands at
    // 16 and the height at 20.
    put32(16, 100000);
    put32(20, 100000);
    // The header keeps a valid checksum, so only the size can be what refuses it.
    put32(29, libdeflate_crc32(0, forged.data() + 12, 17));
    EXPECT_FALSE(render::decodePng(forged, out, error));
    EXPECT_TRUE(out.empty());
    // Cut short after the header.
    EXPECT_FALSE(render::decodePng(bytes.substr(0, bytes.size() / 2), out, error));
    // A text chunk that declares 1.9 GB in a file of a few bytes: refused before the decoder
    // allocates what the chunk declares.
    std::string text = bytes.substr(0, 33) + std::string("\x73\x43\xea\x63iTXt", 8) + bytes.substr(33);
    EXPECT_FALSE(render::decodePng(text, out, error));
    EXPECT_EQ(error, "damaged PNG: a chunk runs past the end of the file");
    EXPECT_TRUE(out.empty());
    // The unchanged bytes still decode into the same bitmap, which shows that the refusals came
    // from the damage and that a failed call leaves the output usable.
    ASSERT_TRUE(render::decodePng(bytes, out, error));
    EXPECT_EQ(out.at(1, 1), kRed);
}

}  // namespace
}  // namespace rpg::test
