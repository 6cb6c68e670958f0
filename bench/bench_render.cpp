// The software renderer: one frame of a full 640 x 960 screen with 500 controls (a picture
// background, nine-slice panels, buttons with Chinese and Latin titles, translucent rectangles,
// tiles of images without art, rich text), and the PNG encoding of a screen beside libpng's writer
// driven the plain way with the same settings.
#include <benchmark/benchmark.h>
#include <png.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "InTurns.h"
#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"

namespace {

using rpg::ui::Color;
using rpg::ui::Control;
using rpg::ui::ControlType;
using rpg::ui::DrawKind;
using rpg::ui::DrawOp;

std::string writePicture(const std::string& dir, const std::string& name, int w, int h) {
    rpg::render::Bitmap bm(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = bm.pixel(x, y);
            p[0] = static_cast<uint8_t>(x * 255 / w), p[1] = static_cast<uint8_t>(y * 255 / h), p[2] = 120;
            p[3] = static_cast<uint8_t>(x < 4 || y < 4 ? 160 : 255);
        }
    std::string bytes, error;
    rpg::render::encodePng(bm, bytes, error);
    std::string path = dir + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

DrawOp op(DrawKind kind, const std::string& image = "") {
    DrawOp d;
    d.kind = kind;
    d.image = image;
    return d;
}

// Builds the screen on a fresh engine: 1 background, then 499 controls in 50 panels.
int buildScreen() {
    std::string dir = (std::filesystem::temp_directory_path() / "rpg-bench-render").string() + "/";
    std::filesystem::create_directories(dir);
    rpg::engine::Engine::Options opts;
    opts.writableDir = dir;
    opts.appDir = dir;
    rpg::engine::Engine::reset(opts);
    rpg::ui::UiSystem& ui = rpg::ui::UiSystem::get();
    std::string atlas = writePicture(dir, "atlas.png", 256, 256);
    std::string bg = writePicture(dir, "bg.png", 640, 960);
    rpg::ui::ImageInfo panel{"panel", atlas, 0, 0, 120, 120, 30, 30, 30, 30};
    rpg::ui::ImageInfo button{"button", atlas, 120, 0, 120, 60, 20, 10, 20, 10};
    rpg::ui::ImageInfo icon{"icon", atlas, 0, 120, 64, 64};
    ui.images().registerImage(panel);
    ui.images().registerImage(button);
    ui.images().registerImage(icon);
    ui.images().registerImage("background", bg, 0, 0, 640, 960);

    int count = 0;
    Control* back = ui.createFrame("Background");
    back->setSize(640, 960);
    back->addDraw(op(DrawKind::NormalImage, "background"));
    ++count;
    for (int p = 0; p < 50; ++p) {
        Control* f = ui.createFrame("Panel" + std::to_string(p));
        f->setPos(static_cast<float>(p % 5) * 126 + 5, static_cast<float>(p / 5) * 95 + 5);
        f->setSize(120, 90);
        f->addDraw(op(DrawKind::CrossScaleImage, "panel"));
        ++count;
        for (int i = 0; i < 9; ++i, ++count) {
            ControlType type = i < 3   ? ControlType::Button
                               : i < 5 ? ControlType::Window
                               : i < 7 ? ControlType::ImageBox
                               : i < 8 ? ControlType::Label
                                       : ControlType::RichDisplayer;
            Control* c = ui.createControl(type, "c" + std::to_string(i));
            c->setPos(static_cast<float>(i % 3) * 38 + 4, static_cast<float>(i / 3) * 28 + 4);
            c->setSize(36, 26);
            f->addChild(c);
            switch (type) {
                case ControlType::Button:
                    c->setImage("button");
                    c->setTitle(i == 0 ? "确定" : "OK");
                    c->setFont("ht_16_cc_stroke_ublack");
                    c->addDraw(op(DrawKind::ScaledWidgetImage));
                    c->addDraw(op(DrawKind::Title));
                    break;
                case ControlType::Window: {
                    DrawOp fill = op(DrawKind::FillRect);
                    fill.color = Color{0, 0, 0, 128};
                    c->addDraw(fill);
                    c->setAlpha(200);
                    break;
                }
                case ControlType::ImageBox:
                    c->addDraw(op(DrawKind::NormalImage, i == 5 ? "icon" : "no_art_yet"));
                    break;
                case ControlType::Label:
                    c->setTitle("Lv.99");
                    c->setFont("ht_14_lc");
                    c->addDraw(op(DrawKind::Title));
                    break;
                default:
                    if (auto* rich = dynamic_cast<rpg::ui::RichDisplayer*>(c)) {
                        rich->setFont("ht_12_lt");
                        rich->addText("<text color=\"gold\">金币</text> x99<br/>rich");
                    }
            }
        }
    }
    return count;
}

void BM_RenderFullScreen500Controls(benchmark::State& state) {
    int controls = buildScreen();
    rpg::render::Renderer renderer;
    renderer.render();  // pictures decoded and glyphs rendered once, as after the first frame
    for (auto _ : state) benchmark::DoNotOptimize(renderer.render().rgba.data());
    state.counters["controls"] = controls;
    state.SetLabel("time per frame");
}
BENCHMARK(BM_RenderFullScreen500Controls)->Unit(benchmark::kMillisecond);

// The baseline of the encoding: libpng's writer driven the plain way with the encoder's own
// settings (zlib level 1, the "up" filter alone, the sRGB chunk), rows written one by one into a
// buffer reserved beforehand. The encoder's output and this one are byte for byte the same, which
// the benchmark checks, so both do the same work.
struct PlainSink {
    std::vector<uint8_t>* out;
};

void plainAppend(png_structp png, png_bytep data, png_size_t n) {
    auto* sink = static_cast<PlainSink*>(png_get_io_ptr(png));
    sink->out->insert(sink->out->end(), data, data + n);
}

void plainFlush(png_structp) {}

double encodeWithPlainLibpng(const rpg::render::Bitmap& screen, std::vector<uint8_t>& buffer) {
    buffer.clear();
    buffer.reserve(screen.rgba.size());
    PlainSink sink{&buffer};
    auto start = std::chrono::steady_clock::now();
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return -1;
    }
    png_set_write_fn(png, &sink, &plainAppend, &plainFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(screen.width), static_cast<png_uint_32>(screen.height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_set_sRGB(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_compression_level(png, 1);
    png_write_info(png, info);
    for (int y = 0; y < screen.height; ++y) png_write_row(png, screen.pixel(0, y));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double encodeWithEncoder(const rpg::render::Bitmap& screen, std::string& bytes, std::string& error) {
    auto start = std::chrono::steady_clock::now();
    if (!rpg::render::encodePng(screen, bytes, error)) return -1;
    benchmark::DoNotOptimize(bytes.data());
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// One iteration: the screen encoded by encodePng (the figure) and by the plain libpng loop (the
// baseline), which of the two goes first alternating from one iteration to the next so that
// neither always finds the caches warmed by the other. x_plain is the first time over the second,
// both taken in the same iterations so that the machine's load weighs on both alike.
void BM_EncodeScreenPng(benchmark::State& state) {
    buildScreen();
    rpg::render::Renderer renderer;
    const rpg::render::Bitmap& screen = renderer.render();
    std::string bytes, error;
    std::vector<uint8_t> buffer;
    double ownMs = 0, baseMs = 0;
    bool ownFirst = true;
    for (auto _ : state) {
        double ms = 0, base = 0;
        rpg::bench::inTurns(
            ownFirst, [&] { ms = encodeWithEncoder(screen, bytes, error); },
            [&] { base = encodeWithPlainLibpng(screen, buffer); });
        if (ms < 0) state.SkipWithError(error.c_str());
        if (base < 0) state.SkipWithError("the plain libpng loop failed");
        state.SetIterationTime(ms / 1000);
        ownMs += ms;
        baseMs += base;
    }
    if (bytes.size() != buffer.size() || std::memcmp(bytes.data(), buffer.data(), buffer.size()) != 0)
        state.SkipWithError("the plain loop wrote other bytes than the encoder");
    state.counters["bytes"] = static_cast<double>(bytes.size());
    state.counters["plain_ms"] = benchmark::Counter(baseMs, benchmark::Counter::kAvgIterations);
    state.counters["x_plain"] = baseMs > 0 ? ownMs / baseMs : 0;
}
BENCHMARK(BM_EncodeScreenPng)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
