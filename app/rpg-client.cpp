// The client, run headless: boots the launcher over an application folder and a writable folder and
// drives its frames on the real clock through the version check, the registration and the download
// to the start of the game logic, printing each step and the launch scene's progress. Options answer
// the launcher's dialogs, so a run ends by itself with an exit status that says how (docs/launcher.md).

#include <signal.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Boundary.h"
#include "engine/Clock.h"
#include "engine/ConfigStore.h"
#include "engine/Device.h"
#include "engine/Display.h"
#include "engine/Downloader.h"
#include "engine/Engine.h"
#include "engine/FileSystem.h"
#include "engine/ModuleTable.h"
#include "engine/StoreSdk.h"
#include "engine/Viewport.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/Widgets.h"
#include "game/logic/GameLogic.h"
#include "game/logic/GameRandom.h"
#include "game/ui/WindowModules.h"
#include "launch/Boot.h"
#include "launch/LaunchHelper.h"
#include "launch/Modules.h"
#include "game/logic/EventDefine.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Precedure.h"
#include "launch/precedure/LaunchDialogs.h"
#include "launch/precedure/VersionUpdatePrecedure.h"
#include "launch/ui/LaunchCns.h"
#include "launch/ui/LaunchConfirmUI.h"
#include "launch/ui/LaunchSceneUI.h"
#include "LoginScript.h"
#include "game/logic/WindowHooks.h"
#include "game/logic/systems/RoleSystem.h"
#ifdef RPG_HAVE_SDL
#include "SdlDisplay.h"
#endif

