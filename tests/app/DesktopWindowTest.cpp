// The desktop window of rpg-client --window on SDL's offscreen video driver: real SDL events pushed
// into its queue reach the toolkit through the engine's display interface, frame by frame.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "SdlDisplay.h"
#include "app/ClientProcess.h"
#include "engine/Display.h"
#include "engine/Viewport.h"
#include "engine/scene/Actor.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Controller.h"
#include "engine/ui/UiFixture.h"

namespace rpg::test {
namespace {

using engine::DesktopScreen;
using ui::ControlType;
using ui::UiEvent;

class DesktopWindowTest : public UiTest {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        UiTest::SetUp();
    }
    void TearDown() override {
        screen.reset();
        UiTest::TearDown();
    }

    // Opens the window at a scale and attaches it to the engine; false when it cannot be opened.
    bool open(float scale) {
        screen.reset();
        std::string error;
        auto display = app::openSdlDisplay("rpg-client test", 640, 960, scale, error);
        if (!display) {
            ADD_FAILURE() << "no offscreen window: " << error;
            return false;
        }
        screen = std::make_unique<DesktopScreen>(std::move(display));
        screen->attach(eng());
        frames(1, 16.7);
        return true;
    }
    // Pushes an event into SDL's queue and runs the frame that takes it.
    void push(SDL_Event e) {
        SDL_PushEvent(&e);
        frames(1, 16.7);
    }
    void mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x, e.motion.y = y, e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.button = SDL_BUTTON_LEFT, e.button.x = x, e.button.y = y;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        }
        push(e);
    }
    void click(int x, int y) {
        mouse(SDL_MOUSEBUTTONDOWN, x, y);
        mouse(SDL_MOUSEBUTTONUP, x, y);
    }
    void text(const std::string& typed) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        SDL_strlcpy(e.text.text, typed.c_str(), sizeof e.text.text);
        push(e);
    }
    void key(SDL_Keycode sym) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        push(e);
    }
    void windowEvent(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        push(e);
    }
    void wheel(int notches, int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = notches, e.wheel.mouseX = x, e.wheel.mouseY = y;
        push(e);
    }
    void resize(int w, int h) {
        app::resizeSdlWindow(screen->display(), w, h);
        windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
    }
    // A scroll list across the screen at `y`, 2000 points of content, holding one button as tall
    // whose touch events are recorded.
    ui::ScrollArea* list(ui::Control* parent, const std::string& name, float y, float h) {
        auto* area = dynamic_cast<ui::ScrollArea*>(child(parent, ControlType::ScrollWidget, name, 0, y, 640, h));
        area->setContentSize(640, 2000);
        record(child(area, ControlType::Button, "row", 0, 0, 640, 2000),
               {UiEvent::MouseDown, UiEvent::MouseUp, UiEvent::Click});
        return area;
    }
    ui::Edit* edit(ui::Control* parent, const std::string& name, float x) {
        return dynamic_cast<ui::Edit*>(child(parent, ControlType::Edit, name, x, 0, 100, 50));
    }

    std::unique_ptr<DesktopScreen> screen;
};

TEST_F(DesktopWindowTest, PressesReachTheDesignPointAtEachScaleAndNotTheBands) {
    struct Case {
        float scale;
        int resizeW, resizeH;  // 0: the window as opened
        int x, y;              // the press in window points
        bool reaches;
        ui::Point design;
    };
    const Case cases[] = {
        {1.0f, 0, 0, 100, 200, true, {100, 200}},
        {0.5f, 0, 0, 100, 200, true, {200, 400}},
        {0.5f, 0, 0, 319, 479, true, {638, 958}},
        // Wider than the screen at that height: bands of 90 points left and right.
        {0.5f, 500, 480, 90, 0, true, {0, 0}},
        {0.5f, 500, 480, 190, 240, true, {200, 480}},
        {0.5f, 500, 480, 89, 240, false, {}},
        {0.5f, 500, 480, 410, 240, false, {}},
        // Taller: bands of 100 points above and below.
        {0.5f, 320, 680, 160, 99, false, {}},
        {0.5f, 320, 680, 160, 100, true, {320, 0}},
        // Twice as large each way keeps the scale at 1.
        {0.5f, 640, 960, 320, 480, true, {320, 480}},
    };
    ui::Control* whole = frame("whole", 0, 0, 640, 960);
    std::vector<ui::Point> downs;
    whole->subscribeEvent(UiEvent::MouseDown, [&](const Value&) { downs.push_back(ui().lastPressPos()); });
    for (const Case& c : cases) {
        SCOPED_TRACE("scale " + std::to_string(c.scale) + ", window " + std::to_string(c.resizeW) + " x " +
                     std::to_string(c.resizeH) + ", press at " + std::to_string(c.x) + "," + std::to_string(c.y));
        ASSERT_TRUE(open(c.scale));
        if (c.resizeW) resize(c.resizeW, c.resizeH);
        downs.clear();
        click(c.x, c.y);
        if (!c.reaches) {
            EXPECT_TRUE(downs.empty()) << "a press on a band reaches nothing";
            continue;
        }
        ASSERT_EQ(downs.size(), 1u);
        EXPECT_NEAR(downs[0].x, c.design.x, 0.01);
        EXPECT_NEAR(downs[0].y, c.design.y, 0.01);
    }
}

