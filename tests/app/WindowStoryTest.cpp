// A player's story in the desktop window: under a virtual X display of its own, with both local
// servers running, rpg-client --window --scale 0.5 is clicked and typed into as a person would
// (xdotool) from the launcher through the login to the main screen, and a screenshot of the X
// screen (xwd) shows what the client says it presented.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/LocalServers.h"
#include "engine/Display.h"
#include "engine/render/Bitmap.h"
#include "support/EngineTest.h"
#include "support/FileHelpers.h"

extern char** environ;

namespace rpg::test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

int64_t msSince(Clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t).count();
}

bool onPath(const std::string& tool) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    for (std::string d; std::getline(dirs, d, ':');)
        if (!d.empty() && access((d + "/" + tool).c_str(), X_OK) == 0) return true;
    return false;
}

// A program started with its standard output and error in one pipe, read without blocking.
class Process {
public:
    // `keepFd` stays open in the child under its own number (Xvfb's -displayfd).
    bool start(const std::vector<std::string>& args, const std::vector<std::string>& env = {}, int keepFd = -1) {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
        if (keepFd >= 0) posix_spawn_file_actions_adddup2(&actions, keepFd, keepFd);
        std::vector<std::string> envText;
        for (char** e = environ; *e; ++e) envText.emplace_back(*e);
        envText.insert(envText.end(), env.begin(), env.end());
        std::vector<char*> argv, envp;
        std::vector<std::string> argText = args;
        for (auto& a : argText) argv.push_back(a.data());
        argv.push_back(nullptr);
        for (auto& e : envText) envp.push_back(e.data());
        envp.push_back(nullptr);
        int rc = posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        if (rc != 0) {
            close(fds[0]);
            pid_ = -1;
            return false;
        }
        out_ = fds[0];
        return true;
    }
    ~Process() { stop(); }

    // Reads what arrived, waiting at most `ms` for something.
    void pump(int ms) {
        if (out_ < 0) return;
        pollfd p{out_, POLLIN, 0};
        if (poll(&p, 1, ms) <= 0) return;
        char buffer[4096];
        ssize_t n = read(out_, buffer, sizeof buffer);
        if (n > 0) output.append(buffer, static_cast<size_t>(n));
        else close(out_), out_ = -1;
    }
    // Pumps until `done` holds or `ms` passed.
    bool waitFor(const std::function<bool()>& done, int ms) {
        auto start = Clock::now();
        while (!done()) {
            if (msSince(start) > ms) return false;
            pump(20);
            if (out_ < 0 && !done()) return done();
        }
        return true;
    }
    bool says(const std::string& text) const { return output.find(text) != std::string::npos; }
    size_t count(const std::string& text) const {
        size_t n = 0;
        for (size_t at = output.find(text); at != std::string::npos; at = output.find(text, at + 1)) ++n;
        return n;
    }
    // Runs to its end within `ms`, then is killed; the exit status, or -1.
    int finish(int ms) {
        auto start = Clock::now();
        while (out_ >= 0 && msSince(start) < ms) pump(20);
        return stop(SIGKILL, std::max<int64_t>(0, ms - msSince(start)));
    }
    // Waits at most `graceMs` for the process to end by itself, then sends `sig` and reaps it.
    int stop(int sig = SIGKILL, int64_t graceMs = 0) {
        if (pid_ <= 0) return status_;
        int status = 0;
        auto start = Clock::now();
        pid_t ended = waitpid(pid_, &status, WNOHANG);
        while (ended == 0 && msSince(start) < graceMs) {
            usleep(5000);
            ended = waitpid(pid_, &status, WNOHANG);
        }
        if (ended == 0) {
            kill(pid_, sig);
            // A process that a SIGTERM does not end within 5 s is killed.
            start = Clock::now();
            while ((ended = waitpid(pid_, &status, WNOHANG)) == 0 && msSince(start) < 5000) usleep(5000);
            if (ended == 0) {
                kill(pid_, SIGKILL);
                waitpid(pid_, &status, 0);
            }
        }
        pid_ = -1;
        if (out_ >= 0) close(out_), out_ = -1;
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return status_;
    }
    pid_t pid() const { return pid_; }

    std::string output;

private:
    pid_t pid_ = -1;
    int out_ = -1;
    int status_ = -1;
};

