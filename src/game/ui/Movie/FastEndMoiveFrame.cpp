/*
 * Shows and hides the button that cuts a movie short, driven by movie and state events.
 * MOVIE_BEGIN and STATE_ACTIVE are heard from init to destory, because they must arrive while the
 * button is hidden. The handlers pass their decision to showFastEnd, which acts on the window the
 * movie system names.
 */
#include "game/ui/Movie/FastEndMoiveFrame.h"

#include "engine/ui/Control.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/systems/Config.h"
#include "game/logic/systems/MovieSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
constexpr float kW = 220, kH = 87;
}  // namespace

WindowDesc FastEndMoiveFrame::describe() {
    using T = ui::ControlType;
    return {
        .path = "Movie/FastEndMoiveFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_ALWAYS,
        .init = true,
        .controls = {
            {.index_type = T::Button, .name = "fastEnd", .x = 0, .y = 0, .w = kW, .h = kH, .image = "anNiu15_default",
             .event_name = ui::UiEvent::MouseUp, .fun_index = &FastEndMoiveFrame::onClickFastEnd},
            {.index_type = T::Label, .name = "fastText", .parent = "fastEnd", .x = 20, .y = 20, .w = 150, .h = 40,
             .titleKey = "MOVIE_BTN_FAST_END", .font = "ht_33_cc", .color = "white",
             .touchPassThrough = true},
        },
    };
}

void FastEndMoiveFrame::init(Args&) {
    RegisterEvent(EventDefine::MOVIE_BEGIN, &FastEndMoiveFrame::onMovieBegin, this);
    RegisterEvent(EventDefine::STATE_ACTIVE, &FastEndMoiveFrame::onStateActive, this);
}

void FastEndMoiveFrame::destory() {
    UnRegisterEvent(EventDefine::MOVIE_BEGIN, &FastEndMoiveFrame::onMovieBegin, this);
    UnRegisterEvent(EventDefine::STATE_ACTIVE, &FastEndMoiveFrame::onStateActive, this);
}

void FastEndMoiveFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, kW, kH, 0, 0);
    mRootFrame->setAlign(ui::Align::RightTop);
    createControls();
}

void FastEndMoiveFrame::onShow() {
    BaseWnd::onShow();
    mRootFrame->setVisible(true);
    mRootFrame->setLayer(ui::Layer::Effect);
    // MOVIE_END matters only while the button is shown, so it is registered here and removed in
    // onHide; the two must stay paired.
    RegisterEvent(EventDefine::MOVIE_END, &FastEndMoiveFrame::onMovieEnd, this);
}

void FastEndMoiveFrame::onHide() {
    if (mRootFrame) mRootFrame->setVisible(false);
    UnRegisterEvent(EventDefine::MOVIE_END, &FastEndMoiveFrame::onMovieEnd, this);
    BaseWnd::onHide();
}

void FastEndMoiveFrame::onClickFastEnd(const Value&) { MovieSystem::getInstance()->fastEnd(); }

void FastEndMoiveFrame::onMovieBegin(const Value&) {
    if (GAME_MODE != GAME_NORMAL) return;
    // Shown without asking whether the movie was played before; that test is made in
    // onStateActive.
    showFastEnd(true);
}

void FastEndMoiveFrame::onMovieEnd(const Value&) { showFastEnd(false); }

void FastEndMoiveFrame::onStateActive(const Value& args) {
    if (GAME_MODE != GAME_NORMAL) return;
    const int64_t type = args["stateType"].toInteger();
    MovieSystem* movie = MovieSystem::getInstance();
    if (type == state_type::COMBAT_STORY_STATE) {
        showFastEnd(false);
        return;
    }
    // Other states leave the button as it is. The base combat state counts only while a movie is
    // playing.
    if (type != state_type::LIVE_STORY_STATE && !(type == state_type::COMBAT_BASE_STATE && movie->isPlayingMovie()))
        return;
    const std::string& movieName = movie->getMovieName();
    if (!movie->isPlayingMovie() || movieName.empty()) {
        showFastEnd(false);
        return;
    }
    // The setting is read under the movie's own name and defaults to 0. A movie with no stored
    // value therefore hides the button, a stored 1 shows it, and the start movie shows it either
    // way.
    const bool played = Config::getInstance()->getRoleSetting("int", movieName, Value(0)).toInteger() != 0;
    showFastEnd(played || movieName == START_MOVIE_NAME);
}

void FastEndMoiveFrame::showFastEnd(bool show) {
    // The window is looked up by the movie system's name for it, so it need not be this object,
    // and it may be missing.
    BaseWnd* wnd = WngMrg::getInstance()->getWindow(MovieSystem::getInstance()->getFastEndWnd());
    if (!wnd) return;
    if (show) wnd->showWnd();
    else if (wnd->isVisible()) wnd->hideWnd();
}

}  // namespace rpg
