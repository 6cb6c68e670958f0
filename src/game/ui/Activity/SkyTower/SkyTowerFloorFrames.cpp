/*
 * Two windows shown over a tower floor: a title bar with the floor number and a close button, and
 * a countdown bar for the floor jump. Closing goes through the black layer: onClickClose starts
 * the fade, and onBlack then leaves the floor and starts the backdrop's out scene. The countdown
 * takes its limit from the activity when shown and follows the fight's own clock on each tick, so
 * the timer only decides how often the bar is redrawn.
 */
#include "game/ui/Activity/SkyTower/SkyTowerFloorFrames.h"

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/UiSystem.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/kit/ImageAids.h"
#include "game/logic/systems/FightSystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/MapActivities.h"
#include "game/ui/Activity/SkyTower/SkyTowerBGMoiveFrame.h"
#include "game/ui/Activity/SkyTower/SkyTowerObject.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Movie/FullBalckFrame.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr const char* kBar = "daoJiDi";
constexpr const char* kBarFill = "daoJiDiTiao";
FullBalckFrame* blackLayer() { return WngMrg::getInstance()->getWindow<FullBalckFrame>("FullBalckFrame"); }
}  // namespace

// ---- the floor screen

WindowDesc SkyTowerMapFrame::describe() {
    // The names in madeInCode have no entry in controls; onLoad gets them from the window
    // template.
    return {.path = "Activity/SkyTower/SkyTowerMapFrame",
            .group = PRECEDURE_GAME,
            .mode = LOAD_RECYCLE_STATE,
            .controls = {
                {.index_type = T::Label, .name = "title_bar", .x = 0, .y = 0, .w = DESIGN_WIDTH, .h = 65,
                 .titleKey = "TOWER_CURRENT_LAYER_INFO", .font = "ht_28_lc_stroke_ublack", .color = "gold",
                 .scale_image = "biaoTiLan", .titleOffsetX = 20},
                {.index_type = T::ImageBox, .name = "cur_layer", .parent = "title_bar", .x = 260, .y = 12, .w = 160,
                 .h = 40, .touchPassThrough = true},
            },
            .madeInCode = {"return", "return_title", "bottom_wnd", "bg", "title_bg", "contrl_region"}};
}

void SkyTowerMapFrame::onLoad() {
    // Replaces the whole element list, so it must come before createControls; entries made earlier
    // would be lost.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template10", mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT);
    mRootFrame->setTouchPassThrough(true);
    // The floor map beneath stays in sight and in reach.
    for (const char* name : {"bottom_wnd", "bg", "title_bg", "contrl_region"})
        if (ui::Control* c = mElemList[name]) c->setVisible(false);
    if (ui::Control* c = mElemList["return_title"]) c->setTitle(Localize_cns("BUTTON_CLOSE"));
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, E::MouseUp, &SkyTowerMapFrame::onClickClose, this);
    createControls();
    // title_bar is created after the template's controls and spans the full width, so the close
    // button is raised above it again.
    if (ui::Control* back = mElemList["return"]) back->moveToFront();
}

void SkyTowerMapFrame::onShow() {
    BaseWnd::onShow();
    mRootFrame->setVisible(true);
    // Draws at once, since the floor may have changed while the window was hidden and no event was
    // listened to. onHide removes the same handler, so showing again doesn't register it twice.
    drawFloor();
    RegisterEvent(EventDefine::DAILY_ACTIVITY_ENTER_FLOOR, &SkyTowerMapFrame::onEnterFloor, this);
}

void SkyTowerMapFrame::onHide() {
    if (mRootFrame) mRootFrame->setVisible(false);
    UnRegisterEvent(EventDefine::DAILY_ACTIVITY_ENTER_FLOOR, &SkyTowerMapFrame::onEnterFloor, this);
    BaseWnd::onHide();
}

void SkyTowerMapFrame::drawFloor() {
    SkyTowerActivity* t = skytower::object();
    const Value floor = t ? t->getFloorData().get("currentFloor") : Value(0);
    if (ui::Control* box = mElemList["cur_layer"]) ui_util::DrawImageBoxNumberString(box, "num_", Value(floor.toInteger()));
}

void SkyTowerMapFrame::onEnterFloor(const Value& args) {
    // The event carries the index of the activity it concerns, and those of other activities are
    // ignored.
    if (args.get("index") == Value(ActivityDefine::SkyTower)) drawFloor();
}

// The floor is left from the black layer's callback, not from the click, so the change happens
// behind the black. Without that layer the click does nothing.
void SkyTowerMapFrame::onClickClose(const Value&) {
    FullBalckFrame* black = blackLayer();
    if (!black) return;
    black->setWindowTYpe(2, 500, [](Object* obj) {
        if (auto* self = dynamic_cast<SkyTowerMapFrame*>(obj)) self->onBlack();
    }, this);
    black->showWnd();
}

