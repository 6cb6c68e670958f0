/*
 * Keeps a chat button on screen and decides when battles and cut-scenes show or hide it. Two sets
 * of events drive it: the battle and movie-end events last from load to unload, because they must
 * reach a hidden window, while the movie-begin and notice events last only while it is shown. A
 * notice slides the button down and back through the same helper that each show places again.
 */
#include "game/ui/MainMenu/MiniChatFrame.h"

#include "engine/ui/Control.h"
#include "game/logic/EventDefine.h"
#include "game/logic/systems/FightSystem.h"
#include "game/logic/systems/MovieSystem.h"
#include "game/ui/Common/ShowAction.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/MainMenu/MainMenuFrame.h"
#include "launch/framework/Event.h"

namespace rpg {

WindowDesc MiniChatFrame::describe() {
    using T = ui::ControlType;
    return {
        .path = "MainMenu/MiniChatFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_ALWAYS,
        .autoshow = true,
        .controls = {
            {.index_type = T::Button, .name = "chat_btn", .x = 0, .y = 0, .w = 86, .h = 88, .image = "liaoTian",
             .event_name = ui::UiEvent::MouseUp, .fun_index = &MiniChatFrame::onClickChat},
        },
    };
}

// The battle and cut-scene events hold from load to unload: they bring the button back while it is
// hidden.
void MiniChatFrame::onLoad() {
    battleEvents(true);
    ui_util::SetFrameSize(mRootFrame, 86, 88, kX, kY);
    createControls();
    // The raised y is 60 and the lowered one 60 + 63 = 123.
    slides_.make(mRootFrame, kX, kY, kY + kNoticeDrop);
    slides_.place(mRootFrame);
}

void MiniChatFrame::onUnLoad() {
    battleEvents(false);
    slides_.release();
}

void MiniChatFrame::battleEvents(bool on) {
    setHudEvents({{EventDefine::COMBAT_BEGIN, &MiniChatFrame::onCombatBegin},
                  {EventDefine::COMBAT_FIGHT_WIN, &MiniChatFrame::onFightResult},
                  {EventDefine::COMBAT_FIGHT_LOST, &MiniChatFrame::onFightResult},
                  {EventDefine::MOVIE_END, &MiniChatFrame::onMovieEnd}},
                 this, on);
}

void MiniChatFrame::onShow() {
    BaseWnd::onShow();
    showEvents(true);
    slides_.place(mRootFrame);
}

void MiniChatFrame::onHide() {
    BaseWnd::onHide();
    slides_.stop();
    showEvents(false);
}

void MiniChatFrame::showEvents(bool on) {
    setHudEvents({{EventDefine::MOVIE_BEGIN, &MiniChatFrame::onMovieBegin},
                  {EventDefine::NOTICE_FRAME_SHOW, &MiniChatFrame::onNoticeShow},
                  {EventDefine::NOTICE_FRAME_HIDE, &MiniChatFrame::onNoticeHide}},
                 this, on);
}

void MiniChatFrame::onClickChat(const Value&) {
    showAction("ChatInChannelFrame");
}

void MiniChatFrame::onCombatBegin(const Value&) {
    // A battle that opens with a cut-scene leaves the button as it is; onMovieEnd brings it up
    // afterwards if the fight is still on.
    if (MovieSystem::getInstance()->isPlayingMovie()) return;
    showWnd();
}

// Win and loss are handled alike: an open chat window is closed first, then the button goes if the
// fight system still reports a fight.
void MiniChatFrame::onFightResult(const Value&) {
    WngMrg* wm = WngMrg::getInstance();
    if (wm->isVisible("ChatInChannelFrame")) wm->hideWindow("ChatInChannelFrame");
    if (FightSystem::getInstance()->isFight()) hideWnd();
}

void MiniChatFrame::onMovieBegin(const Value&) { hideWnd(); }

void MiniChatFrame::onMovieEnd(const Value&) {
    // A cut-scene played outside a fight does not bring the button back by this path.
    if (FightSystem::getInstance()->isFight()) showWnd();
}

void MiniChatFrame::onNoticeShow(const Value&) { slides_.down(); }
void MiniChatFrame::onNoticeHide(const Value&) { slides_.up(); }

}  // namespace rpg
