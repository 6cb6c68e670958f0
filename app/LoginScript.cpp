#include "LoginScript.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/Widgets.h"
#include "game/logic/WindowHooks.h"

namespace rpg::tools {

namespace {
constexpr int kGameTimeoutMs = 60000;
// A press holds twice the toolkit's long-press threshold unless the step says otherwise.
constexpr int kPressHoldMs = 1000;
constexpr int kMaxIncludeDepth = 8;

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

bool parseMs(const std::string& text, int& out) {
    if (text.empty() || text.size() > 7 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    out = std::atoi(text.c_str());
    return true;
}

// ${NAME} from the environment; false when a variable is not set or a brace is left open.
bool expand(const std::string& text, std::string& out, std::string& error) {
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "${") != 0) {
            out += text[i];
            continue;
        }
        const size_t close = text.find('}', i + 2);
        if (close == std::string::npos) {
            error = "an unclosed ${";
            return false;
        }
        const std::string name = text.substr(i + 2, close - i - 2);
        const char* value = std::getenv(name.c_str());
        if (!value) {
            error = "the environment variable " + name + " is not set";
            return false;
        }
        out += value;
        i = close;
    }
    return true;
}

// The rest of the line after its second word `after` (the first is `verb`), as written, blanks at
// its ends cut.
std::string restAfter(const std::string& line, const std::string& verb, const std::string& after) {
    std::string rest = line.substr(line.find(after, line.find(verb) + verb.size()) + after.size());
    rest.erase(0, rest.find_first_not_of(" \t"));
    rest.erase(rest.find_last_not_of(" \t\r") + 1);
    return rest;
}

std::string windowOf(const std::string& path) { return path.substr(0, path.find('/')); }

// A window the window manager shows, or a window of the root made apart from it (the dialogs of the
// tip system) whose frame is shown.
bool windowShown(const std::string& name) {
    if (windowHooks().isWindowShown(name)) return true;
    const ui::Control* root = ui::testing::find(name);
    return root && root->isShown();
}

// What a control shows: an edit box its text, a rich text its rows, any other its title.
std::string shownText(const ui::Control* c) {
    if (const auto* edit = dynamic_cast<const ui::Edit*>(c)) return edit->text();
    if (const auto* rich = dynamic_cast<const ui::RichDisplayer*>(c)) return rich->plainText();
    return c->title();
}

bool showsText(const ui::Control* c, const std::string& text) {
    if (!c->isShown()) return false;
    if (shownText(c).find(text) != std::string::npos) return true;
    for (const ui::Control* child : c->children())
        if (showsText(child, text)) return true;
    return false;
}

// The part of the first row below `c`, from the top down, that shows `text`: a shown control that holds,
// below it, a control named after it with "_" and `part`.
ui::Control* rowPart(ui::Control* c, const std::string& part, const std::string& text) {
    if (!c->isShown()) return nullptr;
    if (!c->name().empty() && showsText(c, text))
        if (ui::Control* found = c->findDescendant(c->name() + "_" + part)) return found;
    for (ui::Control* child : c->children())
        if (ui::Control* inner = rowPart(child, part, text)) return inner;
    return nullptr;
}

// The row that holds a row part found by rowPart: the ancestor whose name the part's name starts with.
ui::Control* rowOf(ui::Control* part) {
    for (ui::Control* c = part->parent(); c; c = c->parent())
        if (!c->name().empty() && part->name().rfind(c->name() + "_", 0) == 0) return c;
    return nullptr;
}

// Scrolls the list that holds `row` so that the row stands at the top of its view, as a finger's drag
// would: only a list that a finger may drag, and only when the row lies outside the view.
void scrollRowIntoView(ui::Control* row) {
    float top = 0;
    for (ui::Control* c = row; c && c->parent(); c = c->parent()) {
        top += c->y();
        auto* area = dynamic_cast<ui::ScrollArea*>(c->parent());
        if (!area) continue;
        if (!area->touchMoveEnabled() || area->isScrolling()) return;
        const float view = area->scrollPos().y;
        if (top >= view && top + row->height() <= view + area->height()) return;
        area->scrollTo(area->scrollPos().x, top);
        return;
    }
}

// The control a step names: a window by its name alone, else the control at the path.
ui::Control* controlOf(const std::string& path) { return ui::testing::find(path); }

// A screen point as a script writes it ("600 900").
std::string formatPoint(float x, float y) {
    std::ostringstream out;
    out << x << " " << y;
    return out.str();
}

// Where a step stands: its line, and its script when an include brought it.
std::string placeOf(const LoginScript::Step& step) {
    return (step.file.empty() ? "" : step.file + " ") + "line " + std::to_string(step.line);
}
}  // namespace

