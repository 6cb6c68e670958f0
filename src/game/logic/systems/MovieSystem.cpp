/*
 * Plays a cut-scene by stepping an index through a script of elements. runElem starts the element
 * at the index and returns; the movie then rests until skipNextElem (after a spoken line) or
 * elemFinished (after a fade) moves the index on and calls runElem again. Running past the last
 * element, or a fast end, leads to endMovie, which resets the state and announces the end.
 */
#include "game/logic/systems/MovieSystem.h"

#include <algorithm>

#include "game/logic/EventDefine.h"
#include "game/logic/WindowHooks.h"
#include "game/logic/systems/Config.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
constexpr const char* kDramaFrame = "MovieDramaFrame";
constexpr const char* kBlackFrame = "FullBalckFrame";

std::string textOf(const Value& v) { return v.isNil() ? std::string() : v.toString(); }
}  // namespace

// Drops a running movie silently: unlike endMovie, it fires no MOVIE_END and stores no role
// setting.
void MovieSystem::clearState() {
    playing_ = false;
    movieName_.clear();
    script_.clear();
    index_ = 0;
    waitingTap_ = bottomShown_ = false;
    calls_.clear();
}

void MovieSystem::setPlayingMovie(bool playing, const std::string& movieName) {
    playing_ = playing;
    movieName_ = playing ? movieName : std::string();
}

size_t MovieSystem::callCount(const std::string& call) const {
    // Compares whole entries, so "fastEnd" can be counted by name, but "showSpeaking" alone gives
    // 0 because its entries go on with the line's fields.
    return static_cast<size_t>(std::count(calls_.begin(), calls_.end(), call));
}

void MovieSystem::playMovie(const std::string& movieName, std::vector<Value> script) {
    // The old movie ends before its name and script are replaced, so its MOVIE_END carries the old
    // name and comes before the new MOVIE_BEGIN.
    if (playing_) endMovie();
    playing_ = true;
    movieName_ = movieName;
    script_ = std::move(script);
    index_ = 0;
    waitingTap_ = bottomShown_ = false;
    FireEvent(EventDefine::MOVIE_BEGIN, Value::record({{"movieName", movieName_}}));
    runElem();
}

void MovieSystem::skipNextElem() {
    // The call is recorded even when it is then ignored because no line waits for a tap.
    calls_.push_back("skipNextElem");
    if (!playing_ || !waitingTap_) return;
    waitingTap_ = false;
    ++index_;
    runElem();
}

void MovieSystem::fastEnd() {
    calls_.push_back("fastEnd");
    if (playing_) endMovie();
}

void MovieSystem::elemFinished() {
    // A finish that arrives while a line waits for a tap is ignored, so it cannot skip that line.
    if (!playing_ || waitingTap_ || index_ >= script_.size()) return;
    ++index_;
    runElem();
}

std::string MovieSystem::getFastEndWnd() {
    calls_.push_back("getFastEndWnd");
    return "FastEndMoiveFrame";
}

std::string MovieSystem::getMovieBlackSide() {
    calls_.push_back("getMovieBlackSide");
    return "FightMovieFrame";
}

void MovieSystem::runElem() {
    if (!playing_) return;
    // An empty script ends here at once, giving MOVIE_BEGIN followed directly by MOVIE_END.
    if (index_ >= script_.size()) {
        endMovie();
        return;
    }
    const Value& elem = script_[index_];
    const std::string kind = textOf(elem["kind"]);
    WindowHooks& hooks = windowHooks();
    if (kind == "speak") {
        // The panel's bottom part is switched on once per movie, before its first line.
        if (!bottomShown_) {
            hooks.callWindow(kDramaFrame, "setBottomWindowVisible", Value(true));
            bottomShown_ = true;
        }
        calls_.push_back("showSpeaking " + textOf(elem["name"]) + "|" + textOf(elem["text"]) + "|" +
                         textOf(elem["npcModelId"]) + "|" + textOf(elem["dir"]) + "|" +
                         (elem["hideBust"].truthy() ? "true" : "false"));
        // Set before the window is called, so a tap reported from within that call already counts.
        waitingTap_ = true;
        hooks.callWindow(kDramaFrame, "showSpeaking", elem);
        return;
    }
    if (kind == "black") {
        // The black frame calls elemFinished when the screen is black.
        hooks.callWindow(kBlackFrame, "movieBlack", elem);
        return;
    }
    Log::Error("MovieSystem.runElem %s: unknown element kind \"%s\"", movieName_, kind);
    // An unknown element is stepped over; nothing would ever report it finished, and the movie
    // would stand still.
    ++index_;
    runElem();
}

void MovieSystem::endMovie() {
    // The name is copied because the member is cleared before MOVIE_END is fired with it.
    const std::string name = movieName_;
    playing_ = false;
    waitingTap_ = false;
    index_ = script_.size();
    // A movie once played may be ended fast the next time.
    if (!name.empty()) Config::getInstance()->setRoleSetting("int", name, Value(1));
    if (windowHooks().isWindowShown(kDramaFrame)) windowHooks().callWindow(kDramaFrame, "hideFrameAction", Value());
    movieName_.clear();
    FireEvent(EventDefine::MOVIE_END, Value::record({{"movieName", name}}));
}

}  // namespace rpg
