#include "engine/Display.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Engine.h"
#include "engine/Viewport.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"

namespace rpg::engine {

Letterbox Letterbox::fit(int windowW, int windowH, int designW, int designH) {
    Letterbox box;
    if (windowW <= 0 || windowH <= 0 || designW <= 0 || designH <= 0) return box;
    box.scale = std::min(static_cast<float>(windowW) / static_cast<float>(designW),
                         static_cast<float>(windowH) / static_cast<float>(designH));
    box.width = std::clamp(static_cast<int>(std::lround(designW * box.scale)), 1, windowW);
    box.height = std::clamp(static_cast<int>(std::lround(designH * box.scale)), 1, windowH);
    box.x = (windowW - box.width) / 2;
    box.y = (windowH - box.height) / 2;
    return box;
}

bool Letterbox::toDesign(float wx, float wy, ui::Point& out, int designW, int designH) const {
    if (width <= 0 || height <= 0) return false;
    out = {(wx - static_cast<float>(x)) * static_cast<float>(designW) / static_cast<float>(width),
           (wy - static_cast<float>(y)) * static_cast<float>(designH) / static_cast<float>(height)};
    return out.x >= 0 && out.y >= 0 && out.x < static_cast<float>(designW) && out.y < static_cast<float>(designH);
}

float fitScale(int usableHeight, int designHeight) {
    if (usableHeight <= 0 || designHeight <= 0) return 1;
    return std::min(1.0f, static_cast<float>(usableHeight) / static_cast<float>(designHeight));
}

namespace {

// The share of each source pixel in each target pixel along one axis: target pixel t covers the
// source span [t * n / m, (t + 1) * n / m).
struct Span {
    int first = 0;
    std::vector<float> weights;
};

std::vector<Span> spans(int source, int target) {
    std::vector<Span> out(static_cast<size_t>(target));
    const double step = static_cast<double>(source) / target;
    for (int t = 0; t < target; ++t) {
        double from = t * step, to = (t + 1) * step;
        Span& s = out[static_cast<size_t>(t)];
        s.first = std::min(source - 1, static_cast<int>(from));
        for (int i = s.first; i < source && i < to; ++i) {
            double cover = std::min<double>(i + 1, to) - std::max<double>(i, from);
            if (cover > 0) s.weights.push_back(static_cast<float>(cover / step));
        }
        if (s.weights.empty()) s.weights.push_back(1);
    }
    return out;
}

}  // namespace

render::Bitmap scalePicture(const render::Bitmap& source, int width, int height) {
    if (source.empty() || width <= 0 || height <= 0) return {};
    if (width == source.width && height == source.height) return source;
    const std::vector<Span> xs = spans(source.width, width), ys = spans(source.height, height);
    // Rows first: each source row shrinks to the target width, then the columns to the height.
    std::vector<float> rows(static_cast<size_t>(source.height) * static_cast<size_t>(width) * 4);
    for (int y = 0; y < source.height; ++y) {
        const uint8_t* in = source.pixel(0, y);
        float* out = &rows[(static_cast<size_t>(y) * static_cast<size_t>(width)) * 4];
        for (int x = 0; x < width; ++x) {
            const Span& s = xs[static_cast<size_t>(x)];
            float acc[4] = {0, 0, 0, 0};
            for (size_t k = 0; k < s.weights.size(); ++k) {
                const uint8_t* p = in + (static_cast<size_t>(s.first) + k) * 4;
                for (int c = 0; c < 4; ++c) acc[c] += s.weights[k] * p[c];
            }
            std::copy(acc, acc + 4, out + static_cast<size_t>(x) * 4);
        }
    }
    render::Bitmap target(width, height);
    for (int y = 0; y < height; ++y) {
        const Span& s = ys[static_cast<size_t>(y)];
        uint8_t* out = target.pixel(0, y);
        for (int x = 0; x < width; ++x) {
            float acc[4] = {0, 0, 0, 0};
            for (size_t k = 0; k < s.weights.size(); ++k) {
                const float* p = &rows[((static_cast<size_t>(s.first) + k) * static_cast<size_t>(width) + x) * 4];
                for (int c = 0; c < 4; ++c) acc[c] += s.weights[k] * p[c];
            }
            for (int c = 0; c < 4; ++c)
                out[static_cast<size_t>(x) * 4 + c] = static_cast<uint8_t>(std::clamp(std::lround(acc[c]), 0L, 255L));
        }
    }
    return target;
}

DesktopScreen::DesktopScreen(std::unique_ptr<Display> display)
    : display_(std::move(display)), renderer_(std::make_unique<render::Renderer>()) {}

DesktopScreen::~DesktopScreen() { detach(); }

void DesktopScreen::attach(Engine& engine) {
    detach();
    engine_ = &engine;
    pollStage_ = engine.addPoller([this] { pollEvents(); });
    presentStage_ = engine.addPresenter([this] { present(); });
    exposed_ = true;
}

void DesktopScreen::detach() {
    if (!engine_) return;
    // The engine may have been replaced since (tests make a fresh one): remove from the one there is.
    if (engine_ == &Engine::get()) {
        engine_->removeStage(pollStage_);
        engine_->removeStage(presentStage_);
    }
    engine_ = nullptr;
}

Letterbox DesktopScreen::letterbox() const {
    int w = 0, h = 0;
    display_->size(w, h);
    const Viewport& view = viewport();
    return Letterbox::fit(w, h, view.designWidth(), view.designHeight());
}

void DesktopScreen::pollEvents() {
    DisplayEvent event;
    while (display_->pollEvent(event)) handle(event);
}

void DesktopScreen::handle(const DisplayEvent& event) {
    using Kind = DisplayEvent::Kind;
    switch (event.kind) {
        case Kind::PointerDown:
        case Kind::PointerMove:
        case Kind::PointerUp: pointer(event); break;
        case Kind::Wheel: wheel(event); break;
        case Kind::Text:
        case Kind::Backspace:
        case Kind::Enter: type(event); break;
        case Kind::Close:
            // A handler that opens something (the launcher's exit question) keeps the window; when
            // none takes the close, the window's close ends the run.
            if (!viewport().raiseClose()) closeRequested_ = true;
            break;
        case Kind::FocusLost: focused_ = false; break;
        case Kind::FocusGained:
            exposed_ = true;
            if (focused_) break;
            // Back in the window, as a phone comes back to the app.
            focused_ = true;
            viewport().raiseResume();
            break;
        case Kind::Exposed: exposed_ = true; break;
    }
}

void DesktopScreen::pointer(const DisplayEvent& event) {
    using Kind = DisplayEvent::Kind;
    const Viewport& view = viewport();
    ui::Point at;
    const bool inside = letterbox().toDesign(event.x, event.y, at, view.designWidth(), view.designHeight());
    ui::UiSystem& ui = ui::UiSystem::get();
    if (event.kind == Kind::PointerDown) {
        // A press on the bands around the design screen reaches nothing.
        if (!inside) return;
        pressed_ = true;
        ui.touchDown(at.x, at.y);
        return;
    }
    if (!pressed_) return;
    // A finger held down and dragged off the screen stays on its edge.
    at.x = std::clamp(at.x, 0.0f, static_cast<float>(view.designWidth()) - 1);
    at.y = std::clamp(at.y, 0.0f, static_cast<float>(view.designHeight()) - 1);
    if (event.kind == Kind::PointerMove) {
        ui.touchMove(at.x, at.y);
    } else {
        pressed_ = false;
        ui.touchUp(at.x, at.y);
    }
}

void DesktopScreen::wheel(const DisplayEvent& event) {
    const Viewport& view = viewport();
    ui::Point at;
    ui::UiSystem& ui = ui::UiSystem::get();
    if (event.notches == 0 || !ui.touchesOn() ||
        !letterbox().toDesign(event.x, event.y, at, view.designWidth(), view.designHeight()))
        return;
    // The scroll area the pointer is over: the hit control or the nearest one above it.
    ui::ScrollArea* area = nullptr;
    for (ui::Control* c = ui.hitTest(at.x, at.y); c && !area; c = c->parent()) area = dynamic_cast<ui::ScrollArea*>(c);
    if (!area || !area->touchMoveEnabled() || !ui.canReach(area, at.x, at.y)) return;
    // The wheel turned away from the user moves the content as a finger drawn downwards does.
    if (auto* pages = dynamic_cast<ui::PageWidget*>(area)) {
        pages->setCurrentPage(pages->currentPage() - event.notches, true);
        return;
    }
    const float by = kWheelStep * static_cast<float>(event.notches);
    const ui::Point pos = area->scrollPos();
    // A list that scrolls sideways only takes the wheel sideways.
    const bool sideways = area->contentSize().h <= area->height() && area->contentSize().w > area->width();
    if (sideways) area->scrollTo(pos.x - by, pos.y);
    else area->scrollTo(pos.x, pos.y - by);
}

void DesktopScreen::type(const DisplayEvent& event) {
    ui::UiSystem& ui = ui::UiSystem::get();
    ui::Edit* edit = ui.focusedEdit();
    if (!edit || !ui.inputEnabled()) return;
    switch (event.kind) {
        case DisplayEvent::Kind::Text: edit->typeText(event.text); break;
        case DisplayEvent::Kind::Backspace: {
            if (edit->isReadOnly() || edit->text().empty()) break;
            // The last character goes whole: back over its UTF-8 continuation bytes.
            const std::string& text = edit->text();
            size_t end = text.size() - 1;
            while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
            edit->setText(text.substr(0, end));
            break;
        }
        case DisplayEvent::Kind::Enter:
            // The return key ends the edit as a phone keyboard's does: the box loses the focus.
            ui.setFocus(nullptr);
            break;
        default: break;
    }
}

bool DesktopScreen::present(bool force) {
    const Letterbox box = letterbox();
    const uint64_t count = ui::UiSystem::get().screenChangeCount();
    const bool sized = box.width != drawnW_ || box.height != drawnH_;
    if (!force && !exposed_ && !sized && presents_ != 0 && count == drawnCount_) return false;
    drawnCount_ = count;
    drawnW_ = box.width, drawnH_ = box.height;
    exposed_ = false;
    const render::Bitmap& picture = renderer_->render();
    display_->present(scalePicture(picture, box.width, box.height), box.x, box.y);
    ++presents_;
    return true;
}

const render::Bitmap& DesktopScreen::lastPresented() const { return renderer_->picture(); }

}  // namespace rpg::engine