bool LoginScript::parse(const std::string& text, std::string& error, const std::string& folder) {
    steps_.clear();
    kept_.clear();
    gameStep_ = -1;
    next_ = 0;
    stepStartMs_ = -1;
    return parseInto(text, "", folder, 0, error);
}

bool LoginScript::parseInto(const std::string& text, const std::string& file, const std::string& folder, int depth,
                            std::string& error) {
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    int openGroup = -1;
    auto closeGroup = [&] {
        if (openGroup >= 0) steps_[openGroup].groupEnd = static_cast<int>(steps_.size());
        openGroup = -1;
    };
    std::set<std::string> kept;
    for (const Step& s : steps_)
        if (s.verb == "keep") kept.insert(s.target);
    while (std::getline(in, raw)) {
        ++lineNo;
        const std::string where = (file.empty() ? "" : file + " ") + "line " + std::to_string(lineNo) + ": ";
        const std::string line = raw.substr(0, raw.find('#'));
        std::vector<std::string> w = words(line);
        if (w.empty()) continue;
        Step step;
        step.line = lineNo;
        step.file = file;
        if (w[0] == "end" && w.size() == 1) {
            closeGroup();
            continue;
        }
        if (w[0] == "include" && w.size() == 2) {
            closeGroup();
            const std::filesystem::path path = std::filesystem::path(folder) / w[1];
            std::ifstream included(path);
            std::stringstream body;
            body << included.rdbuf();
            if (!included || depth >= kMaxIncludeDepth) {
                error = where + "cannot include " + path.string();
                return false;
            }
            if (!parseInto(body.str(), w[1], path.parent_path().string(), depth + 1, error)) return false;
            for (const Step& s : steps_)
                if (s.verb == "keep") kept.insert(s.target);
            continue;
        }
        if (w[0] == "optional") {
            if (w.size() < 3 || w[1] != "wait") {
                error = where + "only a wait can be optional";
                return false;
            }
            closeGroup();
            step.opensGroup = true;
            w.erase(w.begin());
        }
        step.verb = w[0];
        auto readMs = [&](const std::string& text) {
            if (parseMs(text, step.timeoutMs)) return true;
            error = where + "a wait in milliseconds, not '" + text + "'";
            return false;
        };
        if ((step.verb == "wait" || step.verb == "gone" || step.verb == "tap" || step.verb == "changed" ||
             step.verb == "shown") &&
            (w.size() == 2 || w.size() == 3)) {
            step.target = w[1];
            if (w.size() == 3 && !readMs(w[2])) return false;
        } else if (step.verb == "press" && (w.size() == 2 || w.size() == 3)) {
            step.target = w[1];
            step.holdMs = kPressHoldMs;
            if (w.size() == 3 && !parseMs(w[2], step.holdMs)) {
                error = where + "a hold in milliseconds, not '" + w[2] + "'";
                return false;
            }
        } else if (step.verb == "tap-link" && w.size() == 3) {
            step.target = w[1];
            int n = 0;
            if (!parseMs(w[2], n) || n < 1) {
                error = where + "a link number from 1, not '" + w[2] + "'";
                return false;
            }
            step.link = static_cast<size_t>(n);
        } else if (step.verb == "keep" && w.size() == 2) {
            step.target = w[1];
        } else if (step.verb == "game" && w.size() <= 2) {
            step.timeoutMs = kGameTimeoutMs;
            if (w.size() == 2 && !readMs(w[1])) return false;
            if (gameStep_ >= 0) {
                error = where + "a second game step";
                return false;
            }
            gameStep_ = static_cast<int>(steps_.size());
        } else if (step.verb == "drawn" && w.size() >= 3) {
            step.target = w[1];
            for (size_t i = 2; i < w.size(); ++i) step.text += (i > 2 ? " " : "") + w[i];
        } else if (step.verb == "tap-point" && w.size() == 4) {
            step.target = w[1];
            char* end = nullptr;
            step.x = std::strtof(w[2].c_str(), &end);
            const bool xRead = end && *end == '\0' && !w[2].empty();
            step.y = std::strtof(w[3].c_str(), &end);
            if (!xRead || !end || *end != '\0' || w[3].empty()) {
                error = where + "a point in design points, not '" + w[2] + " " + w[3] + "'";
                return false;
            }
        } else if (step.verb == "tap-row" && w.size() >= 4) {
            step.target = w[1];
            step.part = w[2];
            std::string why;
            if (!expand(restAfter(line, w[1], w[2]), step.text, why)) {
                error = where + why;
                return false;
            }
        } else if ((step.verb == "type" && w.size() >= 2) || (step.verb == "expect" && w.size() >= 3)) {
            step.target = w[1];
            std::string why;
            if (!expand(restAfter(line, w[0], w[1]), step.text, why)) {
                error = where + why;
                return false;
            }
        } else {
            error = where + "not a step: " + raw;
            return false;
        }
        if ((step.verb == "tap" || step.verb == "press" || step.verb == "type" || step.verb == "shown" ||
             step.verb == "drawn" || step.verb == "tap-link") &&
            step.target.find('/') == std::string::npos) {
            error = where + step.verb + " wants a control path (Window/control)";
            return false;
        }
        if (step.verb == "keep") kept.insert(step.target);
        if (step.verb == "changed" && !kept.count(step.target)) {
            error = where + "changed wants a keep of " + step.target + " before it";
            return false;
        }
        if (step.opensGroup) openGroup = static_cast<int>(steps_.size());
        steps_.push_back(step);
    }
    closeGroup();
    return true;
}