namespace {

// How a run ended; docs/launcher.md lists them for scripts.
enum ExitStatus {
    kGameStarted = 0,
    kInternalFailure = 1,
    kUsage = 2,
    kLeftApplication = 3,
    kDeadEndDialog = 4,
    kNoAnswer = 5,
    kTimeLimit = 6,
    kLoginStepFailed = 7,
    kNoDisplay = 8,
};

struct CommandLine {
    std::string appDir = RPG_DATA_DIR;
    std::string writableDir;  // empty: the engine's per-user folder
    std::string sdkSettings;  // empty: sdk.ini, the writable folder's copy first
    std::string snapshot;     // empty: no picture of the screen
    std::string loginScript;  // empty: the run ends when the game logic starts
    std::string frameFile;    // empty: SIGUSR1 writes nothing
    bool help = false;
    bool window = false;      // a desktop window instead of the headless run
    float scale = 0;          // the window's scale; 0: the largest that fits, at most 1
    bool timeLimitGiven = false, frameIntervalGiven = false;
    bool bootOnly = false;
    std::optional<bool> answerAll;
    std::map<std::string, bool> answers;  // by dialog text key
    int retries = 3;
    int retryWaitMs = 1000;
    int timeLimitMs = 120000;
    int runForMs = 0;
    int resumeAfterMs = -1;
    int closeAfterMs = -1;
    int64_t frameIntervalMicros = rpg::engine::Engine::kHeadlessFrameIntervalMicros;
};

void printUsage(std::FILE* to) {
    std::fputs(
        "Usage: rpg-client [options]\n"
        "  --app-dir DIR          the application's shipped files (default: " RPG_DATA_DIR ")\n"
        "  --writable DIR         the writable folder (default: $XDG_DATA_HOME/rpg-client or\n"
        "                         ~/.local/share/rpg-client)\n"
        "  --sdk-settings FILE    the store SDK's settings file, which names the update server\n"
        "                         (UpdateUrl) (default: sdk.ini, the writable folder's copy first)\n"
        "  --answer yes|no        answer every launcher question yes, or every one no\n"
        "  --answer KEY=yes|no    answer the dialogs whose text key is KEY (wins over the above)\n"
        "  --retries N            the most retries answered yes before the run gives up (default 3)\n"
        "  --retry-wait MS        wait before answering a retry (default 1000)\n"
        "  --time-limit MS        end the run after MS milliseconds (default 120000)\n"
        "  --run-for MS           keep the game logic running MS milliseconds after it started\n"
        "                         (default 0: stop as soon as it started)\n"
        "  --resume-after MS      raise the viewport's resume event MS milliseconds after the\n"
        "                         launcher opened the browser (default: never)\n"
        "  --close-after MS       raise the viewport's close event MS milliseconds after the start\n"
        "  --frame-interval MS    the time from one frame's start to the next, fractions allowed\n"
        "                         (default 1; 16.7 paces the frames as a device's display does)\n"
        "  --boot-only            run the boot step alone, print the folders and versions and stop\n"
        "  --snapshot FILE        write the screen as a PNG file when the run ends (docs/snapshots.md)\n"
        "  --login-script FILE    follow the script's steps in the login state and end once the hero\n"
        "                         is in the game, or once its steps after a game step are taken\n"
        "                         (docs/login.md)\n"
        "  --window               show the game in a desktop window, played with mouse and keyboard;\n"
        "                         the run ends when the window is closed (docs/window.md)\n"
        "  --scale F              the window's scale (default: the largest, at most 1, that fits)\n"
        "  --frame-file FILE      with --window: on SIGUSR1, write the picture last shown as a PNG file\n"
        "  --help                 this text\n"
        "Exit status: 0 the game logic started, 1 internal failure, 2 bad command line,\n"
        "3 the launcher left the application, 4 stopped at a dialog that has no answer,\n"
        "5 a question without an answer option or retries used up, 6 time limit,\n"
        "7 a step of the login script failed, 8 no display for --window.\n",
        to);
}

bool readCount(const std::string& text, int& out) {
    if (text.empty() || text.size() > 9) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    out = std::atoi(text.c_str());
    return true;
}

// Milliseconds with at most three decimals ("16.7"), as microseconds.
bool readMillis(const std::string& text, int64_t& micros) {
    size_t dot = text.find('.');
    int whole = 0, fraction = 0;
    std::string decimals = dot == std::string::npos ? "" : text.substr(dot + 1);
    if (!readCount(text.substr(0, dot), whole) || decimals.size() > 3 || (dot != std::string::npos && !readCount(decimals, fraction)))
        return false;
    decimals.resize(3, '0');
    micros = int64_t(whole) * 1000 + std::atoi(decimals.c_str());
    return true;
}

bool readAnswer(const std::string& text, bool& out) {
    if (text == "yes") return out = true, true;
    if (text == "no") return out = false, true;
    return false;
}

// False with `error` set when the arguments cannot be used.
bool parseCommandLine(int argc, char** argv, CommandLine& out, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&](const char* what, std::string& v) {
            if (i + 1 >= argc || std::string(argv[i + 1]).empty() || std::string(argv[i + 1]).rfind("--", 0) == 0) {
                error = "option " + arg + " needs " + what;
                return false;
            }
            v = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--help") {
            out.help = true;
        } else if (arg == "--boot-only") {
            out.bootOnly = true;
        } else if (arg == "--window") {
            out.window = true;
        } else if (arg == "--scale") {
            if (!value("a number", v)) return false;
            char* end = nullptr;
            double scale = std::strtod(v.c_str(), &end);
            if (end == v.c_str() || *end != '\0' || !(scale >= 0.1 && scale <= 4)) {
                error = "option --scale wants a number from 0.1 to 4, not '" + v + "'";
                return false;
            }
            out.scale = static_cast<float>(scale);
        } else if (arg == "--frame-file") {
            if (!value("a file", v)) return false;
            out.frameFile = v;
        } else if (arg == "--app-dir" || arg == "--writable") {
            if (!value("a folder", v)) return false;
            (arg == "--app-dir" ? out.appDir : out.writableDir) = v;
        } else if (arg == "--sdk-settings" || arg == "--snapshot" || arg == "--login-script") {
            if (!value("a file", v)) return false;
            (arg == "--snapshot" ? out.snapshot : arg == "--login-script" ? out.loginScript : out.sdkSettings) = v;
        } else if (arg == "--answer") {
            if (!value("yes, no or KEY=yes|no", v)) return false;
            size_t eq = v.find('=');
            bool yes = false;
            if (eq == std::string::npos ? !readAnswer(v, yes) : (eq == 0 || !readAnswer(v.substr(eq + 1), yes))) {
                error = "option --answer wants yes, no or KEY=yes|no, not '" + v + "'";
                return false;
            }
            if (eq == std::string::npos) out.answerAll = yes;
            else out.answers[v.substr(0, eq)] = yes;
        } else if (arg == "--frame-interval") {
            if (!value("a number of milliseconds", v)) return false;
            if (!readMillis(v, out.frameIntervalMicros)) {
                error = "option --frame-interval wants milliseconds such as 1 or 16.7, not '" + v + "'";
                return false;
            }
            out.frameIntervalGiven = true;
        } else if (arg == "--retries" || arg == "--retry-wait" || arg == "--time-limit" || arg == "--run-for" ||
                   arg == "--resume-after" || arg == "--close-after") {
            int n = 0;
            if (!value("a number", v)) return false;
            if (!readCount(v, n)) {
                error = "option " + arg + " wants a number, not '" + v + "'";
                return false;
            }
            if (arg == "--retries") out.retries = n;
            else if (arg == "--retry-wait") out.retryWaitMs = n;
            else if (arg == "--time-limit") out.timeLimitMs = n, out.timeLimitGiven = true;
            else if (arg == "--run-for") out.runForMs = n;
            else if (arg == "--resume-after") out.resumeAfterMs = n;
            else out.closeAfterMs = n;
        } else {
            error = "unknown option '" + arg + "'";
            return false;
        }
    }
    if (!out.window && (out.scale > 0 || !out.frameFile.empty())) {
        error = std::string("option ") + (out.scale > 0 ? "--scale" : "--frame-file") + " needs --window";
        return false;
    }
    std::error_code ec;
    if (!out.help && !std::filesystem::is_directory(out.appDir, ec)) {
        error = "no application folder " + out.appDir;
        return false;
    }
    if (!out.help && !out.sdkSettings.empty() && !std::filesystem::is_regular_file(out.sdkSettings, ec)) {
        error = "no SDK settings file " + out.sdkSettings;
        return false;
    }
    std::filesystem::path shotFolder = std::filesystem::path(out.snapshot).parent_path();
    if (!out.help && !shotFolder.empty() && !std::filesystem::is_directory(shotFolder, ec)) {
        error = "no folder " + shotFolder.string() + " for the snapshot";
        return false;
    }
    return true;
}

