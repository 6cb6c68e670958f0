#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace rpg::tools {

// The steps a headless run takes in the login state, as a player would: wait for a window, tap a
// control, type into an edit box, all through the toolkit's hit testing. One step a line:
//
//   wait WINDOW [MS]            the window is shown within MS (default 10000)
//   tap PATH [MS]               taps the control at PATH ("Window/control") once its window shows
//   type PATH TEXT              taps the edit box at PATH, then sets its text
//   optional wait WINDOW [MS]   opens a group: when the window does not show in time, the group's
//                               steps (up to the next "optional wait" or "end") are skipped
//   end                         closes a group
//
// "#" starts a comment. In TEXT, ${NAME} is the environment variable NAME (a step whose variable is
// not set fails to load), so a password need not be written into the script.
class LoginScript {
public:
    struct Step {
        int line = 0;
        std::string verb;    // wait, tap, type
        std::string target;  // a window name or a control path
        std::string text;    // type: the text, expanded
        int timeoutMs = 10000;
        bool opensGroup = false;  // an optional wait
        int groupEnd = -1;        // for an optional wait: the index after its group
    };
    enum class Result { Running, Done, Failed };

    // Reads a script; false with `error` naming the line.
    bool parse(const std::string& text, std::string& error);
    bool load(const std::string& path, std::string& error);
    const std::vector<Step>& steps() const { return steps_; }

    // One look at the screen at the time `nowMs`: acts on the current step when it can. The hooks
    // say whether a window is shown; taps and typing go through the toolkit.
    Result poll(int64_t nowMs);
    // What failed, once poll answered Failed ("line 4: tap LoginAuthFrame/login: ...").
    const std::string& failure() const { return failure_; }
    // Told of each step taken or skipped, for the run's log.
    std::function<void(const std::string&)> onLine;

private:
    void say(const std::string& text) const;
    Result fail(const Step& step, const std::string& why);

    std::vector<Step> steps_;
    size_t next_ = 0;
    int64_t stepStartMs_ = -1;
    std::string failure_;
};

}  // namespace rpg::tools