TEST_F(DesktopWindowTest, PressMoveAndReleaseAreOneDragThatScrollsAndTapsNothing) {
    ASSERT_TRUE(open(0.5f));
    ui::ScrollArea* scrolled = list(frame("F", 0, 0, 640, 960), "list", 0, 600);
    mouse(SDL_MOUSEBUTTONDOWN, 100, 250);
    for (int y = 240; y >= 150; y -= 10) mouse(SDL_MOUSEMOTION, 100, y);
    EXPECT_TRUE(ui().isDragging()) << "the press and its moves are one finger's drag";
    mouse(SDL_MOUSEBUTTONUP, 100, 150);
    // 100 window points at half scale are 200 design points.
    EXPECT_NEAR(scrolled->scrollPos().y, 200, 0.01);
    EXPECT_EQ(seen, (std::vector<std::string>{"row:mouse_down"})) << "the release ends the drag, not a tap";

    // A move without the button held is no drag.
    seen.clear();
    mouse(SDL_MOUSEMOTION, 100, 50);
    EXPECT_NEAR(scrolled->scrollPos().y, 200, 0.01);
    EXPECT_TRUE(seen.empty());
}

TEST_F(DesktopWindowTest, TheWheelScrollsTheAreaUnderThePointerWithoutAPress) {
    ASSERT_TRUE(open(0.5f));
    ui::Control* f = frame("F", 0, 0, 640, 960);
    ui::ScrollArea* first = list(f, "list", 0, 400);
    ui::ScrollArea* other = list(f, "other", 500, 400);
    wheel(-2, 100, 100);  // towards the user: the content moves up, as under a finger drawn upwards
    EXPECT_NEAR(first->scrollPos().y, 2 * DesktopScreen::kWheelStep, 0.01) << "the row's list, the nearest above the hit";
    wheel(1, 100, 100);
    EXPECT_NEAR(first->scrollPos().y, DesktopScreen::kWheelStep, 0.01);
    wheel(5, 100, 100);
    EXPECT_NEAR(first->scrollPos().y, 0, 0.01) << "kept inside the content";
    EXPECT_NEAR(other->scrollPos().y, 0, 0.01) << "only the area under the pointer moves";
    wheel(-1, 100, 300);
    EXPECT_NEAR(other->scrollPos().y, DesktopScreen::kWheelStep, 0.01);
    EXPECT_TRUE(seen.empty()) << "no press reaches a control";
    EXPECT_FALSE(ui().hasPressed());
}

TEST_F(DesktopWindowTest, TypingGoesIntoTheFocusedBoxByItsOwnRules) {
    ASSERT_TRUE(open(0.5f));
    ui::Control* f = frame("F", 0, 0, 640, 100);
    ui::Edit* name = edit(f, "name", 0);
    ui::Edit* other = edit(f, "other", 100);
    ui::Edit* locked = edit(f, "locked", 200);
    ui::Edit* code = edit(f, "code", 300);
    locked->setReadOnly(true);
    code->setDigitsOnly(true);
    code->setMaxLength(4);
    std::vector<std::string> lost;
    name->subscribeEvent(UiEvent::LoseFocus, [&](const Value& r) { lost.push_back(r["text"].text()); });

    text("nobody");
    EXPECT_EQ(name->text(), "") << "no box holds the focus";
    click(25, 12);  // the box at design (0..100, 0..50)
    ASSERT_EQ(ui().focusedEdit(), name);
    text("李");
    text("ab");
    EXPECT_EQ(name->text(), "李ab");
    key(SDLK_BACKSPACE);
    key(SDLK_BACKSPACE);
    EXPECT_EQ(name->text(), "李");
    text("天佑");
    key(SDLK_BACKSPACE);
    EXPECT_EQ(name->text(), "李天") << "Backspace takes a whole Chinese character";
    EXPECT_EQ(other->text(), "");
    key(SDLK_RETURN);
    EXPECT_EQ(ui().focusedEdit(), nullptr) << "Enter ends the edit";
    EXPECT_EQ(lost, (std::vector<std::string>{"李天"}));
    text("x");
    key(SDLK_BACKSPACE);
    EXPECT_EQ(name->text(), "李天") << "nothing reaches a box that lost the focus";

    click(125, 12);  // the read-only box takes no focus
    EXPECT_EQ(ui().focusedEdit(), nullptr);
    text("no");
    EXPECT_EQ(locked->text(), "");

    click(175, 12);
    ASSERT_EQ(ui().focusedEdit(), code);
    text("12ab345");
    EXPECT_EQ(code->text(), "1234") << "digits only, four at most";
    key(SDLK_BACKSPACE);
    EXPECT_EQ(code->text(), "123");

    ui().setInputEnabled(false);
    text("9");
    EXPECT_EQ(code->text(), "123") << "while the engine's input is off, no typing goes in";
}