int usageError(const std::string& error) {
    std::fprintf(stderr, "rpg-client: %s\nTry 'rpg-client --help'.\n", error.c_str());
    return kUsage;
}

// A size as people read it: bytes under 1 KiB (where a count of whole kilobytes says 0), then KiB
// and MiB with one decimal.
std::string sizeText(uint64_t bytes) {
    if (bytes < 1024) return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
    char text[32];
    if (bytes < 1024 * 1024) std::snprintf(text, sizeof text, "%.1f KiB", static_cast<double>(bytes) / 1024);
    else std::snprintf(text, sizeof text, "%.1f MiB", static_cast<double>(bytes) / (1024 * 1024));
    return text;
}

// The boot stores the shipped versions when the cache is empty or names another application
// build, so the cached versions printed are the new ones: the change line says what was there.
void printBootReport(const std::string& cachedAppVerBefore) {
    rpg::engine::ConfigStore& config = rpg::engine::engine().config();
    std::string appVer = config.getString("version.ini", "version", "appVer", "0.0.0");
    std::string resVer = config.getString("version.ini", "version", "resVer", "0.0.0");
    std::printf("writable folder: %s\n", rpg::g_WritablePath.c_str());
    std::printf("res folder: %s\n", rpg::g_ResPath.c_str());
    std::printf("update folder: %s\n", rpg::g_UpdatePath.c_str());
    std::printf("application version: cached %s, shipped %s\n", rpg::GetCacheAppVer().c_str(), appVer.c_str());
    std::printf("resource version: cached %s, shipped %s\n", rpg::GetCacheResVer().c_str(), resVer.c_str());
    std::string why;
    if (rpg::g_VersionChange)
        why = cachedAppVerBefore.empty()
                  ? " (the cache was empty: it now holds the shipped versions)"
                  : " (the cache held application version " + cachedAppVerBefore + ": it now holds the shipped versions)";
    std::printf("version changed: %s%s\n", rpg::g_VersionChange ? "yes" : "no", why.c_str());
    std::fflush(stdout);
}

// What each analytics event of the launcher says about the step it has come to.
const char* stepText(const std::string& event) {
    static const std::map<std::string, const char*> steps = {
        {"ACTIVE_APP", "launcher started"},
        {"CHECK_VERSION_BEGIN", "version check: asking the update server"},
        {"CHECK_VERSION_FINISH", "version check: answer received"},
        {"DEFINE_RES_BEGIN", "registration: resources and packages"},
        {"DEFINE_RES_FINISH", "registration: done"},
        {"DOWNLOAD_RES_BEGIN", "download: resources changed"},
        {"DOWNLOAD_RES_REJECT", "download: refused"},
        {"DOWNLOAD_RES_FINISH", "download: every file in place"},
    };
    auto it = steps.find(event);
    return it == steps.end() ? nullptr : it->second;
}

bool isRetryDialog(const std::string& key) {
    return key == "LAUNCH_GET_VERSION_FAIL_INFO" || key == rpg::kDownloadFailKey;
}

// Watches the launcher between frames: prints its steps, progress and dialogs, answers the dialogs
// as the options say, raises the viewport events asked for, and tells when the run is over.
class HeadlessRun {
public:
    explicit HeadlessRun(const CommandLine& cl) : cl_(cl), start_(rpg::engine::wallMicros()) {}

    // The login script to follow in the login state; the run then ends in the game state.
    bool loadLoginScript(std::string& error) {
        if (cl_.loginScript.empty()) return true;
        script_.onLine = [](const std::string& text) { line(text); };
        script_.inGame = [] { return currentState() == rpg::PRECEDURE_GAME; };
        return script_.load(cl_.loginScript, error);
    }

    // The boot step runs now (the first start or a restart of the launcher).
    void noteBoot() { bootMarks_.push_back(rpg::engine::storeSdk().calls().size()); }

    // The desktop window the run shows, when it has one.
    void setScreen(rpg::engine::DesktopScreen* screen) { screen_ = screen; }

