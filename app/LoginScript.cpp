#include "LoginScript.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/ui/UiTest.h"
#include "engine/ui/Widgets.h"
#include "game/logic/WindowHooks.h"

namespace rpg::tools {

namespace {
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

std::string windowOf(const std::string& path) { return path.substr(0, path.find('/')); }
}  // namespace

bool LoginScript::parse(const std::string& text, std::string& error) {
    steps_.clear();
    next_ = 0;
    stepStartMs_ = -1;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    int openGroup = -1;
    auto closeGroup = [&] {
        if (openGroup >= 0) steps_[openGroup].groupEnd = static_cast<int>(steps_.size());
        openGroup = -1;
    };
    while (std::getline(in, raw)) {
        ++lineNo;
        const std::string where = "line " + std::to_string(lineNo) + ": ";
        const std::string line = raw.substr(0, raw.find('#'));
        std::vector<std::string> w = words(line);
        if (w.empty()) continue;
        Step step;
        step.line = lineNo;
        if (w[0] == "end" && w.size() == 1) {
            closeGroup();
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
        if ((step.verb == "wait" || step.verb == "tap") && (w.size() == 2 || w.size() == 3)) {
            step.target = w[1];
            if (w.size() == 3 && !parseMs(w[2], step.timeoutMs)) {
                error = where + "a wait in milliseconds, not '" + w[2] + "'";
                return false;
            }
        } else if (step.verb == "type" && w.size() >= 2) {
            step.target = w[1];
            // The text is the rest of the line after the path, as written.
            const size_t at = line.find(w[1]) + w[1].size();
            std::string rest = line.substr(at);
            rest.erase(0, rest.find_first_not_of(" \t"));
            rest.erase(rest.find_last_not_of(" \t\r") + 1);
            std::string why;
            if (!expand(rest, step.text, why)) {
                error = where + why;
                return false;
            }
        } else {
            error = where + "not a step: " + raw;
            return false;
        }
        if ((step.verb != "wait") && step.target.find('/') == std::string::npos) {
            error = where + step.verb + " wants a control path (Window/control)";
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
    if (!parse(text.str(), error)) {
        error = path + ", " + error;
        return false;
    }
    return true;
}

void LoginScript::say(const std::string& text) const {
    if (onLine) onLine(text);
}

LoginScript::Result LoginScript::fail(const Step& step, const std::string& why) {
    failure_ = "line " + std::to_string(step.line) + ": " + step.verb + " " + step.target + ": " + why;
    return Result::Failed;
}

LoginScript::Result LoginScript::poll(int64_t nowMs) {
    if (next_ >= steps_.size()) return Result::Done;
    const Step& step = steps_[next_];
    if (stepStartMs_ < 0) stepStartMs_ = nowMs;
    const bool late = nowMs - stepStartMs_ >= step.timeoutMs;
    const std::string window = windowOf(step.target);
    if (!windowHooks().isWindowShown(window)) {
        if (!late) return Result::Running;
        if (step.opensGroup) {
            say("login script: " + window + " did not come, steps skipped to line " +
                (step.groupEnd < static_cast<int>(steps_.size()) ? std::to_string(steps_[step.groupEnd].line) : "the end"));
            next_ = static_cast<size_t>(step.groupEnd);
            stepStartMs_ = -1;
            return next_ >= steps_.size() ? Result::Done : Result::Running;
        }
        return fail(step, "the window " + window + " was not shown within " + std::to_string(step.timeoutMs) + " ms");
    }
    if (step.verb == "tap" || step.verb == "type") {
        ui::Control* control = ui::testing::find(step.target);
        // The window shows a frame before a control it fills in may be ready: wait for it too.
        if (!control || !ui::testing::tapProblem(control).empty()) {
            if (!late) return Result::Running;
            return fail(step, control ? ui::testing::tapProblem(control) : "no such control");
        }
        ui::testing::TapResult tapped = ui::testing::tap(control);
        if (!tapped) return fail(step, tapped.reason);
        if (step.verb == "type") {
            auto* edit = dynamic_cast<ui::Edit*>(control);
            if (!edit) return fail(step, "not an edit box");
            edit->setText(step.text);
        }
    }
    say("login script: " + step.verb + " " + step.target);
    ++next_;
    stepStartMs_ = -1;
    return next_ >= steps_.size() ? Result::Done : Result::Running;
}

}  // namespace rpg::tools