// Runs a tool to its end (bounded) and returns its output, or nothing when it failed.
std::optional<std::string> tool(const std::vector<std::string>& args, const std::string& display) {
    Process p;
    if (!p.start(args, {"DISPLAY=" + display})) return std::nullopt;
    if (p.finish(20000) != 0) return std::nullopt;
    return p.output;
}

// An X window dump (xwd) read into an RGBA picture.
bool readXwd(const std::string& bytes, render::Bitmap& out) {
    auto card = [&](size_t i) -> uint32_t {
        if (bytes.size() < (i + 1) * 4) return 0;
        const auto* b = reinterpret_cast<const unsigned char*>(bytes.data()) + i * 4;
        return uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3];
    };
    const uint32_t headerSize = card(0), format = card(2), width = card(4), height = card(5), byteOrder = card(7),
                   bitsPerPixel = card(11), bytesPerLine = card(12), red = card(14), green = card(15),
                   blue = card(16), colours = card(19);
    if (format != 2 || (bitsPerPixel != 24 && bitsPerPixel != 32) || width == 0 || height == 0 || width > 8192 ||
        height > 8192)
        return false;
    // A depth of 24 comes in 4 bytes a pixel or in 3 (then lines may still be padded to 4 a pixel).
    const uint32_t step = bitsPerPixel / 8;
    if (bytesPerLine < width * step) return false;
    const size_t data = size_t(headerSize) + size_t(colours) * 12;
    if (bytes.size() < data + size_t(bytesPerLine) * height) return false;
    auto shiftOf = [](uint32_t mask) {
        int s = 0;
        while (mask && !(mask & 1)) mask >>= 1, ++s;
        return s;
    };
    out = render::Bitmap(int(width), int(height));
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x) {
            const auto* b = reinterpret_cast<const unsigned char*>(bytes.data()) + data + size_t(y) * bytesPerLine + x * step;
            uint32_t v = 0;
            for (uint32_t k = 0; k < step; ++k)
                v |= uint32_t(b[k]) << (byteOrder == 0 ? 8 * k : 8 * (step - 1 - k));
            uint8_t* p = out.pixel(int(x), int(y));
            p[0] = uint8_t((v & red) >> shiftOf(red));
            p[1] = uint8_t((v & green) >> shiftOf(green));
            p[2] = uint8_t((v & blue) >> shiftOf(blue));
            p[3] = 255;
        }
    return true;
}

class WindowStoryTest : public ::testing::Test {
protected:
    static constexpr float kScale = 0.5f;

    void SetUp() override {
        for (const char* t : {"Xvfb", "xdotool", "xwd"}) {
            if (onPath(t)) continue;
            if (std::getenv("CI")) FAIL() << t << " is missing (scripts/install-deps.sh installs it)";
            GTEST_SKIP() << t << " is not installed (scripts/install-deps.sh installs it)";
        }
        dir = makeTempDir("rpg-window-story");
        startDisplay();
        ASSERT_FALSE(display.empty()) << "Xvfb did not start:\n" << xvfb.output;
        std::string error;
        ASSERT_TRUE(startLocalServers(dir, update, game, error)) << error;
        writeFile(dir + "sdk.ini", "[sdk]\nUpdateUrl=" + update->versionUrl() + "\nReportUrl=" + update->baseUrl() +
                                       "/report\nIsOfficialLogin=true\nLoginUrl=" + game->loginUrl() +
                                       "\n[device]\nwifi=true\n");
    }
    void TearDown() override {
        client.stop();
        xvfb.stop(SIGTERM);
        if (game) game->stop();
        if (update) update->stop();
        std::error_code ec;
        if (!dir.empty()) fs::remove_all(dir, ec);
    }

    // Xvfb picks a free display number itself and writes it once it takes connections.
    void startDisplay() {
        int fds[2];
        if (pipe(fds) != 0) return;
        fcntl(fds[0], F_SETFD, FD_CLOEXEC);
        const bool started = xvfb.start({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "800x1000x24",
                                         "-nolisten", "tcp"},
                                        {}, fds[1]);
        close(fds[1]);
        std::string number;
        auto start = Clock::now();
        while (started && msSince(start) < 20000 && number.find('\n') == std::string::npos) {
            pollfd p{fds[0], POLLIN, 0};
            xvfb.pump(0);
            if (poll(&p, 1, 50) <= 0) continue;
            char c[16];
            ssize_t n = read(fds[0], c, sizeof c);
            if (n <= 0) break;
            number.append(c, static_cast<size_t>(n));
        }
        close(fds[0]);
        if (number.find('\n') != std::string::npos) display = ":" + number.substr(0, number.find('\n'));
    }