    // The exit status once the run is over.
    std::optional<int> watch() {
        rpg::engine::Engine& e = rpg::engine::engine();
        printSteps();
        noteDownload();
        printProgress();
        if (screen_) {
            if (screen_->closeRequested()) return finish(kGameStarted, "");
            writeFrameWhenAsked();
        }
        if (started_ && (!cl_.loginScript.empty() || cl_.window)) {
            if (auto status = followLogin()) return status;
        } else if (started_) {
            if (elapsedMs(gameStartedAt_) >= cl_.runForMs) return finish(kGameStarted, "");
            return std::nullopt;
        }
        if (e.exitRequested()) return finish(kLeftApplication, "the launcher left the application");
        if (auto status = answerDialogs()) return status;
        raiseViewportEvents();
        if (timeLimitPassed())
            return finish(kTimeLimit, "time limit of " + std::to_string(cl_.timeLimitMs) + " ms passed" + openDialogNote());
        return std::nullopt;
    }

    // Set from the SIGUSR1 handler: write the picture last shown in the window.
    static volatile sig_atomic_t frameAsked;

private:
    struct Pending {
        rpg::ObjectRef dialog;
        bool yes = false;
        int64_t dueWall = 0;
    };

    static int64_t elapsedMs(int64_t sinceWall) { return (rpg::engine::wallMicros() - sinceWall) / 1000; }

    // A window's run lasts until the window closes, unless a time limit was asked for.
    bool timeLimitPassed() const {
        return (!cl_.window || cl_.timeLimitGiven) && elapsedMs(start_) >= cl_.timeLimitMs;
    }

    // The picture shown last, and beside it (FILE.controls) each shown control with its place on
    // the design screen, one a line: "path left top width height". Each goes to a file beside its
    // target first, so a reader never sees half of one.
    void writeFrameWhenAsked() {
        if (!frameAsked) return;
        frameAsked = 0;
        if (cl_.frameFile.empty()) return;
        std::string error, temporary = cl_.frameFile + ".tmp";
        std::error_code ec;
        if (!rpg::render::writePngFile(screen_->lastPresented(), temporary, error) ||
            !replaceFile(cl_.frameFile + ".controls", shownControls(), error)) {
            line("rpg-client: cannot write the frame file: " + error);
            return;
        }
        std::filesystem::rename(temporary, cl_.frameFile, ec);
        if (ec) line("rpg-client: cannot write the frame file: " + ec.message());
        else line("frame: " + cl_.frameFile + " (picture " + std::to_string(screen_->presentCount()) + " shown)");
    }

    static std::string shownControls() {
        std::string out;
        std::vector<const rpg::ui::Control*> todo;
        const rpg::ui::RootWindow* root = rpg::ui::UiSystem::get().rootWindow();
        for (const rpg::ui::Control* c : root->childrenInDrawOrder()) todo.push_back(c);
        while (!todo.empty()) {
            const rpg::ui::Control* c = todo.back();
            todo.pop_back();
            if (!c->isVisible()) continue;
            rpg::ui::Rect r = c->screenRect();
            char place[96];
            std::snprintf(place, sizeof place, " %g %g %g %g\n", double(r.left), double(r.top), double(r.right - r.left),
                          double(r.bottom - r.top));
            out += c->path() + place;
            for (const rpg::ui::Control* child : c->children()) todo.push_back(child);
        }
        return out;
    }

    static bool replaceFile(const std::string& path, const std::string& text, std::string& error) {
        std::string temporary = path + ".tmp";
        std::FILE* f = std::fopen(temporary.c_str(), "wb");
        bool ok = f && std::fwrite(text.data(), 1, text.size(), f) == text.size();
        if (f) ok = std::fclose(f) == 0 && ok;
        std::error_code ec;
        if (ok) std::filesystem::rename(temporary, path, ec);
        if (!ok || ec) error = "cannot write " + path;
        return ok && !ec;
    }

    // One downloader of the launcher as last seen; a restarted launcher makes a new one.
    struct DownloadSeen {
        const rpg::engine::Downloader* downloader = nullptr;
        bool gone = false;
        int tasks = 0, finished = 0;
        uint64_t total = 0, done = 0;
    };

    int finish(int status, const std::string& why) {
        DownloadSeen sum;
        for (const DownloadSeen& d : downloads_) {
            sum.tasks += d.tasks;
            sum.finished += d.finished;
            sum.total += d.total;
            sum.done += d.done;
        }
        // What arrived, not what was asked for: a refused, failed or cut download says how far it got.
        if (sum.tasks == 0) std::printf("download: nothing to download\n");
        else if (sum.finished == sum.tasks) std::printf("download: %d files, %s\n", sum.finished, sizeText(sum.done).c_str());
        else
            std::printf("download: %d of %d files, %s of %s\n", sum.finished, sum.tasks, sizeText(sum.done).c_str(),
                        sizeText(sum.total).c_str());
        if (!why.empty()) std::printf("rpg-client: %s\n", why.c_str());
        std::printf("exit status %d\n", status);
        std::fflush(stdout);
        return status;
    }

