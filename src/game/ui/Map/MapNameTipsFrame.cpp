/*
 * Shows the map name banner through a chain of two timers. The map entry event sets isShow and
 * starts showTimer; when that fires, the window is shown, and onShow uses up isShow and starts
 * stayTimer, whose end starts the slide out. A show that did not come from the event finds isShow
 * false and is hidden again at once.
 */
#include "game/ui/Map/MapNameTipsFrame.h"

#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/scene/SceneManagers.h"
#include "game/logic/systems/FightSystem.h"
#include "launch/framework/Event.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
constexpr float kW = 459, kH = 140;
constexpr float kTop = 210;
constexpr double kSlideMs = 200;
}  // namespace

WindowDesc MapNameTipsFrame::describe() {
    using T = ui::ControlType;
    return {
        .path = "Map/MapNameTipsFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_ALWAYS,
        .init = true,
        .controls = {
            {.index_type = T::Label, .name = "name", .x = 0, .y = 0, .w = kW, .h = kH,
             .font = "ht_33_cc_stroke_2_ublack", .color = "white", .touchPassThrough = true},
        },
    };
}

void MapNameTipsFrame::init(Args&) {
    RegisterEvent(EventDefine::HERO_ENTER_SERVERMAP, &MapNameTipsFrame::onHeroEnterServerMap, this);
}

void MapNameTipsFrame::destory() {
    UnRegisterEvent(EventDefine::HERO_ENTER_SERVERMAP, &MapNameTipsFrame::onHeroEnterServerMap, this);
    killShowTimer();
    killStayTimer();
    slides_.release();
}

void MapNameTipsFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, kW, kH, 0, kTop, "changJingMingZiDi");
    mRootFrame->setAlign(ui::Align::CenterTop);
    mRootFrame->setTouchPassThrough(true);
    createControls();
    // hideWnd is handed over here because onStayTimer only starts the slide out and does not hide
    // the window itself.
    slides_.make(mRootFrame, this, &BaseWnd::hideWnd,
                 {.ms = kSlideMs, .align = ui::Align::CenterTop, .y = kTop, .modal = false, .recentre = false});
}

void MapNameTipsFrame::onUnLoad() { slides_.release(); }

void MapNameTipsFrame::onShow() {
    BaseWnd::onShow();
    slides_.show();
    if (!isShow) {
        hideWnd();
        return;
    }
    isShow = false;
    // Zero means no timer is running, so a second show does not start another one beside it.
    if (!stayTimer) stayTimer = Timer::getInstance()->setTimer(&MapNameTipsFrame::onStayTimer, this, kStayMs);
}

void MapNameTipsFrame::onHide() {
    slides_.hide();
    // Without this, a stay timer left from this show could slide out a later banner too early.
    killStayTimer();
    BaseWnd::onHide();
}

void MapNameTipsFrame::killShowTimer() {
    if (!showTimer) return;
    Timer::getInstance()->killTimer(showTimer);
    showTimer = 0;
}

void MapNameTipsFrame::killStayTimer() {
    if (!stayTimer) return;
    Timer::getInstance()->killTimer(stayTimer);
    stayTimer = 0;
}

void MapNameTipsFrame::onHeroEnterServerMap(const Value&) {
    if (FightSystem::getInstance()->isFight()) {
        // A show timer already running is left alone; when it fires, the cleared flag makes onShow
        // hide the window again.
        isShow = false;
        return;
    }
    isShow = true;
    if (!showTimer) showTimer = Timer::getInstance()->setTimer(&MapNameTipsFrame::onShowTimer, this, kShowDelayMs);
}

void MapNameTipsFrame::onShowTimer(double) {
    killShowTimer();
    showWnd();
    // The map id is read when the timer fires, not at the event, so two entries within 500 ms give
    // one banner with the later map's name.
    const Value row = GetDataRow("MapConfig", Value(MapSystem::getInstance()->getMapId()));
    if (row.isTable())
        if (ui::Control* label = mElemList["name"]) label->setTitle(row["mapName"].toString());
}

void MapNameTipsFrame::onStayTimer(double) {
    killStayTimer();
    slides_.out();
}

}  // namespace rpg