    void startClient() {
        ASSERT_TRUE(client.start({RPG_CLIENT_PATH, "--window", "--scale", "0.5", "--frame-file", dir + "frame.png",
                                  "--writable", dir + "w/", "--sdk-settings", dir + "sdk.ini"},
                                 {"DISPLAY=" + display}));
        ASSERT_TRUE(client.waitFor([&] { return client.says("window: "); }, 60000)) << client.output;
        auto id = tool({"xdotool", "search", "--sync", "--name", "^rpg-client "}, display);
        ASSERT_TRUE(id && !id->empty()) << "no window named rpg-client on the X screen\n" << client.output;
        window = id->substr(0, id->find('\n'));
        // Without a window manager nothing gives the window the keyboard: the player clicks into it.
        ASSERT_TRUE(tool({"xdotool", "windowfocus", "--sync", window}, display));
    }

    struct Frame {
        std::map<std::string, ui::Rect> controls;
        std::string count;  // the number of the picture shown
    };
    // Asks the client for the picture it shows and its controls.
    std::optional<Frame> frame() {
        const size_t before = client.count("frame: ");
        kill(client.pid(), SIGUSR1);
        if (!client.waitFor([&] { return client.count("frame: ") > before; }, 10000)) return std::nullopt;
        Frame f;
        size_t at = client.output.rfind("(picture ");
        f.count = client.output.substr(at, client.output.find(')', at) - at);
        std::stringstream lines(readFile(dir + "frame.png.controls"));
        for (std::string line; std::getline(lines, line);) {
            std::stringstream fields(line);
            std::string path;
            float x, y, w, h;
            if (fields >> path >> x >> y >> w >> h) f.controls[path] = ui::Rect::xywh(x, y, w, h);
        }
        return f;
    }
    // The place of a shown control of the window `top` named `name` (the window itself when
    // `name` is empty), whatever lies between them.
    static std::optional<ui::Rect> find(const Frame& f, const std::string& top, const std::string& name) {
        for (const auto& [path, rect] : f.controls) {
            if (name.empty() ? path == top
                             : path.rfind(top + "/", 0) == 0 && path.size() > name.size() &&
                                   path.compare(path.size() - name.size() - 1, std::string::npos, "/" + name) == 0)
                return rect;
        }
        return std::nullopt;
    }
    // Waits (bounded) until the control is shown, or (with `gone`) is no longer. The bound is
    // long: a sanitized client on a loaded machine takes its time over the boot and the download.
    std::optional<ui::Rect> shown(const std::string& top, const std::string& name = "", bool gone = false,
                                  int64_t ms = 120000) {
        auto start = Clock::now();
        while (msSince(start) < ms) {
            auto f = frame();
            if (!f) return std::nullopt;
            auto r = find(*f, top, name);
            if (r.has_value() != gone) return gone ? ui::Rect{} : r;
            client.pump(100);
        }
        return std::nullopt;
    }
    // Clicks the middle of a shown control, as a person with a mouse, once it stands still (a
    // window may fly in).
    void click(const std::string& top, const std::string& name) {
        std::optional<ui::Rect> r = shown(top, name), last;
        auto same = [](const ui::Rect& a, const ui::Rect& b) {
            return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
        };
        auto start = Clock::now();
        while (r && !(last && same(*r, *last)) && msSince(start) < 60000) {
            last = r;
            client.pump(50);
            r = shown(top, name);
        }
        ASSERT_TRUE(r && last && same(*r, *last)) << top << " ... " << name << " is not shown still\n" << client.output;
        const int x = int((r->left + r->right) / 2 * kScale), y = int((r->top + r->bottom) / 2 * kScale);
        ASSERT_TRUE(tool({"xdotool", "mousemove", "--window", window, std::to_string(x), std::to_string(y), "click", "1"},
                         display));
    }
    // Clicks a button that asks the local server, until the window `next` shows. On a loaded
    // machine an exchange can fail: the client says so in its dialog, and the player answers it
    // and clicks again, a few times at most.
    void clickOn(const std::string& top, const std::string& name, const std::string& next) {
        for (int attempt = 0; attempt < 3; ++attempt) {
            ASSERT_NO_FATAL_FAILURE(click(top, name));
            auto start = Clock::now();
            while (msSince(start) < 120000) {
                auto f = frame();
                ASSERT_TRUE(f) << client.output;
                if (find(*f, next, "")) return;
                if (find(*f, "ConfirmFrame", "ok")) break;
                client.pump(100);
            }
            ASSERT_NO_FATAL_FAILURE(click("ConfirmFrame", "ok"));
            ASSERT_TRUE(shown("ConfirmFrame", "", true)) << client.output;
        }
        FAIL() << next << " did not come after three clicks on " << name << "\n" << client.output;
    }
    void type(const std::string& text) {
        ASSERT_TRUE(tool({"xdotool", "type", "--delay", "15", text}, display));
    }