    void printSteps() {
        rpg::engine::Engine& e = rpg::engine::engine();
        const auto& calls = rpg::engine::storeSdk().calls();
        auto printBoots = [this] {
            while (!bootMarks_.empty() && bootMarks_.front() <= seenCalls_) {
                bootMarks_.erase(bootMarks_.begin());
                if (boots_++ > 0) line("step: launcher restarted (its own resources changed)");
            }
        };
        for (; seenCalls_ < calls.size(); ++seenCalls_) {
            printBoots();
            const auto& c = calls[seenCalls_];
            if (c.func != "analytics" || c.args.rfind("name=", 0) != 0) continue;
            std::string event = c.args.substr(5, c.args.find('&') == std::string::npos ? std::string::npos : c.args.find('&') - 5);
            if (const char* text = stepText(event)) line(std::string("step: ") + text + versionNote(event));
            // The launcher lets go of its downloader in the callback that sends this event, once
            // every task is finished: the counts last seen are short of the last files.
            if (event == "DOWNLOAD_RES_FINISH" && !downloads_.empty() && !downloads_.back().gone) {
                downloads_.back().finished = downloads_.back().tasks;
                downloads_.back().done = downloads_.back().total;
            }
        }
        printBoots();
        const auto& browser = rpg::engine::device().browserCalls();
        for (; seenBrowser_ < browser.size(); ++seenBrowser_) {
            line("step: browser opened at " + browser[seenBrowser_]);
            if (cl_.resumeAfterMs >= 0) resumeAt_ = rpg::engine::wallMicros() + int64_t(cl_.resumeAfterMs) * 1000;
        }
        if (!started_ && e.modules().runCount(std::string(rpg::kGameLogicWorkPath) + rpg::kGameLogicInitModule) > 0) {
            started_ = true;
            gameStartedAt_ = rpg::engine::wallMicros();
            line("step: game logic started");
            // Each window the run shows, once, for the tours' account of what a player reaches: from
            // the loading state on, so that the login's first windows count too.
            rpg::RegisterEvent(rpg::EventDefine::UI_SHOW, shownHandler_, nullptr);
        }
    }

    // The versions the answer named, read after the answer (the event goes out just before).
    static std::string versionNote(const std::string& event) {
        rpg::ClassRecord* helper = rpg::LaunchHelper::Class();
        if (event != "CHECK_VERSION_FINISH" || !helper || !helper->instance) return "";
        auto* h = static_cast<rpg::LaunchHelper*>(helper->instance);
        if (h->getNewResVer().empty()) return "";
        return " (application " + (h->getNewAppVer().empty() ? std::string("any") : h->getNewAppVer()) +
               ", resources " + h->getNewResVer() + ")";
    }

    void printProgress() {
        rpg::ClassRecord* scene = rpg::LaunchSceneUI::Class();
        if (!scene || !scene->instance) return;
        auto* ui = static_cast<rpg::LaunchSceneUI*>(scene->instance);
        std::string progress = ui->progressText(), info = ui->infoText();
        if (progress == progress_ && info == info_) return;
        progress_ = progress;
        info_ = info;
        if (progress.empty() && info.empty()) return;  // the scene was taken down
        int percent = 0;
        for (size_t i = 0; i < progress.size(); ++i) {
            if (progress[i] < '0' || progress[i] > '9') continue;
            percent = std::atoi(progress.c_str() + i);
            break;
        }
        percent = std::max(0, std::min(100, percent));
        std::string bar(static_cast<size_t>(percent / 5), '#');
        bar.resize(20, '.');
        line("progress: [" + bar + "] " + progress + (info.empty() ? "" : "  " + downloadNote(info)));
    }

    // The scene's download text counts whole kilobytes, which says 0 for a small download: the
    // downloader's own counts take its place. The launcher's timer reads them after the frame's
    // transfers ran, so they are the counts the scene shows.
    std::string downloadNote(const std::string& info) const {
        std::string text = rpg::Launch_cns("LAUNCH_DOWNLOAD_INFO");
        std::string lead = text.substr(0, text.find('%'));
        if (downloads_.empty() || lead.empty() || info.compare(0, lead.size(), lead) != 0) return info;
        const DownloadSeen& d = downloads_.back();
        return "downloaded " + sizeText(d.done) + " of " + sizeText(d.total) + ", " + std::to_string(d.finished) +
               " of " + std::to_string(d.tasks) + " files";
    }

