#pragma once
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/logic/GameSystem.h"

namespace rpg {

// The opening movie of a new role: its fast-end button shows even the first time it plays.
inline constexpr const char* START_MOVIE_NAME = "StartMovie";

// The cut-scene player. A movie is a script of elements run one after the other; the windows that
// show it are driven through the window hooks by name:
//   {kind = "speak", name, text, npcModelId, dir, hideBust}: a line of the dialogue panel
//     (MovieDramaFrame), waiting for a tap (skipNextElem);
//   {kind = "black", time}: the full-screen black fade (FullBalckFrame) over `time` ms; the movie
//     goes on when the screen is black, while the fade out runs.
// A movie fires MOVIE_BEGIN {movieName} when it starts and MOVIE_END {movieName} when it ends, on
// its last element or at a fast end. Every call the windows make, and every line it hands the
// panel, is recorded in order (calls()).
class MovieSystem : public GameSystem {
    RPG_CLASS(MovieSystem)
public:
    void clearState() override;

    // Whether a cut-scene plays now, and its name ("" when none).
    bool isPlayingMovie() const { return playing_; }
    const std::string& getMovieName() const { return movieName_; }
    // Marks a cut-scene as playing or not without a script and without an event (tests of the
    // windows that only read it).
    void setPlayingMovie(bool playing, const std::string& movieName = "");

    // Starts a movie: MOVIE_BEGIN, then its first element. A movie that plays already is ended first.
    void playMovie(const std::string& movieName, std::vector<Value> script);
    // A tap on the dialogue panel: the next element, when the movie waits for one.
    void skipNextElem();
    // Ends the movie at once, skipping what is left.
    void fastEnd();
    // The end of a timed element (the black fade's callback): the movie goes on.
    void elemFinished();
    // Starts a movie by its name from the movie tables (not built: notes its call, DevCommands.h).
    void beginPlay(const std::string& movieName);

    // The window the fast-end button acts on, and the letterbox window, by window name.
    std::string getFastEndWnd();
    std::string getMovieBlackSide();

    // "skipNextElem", "fastEnd", "getFastEndWnd", "getMovieBlackSide", and "showSpeaking <name>|<text>|
    // <npcModelId>|<dir>|<hideBust>" for each line handed to the panel.
    const std::vector<std::string>& calls() const { return calls_; }
    size_t callCount(const std::string& call) const;
    // Which element runs now (0 before the first; the script's size after the last).
    size_t elemIndex() const { return index_; }

private:
    void runElem();
    void endMovie();

    bool playing_ = false;
    std::string movieName_;
    std::vector<Value> script_;
    size_t index_ = 0;
    bool waitingTap_ = false;
    bool bottomShown_ = false;
    std::vector<std::string> calls_;
};

}  // namespace rpg