bool LoginScript::load(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    const std::string folder = std::filesystem::path(path).parent_path().string();
    if (!parse(text.str(), error, folder.empty() ? "." : folder)) {
        error = path + ", " + error;
        return false;
    }
    return true;
}

void LoginScript::say(const std::string& text) const {
    if (onLine) onLine(text);
}

LoginScript::Result LoginScript::fail(const Step& step, const std::string& why) {
    failure_ = placeOf(step) + ": " + step.verb +
               (step.target.empty() ? "" : " " + step.target) + ": " + why;
    return Result::Failed;
}

LoginScript::Result LoginScript::advance() {
    ++next_;
    stepStartMs_ = -1;
    return next_ >= steps_.size() ? Result::Done : Result::Running;
}

LoginScript::Result LoginScript::poll(int64_t nowMs) {
    if (next_ >= steps_.size()) return Result::Done;
    const bool game = inGame && inGame();
    if (game && gameStep_ >= 0 && next_ < static_cast<size_t>(gameStep_)) {
        say("login script: in the game, steps skipped to " + placeOf(steps_[gameStep_]));
        next_ = static_cast<size_t>(gameStep_);
        stepStartMs_ = -1;
    }
    const Step& step = steps_[next_];
    if (stepStartMs_ < 0) stepStartMs_ = nowMs;
    const bool late = nowMs - stepStartMs_ >= step.timeoutMs;
    if (step.verb == "game") {
        if (game) {
            say("login script: game");
            return advance();
        }
        return late ? fail(step, "the hero was not in the game within " + std::to_string(step.timeoutMs) + " ms")
                    : Result::Running;
    }
    const std::string window = windowOf(step.target);
    if (pressedAtMs_ >= 0) {
        // The finger is down: it lets go once the hold has passed, wherever the press led.
        if (nowMs - pressedAtMs_ < step.holdMs) return Result::Running;
        ui::testing::pressUp();
        pressedAtMs_ = -1;
        say("login script: press " + step.target);
        return advance();
    }
    if (step.verb == "gone") {
        if (windowShown(window)) {
            return late ? fail(step, "the window " + window + " was still shown after " + std::to_string(step.timeoutMs) + " ms")
                        : Result::Running;
        }
        say("login script: gone " + window);
        return advance();
    }
    if (!windowShown(window)) {
        if (!late) return Result::Running;
        if (step.opensGroup) {
            say("login script: " + window + " did not come, steps skipped to " +
                (step.groupEnd < static_cast<int>(steps_.size()) ? placeOf(steps_[step.groupEnd]) : "the end"));
            next_ = static_cast<size_t>(step.groupEnd);
            stepStartMs_ = -1;
            return next_ >= steps_.size() ? Result::Done : Result::Running;
        }
        return fail(step, "the window " + window + " was not shown within " + std::to_string(step.timeoutMs) + " ms");
    }
    if (step.verb == "drawn") return pollDrawn(step, late);
    if (step.verb == "expect" || step.verb == "keep" || step.verb == "changed" || step.verb == "shown") {
        ui::Control* control = controlOf(step.target);
        const bool ok = control && (step.verb == "keep" ? true
                                    : step.verb == "shown" ? control->isShown()
                                    : step.verb == "expect" ? showsText(control, step.text)
                                                            : shownText(control) != kept_[step.target]);
        if (!ok) {
            if (!late) return Result::Running;
            if (!control) return fail(step, "no such control");
            if (step.verb == "shown") return fail(step, "not shown within " + std::to_string(step.timeoutMs) + " ms");
            return fail(step, step.verb == "expect" ? "\"" + step.text + "\" was not shown" : "it still shows \"" + kept_[step.target] + "\"");
        }
        if (step.verb == "keep") kept_[step.target] = shownText(control);
        if (step.verb == "shown") say("login script: shown " + step.target);
        else
            say("login script: " + step.verb + " " + step.target + " (\"" +
                (step.verb == "expect" ? step.text : shownText(control)) + "\")");
        return advance();
    }
    if (step.verb == "tap-point") {
        // The screen may take no touches for a while (a spotlight's first half second): a finger
        // waits for it, as the touch would be lost.
        if (!ui::UiSystem::get().touchesOn()) {
            if (!late) return Result::Running;
            return fail(step, "the screen took no touches within " + std::to_string(step.timeoutMs) + " ms");
        }
        ui::UiSystem::get().tap(step.x, step.y);
        say("login script: tap-point " + step.target + " " + formatPoint(step.x, step.y));
        return advance();
    }
    if (step.verb == "tap-link") {
        // The rich text fills in its rows after its window shows: the link is tapped once it is there.
        ui::Control* control = controlOf(step.target);
        const ui::testing::TapResult tapped = control ? ui::testing::tapLink(control, step.link)
                                                      : ui::testing::TapResult{false, "no such control"};
        if (!tapped) return late ? fail(step, tapped.reason) : Result::Running;
        say("login script: tap-link " + step.target + " " + std::to_string(step.link));
        return advance();
    }
    if (step.verb == "tap" || step.verb == "type" || step.verb == "press" || step.verb == "tap-row") {
        ui::Control* window = step.verb == "tap-row" ? controlOf(step.target) : nullptr;
        ui::Control* control = step.verb != "tap-row" ? controlOf(step.target)
                               : window             ? rowPart(window, step.part, step.text)
                                                    : nullptr;
        if (step.verb == "tap-row" && !control) {
            if (!late) return Result::Running;
            return fail(step, "no shown row shows \"" + step.text + "\" with a part " + step.part);
        }
        // The window shows a frame before a control it fills in may be ready, and a window sliding in
        // holds its controls off the screen, where no finger reaches: wait for both, as a player does.
        const std::string problem = control ? ui::testing::tapProblem(control) : "no such control";
        // A control outside its list's view is brought into it, as a finger's drag would.
        if (!problem.empty() && control)
            if (ui::Control* row = step.verb == "tap-row" ? rowOf(control) : control) scrollRowIntoView(row);
        if (!problem.empty()) {
            if (!late) return Result::Running;
            return fail(step, problem);
        }
        // A finger taps a control that stands still: one that moved since the step's last look
        // belongs to a window still sliding in, which may take no tap yet. One that never stops
        // is tapped when the step's time is up.
        if (step.verb == "tap" || step.verb == "tap-row") {
            const ui::Rect r = control->screenRect();
            const std::array<float, 4> at{r.left, r.top, r.right, r.bottom};
            const bool still = lookedStep_ == next_ && lookedAt_ == at;
            lookedStep_ = next_, lookedAt_ = at;
            if (!still && !late) return Result::Running;
        }
        if (step.verb == "press") {
            ui::testing::TapResult down = ui::testing::pressDown(control);
            if (!down) return fail(step, down.reason);
            pressedAtMs_ = nowMs;
            return Result::Running;
        }
        ui::testing::TapResult tapped = ui::testing::tap(control);
        if (!tapped) return fail(step, tapped.reason);
        if (step.verb == "type") {
            auto* edit = dynamic_cast<ui::Edit*>(control);
            if (!edit) return fail(step, "not an edit box");
            edit->setText(step.text);
        }
    }
    say("login script: " + step.verb + " " + step.target +
        (step.verb == "tap-row" ? " " + step.part + " (\"" + step.text + "\")" : ""));
    return advance();
}

// ---- drawn: what a control shows in images (a number in digit images, which no text holds)

namespace {
// The control's own image and those its draws show, one blank apart, in drawing order.
std::string drawnImages(const ui::Control* c) {
    std::string out = c->image();
    for (const auto& op : c->draws())
        if (op->visible && !op->image.empty()) out += (out.empty() ? "" : " ") + op->image;
    return out;
}
}  // namespace

LoginScript::Result LoginScript::pollDrawn(const Step& step, bool late) {
    const ui::Control* control = controlOf(step.target);
    if (control && control->isShown() && drawnImages(control) == step.text) {
        say("login script: drawn " + step.target + " (" + step.text + ")");
        return advance();
    }
    if (!late) return Result::Running;
    if (!control) return fail(step, "no such control");
    return fail(step, "it draws \"" + drawnImages(control) + "\"" + (control->isShown() ? "" : ", not shown"));
}

}  // namespace rpg::tools