    void noteDownload() {
        auto* mgr = rpg::PrecedureManager::Class() ? rpg::PrecedureManager::Class()->instance : nullptr;
        auto* state = mgr ? dynamic_cast<rpg::VersionUpdatePrecedure*>(
                                static_cast<rpg::PrecedureManager*>(mgr)->currentPrecedure())
                          : nullptr;
        const rpg::engine::Downloader* d = state ? state->mDownloader : nullptr;
        if (!downloads_.empty() && downloads_.back().downloader != d) downloads_.back().gone = true;
        if (!d) return;
        if (downloads_.empty() || downloads_.back().gone) downloads_.push_back({d});
        DownloadSeen& seen = downloads_.back();
        seen.tasks = d->getTaskCount();
        seen.finished = d->getFinishedTaskCount();
        seen.total = d->getTotalSize();
        seen.done = d->getFinishedSize();
    }

    // The text key of a dialog: the one the version-update state recorded, or the key whose text
    // the message is.
    static std::string keyOf(const rpg::LaucnConfirmUI* d) {
        std::string key = rpg::launchDialogInfo(d).textKey;
        if (!key.empty()) return key;
        for (const char* k : {"LAUNCH_EXIT_GAME_CONFIRM"})
            if (d->msgText() == rpg::Launch_cns(k)) return k;
        return "(unknown)";
    }

    std::string openDialogNote() const {
        if (!rpg::LaucnConfirmUI::Class()) return "";
        auto shown = rpg::LaucnConfirmUI::shownDialogs();
        return shown.empty() ? "" : " with the dialog " + keyOf(shown.back()) + " open";
    }

    std::optional<int> answerDialogs() {
        if (!rpg::LaucnConfirmUI::Class()) return std::nullopt;
        for (rpg::LaucnConfirmUI* d : rpg::LaucnConfirmUI::shownDialogs()) {
            bool known = false;
            for (const auto& p : pending_) known |= p.dialog.get() == d;
            if (known) continue;
            for (const auto& r : leftToPlayer_) known |= r.get() == d;
            if (known) continue;
            std::string key = keyOf(d);
            line("dialog " + key + ": " + d->msgText());
            std::optional<bool> answer = cl_.answerAll;
            if (auto it = cl_.answers.find(key); it != cl_.answers.end()) answer = it->second;
            // In a window the player answers what no option answers.
            if (cl_.window && (!answer || !rpg::launchDialogInfo(d).hasAnswer || d->type() == rpg::LAUNCH_DIALOG_MSG)) {
                leftToPlayer_.emplace_back(d);
                continue;
            }
            if (!rpg::launchDialogInfo(d).hasAnswer || d->type() == rpg::LAUNCH_DIALOG_MSG)
                return finish(kDeadEndDialog, "stopped at the dialog " + key + ", which has no answer");
            if (!answer) return finish(kNoAnswer, "no answer given for the dialog " + key);
            // A dialog with one button cannot be told no: for a retry that means giving up.
            if (!*answer && d->type() == rpg::LAUNCH_DIALOG_YES)
                return finish(kNoAnswer, "answered no to the dialog " + key + ", which only offers its one button");
            int64_t wait = 0;
            if (*answer && isRetryDialog(key)) {
                if (retriesUsed_ >= cl_.retries)
                    return finish(kNoAnswer, "gave up after " + std::to_string(retriesUsed_) + " retries at the dialog " + key);
                ++retriesUsed_;
                wait = int64_t(cl_.retryWaitMs) * 1000;
            }
            pending_.push_back({rpg::ObjectRef(d), *answer, rpg::engine::wallMicros() + wait});
        }
        for (auto it = pending_.begin(); it != pending_.end();) {
            auto* d = static_cast<rpg::LaucnConfirmUI*>(it->dialog.get());
            if (!d) {
                it = pending_.erase(it);
                continue;
            }
            if (rpg::engine::wallMicros() < it->dueWall) {
                ++it;
                continue;
            }
            bool yes = it->yes;
            it = pending_.erase(it);
            line(std::string("answer: ") + (yes ? "yes" : "no"));
            auto tapped = rpg::ui::testing::tap(yes ? static_cast<rpg::ui::Control*>(d->okButton())
                                                    : static_cast<rpg::ui::Control*>(d->cancelButton()));
            if (!tapped) return finish(kInternalFailure, "cannot press the dialog's button: " + tapped.reason);
            // The answer may have shown other dialogs or freed the ones still pending.
            return std::nullopt;
        }
        return std::nullopt;
    }

    // The clock the login script's waits count: the engine's own in a run that goes by its frames
    // (--snapshot), so that a wait ends at the same frame of every run however fast the frames go
    // and what the screen shows at the end does not depend on the machine's load; the wall clock
    // otherwise.
    int64_t scriptNowMs() const {
        return (cl_.snapshot.empty() ? rpg::engine::wallMicros() : rpg::engine::engine().nowMicros()) / 1000;
    }