void SkyTowerMapFrame::onBlack() {
    // The floor is left first, then the backdrop begins to zoom out, and the black layer's alpha
    // change comes last, when there is a scene to uncover.
    if (SkyTowerActivity* t = skytower::object()) t->exitFloor();
    if (auto* bg = WngMrg::getInstance()->getWindow<SkyTowerBGMoiveFrame>("SkyTowerBGMoiveFrame")) bg->onOutTower();
    if (FullBalckFrame* black = blackLayer()) black->playAlphaChange(2);
}

// ---- the jump bar

WindowDesc SkyTowerTimerFrame::describe() {
    using R = SkyTowerTimerFrame;
    return {.path = "Activity/SkyTower/SkyTowerTimerFrame",
            .group = PRECEDURE_GAME,
            .mode = LOAD_RECYCLE_STATE,
            .controls = {
                {.index_type = T::Label, .name = "title", .x = 0, .y = 8, .w = R::kW, .h = 30,
                 .titleKey = "SKYTOWER_JUMP_FLOOR_TIPS", .font = "ht_22_cc_stroke_ublack", .color = "gold"},
                {.index_type = T::Label, .name = "jump_floor", .x = 0, .y = 38, .w = R::kW, .h = 28, .title = "",
                 .font = "ht_20_cc", .color = "white"},
                {.index_type = T::ImageBox, .name = "time_bar", .x = 17, .y = 68, .w = 400, .h = 30},
                {.index_type = T::Label, .name = "jump_time", .x = 0, .y = 98, .w = R::kW, .h = 28, .title = "",
                 .font = "ht_18_cc", .color = "white"},
            }};
}

void SkyTowerTimerFrame::onLoad() {
    ui::UiSystem& ui = ui::UiSystem::get();
    // The fill image stands for the whole sheet: if it is known, the file is not loaded again.
    if (!ui.images().has(kBarFill)) ui.images().loadFile("ui/sky_tower.xml");
    ui_util::SetFrameSize(mRootFrame, kW, kH, (DESIGN_WIDTH - kW) / 2, kTop, "daoJiDiKuang");
    mRootFrame->setLayer(ui::Layer::Top);
    mRootFrame->setTouchPassThrough(true);
    createControls();
}

void SkyTowerTimerFrame::onShow() {
    BaseWnd::onShow();
    mRootFrame->setVisible(true);
    // On failure setConfig has already hidden the frame, and no timer is started. The check on
    // timer keeps a second show from adding another one.
    if (!setConfig()) return;
    if (!timer) timer = Timer::getInstance()->setTimer(&SkyTowerTimerFrame::onTick, this, kTickMs, true);
}

void SkyTowerTimerFrame::onHide() {
    if (mRootFrame) mRootFrame->setVisible(false);
    stopTimer();
    BaseWnd::onHide();
}

bool SkyTowerTimerFrame::setConfig() {
    SkyTowerActivity* t = skytower::object();
    const auto [limit, floors] = t ? t->getJumpFloorConfig() : std::pair<Value, Value>{};
    // A limit of 0 or less would leave nothing to count down (and a zero divisor): taken as missing.
    if (limit.isNil() || floors.isNil() || limit.toInteger() <= 0) {
        Log::Error("SkyTowerTimerFrame.setConfig err maxTime or jumpFloor is nil! %s %s", limit.toString(),
                   floors.toString());
        mRootFrame->setVisible(false);
        return false;
    }
    maxTime = limit.toInteger();
    saveJumpFloor = floors.toInteger();
    if (ui::Control* c = mElemList["jump_floor"]) c->setTitle(format(Localize_cns("SKYTOWER_JUMP_FLOOR"), saveJumpFloor));
    // One label carries both ends of the scale, the full time and 0, held apart by 54 spaces. The
    // gap depends on the font and the bar's width, so a change to either calls for a new count.
    if (ui::Control* c = mElemList["jump_time"])
        c->setTitle(format(Localize_cns("SKYTOWER_JUMP_TIME"), maxTime) + std::string(54, ' ') +
                    format(Localize_cns("SKYTOWER_JUMP_TIME"), 0));
    return true;
}

void SkyTowerTimerFrame::onTick(double) {
    FightSystem* fight = FightSystem::getInstance();
    // Leaves the bar as it was last drawn while the fight is ending.
    if (fight->isFightEnding()) return;
    const double real = static_cast<double>(fight->getCurFightTime().second);
    // The limit is in seconds and is compared in milliseconds. With a limit of 60 and 15000 ms
    // fought, the bar stands at 1 - 15000 / 60000 = 0.75. At exactly the limit it is empty but
    // still shown; past it the frame is hidden, and the timer runs on until onHide.
    const double limit = static_cast<double>(maxTime) * 1000;
    if (limit < real) {
        mRootFrame->setVisible(false);
        return;
    }
    barFraction = 1 - real / limit;
    image_set::setBoxProgress(mElemList["time_bar"], kBar, kBarFill, barFraction);
}

void SkyTowerTimerFrame::stopTimer() {
    if (timer && Timer::getInstance()->isRunning(timer)) Timer::getInstance()->killTimer(timer);
    // Cleared even if the timer had already stopped, because onShow starts a new one only when
    // this is 0.
    timer = 0;
}

}  // namespace rpg