    // The client logs in as a person: account and password typed, login, register, enter, role.
    void logIn() {
        ASSERT_NO_FATAL_FAILURE(click("LoginAuthFrame", "account_edit"));
        ASSERT_NO_FATAL_FAILURE(type(account));
        ASSERT_NO_FATAL_FAILURE(click("LoginAuthFrame", "psw_edit"));
        ASSERT_NO_FATAL_FAILURE(type(password));
        ASSERT_NO_FATAL_FAILURE(clickOn("LoginAuthFrame", "login_btn", "LoginRegisterFrame"));
        ASSERT_NO_FATAL_FAILURE(clickOn("LoginRegisterFrame", "register_btn", "LoginRecentFrame"));
        ASSERT_NO_FATAL_FAILURE(clickOn("LoginRecentFrame", "enter_btn", "LoginRoleSpecFrame"));
        ASSERT_NO_FATAL_FAILURE(click("LoginRoleSpecFrame", "cfm_btn"));
        ASSERT_TRUE(client.waitFor([&] { return client.says("step: in the game as "); }, 120000)) << client.output;
        ASSERT_TRUE(shown("MainMenuFrame")) << client.output;
    }

    // The X screen's picture of the window between two pictures the client says it presented,
    // each scaled to the window's size as the client scales it.
    struct Shot {
        render::Bitmap screen, before, after;
    };
    bool screenshot(Shot& shot) {
        auto geometry = tool({"xdotool", "getwindowgeometry", "--shell", window}, display);
        if (!geometry) return why = "no window geometry", false;
        int wx = 0, wy = 0;
        std::stringstream lines(*geometry);
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("X=", 0) == 0) wx = std::atoi(line.c_str() + 2);
            if (line.rfind("Y=", 0) == 0) wy = std::atoi(line.c_str() + 2);
        }
        const int w = int(640 * kScale), h = int(960 * kScale);
        auto presented = [&](render::Bitmap& out) {
            render::Bitmap design;
            std::string error;
            if (!frame() || !render::decodePng(readFile(dir + "frame.png"), design, error))
                return why = "no picture from the client " + error, false;
            out = engine::scalePicture(design, w, h);
            return true;
        };
        if (!presented(shot.before)) return false;
        auto dump = tool({"xwd", "-root", "-silent"}, display);
        render::Bitmap root;
        if (!dump || !readXwd(*dump, root))
            return why = "no screenshot (" + std::to_string(dump ? dump->size() : 0) + " bytes)", false;
        if (!presented(shot.after)) return false;
        if (wx < 0 || wy < 0 || wx + w > root.width || wy + h > root.height)
            return why = "the window is not inside the screen", false;
        shot.screen = render::Bitmap(w, h);
        for (int y = 0; y < h; ++y)
            std::copy(root.pixel(wx, wy + y), root.pixel(wx, wy + y) + w * 4, shot.screen.pixel(0, y));
        return true;
    }

    static bool near(const render::Bitmap& a, const render::Bitmap& b, int x, int y) {
        for (int c = 0; c < 3; ++c)
            if (std::abs(int(a.pixel(x, y)[c]) - int(b.pixel(x, y)[c])) > 8) return false;
        return true;
    }
    // The share of the pixels that differ by more than 8 in a channel from the client's picture,
    // among those the client's pictures before and after the screenshot agree on (an animation
    // may move on while the screenshot is taken); `moving` is the share of the others.
    static double offShare(const Shot& shot, double* moving = nullptr) {
        const render::Bitmap& a = shot.screen;
        size_t off = 0, moved = 0;
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x) {
                if (!near(shot.before, shot.after, x, y)) ++moved;
                else if (!near(a, shot.before, x, y)) ++off;
            }
        const double all = double(a.width) * a.height;
        if (moving) *moving = double(moved) / all;
        return double(off) / all;
    }
    static double differentShare(const render::Bitmap& a, const render::Bitmap& b) {
        size_t off = 0;
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x) off += !near(a, b, x, y);
        return double(off) / (double(a.width) * a.height);
    }
    // The screenshot matches the client's pictures: at most 1 % of the pixels off by more than 8.
    void expectScreenShowsTheClientsPicture(Shot& shot) {
        double off = 1, moving = 1;
        for (int attempt = 0; attempt < 10 && (off > 0.01 || moving > 0.5); ++attempt) {
            ASSERT_TRUE(screenshot(shot)) << why << "\n" << client.output;
            off = offShare(shot, &moving);
        }
        if (const char* keep = std::getenv("RPG_SNAPSHOT_DIR"); keep && (off > 0.01 || moving > 0.5)) {
            std::string error;
            render::writePngFile(shot.screen, std::string(keep) + "/window-story-screen.png", error);
            render::writePngFile(shot.before, std::string(keep) + "/window-story-presented.png", error);
        }
        EXPECT_LE(off, 0.01);
        EXPECT_LE(moving, 0.5) << "the screen kept changing over most of its area";
    }

    std::string dir, display, window, why;
    const std::string account = "windowplayer", password = "pw4Window88";
    Process xvfb, client;
    std::unique_ptr<tools::UpdateServer> update;
    std::unique_ptr<tools::GameServer> game;
};