    static int currentState() {
        auto* mgr = rpg::PrecedureManager::Class() ? rpg::PrecedureManager::Class()->instance : nullptr;
        return mgr ? static_cast<rpg::PrecedureManager*>(mgr)->getCurrentPrecedureId() : -1;
    }

    // After the game logic started: the script's steps in the login state, then the game state
    // (and the script's steps after its game step, when it has some).
    std::optional<int> followLogin() {
        const int state = currentState();
        if (state == rpg::PRECEDURE_LOGIN && !loginSeen_) {
            loginSeen_ = true;
            line("step: login");
        }
        if (state == rpg::PRECEDURE_GAME) {
            if (!inGame_) {
                inGame_ = true;
                inGameAt_ = rpg::engine::engine().nowMicros();
                rpg::Value hero = rpg::GetHeroPropertyInfo();
                line("step: in the game as " + hero["name"].toString() + ", level " + hero["level"].toString());
                std::string shown;
                for (const char* name : {"MainMenuFrame", "MainTopFrame", "MiniChatFrame", "SecondMenuButton", "UpdateNoticeFrame"})
                    if (rpg::windowHooks().isWindowShown(name)) shown += std::string(shown.empty() ? "" : ", ") + name;
                line("step: main screen shows " + (shown.empty() ? std::string("nothing") : shown));
            }
            if (script_.hasGameSteps() && !scriptDone_) {
                auto result = script_.poll(scriptNowMs());
                if (result == rpg::tools::LoginScript::Result::Failed)
                    return finish(kLoginStepFailed, "login script " + script_.failure());
                scriptDone_ = result == rpg::tools::LoginScript::Result::Done;
                if (!scriptDone_) {
                    if (timeLimitPassed())
                        return finish(kTimeLimit, "time limit of " + std::to_string(cl_.timeLimitMs) + " ms passed in the game");
                    return std::nullopt;
                }
            }
            // A window's game goes on until the window closes.
            if (!cl_.window && (rpg::engine::engine().nowMicros() - inGameAt_) / 1000 >= cl_.runForMs)
                return finish(kGameStarted, "");
            return std::nullopt;
        }
        if (state == rpg::PRECEDURE_LOGIN && !scriptDone_ && !cl_.loginScript.empty()) {
            auto result = script_.poll(scriptNowMs());
            if (result == rpg::tools::LoginScript::Result::Failed)
                return finish(kLoginStepFailed, "login script " + script_.failure());
            scriptDone_ = result == rpg::tools::LoginScript::Result::Done;
        }
        if (timeLimitPassed())
            return finish(kTimeLimit, "time limit of " + std::to_string(cl_.timeLimitMs) + " ms passed in the login");
        return std::nullopt;
    }

    void raiseViewportEvents() {
        int64_t now = rpg::engine::wallMicros();
        if (resumeAt_ && now >= resumeAt_) {
            resumeAt_ = 0;
            line("step: back from the browser (viewport resume)");
            rpg::engine::viewport().raiseResume();
        }
        if (cl_.closeAfterMs >= 0 && !closed_ && elapsedMs(start_) >= cl_.closeAfterMs) {
            closed_ = true;
            line("step: viewport closed");
            rpg::engine::viewport().raiseClose();
        }
    }

    static void line(const std::string& text) {
        std::printf("%s\n", text.c_str());
        std::fflush(stdout);
    }

    const CommandLine& cl_;
    int64_t start_;
    size_t seenCalls_ = 0, seenBrowser_ = 0;
    int boots_ = 0;
    std::vector<size_t> bootMarks_;
    bool started_ = false, closed_ = false;
    int64_t gameStartedAt_ = 0, resumeAt_ = 0;
    std::string progress_, info_;
    std::vector<DownloadSeen> downloads_;  // in the order the launcher made them
    int retriesUsed_ = 0;
    std::vector<Pending> pending_;
    std::vector<rpg::ObjectRef> leftToPlayer_;  // dialogs a window's player answers
    rpg::engine::DesktopScreen* screen_ = nullptr;
    rpg::tools::LoginScript script_;
    bool loginSeen_ = false, scriptDone_ = false;
    std::set<std::string> shownWindows_;
    rpg::EventHandler shownHandler_ = rpg::makeEventHandler([this](rpg::Object*, const rpg::Value& args) {
        const rpg::Object* window = args["window"].object();
        if (window && shownWindows_.insert(window->classname()).second) line("window shown: " + window->classname());
    });
    bool inGame_ = false;
    int64_t inGameAt_ = 0;  // on the engine clock
};

volatile sig_atomic_t HeadlessRun::frameAsked = 0;

void askFrame(int) { HeadlessRun::frameAsked = 1; }

// The title of the window: the game and its shipped version.
std::string windowTitle() {
    return "rpg-client " + rpg::engine::engine().config().getString("version.ini", "version", "appVer", "0.0.0");
}

