#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/render/Bitmap.h"
#include "engine/ui/Types.h"

namespace rpg::render {
class Renderer;
}

namespace rpg::engine {

class Engine;

// What a desktop display hands the engine: the events of its window and of the mouse and keyboard,
// in window points. The display knows nothing of the toolkit; DesktopScreen translates.
struct DisplayEvent {
    enum class Kind {
        PointerDown,  // the left button went down at (x, y)
        PointerMove,  // the pointer moved to (x, y)
        PointerUp,    // the left button came up at (x, y)
        Wheel,        // the wheel turned `notches` (positive: away from the user) with the pointer at (x, y)
        Text,         // `text` was typed (UTF-8, what an input method composed included)
        Backspace,
        Enter,
        Close,        // the user asked to close the window
        FocusLost,    // the window lost the keyboard focus or was minimised
        FocusGained,  // it has the focus again or was restored
        Exposed,      // the window must be drawn again (uncovered, resized)
    };
    Kind kind = Kind::Exposed;
    float x = 0, y = 0;
    int notches = 0;
    std::string text;
};

// A window on a desktop: its events, its size, and showing a picture in it.
class Display {
public:
    virtual ~Display() = default;
    // The next waiting event; false when none waits.
    virtual bool pollEvent(DisplayEvent& out) = 0;
    // The window's inner size in points (the unit of the events' coordinates).
    virtual void size(int& width, int& height) const = 0;
    // Shows `picture` with its top-left corner at (x, y) of the window, the rest of the window black.
    virtual void present(const render::Bitmap& picture, int x, int y) = 0;
};

// Where the design screen stands in a window: the scale that fits it whole and the offset that
// centres it (the black bands of the letterbox around it).
struct Letterbox {
    float scale = 1;
    int x = 0, y = 0;           // the design screen's top-left corner in the window
    int width = 0, height = 0;  // its size in the window

    // Fits a design screen whole into a window at the largest scale.
    static Letterbox fit(int windowW, int windowH, int designW, int designH);
    // The design point under a window point; false when the point lies in a band.
    bool toDesign(float wx, float wy, ui::Point& out, int designW, int designH) const;
};

// The largest scale, at most 1, at which a design screen of that height fits a usable height.
float fitScale(int usableHeight, int designHeight);

// Scales an RGBA picture to `width` x `height`: each target pixel is the average of the source
// pixels its area covers (whole and in part), so a half-size picture averages blocks of four.
render::Bitmap scalePicture(const render::Bitmap& source, int width, int height);

// The engine's screen on a desktop display: it turns the display's events into the toolkit's
// touches, scrolls and typing and the viewport's close and resume, and at the end of each frame
// draws the screen again when the toolkit's screen change count moved since the last one drawn.
class DesktopScreen {
public:
    // The mouse wheel scrolls by this many design points a notch.
    static constexpr float kWheelStep = 60;

    explicit DesktopScreen(std::unique_ptr<Display> display);
    ~DesktopScreen();
    DesktopScreen(const DesktopScreen&) = delete;
    DesktopScreen& operator=(const DesktopScreen&) = delete;

    // Adds the screen's stages to the engine: the events at the start of each frame, the picture
    // at its end. Detaches from the engine it was attached to before.
    void attach(Engine& engine);
    void detach();

    // Takes every waiting event of the display (the first stage of a frame does this).
    void pollEvents();
    void handle(const DisplayEvent& event);
    // Draws the screen when it changed since the last picture shown (the last stage of a frame),
    // or at once with `force`. Returns whether it drew.
    bool present(bool force = false);

    // Whether a close of the window was taken by no handler: the run ends.
    bool closeRequested() const { return closeRequested_; }
    Letterbox letterbox() const;
    // The design-size picture shown last (empty before the first), and how many were drawn.
    const render::Bitmap& lastPresented() const;
    uint64_t presentCount() const { return presents_; }
    Display& display() { return *display_; }

private:
    void pointer(const DisplayEvent& event);
    void wheel(const DisplayEvent& event);
    void type(const DisplayEvent& event);

    std::unique_ptr<Display> display_;
    std::unique_ptr<render::Renderer> renderer_;
    Engine* engine_ = nullptr;
    int pollStage_ = 0, presentStage_ = 0;
    bool pressed_ = false;
    bool focused_ = true;
    bool closeRequested_ = false;
    bool exposed_ = true;
    uint64_t drawnCount_ = 0;
    int drawnW_ = 0, drawnH_ = 0;
    uint64_t presents_ = 0;
};

// Opens a window on the desktop titled `title` for a design screen of that size at `scale` (0: the
// largest at most 1 that fits the display's usable height). Null with `error` set when there is no
// display, or no desktop display was built into this program.
using DisplayOpener = std::function<std::unique_ptr<Display>(const std::string& title, int designW, int designH,
                                                             float scale, std::string& error)>;

}  // namespace rpg::engine
