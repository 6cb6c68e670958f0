/*
 * Opens an SDL window and serves it through the engine's Display interface. The opener brings up
 * SDL's video subsystem, sizes and creates the window with a software renderer, and hands both to
 * a display object that owns them from then on. Input flows from SDL's queue through a translation
 * step that drops what the engine has no use for; pictures flow the other way, through one cached
 * texture. Each failure while opening undoes the steps before it and returns null with the reason
 * in the error string.
 */
#include "SdlDisplay.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace rpg::app {

namespace {

// A variable set to an empty string counts as unset.
bool envSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

class SdlDisplay : public engine::Display {
public:
    SdlDisplay(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}

    // The texture belongs to the renderer and the renderer draws to the window, so they go in that
    // order, and the video subsystem last.
    ~SdlDisplay() override {
        if (texture_) SDL_DestroyTexture(texture_);
        SDL_DestroyRenderer(renderer_);
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // Events that translate to nothing are swallowed here, so false means the queue is empty, not
    // that one event was uninteresting. The contents of out count only when true is returned.
    bool pollEvent(engine::DisplayEvent& out) override {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (translate(e, out)) return true;
        return false;
    }

    void size(int& width, int& height) const override { SDL_GetWindowSize(window_, &width, &height); }
    SDL_Window* window() const { return window_; }

    void present(const render::Bitmap& picture, int x, int y) override {
        // An empty picture leaves the last frame on screen.
        if (picture.empty()) return;
        // The texture is kept between frames and made anew only when the picture's size changes.
        // After a failed creation it stays null, so the next call tries again.
        if (!texture_ || textureW_ != picture.width || textureH_ != picture.height) {
            if (texture_) SDL_DestroyTexture(texture_);
            // Bytes R, G, B, A in memory, as the engine's pictures hold them.
            texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, picture.width,
                                         picture.height);
            textureW_ = picture.width, textureH_ = picture.height;
            if (!texture_) return;
        }
        // The pitch of width * 4 requires rows packed without padding: a picture 100 wide has 400
        // bytes a row.
        SDL_UpdateTexture(texture_, nullptr, picture.rgba.data(), picture.width * 4);
        // Clearing to black keeps the area around a picture smaller than the window free of
        // remains of earlier frames.
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        // The picture comes scaled already: it is copied one pixel to one.
        SDL_Rect to{x, y, picture.width, picture.height};
        SDL_RenderCopy(renderer_, texture_, nullptr, &to);
        SDL_RenderPresent(renderer_);
    }

private:
    bool translate(const SDL_Event& e, engine::DisplayEvent& out) {
        using Kind = engine::DisplayEvent::Kind;
        out = {};
        switch (e.type) {
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.button != SDL_BUTTON_LEFT) return false;
                out.kind = e.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp;
                // Pointer positions stay in window coordinates; the offset given to present is not
                // subtracted here.
                out.x = static_cast<float>(e.button.x), out.y = static_cast<float>(e.button.y);
                return true;
            case SDL_MOUSEMOTION:
                out.kind = Kind::PointerMove;
                out.x = static_cast<float>(e.motion.x), out.y = static_cast<float>(e.motion.y);
                return true;
            case SDL_MOUSEWHEEL:
                out.kind = Kind::Wheel;
                // A flipped ("natural") wheel reports the opposite sign, so it is negated to give
                // one direction for both settings. A purely sideways scroll has y 0 and is dropped
                // below.
                out.notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
                out.x = static_cast<float>(e.wheel.mouseX), out.y = static_cast<float>(e.wheel.mouseY);
                return out.notches != 0;
            case SDL_TEXTINPUT:
                out.kind = Kind::Text;
                out.text = e.text.text;
                return true;
            case SDL_KEYDOWN:
                // Typed characters arrive as SDL_TEXTINPUT, so only the two editing keys are taken
                // here; passing on others would enter them twice.
                if (e.key.keysym.sym == SDLK_BACKSPACE) out.kind = Kind::Backspace;
                else if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) out.kind = Kind::Enter;
                else return false;
                return true;
            case SDL_QUIT: out.kind = Kind::Close; return true;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_CLOSE: out.kind = Kind::Close; return true;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                    // Minimizing can also take the focus, so FocusLost may arrive twice in a row.
                    case SDL_WINDOWEVENT_MINIMIZED: out.kind = Kind::FocusLost; return true;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                    case SDL_WINDOWEVENT_RESTORED: out.kind = Kind::FocusGained; return true;
                    case SDL_WINDOWEVENT_EXPOSED:
                    case SDL_WINDOWEVENT_SIZE_CHANGED: out.kind = Kind::Exposed; return true;
                    default: return false;
                }
            default: return false;
        }
    }

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    int textureW_ = 0, textureH_ = 0;
};

}  // namespace

// A scale of 0 or less asks for one that fits the display.
std::unique_ptr<engine::Display> openSdlDisplay(const std::string& title, int designW, int designH, float scale,
                                                std::string& error) {
    if (!envSet("SDL_VIDEODRIVER") && !envSet("DISPLAY") && !envSet("WAYLAND_DISPLAY")) {
        error = "neither DISPLAY nor WAYLAND_DISPLAY is set";
        return nullptr;
    }
    // Ctrl+C in the terminal ends the run as it does headless, instead of asking the game; the
    // window's own close is the one that goes through the game's close handlers.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Otherwise closing the only window would also queue SDL_QUIT, and one click would be reported
    // as two Close events.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (scale <= 0) {
        SDL_Rect usable{0, 0, 0, 0};
        // The title bar is not known before there is a window: leave room for a common one.
        constexpr int kTitleBarRoom = 40;
        // When the usable bounds can't be read, the design size is used unscaled.
        scale = SDL_GetDisplayUsableBounds(0, &usable) == 0 ? engine::fitScale(usable.h - kTitleBarRoom, designH) : 1;
    }
    // Rounds to the nearest pixel, and never below 1: a design width of 641 at scale 0.75 is
    // 480.75 and gives 481.
    const int w = std::max(1, static_cast<int>(std::lround(designW * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(designH * scale)));
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                          SDL_WINDOW_RESIZABLE);
    if (!window) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // The picture comes scaled by the engine and is copied one pixel to one: the window's own
    // surface does that without loading any graphics driver, and shows exactly the engine's pixels.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        error = SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_StartTextInput();
    return std::make_unique<SdlDisplay>(window, renderer);
}

// Does nothing for a display of another kind. The new size comes back through pollEvent as
// Exposed.
void resizeSdlWindow(engine::Display& display, int width, int height) {
    if (auto* sdl = dynamic_cast<SdlDisplay*>(&display)) SDL_SetWindowSize(sdl->window(), width, height);
}

}  // namespace rpg::app