TEST_F(DesktopWindowTest, ClosingTheWindowAsksTheCloseHandlersFirst) {
    ASSERT_TRUE(open(0.5f));
    bool take = true;
    int asked = 0;
    engine::viewport().onClose([&] { return ++asked, take; });
    windowEvent(SDL_WINDOWEVENT_CLOSE);
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(screen->closeRequested()) << "a handler that took the close keeps the window";
    take = false;
    windowEvent(SDL_WINDOWEVENT_CLOSE);
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(screen->closeRequested()) << "nobody took it: the window's close ends the run";
}

TEST_F(DesktopWindowTest, ComingBackToTheWindowRaisesResume) {
    ASSERT_TRUE(open(0.5f));
    int resumes = 0;
    engine::viewport().onResume([&] { ++resumes; });
    windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_EQ(resumes, 0) << "the window had the focus already";
    windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_EQ(resumes, 1);
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    windowEvent(SDL_WINDOWEVENT_RESTORED);
    windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_EQ(resumes, 2) << "a minimise and restore is one return";
}

TEST_F(DesktopWindowTest, AFrameDrawsOnlyWhenTheScreenChanged) {
    ui::Control* f = frame("F", 0, 0, 200, 200);
    ui::Control* hidden = frame("H", 0, 300, 200, 200);
    hidden->setVisible(false);
    ASSERT_TRUE(open(0.5f));
    frames(3, 16.7);
    const uint64_t idle = screen->presentCount();
    frames(10, 16.7);
    EXPECT_EQ(screen->presentCount(), idle) << "an idle screen draws nothing";

    struct Change {
        const char* what;
        std::function<void()> make;
        int frames;  // frames that draw for it
    };
    auto* scene = &scene::Scene::get();
    const std::vector<Change> changes = {
        {"a title", [&] { f->setTitle("changed"); }, 1},
        {"a hidden window's title", [&] { hidden->setTitle("unseen"); }, 0},
        {"a controller on a hidden window",
         [&] { ui().controllers().add(std::make_shared<ui::TimeController>(hidden, 50), engine::uniqueId()); }, 0},
        {"a new control", [&] { child(f, ControlType::Button, "b", 10, 10, 20, 20); }, 1},
        // 50 ms run over three frames of 16.7 ms.
        {"a running controller",
         [&] { ui().controllers().add(std::make_shared<ui::TimeController>(f, 50), engine::uniqueId()); }, 3},
        {"the map's camera", [&] { scene->setCamera(30, 0); }, 1},
        {"a control hidden", [&] { f->setVisible(false); }, 1},
        {"a hidden control's title", [&] { f->setTitle("unseen"); }, 0},
        {"the window uncovered", [&] { windowEvent(SDL_WINDOWEVENT_EXPOSED); }, 1},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        const uint64_t before = screen->presentCount();
        c.make();
        frames(10, 16.7);
        EXPECT_EQ(screen->presentCount() - before, static_cast<uint64_t>(c.frames));
    }
    // What is shown is the renderer's picture of the design screen.
    EXPECT_EQ(screen->lastPresented().width, 640);
    EXPECT_EQ(screen->lastPresented().height, 960);
}

TEST(DesktopWindowCommandLine, WithoutADisplayTheWindowEndsAtOnceWithItsOwnStatus) {
    ClientRun run = runClient({"--window"}, {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER="});
    EXPECT_EQ(run.exitCode, 8) << run.output;
    EXPECT_EQ(run.output, "rpg-client: no display for --window: neither DISPLAY nor WAYLAND_DISPLAY is set\n")
        << "one clear line, and no headless run instead";

    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--scale", "0.5"}, {"--window", "--scale", "0"}, {"--window", "--scale", "x"},
          {"--frame-file", "f.png"}}) {
        ClientRun bad = runClient(args);
        EXPECT_EQ(bad.exitCode, 2) << args[0] << " " << args[1] << "\n" << bad.output;
    }
}

}  // namespace
}  // namespace rpg::test