// The desktop window, or null with `error` set when there is none to be had.
std::unique_ptr<rpg::engine::Display> openDisplay(const CommandLine& cl, std::string& error) {
#ifdef RPG_HAVE_SDL
    const rpg::engine::Viewport& view = rpg::engine::viewport();
    return rpg::app::openSdlDisplay(windowTitle(), view.designWidth(), view.designHeight(), cl.scale, error);
#else
    error = "this build has no desktop window (SDL2 was not found when it was configured)";
    return nullptr;
#endif
}

int run(const CommandLine& cl) {
    rpg::engine::Engine::Options options;
    options.appDir = cl.appDir;
    options.writableDir = cl.writableDir;
    // A run that ends in a picture goes by its frames, each one frame interval of game time, so that
    // what moves on the screen (a turning ring) stands where it stood at the same frame of an earlier
    // run; the other runs follow the steady clock.
    options.manualClock = !cl.snapshot.empty();
    options.steppedClock = !cl.snapshot.empty();
    options.frameIntervalMicros = cl.frameIntervalMicros;
    // A window's frames run at the pace of a device's display.
    if (cl.window && !cl.frameIntervalGiven) options.frameIntervalMicros = rpg::engine::Engine::kDeviceFrameIntervalMicros;
    rpg::engine::Engine& engine = rpg::engine::Engine::reset(options);
    engine.log().setEcho(true);
    if (!cl.snapshot.empty()) rpg::seedGameRandom(20260101);
    std::unique_ptr<rpg::engine::DesktopScreen> screen;
    if (cl.window) {
        std::string error;
        std::unique_ptr<rpg::engine::Display> display = openDisplay(cl, error);
        if (!display) {
            std::fprintf(stderr, "rpg-client: no display for --window: %s\n", error.c_str());
            return kNoDisplay;
        }
        screen = std::make_unique<rpg::engine::DesktopScreen>(std::move(display));
        screen->attach(engine);
        rpg::engine::Letterbox box = screen->letterbox();
        std::printf("window: %d x %d at scale %.3g\n", box.width, box.height, box.scale);
        std::fflush(stdout);
        if (!cl.frameFile.empty()) signal(SIGUSR1, askFrame);
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(engine.files().getWritablePath(), ec))
        return usageError("cannot make the writable folder " + engine.files().getWritablePath());
    if (!cl.sdkSettings.empty())
        rpg::engine::storeSdk().setSettingsFile(std::filesystem::absolute(cl.sdkSettings, ec).string());

    rpg::registerLaunchModules(engine.modules());
    rpg::registerGameLogicModules(engine.modules());
    rpg::registerWindowModules(engine.modules());
    // The boot step alone: the launcher's initialisation is left out.
    if (cl.bootOnly) engine.modules().add("launch/init", [] {});
    HeadlessRun watcher(cl);
    watcher.setScreen(screen.get());
    std::string scriptError;
    if (!watcher.loadLoginScript(scriptError)) return usageError(scriptError);
    // Each run of the boot step is noted where it falls among the launcher's analytics events, so
    // a restart prints between the steps of the two starts.
    engine.modules().add("launch/main", [&watcher] {
        watcher.noteBoot();
        rpg::main();
    });
    engine.config().reload("cache.ini");
    std::string cachedAppVer = engine.config().getString("cache.ini", "version", "appVer", "");
    bool booted = rpg::engine::callbackBoundary("rpg-client.boot", [] { rpg::import("launch/main"); });
    printBootReport(cachedAppVer);
    if (!booted) {
        std::printf("rpg-client: the boot step failed\nexit status %d\n", kInternalFailure);
        return kInternalFailure;
    }
    if (cl.bootOnly) return kGameStarted;

    std::optional<int> status;
    engine.pumpUntil([&] { return (status = watcher.watch()).has_value(); },
                     cl.window && !cl.timeLimitGiven ? INT_MAX : cl.timeLimitMs + 60000);
    return status.value_or(kTimeLimit);
}

}  // namespace

int main(int argc, char** argv) {
    CommandLine cl;
    std::string error;
    if (!parseCommandLine(argc, argv, cl, error)) return usageError(error);
    if (cl.help) {
        printUsage(stdout);
        return 0;
    }
    try {
        int status = run(cl);
        // The screen the run ended on; a picture asked for and not written fails the run.
        if (!cl.snapshot.empty()) {
            if (!rpg::render::writeSnapshot(cl.snapshot)) {
                std::fprintf(stderr, "rpg-client: cannot write the snapshot %s\n", cl.snapshot.c_str());
                return kInternalFailure;
            }
            std::printf("snapshot: %s\n", cl.snapshot.c_str());
        }
        return status;
    } catch (const std::exception& e) {
        std::printf("rpg-client: internal failure: %s\nexit status %d\n", e.what(), kInternalFailure);
        return kInternalFailure;
    }
}