TEST_F(WindowStoryTest, APersonLogsInWithMouseAndKeyboardAndTheScreenShowsTheClientsFrame) {
    ASSERT_NO_FATAL_FAILURE(startClient());
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_EQ(game->roles().size(), 1u);
    bool registered = false;
    for (const auto& entry : game->log()) registered |= entry.line().find(account) != std::string::npos;
    EXPECT_TRUE(registered) << "the account typed into the edit box reached the server";

    Shot shot;
    ASSERT_NO_FATAL_FAILURE(expectScreenShowsTheClientsPicture(shot));
    EXPECT_FALSE(client.says(password)) << "the typed password is never printed";
}

TEST_F(WindowStoryTest, EachHubButtonOfTheMainScreenOpensItsHubOnTheScreen) {
    ASSERT_NO_FATAL_FAILURE(startClient());
    ASSERT_NO_FATAL_FAILURE(logIn());
    // A first entry shows the version's notes over the main screen.
    if (auto f = frame(); f && find(*f, "UpdateNoticeFrame", "")) {
        ASSERT_NO_FATAL_FAILURE(click("UpdateNoticeFrame", "close_btn"));
        ASSERT_TRUE(shown("UpdateNoticeFrame", "", true)) << client.output;
    }
    const struct {
        const char* button;
        const char* hub;
    } hubs[] = {{"equip_make_btn", "EquipMakeFrame"},
                {"partner_btn", "SubordinateInfoFrame"},
                {"war_btn", "WorldMapFrame"},
                {"image_btn", "SpaceTimeFrame"},
                {"shop_btn", "DealFrame"}};
    Shot main;
    ASSERT_NO_FATAL_FAILURE(expectScreenShowsTheClientsPicture(main));
    for (const auto& h : hubs) {
        SCOPED_TRACE(h.hub);
        ASSERT_NO_FATAL_FAILURE(click("MainMenuFrame", h.button));
        ASSERT_TRUE(shown(h.hub)) << client.output;
        Shot shot;
        ASSERT_NO_FATAL_FAILURE(expectScreenShowsTheClientsPicture(shot)) << "the X screen shows the hub the client drew";
        EXPECT_GT(differentShare(shot.screen, main.screen), 0.05) << "and the hub covers the main screen there";
        ASSERT_NO_FATAL_FAILURE(click(h.hub, "return"));
        ASSERT_TRUE(shown(h.hub, "", true)) << "the hub's return closes it\n" << client.output;
    }
}

}  // namespace
}  // namespace rpg::test
