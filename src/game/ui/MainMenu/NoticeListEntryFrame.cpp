/*
 * Keeps a one-button window in step with the game state and opens the notice list on a click. The
 * state events are registered in init, not in onShow, so they reach the window while it is hidden
 * and can bring it back. The slide helper is made on load and released on unload and again on
 * destruction.
 */
#include "game/ui/MainMenu/NoticeListEntryFrame.h"

#include "engine/ui/Control.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameLogic.h"
#include "game/logic/systems/StateManager.h"
#include "launch/framework/Event.h"

namespace rpg {

namespace {
// The button fills the whole frame, so kW and kH size both.
constexpr float kX = 550, kY = 190, kW = 78, kH = 79;
constexpr float kUpY = 160, kDownY = 223;
}  // namespace

WindowDesc NoticeListEntryFrame::describe() {
    using T = ui::ControlType;
    return {
        .path = "MainMenu/NoticeListEntryFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_ALWAYS,
        .init = true,
        .controls = {
            {.index_type = T::Button, .name = "notice_btn", .x = 0, .y = 0, .w = kW, .h = kH, .image = "gongGaoAN",
             .event_name = ui::UiEvent::MouseUp, .fun_index = &NoticeListEntryFrame::onClickNotice},
        },
    };
}

void NoticeListEntryFrame::init(Args&) {
    RegisterEvent(EventDefine::STATE_ACTIVE, &NoticeListEntryFrame::onStateChange, this);
    RegisterEvent(EventDefine::STATE_DEACTIVE, &NoticeListEntryFrame::onStateChange, this);
}

// Takes back both registrations of init, which were made with this object as receiver.
void NoticeListEntryFrame::destory() {
    UnRegisterEvent(EventDefine::STATE_ACTIVE, &NoticeListEntryFrame::onStateChange, this);
    UnRegisterEvent(EventDefine::STATE_DEACTIVE, &NoticeListEntryFrame::onStateChange, this);
    slides_.release();
}

void NoticeListEntryFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, kW, kH, kX, kY);
    mRootFrame->setLayer(ui::Layer::Bottom);
    createControls();
    slides_.make(mRootFrame, kX, kUpY, kDownY);
}

void NoticeListEntryFrame::onUnLoad() { slides_.release(); }

void NoticeListEntryFrame::onShow() {
    BaseWnd::onShow();
    mRootFrame->setVisible(true);
}

void NoticeListEntryFrame::onHide() {
    // A slide still running is stopped before the frame goes invisible.
    slides_.stop();
    if (mRootFrame) mRootFrame->setVisible(false);
    BaseWnd::onHide();
}

// Activation and deactivation share this handler, which ignores the event's arguments and asks the
// state machine for its present state, so it doesn't matter which state the event was about.
void NoticeListEntryFrame::onStateChange(const Value&) {
    if (StateManager::getInstance()->GetCurrentStateType() == state_type::LIVE_BASE_STATE) showWnd();
    else if (isVisible()) hideWnd();
}

void NoticeListEntryFrame::onClickNotice(const Value&) { Icon_OpenLoadedWindows("NoticeListFrame"); }

void NoticeListEntryFrame::onNoticeShow() { slides_.down(); }

void NoticeListEntryFrame::onNoticeHide() { slides_.up(); }

}  // namespace rpg
