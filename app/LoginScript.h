#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace rpg::tools {

// The steps a headless run takes, as a player would: in the login state, and after a `game` step in
// the game: wait for a window, tap a control, type into an edit box, look at what a control shows,
// all through the toolkit's hit testing. One step a line:
//
//   wait WINDOW [MS]            the window is shown within MS (default 10000)
//   gone WINDOW [MS]            the window is not shown within MS (a window closing with a slide)
//   tap PATH [MS]               taps the control at PATH ("Window/control") once its window shows
//                               and the control stands still at two looks in a row (a window
//                               sliding in moves it; a control outside its list's view is scrolled
//                               into it first)
//   tap-point WINDOW X Y        taps the screen at (X, Y), design points, once the window is shown
//                               and the screen takes touches, whatever takes the touch there: a
//                               touch beside a spotlight, which its modal mask turns away
//   press PATH [MS]             presses the control at PATH once a tap could reach it, holds it MS
//                               (default 1000) and lets go: a long press, as a finger gives it
//   type PATH TEXT              taps the edit box at PATH, then sets its text
//   expect PATH TEXT            the control at PATH (a window, or a control of it) or a shown control
//                               below it shows TEXT within 10000 ms: its title, an edit box's text or
//                               a rich text's rows
//   tap-row WINDOW PART TEXT    taps, in the window's list, the part PART of the row that shows TEXT:
//                               the first shown control below the window that shows TEXT and holds a
//                               control named after it with "_PART" (a row "list_item3" and its
//                               "list_item3_btn"), once a finger can reach that part (a row outside
//                               its list's view is scrolled to the view's top first); rows that move
//                               with the day or the server's data are met by what they show
//   keep PATH                   remembers what the control at PATH shows now ...
//   changed PATH [MS]           ... and waits until it shows something else
//   shown PATH [MS]             the control at PATH is shown within MS (default 10000)
//   drawn PATH IMAGE...         the control at PATH draws these images, in this order, within 10000
//                               ms: its own image and those of its draws (a number drawn in digit
//                               images, "num_1 num_2")
//   game [MS]                   the hero is in the game within MS (default 60000); the steps before
//                               it that have not run yet are skipped once the game comes, so the
//                               login groups of a later run (their windows never come) cost nothing
//   optional wait WINDOW [MS]   opens a group: when the window does not show in time, the group's
//                               steps (up to the next "optional wait" or "end") are skipped
//   end                         closes a group
//   include FILE                the steps of another script (its path from this script's folder)
//
// "#" starts a comment. In TEXT, ${NAME} is the environment variable NAME (a step whose variable is
// not set fails to load), so a password need not be written into the script.
class LoginScript {
public:
    struct Step {
        int line = 0;
        std::string file;    // the script the step stands in (empty: the one loaded)
        std::string verb;    // wait, gone, tap, tap-row, tap-point, tap-link, press, type, expect, keep, changed, shown, drawn, game
        std::string target;  // a window name or a control path
        std::string text;    // type, expect and tap-row: the text, expanded; drawn: the images, one blank apart
        std::string part;    // tap-row: the part of the row to tap
        float x = 0, y = 0;  // tap-point: the screen point
        size_t link = 0;     // tap-link: the link's number in the rich text, from 1
        int timeoutMs = 10000;
        int holdMs = 0;           // press: how long the finger stays down
        bool opensGroup = false;  // an optional wait
        int groupEnd = -1;        // for an optional wait: the index after its group
    };
    enum class Result { Running, Done, Failed };

    // Reads a script; false with `error` naming the line. An include is read from `folder`.
    bool parse(const std::string& text, std::string& error, const std::string& folder = ".");
    bool load(const std::string& path, std::string& error);
    const std::vector<Step>& steps() const { return steps_; }
    // Whether steps follow a `game` step, so the run goes on in the game until they are taken.
    bool hasGameSteps() const { return gameStep_ >= 0 && static_cast<size_t>(gameStep_) < steps_.size(); }

    // One look at the screen at the time `nowMs`: acts on the current step when it can. The hooks
    // say whether a window is shown; taps and typing go through the toolkit.
    Result poll(int64_t nowMs);
    // What failed, once poll answered Failed ("line 4: tap LoginAuthFrame/login: ...").
    const std::string& failure() const { return failure_; }
    // Told of each step taken or skipped, for the run's log.
    std::function<void(const std::string&)> onLine;
    // Whether the hero is in the game (the run's game state); the `game` step waits for it.
    std::function<bool()> inGame;

private:
    bool parseInto(const std::string& text, const std::string& file, const std::string& folder, int depth,
                   std::string& error);
    void say(const std::string& text) const;
    Result fail(const Step& step, const std::string& why);
    Result advance();
    Result pollDrawn(const Step& step, bool late);

    std::vector<Step> steps_;
    int gameStep_ = -1;
    size_t next_ = 0;
    int64_t stepStartMs_ = -1;
    int64_t pressedAtMs_ = -1;  // a press step's finger is down since then
    // Where the control of a tap stood at the step's last look (its screen rectangle), and at which
    // step: a tap waits until the control stands still.
    size_t lookedStep_ = static_cast<size_t>(-1);
    std::array<float, 4> lookedAt_{};
    std::map<std::string, std::string> kept_;
    std::string failure_;
};

}  // namespace rpg::tools
